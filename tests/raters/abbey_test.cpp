/*
 * Checks the premiums, terms and refusals of two schemes against fixed figures. Each case starts
 * from the standard proposal, changes what the case is about, and gives the expected quote or
 * status, for some quotes with the breakdown line by line. Where the two sets of rates differ,
 * by_rate_set takes both figures, the second being last month's, so that one table serves either
 * set.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int STANDARD = 61;
constexpr int ECONOMY = 62;

// Last month no bonus was protected.
constexpr double if_protected(double figure) {
    return by_rate_set(figure, 0.0);
}

// clang-format off
TEST(Abbey, StandardQuotes) {
    // Percentages before BD_TOTAL are summed, not compounded: 25 for the disability and 110 for
    // the young driver make 135, so 668 x 2.35 = 1569.80, which less 35 % is 1020.37 and rounds up
    // to 1021. After the total each step works on the running premium, so their order matters:
    // with left-hand drive, 6141 x 1.15 = 7062.15, less 60, x 0.75, x 0.85, plus 20 gives 4483.87.
    // The protected premium is 10 % above the premium before rounding: 130.288 x 1.1 = 143.317.
    expect_quotes(STANDARD, {
        // 479 x 0.8 x 0.4 x 0.85 = 130.288, which is rounded up.
        {"the standard proposal", Proposal().area("1"),
         {.premium = 131, .protected_premium = if_protected(143.317), .ncd_percent = -60,
          .protected_excess = if_protected(75)}},

        {"a disability adds to a high young-driver factor",
         Proposal().area("1").group("12").age(20).disability(28, 3).cover('T').value(2600).ncd(1),
         {.premium = 1021, .ncd_percent = -35, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS},
         {{BD_DISABILITY, 25, 0},
          {BD_BASE_PREMIUM, 0, 618},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 50, 668},
          {BD_YOUNG_DRIVER_LOAD, 110, 0},
          {BD_TOTAL, 135, 1569.80},
          {BD_NO_CLAIMS_BONUS, -35, 1020.37},
          {BD_ROUND, 0, 1021}}},

        {"left-hand drive, a capped excess discount and a surcharged district",
         Proposal().area("C").group("16").set(&Risk::left_hand_drive, 'Y').occupation_class("B")
             .voluntary_excess(100).ncd(0).set(&Risk::garaged, 'N').set(&Risk::postcode, "CF06 1"),
         {.premium = by_rate_set(4484.0, 4874.0), .ncd_percent = -25, .excess = 350,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_BASE_PREMIUM, 0, by_rate_set(4094.0, 4263.0)},
          {BD_LEFT_HAND_DRIVE, 25, 0},
          {BD_YOUNG_DRIVER_LOAD, 25, 0},
          {BD_TOTAL, 50, by_rate_set(6141.0, 6394.5)},
          {BD_OCCUPATION, by_rate_set(15.0, 20.0), by_rate_set(7062.15, 7673.40)},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, 60, by_rate_set(7002.15, 7613.40)},
          {BD_NO_CLAIMS_BONUS, -25, by_rate_set(5251.61, 5710.05)},
          {BD_MATURE_DRIVER, -15, by_rate_set(4463.87, 4853.54)},
          {BD_POUND_COMING, 0, 0},
          {BD_GARAGE, 20, by_rate_set(4483.87, 4873.54)},
          {BD_ROUND, 0, by_rate_set(4484.0, 4874.0)}}},

        // 1580 x (1 + 0.25 + 0.75) x 0.8, less 50 %. Class J takes the place of the mature rate.
        {"a claim and a long drink-driving ban",
         Proposal().area("2").group("15").occupation_class("J").ncd(3).claim({.value = 1600})
             .conviction({.code = "DR10", .ban_months = 18}),
         {.premium = 1264, .ncd_percent = -50, .excess = 400,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},

        // Above group 7 a named driver of 35 is rated on: 815 less 60 %, x 0.9 for 35 and not
        // 0.75 for 60, is 293.40. No driver discount, as others drive.
        {"a named driver from 30 is rated on above group 7",
         Proposal().area("1").group("8").age(60).driver({.age = 35}),
         {.premium = 294, .protected_premium = if_protected(322.74), .ncd_percent = -60,
          .protected_excess = if_protected(75), .restriction = RESTRICTION_DECLARE_UNDER_25}},
    });
}

TEST(Abbey, Economy) {
    // The minimum of 125 replaces only the premium. The protected one is still worked from the
    // lower figure, 121.312 x 1.1 = 133.443. The 0.85 stays in the product although the class is
    // J, which in the standard scheme would take its place.
    expect_quotes(ECONOMY, {
        // 446 x 0.8 x 0.4 x 0.85 = 121.31.
        {"the minimum, and no occupation discount", Proposal().area("1").occupation_class("J"),
         {.premium = 125, .protected_premium = if_protected(133.443), .ncd_percent = -60,
          .protected_excess = if_protected(75)}},
    });
    expect_statuses(ECONOMY, {
        {"two minor offences are loaded", Proposal().conviction({}).conviction({"SP30", 40}),
         by_rate_set(STATUS_QUOTED, STATUS_REFER_DRIVER_EXPERIENCE)},
    });
}

TEST(Abbey, Acceptance) {
    // Several refusals lie one step beyond a proposal that the standard scheme quotes above: area
    // D after C, group 17 after 16, and a disability with 2 as its second figure instead of 3. The
    // totting-up case has three convictions, so it also fixes which of two possible refusals is
    // reported.
    expect_statuses(STANDARD, {
        {"an area beyond C", Proposal().area("D"), STATUS_REFER_RATING_AREA},
        {"group 17", Proposal().group("17"), STATUS_REFER_AGE_CAR_GROUP},
        {"a recent disability", Proposal().disability(28, 2), STATUS_DECLINE_DISABILITY},
        {"a learner in a high group", Proposal().group("12").driver({.licence_type = 'P'}),
         STATUS_REFER_LICENCE_TYPE},
        {"four claims", Proposal().claim({}).claim({}).claim({}).claim({}), STATUS_REFER_CLAIMS},
        {"totting up comes before the count of convictions",
         Proposal().conviction({}).conviction({}).conviction({.code = "TT99", .ban_months = 6}),
         STATUS_DECLINE_DISQUALIFICATION},
    });
}
// clang-format on

}  // namespace
