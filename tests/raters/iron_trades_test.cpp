/*
 * Checks two schemes that share the order of their steps but not their rounding. A base premium is
 * loaded for the car's age, brought to whole pounds and reduced by the no claims bonus, and the
 * discounts and loads for drivers, use and excess follow. Later steps may leave fractions of a
 * penny, so the expected figures have up to six decimals and must not be tidied. Each table of
 * proposals goes to expect_quotes or expect_statuses with the number of its scheme.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int DRIVE_IT = 35;
constexpr int IRON_TRADES_2 = 81;

// clang-format off
TEST(IronTrades, Quotes) {
    // Drive It cuts the base and the bonus result to whole pounds: 681 x 0.375 = 255.375 becomes
    // 255, and 836 x 0.375 = 313.5 becomes 313, not 314. The capped excess discount is 75 pounds:
    // 17.5 % of 782.816 would be 136.99, so 707.816 is left and cut to 707. The protected premium
    // is 782.816 x 1.1 less the same 75, which gives 786.097 and is not cut. A new driver of 22
    // gets an introductory bonus of 25 %, the girl of 17 none.
    expect_quotes(DRIVE_IT, {
        {"the standard proposal", Proposal(),
         {.premium = 210.375, .protected_premium = 231.4125, .ncd_percent = -62.5,
          .protected_excess = 50},
         {{BD_BASE_PREMIUM, 0, 592},  // 551 x 0.98 = 539, x 1.1, each cut
          {BD_CAR_AGE, 15, 680.8},
          {BD_ROUND, 0, 681},
          {BD_NO_CLAIMS_BONUS, -62.5, 255},
          {BD_DRIVER_DISCOUNT, -17.5, 210.375},
          {BD_PROTECTED_BONUS, 0, 231.4125}}},

        {"a starred left-hand-drive car on the street, with a capped excess discount",
         Proposal().age(40).area("6").group("13*").car_age(5).ncd(4).use('1').voluntary_excess(150)
             .fitted(Device::TRACKER).set(&Risk::garaged, 'R').set(&Risk::left_hand_drive, 'Y'),
         {.premium = 707, .protected_premium = 786.097, .ncd_percent = -60, .excess = 450,
          .protected_excess = 500},
         {{BD_BASE_PREMIUM, 0, 2059},  // 1184, 1716
          {BD_ROUND, 0, 2059},
          {BD_NO_CLAIMS_BONUS, -60, 823},
          {BD_CLASS_OF_USE, 7.5, 884.725},
          {BD_GARAGE, 10, 973.1975},
          {BD_DRIVER_DISCOUNT, -17.5, 802.888},
          {BD_TRACKER_FITTED, -2.5, 782.816},
          {BD_EXCESS_DISCOUNT, -17.5, 707},
          {BD_PROTECTED_BONUS, 0, 786.097}}},

        // 429, 536, 1141; x 1.15 = 1312, less 25 % = 984, x 1.45 x 0.85.
        {"two young drivers on third party",
         Proposal().age(22).driver({.age = 19}).area("3").group("8").cover('P').ncd(0),
         {.premium = 1212.78, .ncd_percent = -25, .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        {"a girl of 17 alone", Proposal().female().age(17).ncd(0),
         {.premium = 1022.35, .excess = 300, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_BASE_PREMIUM, 0, 1546},  // 539 x 2.87, cut
          {BD_CAR_AGE, 15, 1777.9},
          {BD_ROUND, 0, 1778},
          {BD_DRIVER_DISCOUNT, -42.5, 1022.35}}},  // no bonus in her first year

        {"a firm's car at 26 is rated at 31", Proposal().age(26).set(&Risk::firms_vehicle, 'Y'),
         {.premium = 332.95375, .protected_premium = 366.249125, .ncd_percent = -62.5,
          .protected_excess = 50},
         {{BD_BASE_PREMIUM, 0, 727},  // 539 x 1.35, cut
          {BD_CAR_AGE, 15, 836.05},
          {BD_ROUND, 0, 836},
          {BD_NO_CLAIMS_BONUS, -62.5, 313},
          {BD_CLASS_OF_USE, 15, 359.95},
          {BD_DRIVER_DISCOUNT, -7.5, 332.95375},
          {BD_PROTECTED_BONUS, 0, 366.249125}}},

        // 539 x 1.4 = 754, x 1.15 = 867, less 62.5 % = 325, x 1.15 x 0.925.
        {"at 25 it keeps its age", Proposal().age(25).set(&Risk::firms_vehicle, 'Y'),
         {.premium = 345.71875, .protected_premium = 380.290625, .ncd_percent = -62.5,
          .protected_excess = 50}},

        // 681 less 35 % = 442, x 0.825, and 20 % for 15 points.
        {"a claim and a conviction without a bonus",
         Proposal().ncd(0).claim({30}).conviction({"SP30", 30}),
         {.premium = 437.58, .ncd_percent = -35, .endorsement = ENDORSEMENT_VIEW_LICENCE}},
    });
}

TEST(IronTrades, Acceptance) {
    // The pair at 30 and 31 fixes the age limit for group 13, and it is the spouse who decides,
    // not the proposer. The argument 1 after class Z puts the occupation on the added driver in
    // slot 1, so his age of 24 is the one tested.
    expect_statuses(DRIVE_IT, {
        {"group 13 with a driver of 30", Proposal().group("13").spouse(30), STATUS_REFER_AGE_CAR_GROUP},
        {"with one of 31", Proposal().group("13").spouse(31), STATUS_QUOTED},
        {"a young driver is rated on when there are two cars",
         Proposal().group("7").driver({.age = 19}).set(&Risk::family_cars, 2),
         STATUS_REFER_AGE_CAR_GROUP},
        {"a named driver's class Z under 25", Proposal().driver({.age = 24}).occupation_class("Z", 1),
         STATUS_DECLINE_OCCUPATION},
        {"aiding a minor offence", Proposal().conviction({"SP32", 48}), STATUS_REFER_DRIVER_EXPERIENCE},
        {"25 points", Proposal().ncd(0).claim({}).claim({}).conviction({}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
}

// This scheme does not cut between its factors: 602 x 0.825 x 0.925 = 459.40 gives 459, while
// cutting 496.65 to 496 on the way would give 458. It also rounds to the nearest pound where Drive
// It cuts, as 315 x 0.65 = 204.75 becomes 205.
TEST(IronTrades2, QuotesAndAcceptance) {
    // Protection adds 20 pounds to 178.20 here, more than the 10 % of Drive It, which would be
    // 17.82. The excess discount is taken from the premium first, so the protected premium
    // benefits from it too.
    expect_quotes(IRON_TRADES_2, {
        {"a couple with a voluntary excess", Proposal().spouse(43).voluntary_excess(100),
         {.premium = 178.2, .protected_premium = 198.2, .ncd_percent = -62.5, .excess = 150,
          .protected_excess = 200},
         {{BD_BASE_PREMIUM, 0, 459},  // 602 x 0.825 x 0.925
          {BD_CAR_AGE, 15, 527.85},
          {BD_ROUND, 0, 528},
          {BD_NO_CLAIMS_BONUS, -62.5, 198},
          {BD_VOL_XS_MAX_50, -10, 178.2},
          {BD_PROTECTED_BONUS, 0, 198.2}}},

        // 332 x 0.825 = 274, x 1.15 = 315, less 35 % = 205, x 0.8.
        {"partners on third party with the introductory bonus",
         Proposal().driver({.relation = 'C'}).cover('P').ncd(0), {.premium = 164, .ncd_percent = -35}},
    });
    // The statuses depend on the relation as well as the age: a partner is quoted above, but a
    // friend is referred for the number of drivers. With two family cars the spouse of 24 becomes
    // the driver rated on, and no factor exists for that age.
    expect_statuses(IRON_TRADES_2, {
        {"a friend", Proposal().driver({}), STATUS_REFER_NUMBER_OF_DRIVERS},
        {"group 10", Proposal().spouse(43).group("10"), STATUS_REFER_UNACCEPTABLE_VEHICLE},
        {"a claim without a bonus comes first", Proposal().ncd(0).claim({40}), STATUS_REFER_CLAIMS},
        {"a rating age without a factor", Proposal().spouse(24).set(&Risk::family_cars, 2),
         STATUS_REFER_DRIVER_AGE},
    });
}
// clang-format on

}  // namespace
