/*
 * Checks three schemes against two sets of rates. Where the rates differ, by_rate_set() holds both
 * expected figures, this month's first and last month's second, and a change to a factor has to be
 * worked through both. A single number means that the row expects the same figure under either
 * set. STANDARD and LADYCARE show the bonus as a negative percentage, while MOTORCARE_55 works it
 * into the base premium and gives it as a positive one.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int STANDARD = 2;
constexpr int MOTORCARE_55 = 3;
constexpr int LADYCARE = 127;

// Area D and group 2 have factors of 1.
Proposal plain_car() {
    // With both factors at 1, the base figures in the quotes below come from the driver, the cover
    // and the rate set alone.
    return Proposal().area("D").group("2");
}

// clang-format off
TEST(Bishopsgate, Quotes) {
    // A young additional driver is handled in one of two ways. The daughter of 20, with two family
    // cars, becomes the driver the policy is rated on and brings no separate load; the son of 22
    // leaves the rating as it was and adds 50 %. His excess discount shows the cap: 7.5 % of
    // 717.75 is 53.83, but 45 comes off, leaving 672.75. Two years with a company car earn the
    // same 40 % as ncd(2) does in the son's row, even though the proposal has ncd(0).
    expect_quotes(STANDARD, {
        {"the lowest excess band is compulsory", plain_car().age(37),
         {.premium = by_rate_set(148.35, 151.42), .protected_premium = by_rate_set(166.89, 170.35),
          .ncd_percent = -60, .excess = 50, .protected_excess = 50},
         {{BD_ECONOMY_RATE_NOTE, 0, 0},
          {BD_BASE_PREMIUM, 0, by_rate_set(579.0, 591.0)},
          {BD_CAR_AGE, -13, by_rate_set(503.73, 514.17)},
          {BD_DRIVER_DISCOUNT, -22.5, by_rate_set(390.39, 398.48)},
          {BD_EXCESS_DISCOUNT, -5, by_rate_set(370.87, 378.56)},
          {BD_NO_CLAIMS_BONUS, -60, by_rate_set(148.35, 151.42)},
          {BD_PROTECTED_BONUS, 0, by_rate_set(166.89, 170.35)}}},

        // 503.73 + 50, x 0.775, less 5 %, x 0.5 = 203.84; 8 + 4 points cost 459 x 0.5 = 230.
        // Last month: 514.17 + 50 comes to 207.685, and 468 x 0.5 = 234.
        {"a dear car and twelve points",
         plain_car().age(37).ncd(3).value(12'600).conviction({"DR10"}).conviction({"CD10"}),
         {.premium = by_rate_set(433.84, 441.685), .ncd_percent = -50, .excess = 200}},

        // 343.11 x 1.59 = 546, x 1.15, x 0.7: no loading for the driver who is rated on.
        {"rated on a daughter of 20",
         plain_car().cover('T').ncd(1).set(&Risk::family_cars, 2).driver({.age = 20, .sex = 'F'}),
         {.premium = 439.53, .ncd_percent = -30, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS}},

        // 343.11 x 1.02 = 350, x 1.15 x 1.45 x 1.35 x 0.4.
        {"a firm's car is rated at 35",
         plain_car().cover('P').set(&Risk::firms_vehicle, 'Y').disability(4, 9),
         {.premium = 315.16, .protected_premium = 354.55, .ncd_percent = -60}},

        // 578.82 x 0.95 = 550 (last month 590.63 x 0.95 = 561), x 0.87, x 1.5 for the son, less
        // 7.5 % capped at 45, x 0.6.
        {"a son of 22 is a loading, with no discount for two drivers",
         plain_car().ncd(2).driver({.age = 22}).voluntary_excess(75),
         {.premium = by_rate_set(403.65, 412.263), .ncd_percent = -40, .excess = 75},
         {{BD_ECONOMY_RATE_NOTE, 0, 0},
          {BD_BASE_PREMIUM, 0, by_rate_set(550.0, 561.0)},
          {BD_CAR_AGE, -13, by_rate_set(478.5, 488.07)},
          {BD_YOUNG_DRIVER_LOAD, 50, by_rate_set(717.75, 732.105)},
          {BD_EXCESS_DISCOUNT, -7.5, by_rate_set(672.75, 687.105)},
          {BD_NO_CLAIMS_BONUS, -40, by_rate_set(403.65, 412.263)}}},

        // 503.73 (514.17) x 0.775, less 5 %, x 0.8.
        {"the introductory bonus", plain_car().age(37).ncd(0),
         {.premium = by_rate_set(296.697, 302.846), .ncd_percent = -20, .excess = 50,
          .endorsement = ENDORSEMENT_INTRO_NEW_PURCHASE_ONLY}},

        // 343 x 1.15 x 0.775 x 0.6.
        {"a company car given up",
         plain_car().age(37).cover('T').ncd(0).set(&Risk::company_car_experience, 'Y')
             .set(&Risk::company_car_years, 2).set(&Risk::still_company_car, 'N'),
         {.premium = 183.42, .ncd_percent = -40, .endorsement = ENDORSEMENT_EMPLOYER_CONFIRMATION}},
    });
}

TEST(Bishopsgate, Acceptance) {
    // The first row breaks two rules, the car's letter and the age of 80, and expects the vehicle
    // status, so that check comes first. In the last two rows a single offence differs: MS50
    // brings the points up to 26 and a referral, while NE99 scores nothing and the quote stands.
    expect_statuses(STANDARD, {
        {"letter F comes before all else", Proposal().group("3F").age(80),
         STATUS_REFER_UNACCEPTABLE_VEHICLE},
        {"aged 80", Proposal().age(80), STATUS_REFER_DRIVER_AGE},
        {"letter D with a driver of 34", Proposal().group("9D").driver({.age = 34}),
         STATUS_REFER_DRIVER_AGE},
        {"an unlisted disability after a listed one",
         Proposal().disability(6, 9).spouse(40).disability(3, 9, 1), STATUS_DECLINE_DISABILITY},
        {"26 points", Proposal().conviction({"UT10"}).conviction({"XX99"}).conviction({"MS50"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"an offence in no group scores nothing",
         Proposal().conviction({"UT10"}).conviction({"XX99"}).conviction({"NE99"}), STATUS_QUOTED},
    });
}

TEST(BishopsgateMotorcare55, QuotesWithTheBonusInsideTheBase) {
    // Rounding differs inside the base: the product before the bonus goes to the nearest pound,
    // but the pence left by the bonus are dropped. So 334.83 becomes 335, while 136.8 becomes 136
    // and 88.8 becomes 88. Later steps start from that figure: 88 x 1.15 = 101.20, and protection
    // makes it 113.85, expected as 114. That protected premium is still expected in the row with
    // the old claim, although its breakdown ends at the car's age.
    expect_quotes(MOTORCARE_55, {
        // 413.37 x 0.81 = 335, x 0.4. Last month 421.81 x 0.81 = 342, x 0.4 = 136.8.
        {"aged 55", plain_car().age(55),
         {.premium = by_rate_set(111.0, 112.0), .protected_premium = by_rate_set(125.0, 126.0),
          .ncd_percent = 60, .excess = 50, .protected_excess = 50},
         {{BD_ECONOMY_RATE_NOTE, 0, 0},
          {BD_BASE_PREMIUM, 0, by_rate_set(134.0, 136.0)},
          {BD_CAR_AGE, -13, by_rate_set(116.58, 118.32)},
          {BD_EXCESS_DISCOUNT, -5, by_rate_set(110.75, 112.40)},
          {BD_ROUND, 0, by_rate_set(111.0, 112.0)},
          {BD_PROTECTED_BONUS, 12.5, by_rate_set(125.0, 126.0)}}},

        // 252.62 x 0.88 = 222, x 0.4 = 88.8.
        {"an old claim keeps the protection but not its step",
         plain_car().age(55).cover('T').claim({.months_ago = 37}),
         {.premium = 101.20, .protected_premium = 114, .ncd_percent = 60},
         {{BD_ECONOMY_RATE_NOTE, 0, 0}, {BD_BASE_PREMIUM, 0, 88}, {BD_CAR_AGE, 15, 101.20}}},
    });
    // One claim at 37 months is quoted above, but two default claims make five points and are
    // referred. The refused offence is reported with the claims status, not a convictions one.
    expect_statuses(MOTORCARE_55, {
        {"aged 54", Proposal().age(54), STATUS_REFER_DRIVER_AGE},
        {"five points", Proposal().age(55).claim({}).claim({}), STATUS_REFER_DRIVER_EXPERIENCE},
        {"a refused offence", Proposal().age(55).conviction({"UT20"}), STATUS_REFER_CLAIMS},
    });
}

TEST(BishopsgateLadycare, QuotesWomenOnly) {
    // The total is rounded to pounds before either bonus is taken, and both start from it: 329.6
    // becomes 330, then 330 x 0.4 = 132 and 330 x 0.45 = 148.5, expected as 149.
    expect_quotes(LADYCARE, {
        // 421 x 0.87 less 10 % = 330, x 0.4 and x 0.45. Last month 430 comes to 337.
        {"aged 37", plain_car().female().age(37).voluntary_excess(100),
         {.premium = by_rate_set(132.0, 135.0), .protected_premium = by_rate_set(149.0, 152.0),
          .ncd_percent = -60, .excess = 100, .protected_excess = 100}},
    });
    expect_statuses(LADYCARE, {
        {"a man", Proposal(), STATUS_DECLINE_MALE_DRIVER},
        {"area J", Proposal().female().area("J"), STATUS_REFER_RATING_AREA},
    });
}
// clang-format on

}  // namespace
