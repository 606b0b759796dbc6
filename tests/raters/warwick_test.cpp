/*
 * Checks one scheme's prices and refusals, mostly as small changes to a shared plain proposal, so
 * that a case shows the effect of what it alters. The base premium is rounded to whole pounds, and
 * so are the driver discount and the no-claims bonus; later steps keep their pence. The ordinary
 * and protected premiums part at the bonus and then take their own loadings, which is why some
 * breakdowns end in a protected figure that does not follow from the row above it.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int WARWICK = 73;
// Expected on every quote below except the new lady driver's, where the licence endorsement stands
// in its place.
constexpr EndorsementCode USUAL = ENDORSEMENT_UNDECLARED_UNDER_25_EXCLUDED;

// 546 x 1.04 = 567.84 on comprehensive cover: every other factor is 1.
Proposal plain() {
    // Each call returns a fresh proposal, so a case can chain its changes without touching the
    // others. Changing area, group or car age here moves the 568 base and with it the expected
    // figures of the cases built on it.
    return Proposal().area("C").group("4").car_age(5);
}

// clang-format off
TEST(Warwick, Quotes) {
    // The protected premium is 45 % of the discounted base, not a percentage on top of the
    // ordinary one: 500 x 0.45 = 225 for the plain proposal, and 1590 x 0.45 = 716 for the dear
    // car. The excess discount is 10 % up to a cap. At exactly 50 off 500 it is still shown as -10
    // per cent, but for the dear car 10 % of 636 exceeds the cap, so a pound marker and -25
    // appear. The 8 for the deleted excess is only shown: the premium stays 220.65.
    expect_quotes(WARWICK, {
        {"the plain proposal", plain(),
         {.premium = 200, .protected_premium = 225, .ncd_percent = -60, .protected_excess = 50,
          .endorsement = USUAL},
         {{BD_BASE_PREMIUM, 0, 568},
          {BD_DRIVER_DISCOUNT, -12, 500},
          {BD_NO_CLAIMS_BONUS, -60, 200},
          {BD_PROTECTED_BONUS, 0, 225}}},

        {"a discount of exactly its cap is shown as a percentage",
         plain().ncd(0).set(&Risk::previous_insurance, 'Y').voluntary_excess(100),
         {.premium = 450, .excess = 100, .endorsement = USUAL},
         {{BD_BASE_PREMIUM, 0, 568}, {BD_DRIVER_DISCOUNT, -12, 500}, {BD_EXCESS_DISCOUNT, -10, 450}}},

        // 567.84 x 1.75 x 2 = 1987.44. The protected premium: 716 - 25 = 691, x 1.1 x 0.9 + 18.
        {"a capped discount, theft terms and a dear car",
         plain().area("K").group("12P").spouse(40).voluntary_excess(50).set(&Risk::garaged, 'N')
             .fitted(Device::TRACKER).fitted(Device::IMMOBILISER).value(13'001),
         {.premium = 622.89, .protected_premium = 702.09, .ncd_percent = -60, .excess = 100,
          .protected_excess = 100, .endorsement = USUAL},
         {{BD_BASE_PREMIUM, 0, 1987},
          {BD_DRIVER_DISCOUNT, -20, 1590},
          {BD_NO_CLAIMS_BONUS, -60, 636},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -25, 611},
          {BD_NO_GARAGE, 10, 672.10},
          {BD_TRACKER_FITTED, -10, 604.89},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 18, 622.89},
          {BD_PROTECTED_BONUS, 0, 702.09}}},

        // 259.08 x 1.12 x 1.09 = 316.28.
        {"a new lady driver on fire and theft",
         plain().cover('T').female().age(36).ncd(0).set(&Risk::windscreen, 'Y'),
         {.premium = 220.65, .ncd_percent = -25, .endorsement = ENDORSEMENT_VIEW_LICENCE},
         {{BD_BASE_PREMIUM, 0, 316},
          {BD_DRIVER_DISCOUNT, -12, 278},
          {BD_NO_CLAIMS_BONUS, -25, 209},
          {BD_LADY_DRIVER, -15, 177.65},
          {BD_POUND_COMING, 0, 0}, {BD_TPFT, 18, 195.65},
          {BD_POUND_COMING, 0, 0}, {BD_WINDSCREEN, 25, 220.65},
          {BD_POUND_COMING, 0, 0}, {BD_DELETE_FIRE_THEFT_XS, 8, 0}}},

        {"one claim is free, but ends the protection", plain().claim({.months_ago = 12}),
         {.premium = 200, .ncd_percent = -60, .endorsement = USUAL}},
        {"with a conviction both are charged", plain().claim({.months_ago = 12}).conviction({"SP30", 10}),
         {.premium = 260, .ncd_percent = -60, .excess = 50, .endorsement = USUAL}},

        // Rated at 30: 546 x 1.22 = 666.12, less 60 % = 266, protected 300. The young driver's load
        // leaves the protected premium alone; the firm's class of use loads both.
        {"a firm's car with a young named driver", plain().occupation_class("J").driver({.age = 22})
             .set(&Risk::firms_vehicle, 'Y'),
         {.premium = 330.67, .protected_premium = 331.50, .ncd_percent = -60, .protected_excess = 50,
          .endorsement = USUAL},
         {{BD_BASE_PREMIUM, 0, 666},
          {BD_NO_CLAIMS_BONUS, -60, 266},
          {BD_OCCUPATION, -15, 226.10},
          {BD_YOUNG_DRIVER_LOAD, 12.5, 254.3625},
          {BD_CLASS_OF_USE, 30, 330.67125},
          {BD_PROTECTED_BONUS, 0, 331.50}}},

        // 546 x 2.66 = 1452.36, less 35 % = 944, x 1.125.
        {"rated on a younger named driver", plain().age(24).ncd(2).driver({.age = 22}),
         {.premium = 1062, .ncd_percent = -35, .excess = 200,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY, .endorsement = USUAL}},
    });
}

// Pairs of cases sit on either side of a limit, so a changed threshold fails one of them. Loadings
// of 130 are still quoted while 160 refers, and left-hand drive pushes group 15 over the top of
// the range.
TEST(Warwick, Acceptance) {
    // Age does not excuse everything: a theft of 36 months ago still counts towards the three, and
    // UT10 refers even at 100.
    expect_statuses(WARWICK, {
        {"left-hand drive is a group higher", plain().group("15").set(&Risk::left_hand_drive, 'Y'),
         STATUS_REFER_CAR_GROUP},
        {"letter V under 30", plain().group("4V").age(29), STATUS_REFER_UNACCEPTABLE_VEHICLE},
        {"a frequent driver under 21", plain().driver({.age = 20, .use_frequency = 'F'}),
         STATUS_REFER_DRIVER_AGE},
        {"a car too old for the table", plain().cover('P').car_age(41).set(&Risk::windscreen, 'Y'),
         STATUS_REFER_CAR_AGE},
        {"three thefts", plain().claim({.type = 'T'}).claim({.type = 'T'}).claim({.months_ago = 36, .type = 'T'}),
         STATUS_REFER_CLAIMS},
        {"a referred offence, however old", plain().conviction({"UT10", 100}), STATUS_REFER_CONVICTIONS},
        {"a loading of 130", plain().conviction({"DR10"}).conviction({"CD10"}).conviction({}), STATUS_QUOTED},
        {"a loading of 160", plain().conviction({"DR10"}).conviction({"DD40"}), STATUS_REFER_DRIVER_EXPERIENCE},
    });
}
// clang-format on

}  // namespace
