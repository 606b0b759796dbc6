/*
 * Pins one rater's prices and refusals over this month's and last month's rates, which by_rate_set
 * takes in that order. The final premium is rounded up to a whole pound, while the figure after
 * the bonus goes to the nearest one, so both kinds of rounding have cases that would catch a swap.
 * The acceptance cases cover areas, cars, drivers, claims and convictions in turn.
 */
#include "tests/raters/rater_case.hpp"

namespace {

// The neighbouring row 100 matters too: an area code set there alone refers last month's rating
// and leaves this month's quoted.
constexpr int LOMBARD = 101;

// clang-format off
TEST(Lombard, Quotes) {
    // Kept as a double and used twice, in the quote and in its last step, so the two cannot drift
    // apart. An int that is not a constant expression would be a narrowing conversion inside the
    // braces of a floating-point field, which is why the calls made in place use figures such as
    // 190.0.
    const double protected_premium = by_rate_set(160, 168);  // 183 or 193, x 0.87, rounded up
    // Rounding up shows where business use gives 179.4375 and the quote is 180, not 179. The bonus
    // is rounded to the nearest pound before the next factor: in the last case 190.5 counts as
    // 191, and 191 x 0.87 = 166.17 gives 167, where 190.5 x 0.87 = 165.74 would give 166. Last
    // month's 203.2 counts as 203, giving 176.61 and so 177. The islander's
    // BD_CAR_VALUE_ADJUSTMENT is 20 pounds, 482.864 + 20, while the steps around it are
    // percentages. For the dearer car the 30 pounds go on the protected premium alone; the
    // ordinary one stays at 144.
    expect_quotes(LOMBARD, {
        {"the standard proposal", Proposal(),
         {.premium = 144, .protected_premium = protected_premium, .ncd_percent = -67.5,
          .protected_excess = 100},
         {{BD_BASE_PREMIUM, 0, 508},
          {BD_NO_CLAIMS_BONUS, -67.5, 165},
          {BD_CAR_AGE, -13, 143.55},
          {BD_ROUND, 0, 144},
          {BD_PROTECTED_BONUS, 0, protected_premium}}},

        // 370 x 0.859 x 1.511 x 2.2 x 0.855 = 903, less NCD 429, x 0.9, + 30, x 0.95 = 395.30.
        // Last month: 370 x 0.83 x 1.511 x 2.2 x 0.7695 = 786, 393, x 0.95, + 30, x 0.95 = 383.18.
        {"a young man with fire and theft in a sub-area",
         Proposal().area("1A").group("8").age(22).ncd(3).car_age(8).cover('T')
             .set(&Risk::windscreen, 'Y').fitted(Device::ABS),
         {.premium = by_rate_set(396.0, 384.0), .ncd_percent = by_rate_set(-52.5, -50.0)}},

        {"an islander whose own business replaces the occupation's loading",
         Proposal().area("X").age(37).ncd(0).car_age(1).value(21'500).voluntary_excess(250)
             .use('1').set(&Risk::self_employed, 'Y').occupation_class("W").driver({.age = 22}),
         {.premium = 943, .excess = 250, .endorsement = ENDORSEMENT_MAX_4_NAMED_DRIVERS},
         {{BD_BASE_PREMIUM, 0, 733},
          {BD_ISLAND_DISCOUNT, -15, 623.05},
          {BD_EXCESS_DISCOUNT, -22.5, 482.864},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 20, 502.864},
          {BD_SELF_EMPLOYED_MIN_USE_2, 25, 628.58},
          {BD_YOUNG_DRIVER_LOAD, 50, 942.87},
          {BD_ROUND, 0, 943}}},

        // 862 less 30 % = 603. Points 2 + 2 + 2 x 3 - 1 = 9, which doubles it.
        {"two small claims and a ban",
         Proposal().area("3").age(37).ncd(1).car_age(1).driver({}).driver({}).claim({})
             .claim({.months_ago = 20}).conviction({.code = "CD10", .ban_months = 1}),
         {.premium = 1206, .ncd_percent = -30, .excess = 100,
          .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        {"the minimum", Proposal().area("0").age(55).car_age(8).cover('P'),
         {.premium = by_rate_set(80.0, 70.0), .ncd_percent = -67.5}},

        // The standard proposal comes to 143.55 after the car's age, in both months.
        {"an occupation's loading gives way to that of business use",
         Proposal().use('2').occupation_class("W"),
         {.premium = 180, .ncd_percent = -67.5, .endorsement = ENDORSEMENT_MAX_4_NAMED_DRIVERS},
         {{BD_BASE_PREMIUM, 0, 508},
          {BD_NO_CLAIMS_BONUS, -67.5, 165},
          {BD_CAR_AGE, -13, 143.55},
          {BD_CLASS_OF_USE, 25, 179.4375},  // once, and without the protected bonus
          {BD_ROUND, 0, 180}}},

        // The protected premium 159.21 (167.91) + 30 for the 2,500 over 15,000, rounded up; its
        // excess is at least 100.
        {"a dearer car in a lettered group",
         Proposal().value(17'500).group("1D"),
         {.premium = 144, .protected_premium = by_rate_set(190.0, 198.0), .ncd_percent = -67.5,
          .excess = 75, .protected_excess = 100}},

        // 4 points for the large claim in its first year; the small one, 20 months old, is the
        // first under 3,000 and takes 1. 143.55 x 1.33 = 190.92.
        {"a large claim before a small one",
         Proposal().claim({.value = 4000}).claim({.months_ago = 20}),
         {.premium = 191, .ncd_percent = -67.5, .excess = 50}},

        // 2 points, less 4 for the bonus. 508 less 62.5 % (60 %) = 190.5 (203.2), x 0.87.
        {"a conviction that the bonus cancels", Proposal().ncd(4).conviction({}),
         {.premium = by_rate_set(167.0, 177.0), .ncd_percent = by_rate_set(-62.5, -60.0),
          .endorsement = ENDORSEMENT_VIEW_LICENCE}},
    });
}

TEST(Lombard, Acceptance) {
    // The drink-driving cases give three outcomes by age: referred at 12 months, declined on
    // points at 24 and quoted at 25, so a month either way of the second year's end matters. In
    // occupation_class("Y", 1) the index counts from zero and means the second driver. That
    // proposal has a single driver of 20, so it meets the occupation rule and not the one for two
    // named drivers under 21. The third claim, 60 months old, still counts towards the limit.
    expect_statuses(LOMBARD, {
        {"an area above 9", Proposal().area("J"), STATUS_REFER_RATING_AREA},
        {"last month's area is that of the row before", Proposal().area(100, "10"),
         by_rate_set(STATUS_QUOTED, STATUS_REFER_RATING_AREA)},
        {"the islands need a garage", Proposal().area("X").set(&Risk::garaged, 'N'),
         STATUS_REFER_NO_GARAGE},
        {"letter A without NCD", Proposal().group("5A").ncd(0), STATUS_REFER_UNACCEPTABLE_VEHICLE},
        {"a second driver's occupation", Proposal().driver({.age = 20}).occupation_class("Y", 1),
         STATUS_REFER_OCCUPATION_AGE},
        {"two named drivers under 21", Proposal().driver({.age = 20}).driver({.age = 19}),
         STATUS_REFER_YOUNG_ADDITIONAL_DRIVER},
        {"three claims", Proposal().claim({}).claim({}).claim({.months_ago = 60}),
         STATUS_REFER_CLAIMS},
        {"drink-driving a year ago", Proposal().conviction({"DR10", 12}), STATUS_REFER_CONVICTIONS},
        {"drink-driving two years ago", Proposal().conviction({"DR10", 24}), STATUS_DECLINE_POINTS},
        {"drink-driving three years ago", Proposal().conviction({"DR10", 25}), STATUS_QUOTED},
        {"four convictions", Proposal().conviction({}).conviction({}).conviction({}).conviction({}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
}
// clang-format on

}  // namespace
