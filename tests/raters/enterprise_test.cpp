/*
 * Checks a scheme where points do not price directly but turn into bands that load a base premium
 * by percentages. The bonus is taken after that loading, and later adjustments for young or mature
 * drivers act on the reduced figure. The acceptance rows work largely in pairs on either side of a
 * limit in points, months or years.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int ENTERPRISE = 43;
// Every quote row below expects this restriction, whatever the cover or the drivers' ages.
constexpr RestrictionCode NAMED = RESTRICTION_NAMED_DRIVERS_ONLY;

// clang-format off
TEST(Enterprise, Quotes) {
    // With 49 points, eight bands of 15 % apply together, not compounded: 1750 x 2.2 = 3850. The
    // bonus leaves 3080, and the young driver load then adds 25 pounds, not 25 %. Rounding after
    // the bonus affects the result in the loaded occupation's row: 851 halved is 425.50, rounded
    // to 426, and 426 x 0.8 = 340.80 gives 341, whereas the unrounded figure would give 340.
    expect_quotes(ENTERPRISE, {
        {"no points", Proposal().area("A-").age(46),
         {.premium = 296, .ncd_percent = -50, .excess = 100, .restriction = NAMED,
          .endorsement = ENDORSEMENT_VIEW_LICENCE},
         {{BD_BASE_PREMIUM, 0, 740},
          {BD_NO_CLAIMS_BONUS, -50, 370},
          {BD_MATURE_DRIVER, -20, 296},
          {BD_ROUND, 0, 296}}},

        {"two young drivers in a half group",
         Proposal().area("H1").group("6+").age(22).ncd(1).driver({.age = 23}).claim({.driver = 2})
             .conviction({}).use('1').value(11'000).set(&Risk::left_hand_drive, 'Y'),
         {.premium = 3105, .ncd_percent = -20, .excess = 350, .restriction = NAMED,
          .endorsement = ENDORSEMENT_REFER_Q_PLATES},
         {{BD_BASE_POINTS, 31, 0},  // 21 for age, 5 for the other's claim and 5 for speeding
          {BD_CLASS_OF_USE, 3, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 5, 0},
          {BD_LEFT_HAND_DRIVE, 10, 0},
          {BD_TOTAL, 49, 3850},  // 1750 plus 8 x 15 %
          {BD_NO_CLAIMS_BONUS, -20, 3080},
          {BD_YOUNG_DRIVER_LOAD, 25, 3105},
          {BD_ROUND, 0, 3105}}},

        // 290 less 10 % = 261; 110 doubled, x 0.9 = 198; 459 x 0.85.
        {"fire and theft with the introductory bonus",
         Proposal().area("A-").cover('T').value(3500).age(30).ncd(0).occupation_class("J"),
         {.premium = 390, .ncd_percent = -10, .excess = 100, .restriction = NAMED,
          .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        // 740 plus 15 % = 851, less 50 % = 426, x 0.8.
        {"a loaded occupation's ten points are one band",
         Proposal().area("A-").age(46).occupation("F13000"),
         {.premium = 341, .ncd_percent = -50, .excess = 100, .restriction = NAMED,
          .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        {"the minimum", Proposal().area("A-").cover('P').age(55).occupation_class("J"),
         {.premium = 100, .ncd_percent = -50, .excess = 100, .restriction = NAMED,
          .endorsement = ENDORSEMENT_VIEW_LICENCE}},
    });
}

TEST(Enterprise, Acceptance) {
    // The UT20 rows fix the five-year limit as inclusive: an offence 60 months old still refers
    // and one of 61 is quoted. For disabilities the limit runs the other way, as three years since
    // onset pass and two decline. The two alarm rows keep the same group number and device, so
    // only the letter decides whether an alarm is enough.
    expect_statuses(ENTERPRISE, {
        {"99 points", Proposal().age(17).use('1').conviction({"CD40"}).conviction({"TT99"}),
         STATUS_QUOTED},
        {"101 points", Proposal().age(17).conviction({"CD40"}).conviction({"CD40", 61}),
         STATUS_DECLINE_POINTS},
        {"a settled disability", Proposal().disability(14, 3), STATUS_QUOTED},
        {"a recent one", Proposal().disability(14, 2), STATUS_DECLINE_DISABILITY},
        {"an alarm is no immobiliser", Proposal().group("9P").fitted(Device::APPROVED_ALARM),
         STATUS_NO_IMMOBILISER},
        {"but does for letter I", Proposal().group("9I").fitted(Device::APPROVED_ALARM),
         STATUS_QUOTED},
        {"five claims", Proposal().claim({}).claim({}).claim({}).claim({}).claim({}),
         STATUS_REFER_CLAIMS},
        {"theft of a car", Proposal().conviction({"UT20", 60}), STATUS_REFER_CONVICTIONS},
        {"over five years ago", Proposal().conviction({"UT20", 61}), STATUS_QUOTED},
    });
}
// clang-format on

}  // namespace
