/*
 * Checks one scheme that adds its percentage loadings together and applies them once, where a
 * chain of multiplied factors would cost more. The bonus is taken first, so breakdowns begin with
 * the reduced, rounded premium. Loading rows show no running figure; the net adjustment row
 * carries their sum and the result. The acceptance cases then fix which driver is rated and which
 * refusal wins.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int WHITE_ROSE = 115;
// Passed to the two-argument group() to say which row of car groups the case sets.
constexpr int GROUP_ROW = 44;

// clang-format off
TEST(WhiteRose, Quotes) {
    // The loadings 20 + 10 + 25 + 60 make 115, and 3275 x 2.15 = 7041.25; multiplied one by one
    // they would come to about 8646. Disability stands outside the sum and after the rounding: 449
    // x 1.7 = 763, then x 1.1 = 839.30. A speeding conviction aged 24 still allows the
    // introductory bonus, one aged 23 does not. A value of 32'000 still gets its adjustment row,
    // at nought.
    expect_quotes(WHITE_ROSE, {
        // 1677.5 x 0.8, less 60 %, x 1.1 x 0.95 x 0.8.
        {"the standard proposal", Proposal(), {.premium = 449, .ncd_percent = -60},
         {{BD_NO_CLAIMS_BONUS, -60, 449}}},

        // 671 x 1.1 x 2.61 x 1.7.
        {"a fast car is rated on its young driver, and the loadings add up",
         Proposal().area("3").group(GROUP_ROW, "13").age(30).driver({.age = 24})
             .occupation_class("H").occupation_class("H", 1).value(24'000).use('2')
             .conviction({"CD40", 20}).conviction({"BA30", 40}),
         {.premium = 7041, .ncd_percent = -60, .excess = 200},
         {{BD_NO_CLAIMS_BONUS, -60, 3275},
          {BD_OCCUPATION, 20, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 10, 0},
          {BD_CLASS_OF_USE, 25, 0},
          {BD_CLAIMS_CONVICTIONS, 60, 0},
          {BD_NET_ADJUSTMENT, 115, 7041.25},
          {BD_ROUND, 0, 7041}}},

        // 449.9 x 0.68, less 30 %, x 0.95 x 0.8.
        {"the introductory bonus, with an old speeding conviction",
         Proposal().cover('T').area("0").car_age(7).ncd(0).conviction({"SP30", 24}),
         {.premium = 163, .ncd_percent = -30}},

        // 375.1 x 0.8 x 1.1 x 0.95 x 0.8.
        {"but not with a newer one", Proposal().cover('P').ncd(0).conviction({"SP30", 23}),
         {.premium = 251}},

        // 449 + (40 + 20 + 10) % = 763, x 1.1.
        {"two thefts, a second speeding conviction and a recent disability",
         Proposal().claim({.fault = 'N', .type = 'T'}).claim({.months_ago = 36, .type = 'T'})
             .conviction({}).conviction({}).disability(14, 3),
         {.premium = 839.30, .ncd_percent = -60, .endorsement = ENDORSEMENT_DVLC_NOTIFIED}},

        {"a value in the gap of the table", Proposal().value(32'000),
         {.premium = 449, .ncd_percent = -60},
         {{BD_NO_CLAIMS_BONUS, -60, 449}, {BD_CAR_VALUE_ADJUSTMENT, 0, 0}}},
    });
}

TEST(WhiteRose, Acceptance) {
    // The son of 20 is harmless until a second family car makes him the rated driver. UT10 is
    // forgiven at 37 but UT20 still refers at 60, so the two codes cannot share one age rule.
    expect_statuses(WHITE_ROSE, {
        {"left-hand drive is two groups up", Proposal().group("17").set(&Risk::left_hand_drive, 'Y'),
         STATUS_REFER_CAR_GROUP},
        {"a son of 20", Proposal().driver({.age = 20}), STATUS_QUOTED},
        {"who is rated on when there are two cars",
         Proposal().driver({.age = 20}).set(&Risk::family_cars, 2), STATUS_REFER_DRIVER_AGE},
        {"a disability of one year", Proposal().disability(14, 1), STATUS_DECLINE_DISABILITY},
        {"an occupation barred from business use comes before the record",
         Proposal().occupation_class("S").use('1').conviction({"UT10"}),
         STATUS_REFER_OCCUPATION_USE},
        {"an old UT10", Proposal().conviction({"UT10", 37}), STATUS_QUOTED},
        {"an old UT20", Proposal().conviction({"UT20", 60}), STATUS_REFER_CONVICTIONS},
        {"two drink offences", Proposal().conviction({"DR10"}).conviction({"DR10", 60}),
         STATUS_REFER_CONVICTIONS},
        {"an area without a factor", Proposal().area("7"), STATUS_REFER_RATING_AREA},
    });
}
// clang-format on

}  // namespace
