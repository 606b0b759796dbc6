/*
 * Checks a scheme that rates by points: the driver, the car and the cover add or take away points,
 * the sum is turned into a premium, and the bonus comes off that. Quotes are compared with fixed
 * figures and refusals with a status, and by_rate_set holds both answers where the two sets of
 * rates disagree.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int AGF = 20;
constexpr RestrictionCode NAMED = RESTRICTION_NAMED_DRIVERS_ONLY;

// clang-format off
TEST(Agf, Quotes) {
    // The premium grows by 3 % a point from 120.77: 33 points give 320, and 40 % of that is 128.
    // The protected premium in that case counts 35 points, as the voluntary excess takes off two
    // fewer. The minimum of 100 holds for both premiums.
    expect_quotes(AGF, {
        {"a voluntary excess earns the protected bonus less",
         Proposal().area("K").voluntary_excess(120),
         {.premium = 128, .protected_premium = 156, .ncd_percent = -60, .excess = 100,
          .protected_excess = 150, .restriction = NAMED},
         {{BD_HIGHEST_RATED_DRIVER, 0, 0},
          {BD_DRIVER_NUMBER, 1, 0},
          {BD_BASE_POINTS, 27, 0},
          {BD_EXCESS_DISCOUNT, -6, 0},
          {BD_CAR_AGE, 14, 0},
          {BD_DRIVER_DISCOUNT, -1, 0},
          {BD_GARAGE, -1, 0},
          {BD_TOTAL, 33, 320},
          {BD_NO_CLAIMS_BONUS, -60, 128},
          {BD_PROTECTED_BONUS, 0, 156}}},  // 120.77 x 1.03^35 x 0.46

        // 27 + 6 + 5 for the driver, -2 for the excess, 29 + 3 + 1 + 6 - 1 - 1 + 1 for the car: 74
        // points give 1076. Incidents, value and group each bring an excess of 50.
        {"a claim and a second speeding conviction",
         Proposal().group("11").car_age(10).value(20'001).use('2').voluntary_excess(100)
             .claim({}).conviction({}).conviction({"SP30", 48}).conviction({"CU10", 48}),
         {.premium = 430, .ncd_percent = -60, .excess = 250, .restriction = NAMED}},

        {"the minimum", Proposal().area("K").cover('P').age(60).car_age(13),
         {.premium = 100, .protected_premium = 100, .ncd_percent = -60, .restriction = NAMED}},
    });
}

TEST(Agf, Acceptance) {
    // Pairs of cases mark the limits. Group 12H at 24 is referred with the standard cover and
    // quoted with cover T, which rates it as group 10. A ban 61 months ago, just over five years,
    // no longer counts.
    expect_statuses(AGF, {
        {"drink-driving six years ago", Proposal().conviction({"DR10", 72}),
         by_rate_set(STATUS_REFER_CONVICTIONS, STATUS_QUOTED)},
        {"drink-driving with a ban", Proposal().conviction({.code = "DR10", .ban_months = 12}),
         by_rate_set(STATUS_REFER_CONVICTIONS, STATUS_DECLINE_DISQUALIFICATION)},
        {"a ban 61 months ago", Proposal().conviction({.months_ago = 61, .ban_months = 1}),
         STATUS_QUOTED},
        {"group 12 at 24", Proposal().age(24).group("12H"), STATUS_REFER_AGE_CAR_GROUP},
        {"which is group 10 without damage cover", Proposal().age(24).group("12H").cover('T'),
         STATUS_QUOTED},
        {"class 3's occupation with class 2 use", Proposal().occupation_class("3").use('2'),
         STATUS_DECLINE_OCCUPATION},
        {"a driver too young for the age points",
         Proposal().driver({.age = 16, .licence_type = 'P', .licence_years = 0}),
         STATUS_REFER_DRIVER_AGE},
    });
}
// clang-format on

}  // namespace
