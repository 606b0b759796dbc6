/*
 * Checks a scheme that multiplies a base premium by percentage factors, mixes in flat pound
 * amounts, and rounds to whole pounds after the bonus. The quote rows concentrate on interactions:
 * when the bonus may be protected, when several loadings merge into one, and when an introductory
 * bonus is lost. The acceptance rows mostly start from one known area, so that the rating area
 * does not decide the result before the rule under test.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int MOTORSTAR = 7;

// Gives a fresh proposal in an area that has a rate column. Plain area 1 has none and refers with
// STATUS_REFER_RATING_AREA, as the first acceptance row shows.
Proposal in_area_1a() {
    return Proposal().area("1A");
}

// clang-format off
TEST(EagleStar, Quotes) {
    // Lines after BD_POUND_COMING change the price by pounds, not per cent: 707.40 + 40 = 747.40.
    // The excess discount is a percentage with a ceiling, so 17.5 % of 535.792, about 93.77, is
    // cut to 80 and leaves 455.792. In the young son's row the loadings are added before they are
    // applied: 20 and 25 are listed without amounts, the six points bring the net to 60, and
    // 609.575 x 1.6 = 975.32. Multiplying them one after another would give a higher premium.
    expect_quotes(MOTORSTAR, {
        // 790 x 0.925 x 0.775, less 60 %.
        {"five years are too few to protect", Proposal().area("3B"),
         {.premium = 227, .ncd_percent = -60}},

        // 566.33125 less 65 % is 198.22. The bonus is protected only for a car that is not a firm's.
        {"six years, but the firm's-car question unanswered",
         Proposal().area("3B").ncd(6).set(&Risk::firms_vehicle, ' '),
         {.premium = 198, .ncd_percent = -65}},

        {"an islander whose occupation is charged as class 3, once",
         Proposal().area("L").occupation_class("B").use('2').age(52).ncd(6).value(13'001)
             .voluntary_excess(100).fitted(Device::TRACKER),
         {.premium = 156, .protected_premium = 179, .ncd_percent = -65, .excess = 100,
          .protected_excess = 100, .endorsement = ENDORSEMENT_CLASS_1_AT_CLASS_3_RATES},
         {{BD_BASE_PREMIUM, 0, 873},  // 659 x 1.325
          {BD_ISLAND_DISCOUNT, -10, 786},
          {BD_DRIVER_AGE, -10, 707.4},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 40, 747.4},
          {BD_CAR_AGE, -7.5, 691.345},
          {BD_DRIVER_DISCOUNT, -22.5, 535.792},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -80, 455.792},
          {BD_TRACKER_FITTED, -2.5, 444.398},
          {BD_NO_CLAIMS_BONUS, -65, 155.539},
          {BD_ROUND, 0, 156},
          {BD_PROTECTED_BONUS, 15, 179}}},

        {"a young son, six points and a new disability make one loading",
         in_area_1a().driver({.age = 20}).conviction({"SP30", 36, 6}).disability(44, 0),
         {.premium = 390, .ncd_percent = -60, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_DVLC_NOTIFIED},
         {{BD_BASE_PREMIUM, 0, 659},
          {BD_CAR_AGE, -7.5, 609.575},
          {BD_YOUNG_DRIVER_LOAD, 20, 0},
          {BD_DISABILITY, 25, 0},
          {BD_NET_ADJUSTMENT, 60, 975.32},
          {BD_NO_CLAIMS_BONUS, -60, 390.128},
          {BD_ROUND, 0, 390}}},

        // 609.575 x 1.5, less 60 pounds, less 15 %.
        {"a learner new to the country",
         in_area_1a().licence('P', 0).ncd(0).voluntary_excess(75)
             .set(&DriverRecord::residency_years, 0),
         {.premium = 726, .ncd_percent = -15, .excess = 175,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},

        {"a young woman with any driver, whose claims cost her the introductory bonus",
         in_area_1a().female().age(22).cover('T').ncd(0).claim({}).claim({12})
             .set(&Risk::driving_restriction, 'A'),
         {.premium = 420, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_UNDECLARED_UNDER_25_EXCLUDED},
         {{BD_BASE_PREMIUM, 0, 382},
          {BD_DRIVER_AGE, 10, 420.2},
          {BD_NO_CLAIMS_BONUS, 0, 420.2},
          {BD_ROUND, 0, 420}}},

        // 609.575 x 0.775 = 472.42, less 17.5 % (capped at 80), less 25 %.
        {"the higher introductory bonus", in_area_1a().ncd(0).voluntary_excess(100),
         {.premium = 294, .ncd_percent = -25, .excess = 100}},
    });
}

TEST(EagleStar, Acceptance) {
    // A positional conviction reads code, months ago, points, then ban months, so {"DR10", 60, 0,
    // 12} is a twelve-month ban and {"SP30", 6, 10} carries ten points. The rows with three claims
    // are a pair: the same claims are quoted with two years' bonus and referred with one. The row
    // with a claim and six points shows a combination that refers under the claims status, not the
    // convictions one.
    expect_statuses(MOTORSTAR, {
        {"an area without a column", Proposal().area("1"), STATUS_REFER_RATING_AREA},
        {"letter B under 30", in_area_1a().group("7B").spouse(29), STATUS_REFER_DRIVER_AGE},
        {"a young driver in group 10", in_area_1a().group("10").driver({.age = 21}),
         STATUS_REFER_AGE_CAR_GROUP},
        {"a declined disability", in_area_1a().disability(46, 5), STATUS_DECLINE_DISABILITY},
        {"a disabled driver's claim", in_area_1a().disability(2, 5).claim({}), STATUS_REFER_CLAIMS},
        {"three claims with two years' bonus", in_area_1a().ncd(2).claim({}).claim({}).claim({36}),
         STATUS_QUOTED},
        {"three claims with one", in_area_1a().ncd(1).claim({}).claim({}).claim({36}),
         STATUS_REFER_CLAIMS},
        {"a ban comes before its offence", in_area_1a().conviction({"DR10", 60, 0, 12}),
         STATUS_DECLINE_DISQUALIFICATION},
        {"ten points", in_area_1a().conviction({"SP30", 6, 10}), STATUS_REFER_CONVICTIONS},
        {"a claim and six points without a bonus",
         in_area_1a().ncd(0).claim({}).conviction({"SP30", 6, 6}), STATUS_REFER_CLAIMS},
        {"two thefts", in_area_1a().claim({.type = 'T'}).claim({.months_ago = 36, .type = 'T'}),
         STATUS_REFER_CLAIMS},
        {"an offence that refers, within five years", in_area_1a().conviction({"CD40", 60, 0}),
         STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
