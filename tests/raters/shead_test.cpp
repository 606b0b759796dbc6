/*
 * Checks scheme 89 in detail and three sister schemes, 124, 137 and 45, by the cases in which they
 * depart from it. The quotes trace a premium from the base through loads and discounts to the
 * bonus, and the status tables fix the limits of acceptance. The sister schemes have their own
 * bases, minimum or protection terms, so a change to shared figures can show in several of these
 * tests.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int SHEAD = 89;
constexpr int FLEXIPLAN = 124;
constexpr int COMMUTERS = 137;
constexpr int RURAL = 45;

// clang-format off
TEST(Shead, Quotes) {
    // Protection is not a simple addition to the quoted premium. It starts again from the figure
    // before the bonus, 490.9125 x 0.925 x 0.35 x 1.125 = 178.80, which is why its row shows 0 as
    // the adjustment. In the tracker case the excess discount is a quarter of 615.956, recorded as
    // a positive 153.989 in pounds although it is taken off, leaving 461.967.
    expect_quotes(SHEAD, {
        {"the standard proposal", Proposal(),
         {.premium = 171.82, .protected_premium = 178.80, .ncd_percent = -65,
          .protected_excess = 50},
         {{BD_BASE_PREMIUM, 0, 795},
          {BD_CAR_AGE, -5, 755.25},
          {BD_DRIVER_DISCOUNT, -35, 490.91},
          {BD_NO_CLAIMS_BONUS, -65, 171.82},
          {BD_PROTECTED_BONUS, 0, 178.80}}},  // 490.9125 x 0.925 x 0.35 x 1.125

        {"young drivers on fire and theft, who bring a loading for the older one too",
         Proposal().cover('T').area("H").group("2").age(20).ncd(0).use('2').driver({.age = 40})
             .driver({.age = 19}),
         {.premium = 3265.62, .ncd_percent = -15, .excess = 300,
          .endorsement = ENDORSEMENT_VIEW_LICENCE},
         {{BD_BASE_PREMIUM, 0, 750},
          {BD_POUND_COMING, 0, 0},
          {BD_FIRE_THEFT_LOAD, 215, 965},
          {BD_CLASS_OF_USE, 30, 1254.50},
          {BD_DRIVER_AGE, 75, 2195.375},
          {BD_YOUNG_DRIVER_LOAD, 75, 3841.906},
          {BD_NO_CLAIMS_BONUS, -15, 3265.62}}},

        // 755.25 x 0.75 x 0.6, less 55 %.
        {"a housewife's second car",
         Proposal().female().occupation("H09000").set(&Risk::second_car, 'Y').use('X').ncd(0),
         {.premium = 152.94, .ncd_percent = -55,
          .restriction = RESTRICTION_LOW_RISK_OCCUPATION_RATE}},

        {"careless driving, a voluntary excess and a tracker",
         Proposal().value(12'150).conviction({"CD10", 35}).voluntary_excess(250)
             .fitted(Device::TRACKER),
         {.premium = 153.60, .ncd_percent = -65, .excess = 350,
          .endorsement = ENDORSEMENT_VIEW_LICENCE},
         {{BD_BASE_PREMIUM, 0, 795},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 3, 798},
          {BD_CAR_AGE, -5, 758.10},
          {BD_CLAIMS_CONVICTIONS, 25, 947.625},
          {BD_DRIVER_DISCOUNT, -35, 615.956},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, 153.989, 461.967},
          {BD_NO_CLAIMS_BONUS, -65, 161.689},
          {BD_TRACKER_FITTED, -5, 153.604}}},
    });
}

TEST(Shead, SisterSchemes) {
    // The sum is 355 x 0.6 x 0.35 = 74.55, so the minimum of 80 decides the premium.
    expect_quotes(FLEXIPLAN, {
        {"355 x 0.6 x 0.35 is under the minimum", Proposal().female().cover('P'),
         {.premium = 80, .ncd_percent = -65}},
    });
    expect_quotes(COMMUTERS, {
        {"616 x 0.95 x 0.65", Proposal(),
         {.premium = 133.13, .protected_premium = 138.54, .ncd_percent = -65,
          .protected_excess = 50, .endorsement = ENDORSEMENT_COMMUTERS_SCHEME}},
    });
    // Protection costs no money in this scheme: both premiums are 636 x 0.95 x 0.65 x 0.35 =
    // 137.456, and the price is the excess of 75.
    expect_quotes(RURAL, {
        {"636 x 0.95 x 0.65, protected for an excess", Proposal(),
         {.premium = 137.456, .protected_premium = 137.456, .ncd_percent = -65,
          .protected_excess = 75, .endorsement = ENDORSEMENT_GUARANTEED_BY_QUENLAY}},
    });
}

TEST(Shead, Acceptance) {
    // Area W has no entry in the table and is quoted, whereas V is refused, so a missing area is
    // not itself a reason to refer. CD10 is referred at 36 months, while at 35 it is quoted with a
    // load of 25 % in the test above.
    expect_statuses(SHEAD, {
        {"group 8 under 30", Proposal().group("8").spouse(29), STATUS_REFER_DRIVER_AGE},
        {"group 10", Proposal().group("10"), STATUS_REFER_CAR_GROUP},
        {"an area that the table lacks", Proposal().area("W"), STATUS_QUOTED},
        {"a referred area", Proposal().area("V"), STATUS_REFER_RATING_AREA},
        {"a dear car in area D", Proposal().area("D").value(12'001), STATUS_REFER_VEHICLE_VALUE},
        {"a theft of 1,001", Proposal().claim({.value = 1001, .fault = 'N', .type = 'T'}),
         STATUS_REFER_CLAIMS_COST},
        {"two claims", Proposal().claim({}).claim({.months_ago = 36}), STATUS_REFER_CLAIMS},
        {"older careless driving", Proposal().conviction({"CD10", 36}), STATUS_REFER_CONVICTIONS},
    });
    expect_statuses(COMMUTERS, {
        {"cover comes after use", Proposal().use('1').cover('T'), STATUS_REFER_COVER_TYPE},
    });
    expect_statuses(RURAL, {{"a town", Proposal().area("C"), STATUS_REFER_RATING_AREA}});
}
// clang-format on

}  // namespace
