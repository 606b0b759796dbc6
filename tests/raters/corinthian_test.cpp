/*
 * Checks a points-rated scheme, 87, and three plans, 132 to 134, that use the same points-to-price
 * scale. Points are added, the total is priced, and the bonus comes off to the penny, with a
 * minimum premium applied afterwards. A protected bonus is the price of four more points, less the
 * same percentage. The quote tests pin these sums and the acceptance test pins who is refused and
 * why.
 */
#include "tests/raters/rater_case.hpp"

namespace {

// The number goes to the helpers as their first argument and picks the scheme to run, so a row
// means something only together with it. The plans differ in their minimum: 87 stops at 75, but
// 133 at 100.
constexpr int CORINTHIAN = 87;
constexpr int RETIREMENT_PLAN = 132;
constexpr int OVERDRIVE = 133;
constexpr int FEMALE_PLAN = 134;

// clang-format off
TEST(Corinthian, Quotes) {
    // The standard row shows the whole path: 44 - 10 - 10 = 24 points are 335.5, less 60 % is
    // 134.20, and 28 points at 371.3 give the protected 148.52. The broker group takes off three
    // points, not a percentage, so both of its prices are read again from the scale. A row that
    // leaves out the protected premium expects none to be offered, as after the TS10 conviction.
    expect_quotes(CORINTHIAN, {
        {"the standard proposal", Proposal(),
         {.premium = 134.20, .protected_premium = 148.52, .ncd_percent = -60,
          .protected_excess = 50},
         {{BD_BASE_POINTS, 44, 0},
          {BD_DRIVER_AGE, -10, 0},
          {BD_DRIVER_DISCOUNT, -10, 0},
          {BD_TOTAL, 24, 335.5},
          {BD_NO_CLAIMS_BONUS, -60, 134.20},
          {BD_PROTECTED_BONUS, 0, 148.52}}},  // 28 points are 371.3

        // The excess: 100 for his age in place of the group's 200, then 50, 100 and 150.
        {"a young man with every loading",
         Proposal().area("E").group("3SX").age(22).ncd(1).value(11'010).set(&Risk::garaged, 'R')
             .use('2').driver({.age = 19}).conviction({"CD10"}).voluntary_excess(125),
         {.premium = 1743.07, .ncd_percent = -30, .excess = 400},
         {{BD_BASE_POINTS, 75, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 4, 0},
          {BD_DRIVER_AGE, 8, 0},
          {BD_CLASS_OF_USE, 10, 0},
          {BD_NO_GARAGE, 4, 0},
          {BD_YOUNG_DRIVER_LOAD, 6, 0},
          {BD_EXCESS_DISCOUNT, -4, 0},
          {BD_TOTAL, 103, 2490.1},
          {BD_NO_CLAIMS_BONUS, -30, 1743.07}}},

        // 18 + 22 + 8 + 6 - 4 = 50 points are 649.0.
        {"fire and theft is rated on the youngest, and left-hand drive costs points",
         Proposal().cover('T').driver({.age = 20}).set(&Risk::left_hand_drive, 'Y'),
         {.premium = 259.60, .ncd_percent = -60}},

        {"a company car given up",
         Proposal().ncd(0).set(&Risk::company_car_experience, 'Y')
             .set(&Risk::still_company_car, 'N').set(&Risk::first_car_ncd, 2),
         {.premium = 211.74, .ncd_percent = -40, .endorsement = ENDORSEMENT_EMPLOYER_CONFIRMATION},
         {{BD_BASE_POINTS, 44, 0},
          {BD_DRIVER_AGE, -10, 0},
          {BD_DRIVER_DISCOUNT, -8, 0},
          {BD_TOTAL, 26, 352.9},
          {BD_COMPANY_CAR_INTRO, -40, 211.74}}},

        // 44 - 10 - 8 = 26 points are 352.9; three years of the first car's bonus give 50 %.
        {"the first car's bonus for an F13 occupation",
         Proposal().ncd(0).occupation("F13000").set(&Risk::first_car_ncd, 3),
         {.premium = 176.45, .ncd_percent = -50, .endorsement = ENDORSEMENT_PROOF_OF_FIRST_CAR_NCD},
         {{BD_BASE_POINTS, 44, 0},
          {BD_DRIVER_AGE, -10, 0},
          {BD_DRIVER_DISCOUNT, -8, 0},
          {BD_TOTAL, 26, 352.9},
          {BD_SECOND_CAR_INTRO, -50, 176.45}}},

        {"a conviction other than for speeding withdraws the protected bonus",
         Proposal().conviction({"TS10"}), {.premium = 134.20, .ncd_percent = -60}},

        {"third party falls to one point and the minimum", Proposal().cover('P').group("1Z"),
         {.premium = 75, .ncd_percent = -60}},

        // 21 points are 310.9, and 25 are 344.1.
        {"the broker group", Proposal().installation("broker_group_prefix"),
         {.premium = 124.36, .protected_premium = 137.64, .ncd_percent = -60,
          .protected_excess = 50}},
    });
}

TEST(Corinthian, Plans) {
    // No protected price is expected here, although the bonus is the full 60 %. The 18 points give
    // 288.1 x 0.4 = 115.24.
    expect_quotes(RETIREMENT_PLAN, {
        {"44 - 12 - 14 points are 288.1", Proposal().age(70).occupation("R09000").spouse(58),
         {.premium = 115.24, .ncd_percent = -60, .restriction = RESTRICTION_ALL_OVER_25}},
    });
    // The minimum applies to the two prices separately. 12 points fall below 100 and are lifted to
    // it, while the protected price is taken at 16 points, 273.9 x 0.4 = 109.56, and stands as it
    // is.
    expect_quotes(OVERDRIVE, {
        {"44 - 10 - 14 - 8 points come under the minimum", Proposal().occupation_class("P"),
         {.premium = 100, .protected_premium = 109.56, .ncd_percent = -60, .protected_excess = 50}},
    });
    // 46 - 10 - 20 = 16 points lead to the same 273.9 as the protected price above, which ties the
    // two plans to one scale; a change to that entry breaks both rows.
    expect_quotes(FEMALE_PLAN, {
        {"46 - 10 - 20 points are 273.9", Proposal().female(),
         {.premium = 109.56, .protected_premium = 121.24, .ncd_percent = -60,
          .protected_excess = 50}},
    });
}

TEST(Corinthian, Acceptance) {
    // Offences are judged by kind, age and company. A DR10 of 119 months still refers, an IN10 of
    // 60 months no longer does, and a CD10 that is quoted alone in the first test refers once a
    // speeding offence joins it. The row with 113 points keeps a high total quotable, next to one
    // that class 3 use pushes over the limit.
    expect_statuses(CORINTHIAN, {
        {"an island", Proposal().area("Y"), STATUS_QUOTED},
        {"an area beyond the grid", Proposal().area("9"), STATUS_REFER_RATING_AREA},
        {"letter A under 25", Proposal().group("5A").age(24), STATUS_REFER_DRIVER_AGE},
        {"fire and theft under 1,000", Proposal().cover('T').value(999), STATUS_REFER_VEHICLE_VALUE},
        {"113 points", Proposal().area("5").group("14").age(37).use('2').ncd(2).value(10'009)
                           .voluntary_excess(125).spouse(37), STATUS_QUOTED},
        {"too many points", Proposal().area("5").group("14").age(37).use('3'),
         STATUS_DECLINE_POINTS},
        {"a claim of 501", Proposal().claim({.months_ago = 59, .value = 501}), STATUS_REFER_CLAIMS},
        {"drink-driving counts for ten years", Proposal().conviction({"DR10", 119}),
         STATUS_REFER_CONVICTIONS},
        {"other offences for five", Proposal().conviction({"IN10", 60}), STATUS_QUOTED},
        {"careless driving and speeding", Proposal().conviction({"CD10"}).conviction({}),
         STATUS_REFER_CONVICTIONS},
    });
    // The spouse of 54 is refused, where one of 58 was quoted for this plan above, so the rule
    // applies to the second driver too and not just to the proposer.
    expect_statuses(RETIREMENT_PLAN, {
        {"a younger spouse", Proposal().age(60).occupation("R09000").spouse(54),
         STATUS_REFER_ADDITIONAL_DRIVER},
    });
    // The quoted row for this plan differs from the default proposal only in its occupation class
    // "P", so the class alone opens the plan.
    expect_statuses(OVERDRIVE, {{"not a profession", Proposal(), STATUS_DECLINE_OCCUPATION}});
    // A man is accepted as the husband, but not as a driver added by driver({}), whose defaults
    // make him a man of another relation.
    expect_statuses(FEMALE_PLAN, {
        {"a husband", Proposal().female().spouse(45), STATUS_QUOTED},
        {"another man", Proposal().female().driver({}), STATUS_DECLINE_MALE_DRIVER},
    });
}
// clang-format on

}  // namespace
