/*
 * Checks three schemes, numbered 93, 94 and 148, against worked premiums and expected refusals.
 * Quote tables give the final figures and, for some cases, every step of the breakdown; status
 * tables give only the outcome. Each case changes the standard proposal just enough to bring one
 * rule or a chosen group of rules into play. The schemes differ in how they round, how they sign
 * the bonus and how often they count a tracker, so figures can't be carried from one table to
 * another.
 */
#include "tests/raters/rater_case.hpp"

namespace {

// These numbers index the engine's results and breakdowns directly, so they must match its own
// scheme numbers.
constexpr int RENOWN = 93;
constexpr int SELECT = 94;
constexpr int PELLOWBY_SENIOR = 148;

// Expected on every quote in the first table except the learner's, which carries an endorsement of
// its own.
constexpr EndorsementCode Q_PLATES = ENDORSEMENT_REFER_Q_PLATES;

// clang-format off
TEST(Renown, Quotes) {
    // A step's value is a percentage, except that BD_EXCESS_DISCOUNT is in pounds: 364.65 less 25
    // is 339.65. The bonus step comes out in whole pounds, with halves going up: 122.274 becomes
    // 122, 401.76 becomes 402 and 412.5 becomes 413, while later steps keep their fractions. On
    // the island the minimum lifts 73.1268 to 100 but leaves the protected premium at 80.620. The
    // office with its own terms works out as 220 x 0.875 x 0.8 = 154. Cases that give no protected
    // premium expect it to be zero.
    expect_quotes(RENOWN, {
        // 550 less 60 % x 0.925 x 0.8; the protected premium starts from 605.
        {"the standard proposal", Proposal(),
         {.premium = 162.80, .protected_premium = 179.08, .ncd_percent = -60,
          .protected_excess = 50, .endorsement = Q_PLATES}},

        {"a special vehicle worth over 5,000 carries an excess",
         Proposal().value(5001).set(&Risk::vehicle_code, "90400005"),
         {.premium = 162.80, .protected_premium = 179.08, .ncd_percent = -60, .excess = 50,
          .protected_excess = 100, .endorsement = Q_PLATES}},

        {"the general scheme on an island, down to the minimum",
         Proposal().area("X").occupation_class("B").voluntary_excess(75).car_age(6)
             .fitted(Device::TRACKER),
         {.premium = 100, .protected_premium = 80.620, .ncd_percent = -60, .excess = 50,
          .protected_excess = 100, .restriction = RESTRICTION_GENERAL_SCHEME_RATE,
          .endorsement = Q_PLATES},
         {{BD_BASE_PREMIUM, 0, 429},
          {BD_ISLAND_DISCOUNT, -15, 364.65},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -25, 339.65},
          {BD_CAR_AGE, -10, 305.685},
          {BD_NO_CLAIMS_BONUS, -60, 122},
          {BD_SCHEME, -7.5, 112.85},
          {BD_TRACKER_FITTED, -10, 101.565},
          {BD_TRACKER_FITTED, -10, 91.4085},
          {BD_DRIVER_DISCOUNT, -20, 73.1268},
          {BD_MINIMUM, 0, 100},
          {BD_PROTECTED_BONUS, 0, 80.620}}},

        // 457 and 454, less 40 % to the pound, x 0.8.
        {"the electric scheme", Proposal().ncd(2).occupation_class("E"),
         {.premium = 219.20, .ncd_percent = -40, .restriction = RESTRICTION_ELECTRIC_SCHEME_RATE,
          .endorsement = Q_PLATES}},
        {"the Glaxo scheme", Proposal().ncd(2).occupation("GG5000"),
         {.premium = 217.60, .ncd_percent = -40, .restriction = RESTRICTION_GLAXO_SCHEME_RATE,
          .endorsement = Q_PLATES}},

        // 455 + 60 less 30 % = 361, + 35 % x 0.9 x 1.15.
        {"a young driver's ungaraged car in a theft district",
         Proposal().area("G").cover('T').age(24).ncd(1).value(2500).set(&Risk::garaged, 'N')
             .set(&Risk::postcode, "DH04 1"),
         {.premium = 504.407, .ncd_percent = -30, .excess = 100,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY, .endorsement = Q_PLATES}},

        // Area A, and 0.875 for social use.
        {"an office with its own terms",
         Proposal().area("G").set(&Risk::postcode, "DH05 1")
             .installation("renown_district_installations")
             .installation("renown_class_discount_installations"),
         {.premium = 154, .protected_premium = 169.40, .ncd_percent = -60, .protected_excess = 50,
          .endorsement = Q_PLATES}},

        {"two claims and careless driving",  // 330 + 75 % x 0.925 x 0.8
         Proposal().ncd(2).claim({}).claim({36}).conviction({"CD10", 132}),
         {.premium = 427.35, .ncd_percent = -40, .endorsement = Q_PLATES}},
        {"one costly claim",  // 330 + 25 % x 0.925 x 0.8
         Proposal().ncd(2).claim({.value = 2500}),
         {.premium = 305.25, .ncd_percent = -40, .endorsement = Q_PLATES}},
        {"a son of 19", Proposal().ncd(2).driver({.age = 19}),  // 330 + 50
         {.premium = 380, .ncd_percent = -40, .endorsement = Q_PLATES}},
        {"a learner of 23 is to be accompanied", Proposal().age(23).licence('P', 1).ncd(1),
         {.premium = 577.50, .ncd_percent = -30, .excess = 150,  // 550 less 30 %, + 50 %
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_LEARNERS_ACCOMPANIED}},
        {"the introductory bonus after two years' licence", Proposal().ncd(0).licence('F', 2),
         {.premium = 305.62, .ncd_percent = -25, .endorsement = Q_PLATES}},  // 413 x 0.925 x 0.8

        // A firm's car for class 3 takes both business loadings, and the tracker counts twice.
        {"a firm's car with a tracker, and an old claim",
         Proposal().area("B").group("10").age(41).single().ncd(8).use('3')
             .set(&Risk::firms_vehicle, 'Y').voluntary_excess(100).car_age(8)
             .fitted(Device::TRACKER).claim({.months_ago = 56, .value = 20112}),
         {.premium = 541.83168, .ncd_percent = -60, .excess = 100, .endorsement = Q_PLATES},
         {{BD_BASE_PREMIUM, 0, 1166},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -50, 1116},
          {BD_CAR_AGE, -10, 1004.40},
          {BD_NO_CLAIMS_BONUS, -60, 402},
          {BD_CLASS_OF_USE, 30, 522.60},
          {BD_CLASS_OF_USE, 60, 836.16},
          {BD_TRACKER_FITTED, -10, 752.544},
          {BD_TRACKER_FITTED, -10, 677.2896},
          {BD_DRIVER_DISCOUNT, -20, 541.83168}}},
    });
}

