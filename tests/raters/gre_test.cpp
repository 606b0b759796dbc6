/*
 * Pins rater 9, which starts from a base premium, applies percentages, rounds to whole pounds and
 * then takes off the bonus. Loadings and discounts listed with an amount of 0 are gathered first
 * and applied together at BD_NET_ADJUSTMENT. Several rows differ between the current and last
 * month's rates, in one case in the whole Quote. The status rows cover areas, occupations, and
 * claims that are reported ahead of a ban.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int GRE = 9;

// clang-format off
TEST(Gre, Quotes) {
    // The gathered percentages are summed, not multiplied: 10 - 12.5 - 15 = -17.5, and 7365.75 x
    // 0.825 = 6077. The 5 % for car value is applied before that sum. A protected premium takes 60
    // % off instead of 65 %: 982 x 0.4 = 393 and 6077 x 0.4 = 2431. Rounding takes 343.70 up to
    // 344 but drops an exact half, 549 x 0.5 = 274.50 to 274. Where by_rate_set chooses a whole
    // quote, both arguments name Quote because a bare braced list has no type to deduce.
    expect_quotes(GRE, {
        {"a voluntary excess", Proposal().area("B").group("2").voluntary_excess(150),
         {.premium = 344, .protected_premium = 393, .ncd_percent = -65, .excess = 100,
          .protected_excess = 100},
         {{BD_BASE_PREMIUM, 0, 1238},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_NET_ADJUSTMENT, -15, 1052},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -70, 982},
          {BD_NO_CLAIMS_BONUS, -65, 343.70},
          {BD_ROUND, 0, 344},
          {BD_PROTECTED_BONUS, 0, 393}}},

        {"a valuable car in business use, after a claim and a conviction",
         Proposal().area("B").group("18AC").value(30'000).use('2').age(60).claim({})
             .conviction({"CD12"}),
         {.premium = 2127, .protected_premium = 2431, .ncd_percent = -65, .excess = 200,
          .protected_excess = 200, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_BASE_PREMIUM, 0, 7015},
          {BD_CAR_VALUE, 5, 7365.75},
          {BD_CLAIMS_CONVICTIONS, 10, 0},
          {BD_DRIVER_AGE, -12.5, 0},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_NET_ADJUSTMENT, -17.5, 6077},
          {BD_NO_CLAIMS_BONUS, -65, 2126.95},
          {BD_ROUND, 0, 2127},
          {BD_PROTECTED_SEE_BELOW, 0, 2431},
          {BD_PREVIOUS_MUST_BE_PROTECTED, 0, 0}}},

        // 708 x 0.775 = 549, and last month 644 x 0.85 = 547. The half pound after NCD is dropped.
        {"fire and theft in a marked area", Proposal().area("B*").cover('T').ncd(3),
         {.premium = by_rate_set(274.0, 273.0), .ncd_percent = -50, .excess = 200}},

        // 1170 x 1.2 for an additional driver. Last month he was rated on: 1170 x 1.6.
        {"a frequent driver of 19 in a one-car family",
         Proposal().area("B").ncd(3).driver({.age = 19, .use_frequency = 'F'})
             .occupation("T01000", 1),
         by_rate_set(Quote{.premium = 702, .ncd_percent = -50},
                     Quote{.premium = 936, .ncd_percent = -50, .excess = 250,
                           .restriction = RESTRICTION_NAMED_DRIVERS_ONLY})},

        // 1238 x 1.1 = 1362. Last month 1238 x 1.15 = 1424.
        {"an occasional son of 22",
         Proposal().area("B").group("2").ncd(3).driver({.age = 22, .relation = 'S'})
             .occupation("T01000", 1).set(&Risk::driving_restriction, 'A'),
         {.premium = by_rate_set(681.0, 712.0), .ncd_percent = -50}},

        {"three years in a company car",
         Proposal().area("B").group("2").ncd(0).set(&Risk::company_car_experience, 'Y')
             .set(&Risk::still_company_car, 'N').set(&Risk::company_car_years, 3),
         {.premium = 526, .ncd_percent = -50, .endorsement = ENDORSEMENT_EMPLOYER_CONFIRMATION},
         {{BD_BASE_PREMIUM, 0, 1238},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_NET_ADJUSTMENT, -15, 1052},
          {BD_COMPANY_CAR_INTRO, -50, 526},
          {BD_ROUND, 0, 526}}},
    });
}

TEST(Gre, Acceptance) {
    // C and L fail differently: the first is not recognised as an area, the second is one but has
    // no rate. The second argument of occupation() counts from zero, so 1 is the first added
    // driver, whose occupation alone is enough to decline. In the last row the three claims must
    // be found before the ban is looked at.
    expect_statuses(GRE, {
        {"a letter that is no area", Proposal().area("C"), STATUS_REFER_UNKNOWN_AREA},
        {"an area beyond the grid", Proposal().area("L"), STATUS_REFER_RATING_AREA},
        {"last month's areas are on row 5, and have no 0", Proposal().area(5, "0"),
         by_rate_set(STATUS_QUOTED, STATUS_REFER_RATING_AREA)},
        {"a named driver's occupation", Proposal().driver({}).occupation("E24000", 1),
         STATUS_DECLINE_OCCUPATION},
        {"drink-driving", Proposal().conviction({"DR10", 60}), STATUS_REFER_CONVICTIONS},
        {"three claims come before a ban",
         Proposal().claim({}).claim({}).claim({}).conviction({.ban_months = 1}),
         STATUS_REFER_CLAIMS},
    });
}
// clang-format on

}  // namespace
