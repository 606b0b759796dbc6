/*
 * Pins rater 106, which keeps fractions of a penny and mixes percentages with fixed pounds. The
 * order of steps therefore decides the result, since an amount added before the bonus is reduced
 * by it and one added after is not. Separate rows use installation() to select an office whose
 * settings change the area or the bonus. The status rows cover the grid, lowered car groups and a
 * limit on points.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int HIGHWAY = 106;

// clang-format off
TEST(Highway, Quotes) {
    // BD_POUND_COMING stands before each amount given in pounds, so 363.60 + 60 = 423.60, while
    // the -12.5 that follows is a percentage. The 22 for the missing garage comes before the bonus
    // and is reduced by it: 299.9875 x 0.4 = 119.995. Windscreen cover comes after it and is added
    // to the unprotected figure, 119.995 + 25 = 144.995, not to the 139.995 printed just above.
    // The protected premium takes both: 119.995 + 20 + 25 = 164.995.
    expect_quotes(HIGHWAY, {
        {"fire and theft on an island, a group lower",
         Proposal().area("X").group("7*").cover('T').value(1001).set(&Risk::garaged, 'N'),
         {.premium = 144.995, .protected_premium = 164.995, .ncd_percent = -60,
          .restriction = RESTRICTION_THIRD_SPECIAL_RATE},
         {{BD_BASE_PREMIUM, 0, 404},
          {BD_ISLAND_DISCOUNT, -10, 363.60},
          {BD_POUND_COMING, 0, 0},
          {BD_FIRE_THEFT_LOAD, 60, 423.60},
          {BD_SCHEME, -12.5, 370.65},
          {BD_DRIVER_DISCOUNT, -25, 277.9875},
          {BD_POUND_COMING, 0, 0},
          {BD_NO_GARAGE, 22, 299.9875},
          {BD_NO_CLAIMS_BONUS, -60, 119.995},
          {BD_POUND_COMING, 0, 0},
          {BD_PROTECTED_BONUS, 20, 139.995},
          {BD_POUND_COMING, 0, 0},
          {BD_WINDSCREEN, 25, 144.995}}},

        // (826 + 10) x 0.85 x 1.3 x 1.5 for 6 points, - 200, less 40 %.
        {"points cost a young woman her scheme discount",
         Proposal().area("E").female().age(23).ncd(2).value(10'501).car_age(5).voluntary_excess(200)
             .claim({}).conviction({"CD10", 90}),
         {.premium = 711.402, .ncd_percent = -40, .excess = 500}},

        // 682 x 1.8 x 0.825 x 0.4.
        {"a young driver who is rated on is not loaded too",
         Proposal().set(&DriverRecord::own_cars, 2).driver({.age = 19}).occupation_class("J"),
         {.premium = 405.108, .protected_premium = 425.108, .ncd_percent = -60,
          .protected_excess = 50, .restriction = RESTRICTION_SPECIAL_RATE,
          .endorsement = ENDORSEMENT_UNDER_21_TPFT}},
    });
}

TEST(Highway, OfficeTerms) {
    // Builds a new proposal on each call and returns it by value, so the office set in one row
    // cannot reach the row that tests the same postcode without it.
    const auto bexley = [] { return Proposal(Proposal().set(&Risk::postcode, "DA16 1")); };
    // The two offices change different things: one sets the area from the postcode, the other
    // improves the bonus, 65 % instead of 60 %. The young man's rows start from the same 510.90.
    // With preferred terms 15 % comes off before the 25 for the windscreen, 434.265 + 25 =
    // 459.265; without them it is 510.90 + 25 = 535.90.
    expect_quotes(HIGHWAY, {
        // (758 x 0.875 x 0.75 + 20) x 0.4.
        {"a district moved to area C, where a garage does not help",
         bexley().installation("highway_postcode_area_code"),
         {.premium = 206.975, .protected_premium = 226.975, .ncd_percent = -60,
          .protected_excess = 50, .restriction = RESTRICTION_THIRD_SPECIAL_RATE}},

        // 732 x 0.875 x 0.75 x 0.35.
        {"preferred terms", Proposal().area("C").installation("highway_preferred_terms_code"),
         {.premium = 168.131, .protected_premium = 188.131, .ncd_percent = -65,
          .protected_excess = 50, .restriction = RESTRICTION_THIRD_SPECIAL_RATE}},

        // (313 + 80) x 1.3 = 510.90, and 25 for the windscreen.
        {"a young man's introductory bonus",
         Proposal().age(22).ncd(0).cover('T').installation("highway_preferred_terms_code"),
         {.premium = 459.265, .ncd_percent = -15, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},
        {"another office has neither", bexley().age(22).ncd(0).cover('T'),
         {.premium = 535.90, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},
    });
}

TEST(Highway, Acceptance) {
    // The star lowers group 17 on third party but not on the standard cover, so the same group
    // gives two results. In the last two rows one month, 37 against 36, puts more points on the
    // DR10. The total goes from ten to eleven and passes the limit, even though the second claim
    // is not the driver's fault.
    expect_statuses(HIGHWAY, {
        {"an area beyond the grid", Proposal().area("I"), STATUS_REFER_RATING_AREA},
        {"group 17 lowered", Proposal().group("17*").cover('P'), STATUS_QUOTED},
        {"group 17 not lowered", Proposal().group("17*"), STATUS_REFER_CAR_GROUP},
        {"a frequent young driver", Proposal().driver({.age = 22, .use_frequency = 'F'}),
         STATUS_REFER_ADDITIONAL_DRIVER},
        {"a listed occupation with a conviction", Proposal().occupation("F13000").conviction({}),
         STATUS_REFER_OCCUPATION_AGE},
        {"a costly claim", Proposal().claim({.value = 2001, .fault = 'N'}), STATUS_REFER_CLAIMS},
        {"ten points", Proposal().conviction({"DR10", 37}).claim({}), STATUS_QUOTED},
        {"eleven points", Proposal().conviction({"DR10", 36}).claim({.fault = 'N'}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
}
// clang-format on

}  // namespace