TEST(Renown, Acceptance) {
    // Some of these sit close to a case quoted above. A claim of 2,500 is quoted and one of 3,001
    // is referred; a son of 19 is quoted on comprehensive cover, but a driver of 20 is referred
    // once cover is 'P'. The student's occupation goes to slot 1 after driver(), which would
    // otherwise reset it to "C01000". That case alone is a decline; the others are referrals.
    expect_statuses(RENOWN, {
        {"an area beyond the grid", Proposal().area("H"), STATUS_REFER_RATING_AREA},
        {"a car older than the table", Proposal().car_age(45), STATUS_REFER_CAR_AGE},
        {"an unrelated student", Proposal().driver({}).occupation("S34000", 1),
         STATUS_DECLINE_OCCUPATION},
        {"third party is rated on the youngest", Proposal().cover('P').driver({.age = 20}),
         STATUS_REFER_DRIVER_AGE},
        {"a driver of 24 in group 9", Proposal().group("9").driver({.age = 24}),
         STATUS_REFER_AGE_CAR_GROUP},
        {"a large claim", Proposal().claim({.value = 3001}), STATUS_REFER_CLAIMS},
        {"a referred offence", Proposal().conviction({"CD40"}), STATUS_REFER_CONVICTIONS},
        {"two minor offences and another",
         Proposal().conviction({}).conviction({}).conviction({"PC10"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
}

TEST(Renown, PellowbySenior) {
    // In the first case 325.81 is rounded to 326 before the car age discount, and 326 less 10 % is
    // 293.4, expected as 293. Three years' bonus already earns 60 % here, the same as the standard
    // five in the second case. The second case lists no steps, so only its final figures are
    // checked. Neither gives a protected excess, so zero is expected there despite the excess of
    // 100.
    expect_quotes(PELLOWBY_SENIOR, {
        // 1682 becomes 1312; x 0.925 - 50 x 0.4 x 0.7 = 325.81.
        {"an older car", Proposal().age(55).ncd(3).area("G").group("10").car_age(8),
         {.premium = 293, .protected_premium = 330, .ncd_percent = -60, .excess = 100,
          .endorsement = ENDORSEMENT_PELLOWBY_AND_TORBECK_ONLY},
         {{BD_BASE_PREMIUM, 0, 326}, {BD_CAR_AGE, -10, 293}, {BD_PROTECTED_BONUS, 0, 330}}},
        {"the minimum", Proposal().age(55),  // 97.11
         {.premium = 100, .protected_premium = 109, .ncd_percent = -60, .excess = 100,
          .endorsement = ENDORSEMENT_PELLOWBY_AND_TORBECK_ONLY}},
    });
    // The age rule reaches the second driver: a proposer of 55 is quoted alone above, and a spouse
    // of 49 is enough to turn that into a referral.
    expect_statuses(PELLOWBY_SENIOR, {
        {"a spouse of 49", Proposal().age(55).spouse(49), STATUS_REFER_DRIVER_AGE},
        {"a car older than the table", Proposal().age(55).car_age(35), STATUS_REFER_CAR_AGE},
    });
}

TEST(Renown, Select) {
    // The bonus is expected as a positive percentage here, 60 rather than -60, and the sign
    // matters to the comparison. The breakdown has no bonus step, so its 156 is the starting
    // figure for the discounts: x 0.9 x 0.85 x 0.9 = 107.406. The tracker counts once, not twice
    // as in the first table. The first case ends in whole pounds, 178.8 becoming 179, but the
    // second keeps its fraction.
    expect_quotes(SELECT, {
        {"area A1", Proposal().area("A1").group("5"),  // 447 x 0.4
         {.premium = 179, .protected_premium = 201, .ncd_percent = 60, .excess = 50,
          .protected_excess = 50}},
        {"every discount with three years' bonus",
         Proposal().area("Y").ncd(3).car_age(10).fitted(Device::TRACKER),
         {.premium = 107.406, .ncd_percent = 50, .excess = 50},
         {{BD_BASE_PREMIUM, 0, 156},
          {BD_ISLAND_DISCOUNT, -10, 140.40},
          {BD_CAR_AGE, -15, 119.34},
          {BD_TRACKER_FITTED, -10, 107.406}}},
    });
    // The 60 is the age of the conviction in months, so an offence five years old is still
    // expected to be referred.
    expect_statuses(SELECT, {
        {"area D", Proposal().area("D"), STATUS_REFER_RATING_AREA},
        {"a spouse of 39", Proposal().spouse(39), STATUS_REFER_DRIVER_AGE},
        {"anything but speeding", Proposal().conviction({"TS10", 60}), STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
