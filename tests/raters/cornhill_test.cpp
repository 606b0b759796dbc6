/*
 * Checks scheme 4, which multiplies a base premium by a chain of percentages, and scheme 5, a
 * shorter calculation with stricter entry rules. The steps carry the running price with its pence,
 * and rounding to whole pounds comes at set points, so the order of steps is part of what is
 * tested. Where a rate changed between months, by_rate_set holds this month's figure and then last
 * month's.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int CORNHILL = 4;
constexpr int PREMIUM_SAVER = 5;

// Gives a fresh proposal by value, so what one row chains on to it does not reach another.
// Starting from an area that is rated keeps the area rule from answering before the rule a row is
// meant to test.
Proposal in_band_1() {
    return Proposal().area("1B");
}

// clang-format off
TEST(Cornhill, Quotes) {
    // BD_POUND_COMING announces that the next step's middle figure is in pounds, not per cent:
    // after it, 795.15 + 50 = 845.15. BD_VOL_XS_MAX_100 is a percentage with a ceiling: 15 % of
    // 1414.02 is 212.10, so only 100 comes off. Windscreen cover is added after the bonus and its
    // protection, hence 331 + 15 = 346, and 331 x 1.1 = 364 + 15 = 379; loading 346 itself would
    // give 381.
    expect_quotes(CORNHILL, {
        {"a valuable car with a young son, a conviction and a capped excess discount",
         in_band_1().group("6X").value(26'001).age(52).ncd(2).driver({.age = 22}).use('2')
             .conviction({"CD12"}).voluntary_excess(100).fitted(Device::TRACKER),
         {.premium = 769, .protected_premium = 846, .ncd_percent = -40, .excess = 600,
          .protected_excess = 600, .restriction = RESTRICTION_ALL_OVER_30_AND_NAMED},
         {{BD_BASE_PREMIUM, 0, 837},
          {BD_CAR_AGE, -5, 795.15},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 50, 845.15},
          {BD_DRIVER_AGE, -10, 760.635},
          {BD_CLASS_OF_USE, 30, 988.826},
          {BD_ADDITIONAL_DRIVERS, 30, 1285.473},
          {BD_CLAIMS_CONVICTIONS, 10, 1414.02},
          {BD_VOL_XS_MAX_100, -15, 1314.02},
          {BD_TRACKER_FITTED, -2.5, 1281.17},
          {BD_PROTECTED, 10, 0},
          {BD_NO_CLAIMS_BONUS, -40, 768.702},
          {BD_ROUND, 0, 769},
          {BD_PROTECTED_BONUS, 0, 846}}},

        {"fire and theft with windscreen cover",
         Proposal().area("5").cover('T').value(4001).set(&Risk::windscreen, 'Y'),
         {.premium = 346, .protected_premium = 379, .ncd_percent = -65,
          .endorsement = ENDORSEMENT_WINDSCREEN_INCLUDED},
         {{BD_BASE_PREMIUM, 0, 612},
          {BD_DRIVER_DISCOUNT, -17.5, 504.9},
          {BD_POUND_COMING, 0, 0},
          {BD_FIRE_THEFT_LOAD, 440, 944.9},  // 264 + 2 x 88
          {BD_PROTECTED, 10, 0},
          {BD_NO_CLAIMS_BONUS, -65, 330.715},
          {BD_ROUND, 0, 331},
          {BD_POUND_COMING, 0, 0},
          {BD_WINDSCREEN, 15, 0},
          {BD_PROTECTED_BONUS, 0, 379}}},

        {"three drivers, no bonus, and an excess discount under its cap",
         in_band_1().group("1CB").ncd(0).driver({}).driver({}).voluntary_excess(50),
         {.premium = 518, .excess = 100, .restriction = RESTRICTION_ALL_OVER_30_AND_NAMED},
         {{BD_BASE_PREMIUM, 0, 589},
          {BD_CAR_AGE, -5, 559.55},
          {BD_EXCESS_DISCOUNT, -7.5, 517.584},
          {BD_DRIVER_DISCOUNT, 0, 517.584},
          {BD_ROUND, 0, 518}}},

        // 956 (last month 1023) x 0.95 x 2.
        {"rated on the son in a family with two cars",
         Proposal().area("2").group("7").ncd(0).driver({.age = 20}).set(&Risk::family_cars, 2),
         {.premium = by_rate_set(1816.0, 1944.0), .excess = 250}},

        // 559.55 x 1.1 x 0.775 x 0.8.
        {"an advanced motorist with two speeding offences",
         in_band_1().ncd(0).conviction({}).conviction({"SP34", 60})
             .set(&Risk::advanced_driver, 'A'),
         {.premium = 382}},
    });
}

TEST(Cornhill, Acceptance) {
    // A proposal can break several rules, and the status names the first one met, so the order of
    // the checks matters. The last row shows this for a missing bonus. That rule concerns the
    // cover as well, since comprehensive proposals with no bonus are quoted in the test above.
    expect_statuses(CORNHILL, {
        {"a restricted group under 30", in_band_1().group("5A").age(29), STATUS_REFER_DRIVER_AGE},
        {"an area beyond the bands", Proposal().area("Z"), STATUS_REFER_RATING_AREA},
        {"an area code that begins no band", Proposal().area("6"), STATUS_REFER_RATING_AREA},
        {"a starred area", Proposal().area("1*").cover('P'), STATUS_REFER_COVER_TYPE},
        {"a costly theft", in_band_1().claim({.value = 5001, .type = 'T'}),
         STATUS_REFER_CLAIMS_COST},
        {"an unlisted offence, however old", in_band_1().conviction({"DR10", 100}),
         STATUS_REFER_CONVICTIONS},
        {"two young drivers on third party",
         in_band_1().cover('P').driver({.age = 20}).driver({.age = 24}),
         STATUS_REFER_YOUNG_ADDITIONAL_DRIVER},
        {"the want of a bonus comes last", in_band_1().cover('T').ncd(0).value(5001),
         STATUS_REFER_NCD_LEVEL},
    });
}

TEST(CornhillPremiumSaver, Quotes) {
    // Here rounding happens early: 589 x 0.67 = 394.63 is taken as 395, and 395 x 0.975 x 0.35 =
    // 134.79 as 135. The protected price loads the rounded figure, 135 x 1.1 = 148.5, which gives
    // 149; from 134.79 it would be 148. The couple's 344 less 60 % is 137.6, so 138.
    expect_quotes(PREMIUM_SAVER, {
        {"the insured only", in_band_1(),
         {.premium = by_rate_set(135.0, 139.0), .protected_premium = by_rate_set(149.0, 153.0),
          .ncd_percent = -65, .excess = 100, .protected_excess = 100,
          .endorsement = ENDORSEMENT_MAX_4_NAMED_DRIVERS},
         {{BD_BASE_PREMIUM, 0, by_rate_set(395.0, 406.0)},  // 589 x 0.67 (0.69)
          {BD_CAR_AGE, -2.5, by_rate_set(385.125, 395.85)},
          {BD_NO_CLAIMS_BONUS, -65, by_rate_set(135.0, 139.0)},
          {BD_PROTECTED_BONUS, 10, by_rate_set(149.0, 153.0)}}},

        // 624 x 0.69 x 0.8 = 344 (648 x 0.71 x 0.8 = 368), less 60 %.
        {"a couple over 60", Proposal().area("2").age(61).spouse(60).ncd(4).car_age(0),
         {.premium = by_rate_set(138.0, 147.0), .ncd_percent = -60, .excess = 100,
          .endorsement = ENDORSEMENT_MAX_4_NAMED_DRIVERS}},
    });
}

TEST(CornhillPremiumSaver, Acceptance) {
    // The two rows with an old and a recent conviction are mirror images. What counts is which
    // offence is the recent one: speeding passes after a CD10 of 61 months, but a recent CD10
    // refers even though the speeding is old. A DR10 refers at 100 months, well past that limit.
    expect_statuses(PREMIUM_SAVER, {
        {"a spouse of 34", in_band_1().spouse(34), STATUS_REFER_DRIVER_AGE},
        {"group 15", in_band_1().group("15"), STATUS_REFER_CAR_GROUP},
        {"a car older than the table", in_band_1().car_age(35), STATUS_REFER_CAR_AGE},
        {"two recent claims", in_band_1().claim({}).claim({60}), STATUS_REFER_DRIVER_EXPERIENCE},
        {"recent speeding after an old offence",
         in_band_1().conviction({"CD10", 61}).conviction({}), STATUS_QUOTED},
        {"a recent offence after old speeding",
         in_band_1().conviction({"SP30", 61}).conviction({"CD10"}), STATUS_REFER_CONVICTIONS},
        {"old drink-driving", in_band_1().conviction({"DR10", 100}), STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
