/*
 * Tests two motor schemes from end to end. Each case starts from a default proposal, changes what
 * it needs, and states either the quote expected (premium, protected premium, bonus, excesses,
 * restriction or endorsement) or the status. Where a case also lists its breakdown, the third
 * figure of a step is the running premium, which the next step starts from. A change to the
 * default proposal would therefore move many of the figures here.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int GOLD = 116;
constexpr int SILVER = 117;

// clang-format off
TEST(Zenith, GoldQuotes) {
    // In the son's case 1964.863 less 65 per cent is 687.70, rounded to 688, and the protected
    // premium is 10 per cent on the rounded figure: 756.8, so 757, where 687.70 would have led to
    // 756. With no bonus to take off, the fire and theft case keeps its pence. BD_POUND_COMING
    // tells there that the 30 of the next step is pounds, 389 to 419. The 2.6 against
    // BD_OCCUPATION is a factor: 839.685 x 2.6 is 2183.181.
    expect_quotes(GOLD, {
        {"the standard proposal", Proposal(),
         {.premium = 122, .protected_premium = 134, .ncd_percent = -65, .excess = 50,
          .protected_excess = 100},
         {{BD_BASE_PREMIUM, 0, 727},
          {BD_GROUP_VEHICLE_TERMS, -5, 690.65},
          {BD_DRIVER_AGE, -30, 483.455},
          {BD_CAR_AGE, -10, 435.1095},
          {BD_DRIVER_DISCOUNT, -20, 348.0876},
          {BD_NO_CLAIMS_BONUS, -65, 122},
          {BD_PROTECTED_BONUS, 10, 134}}},

        // (866 x 2.14 + 4) x 0.85 x 0.7 x 1.25 x 0.9 x 0.8 = 994.55, less 15 %, less 60 %.
        {"a starred left-hand-drive car, and a claim too recent for protection",
         Proposal().area("4").group("12*").occupation_class("T").value(15'101).ncd(4).claim({11})
             .voluntary_excess(150).set(&Risk::left_hand_drive, 'Y'),
         {.premium = 338, .ncd_percent = -60, .excess = 325,
          .restriction = RESTRICTION_SPECIAL_RATE}},

        {"fire and theft with 12 points, and an occupation that pays for class 3",
         Proposal().cover('T').group("2").value(400).ncd(0).occupation_class("Y").use('1')
             .claim({6}).claim({20}).conviction({}),
         {.premium = 527.94, .excess = 50, .endorsement = ENDORSEMENT_VIEW_LICENCE},
         {{BD_BASE_PREMIUM, 0, 389},
          {BD_POUND_COMING, 0, 0},
          {BD_FIRE_THEFT_LOAD, 30, 419},
          {BD_DRIVER_AGE, -30, 293.3},
          {BD_CLAIMS_CONVICTIONS, 50, 439.95},
          {BD_CLASS_OF_USE, 50, 659.925},
          {BD_DRIVER_DISCOUNT, -20, 527.94}}},

        {"a son of 20, and two loaded occupations",
         Proposal().group("2").driver({.age = 20}).occupation_class("F").occupation_class("J", 1),
         {.premium = 688, .protected_premium = 757, .ncd_percent = -65, .excess = 100,
          .protected_excess = 150},
         {{BD_BASE_PREMIUM, 0, 727},
          {BD_DRIVER_AGE, -30, 508.9},
          {BD_YOUNG_DRIVER_LOAD, 65, 839.685},
          {BD_OCCUPATION, 2.6, 2183.181},
          {BD_CAR_AGE, -10, 1964.863},
          {BD_NO_CLAIMS_BONUS, -65, 688},
          {BD_PROTECTED_BONUS, 10, 757}}},

        // 690.65 x 1.5 x 1.5 x 0.9, less 65 %.
        {"with two cars the son is rated on; a recent disability",
         Proposal().driver({.age = 22}).set(&Risk::family_cars, 2).disability(44, 2),
         {.premium = 489, .ncd_percent = -65, .excess = 125,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS}},
    });
}

TEST(Zenith, Silver) {
    // by_rate_set gives one case two answers, the current rates first and last month's second.
    // 348.0876 x 0.95 x 0.95 x 0.35 is 109.95, so 110; with 0.9 x 0.925 instead it is 101.42, so
    // 101. A tenth more makes 121 and 111 protected.
    expect_quotes(SILVER, {
        // 348.0876 x 0.95 x 0.95 (last month x 0.9 x 0.925), less 65 %.
        {"both scheme discounts", Proposal().occupation_class("T"),
         {.premium = by_rate_set(110., 101.), .protected_premium = by_rate_set(121., 111.),
          .ncd_percent = -65, .excess = 50, .protected_excess = 100}},
    });
    expect_statuses(SILVER, {{"third party", Proposal().cover('P'), STATUS_REFER_COVER_TYPE}});
}

TEST(Zenith, Acceptance) {
    // Several cases sit one step past a limit, and the quoted ones mark its near side: one claim
    // at 20 but not two, 22 points but not 23. The count of points does not decide alone, as 22
    // are quoted at age 30 while 17 are referred at the default age.
    expect_statuses(GOLD, {
        {"a C group under 30", Proposal().group("5C").age(29), STATUS_REFER_AGE_CAR_GROUP},
        {"under 25 off comprehensive", Proposal().age(24).cover('P'), STATUS_REFER_AGE_COVER},
        {"fire and theft over 3,000", Proposal().cover('T').value(3001), STATUS_REFER_VEHICLE_VALUE},
        {"an area without a base", Proposal().area("8"), STATUS_REFER_RATING_AREA},
        {"one claim at 20", Proposal().age(20).claim({}), STATUS_QUOTED},
        {"a second", Proposal().age(20).claim({}).claim({}), STATUS_REFER_DRIVER_EXPERIENCE},
        {"a large theft after another claim",
         Proposal().claim({}).claim({.value = 10'001, .type = 'T'}), STATUS_REFER_CLAIMS_COST},
        {"three claims, though none scores",
         Proposal().claim({.type = 'W'}).claim({.type = 'W'}).claim({.fault = 'N'}),
         STATUS_REFER_CLAIMS},
        {"a UT offence, however old", Proposal().conviction({"UT50", 100}),
         STATUS_REFER_CONVICTIONS},
        {"17 points have no factor",
         Proposal().ncd(0).conviction({"DR10", 36}).conviction({"SP30", 30}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"22 points", Proposal().age(30).ncd(0).conviction({"MS50", 24}), STATUS_QUOTED},
        {"23 points", Proposal().age(30).ncd(0).conviction({"MS50", 24}).conviction({"SP30", 30}),
         STATUS_REFER_CLAIMS},
    });
}
// clang-format on

}  // namespace
