/*
 * Checks two points-based schemes, 57 and 58, first on price and then on acceptance. Points for
 * area, group, age, use and the like are summed and looked up as a price, and the bonus is taken
 * off that without rounding to whole pounds. A protected bonus is priced by adding ten points
 * before the lookup, not by loading the premium. Where the tables changed between months,
 * by_rate_set takes this month's figure first and last month's second.
 */
#include "tests/raters/rater_case.hpp"

namespace {

// Scheme 58 also depends on this one: a car of 21 years that 57 refuses comes back from 58 as a
// parent contract referral, so a change to 57's acceptance rules can alter both sets of results.
constexpr int BONUS = 57;
constexpr int DUAL = 58;

// clang-format off
TEST(CommercialUnion, BonusQuotes) {
    // The sum of the point steps in the long row below. This month 151 - 20 - 15 + 20 + 18 + 8 -
    // 16 - 14 - 16 - 8 = 108; last month the base had 1 more, the age 4 more and the car 5 more,
    // which makes 118.
    const double total = by_rate_set(108, 118);
    // The prices of 108 and 118 points before the bonus. Two years' bonus leaves 60 % of them, so
    // this month's premium is 618.61 x 0.6 = 371.166.
    const double gross = by_rate_set(618.61, 698.86);

    // With 60 % off, 478.82 becomes 191.528 and the protected 540.94 becomes 216.376. A negative
    // total is raised to zero even after the ten protected points are added, so both prices in
    // that row are 165.69 x 0.4 = 66.276. In the last row the voluntary excess earns no discount,
    // as the premium equals the standard one.
    expect_quotes(BONUS, {
        // 87 points are 478.82, and 97 are 540.94.
        {"the standard proposal", Proposal(),
         {.premium = 191.528, .protected_premium = 216.376, .ncd_percent = -60}},

        {"every kind of points",
         Proposal().area("W").group("9").age(52).use('2').conviction({}).conviction({})
             .value(30'001).voluntary_excess(199).car_age(8).occupation_class("K").ncd(2),
         {.premium = gross * 0.6, .ncd_percent = -40, .excess = 100},
         {{BD_BASE_POINTS, by_rate_set(151.0, 152.0), 0},
          {BD_ISLAND_DISCOUNT, -20, 0},
          {BD_DRIVER_AGE, by_rate_set(-15.0, -11.0), 0},
          {BD_CLASS_OF_USE, 20, 0},
          {BD_CLAIMS_CONVICTIONS, 18, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 8, 0},
          {BD_EXCESS_DISCOUNT, -16, 0},
          {BD_DRIVER_DISCOUNT, -14, 0},
          {BD_CAR_AGE, by_rate_set(-16.0, -11.0), 0},
          {BD_OCCUPATION, -8, 0},
          {BD_TOTAL, total, gross},
          {BD_BASE_PREMIUM, 0, 0},
          {BD_NO_CLAIMS_BONUS, -40, gross * 0.6}}},

        {"a total below zero is priced as none, protected or not",
         Proposal().area("W").age(65).cover('P').occupation_class("K"),
         {.premium = 66.276, .protected_premium = 66.276, .ncd_percent = -60}},

        {"a letter's excess shuts out the voluntary one, and a novice adds to it",
         Proposal().group("1B").voluntary_excess(200).licence('F', 0).claim({.months_ago = 37}),
         {.premium = 191.528, .protected_premium = 216.376, .ncd_percent = -60, .excess = 200,
          .protected_excess = 200}},
    });
}

TEST(CommercialUnion, BonusAcceptance) {
    // The fault claim at 36 months refers, while the same kind of claim at 37 months is quoted in
    // the test above, so the limit lies between them. Letter N is tested on a spouse of 29, which
    // shows that the age rule looks beyond the proposer.
    expect_statuses(BONUS, {
        {"an area that has no points", Proposal().area("14"), STATUS_REFER_RATING_AREA},
        {"letter N under 30", Proposal().group("5N").spouse(29), STATUS_REFER_DRIVER_AGE},
        {"one claim without fault", Proposal().claim({.fault = 'N'}), STATUS_QUOTED},
        {"a fault claim", Proposal().claim({.months_ago = 36}), STATUS_REFER_CLAIMS},
        {"an old ban", Proposal().conviction({.months_ago = 90, .ban_months = 1}),
         STATUS_REFER_CONVICTIONS},
        {"seven penalty points", Proposal().conviction({}).conviction({.points = 4}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"over 319 points",
         Proposal().area("13").group("20").age(25).use('2').value(35'001).driver({}),
         STATUS_DECLINE_POINTS},
    });
}

TEST(CommercialUnion, Dual) {
    // The bonus works as in the other scheme: 352.97 x 0.4 = 141.188, and ten points more give
    // 398.76 x 0.4 = 159.504. The island row has no bonus, so its premium is the full price of the
    // points, 82 this month and 86 last month.
    expect_quotes(DUAL, {
        // 5 + 59 - 2 = 62 points are 352.97, and 72 are 398.76.
        {"a married couple", Proposal().spouse(40).voluntary_excess(50),
         {.premium = 141.188, .protected_premium = 159.504, .ncd_percent = -60, .excess = 50,
          .protected_excess = 50}},

        // 5 + 94 + 43 - 21 - 5 = 116 points are 682.02, and 126 are 770.49. Last month the group
        // had 99, the age 47 and the car 16 off: 130 points are 809.02, and 140 are 913.97.
        {"comprehensive in group 16 for an older couple in an older car",
         Proposal().age(52).spouse(50).group("16").car_age(9).voluntary_excess(100),
         {.premium = by_rate_set(272.808, 323.608),
          .protected_premium = by_rate_set(308.196, 365.588), .ncd_percent = -60, .excess = 100,
          .protected_excess = 100},
         {{BD_BASE_POINTS, by_rate_set(99.0, 104.0), 0},
          {BD_DRIVER_AGE, by_rate_set(43.0, 47.0), 0},
          {BD_CAR_AGE, by_rate_set(-21.0, -16.0), 0},
          {BD_EXCESS_DISCOUNT, -5, 0},
          {BD_TOTAL, by_rate_set(116.0, 130.0), by_rate_set(682.02, 809.02)},
          {BD_BASE_PREMIUM, 0, 0},
          {BD_NO_CLAIMS_BONUS, -60, by_rate_set(272.808, 323.608)},
          {BD_PROTECTED_BONUS, 0, by_rate_set(308.196, 365.588)}}},

        // 8 + 99 - 12 + 43 + 1 - 10 - 53 + 6 = 82 points; last month the age had 4 more.
        {"fire and theft on an island",
         Proposal().age(52).driver({.relation = 'C'}).area("X").group("16").use('1').car_age(10)
             .cover('T').set(&Risk::windscreen, 'Y').ncd(0),
         {.premium = by_rate_set(450.49, 473.02)}},
    });
    // The relation of an added driver decides the second row: 'W' refers, though a driver with
    // relation 'C' was quoted above. The other two rows add a spouse so that the rule under test
    // is the one that answers.
    expect_statuses(DUAL, {
        {"refused by BONUS", Proposal().spouse(40).car_age(21), STATUS_REFER_PARENT_CONTRACT},
        {"a wife as a named driver", Proposal().driver({.relation = 'W'}),
         STATUS_REFER_NUMBER_OF_DRIVERS},
        {"an offence other than speeding", Proposal().spouse(40).conviction({"TS10", 60}),
         STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
