/*
 * Tests three schemes that share a 65 % bonus in these rows but apply it at different points.
 * SEVERN takes it after the use and car age steps, while AXA takes it straight from the base
 * premium, rounds to pounds and then works on with pence. That order shows in the figures, so
 * moving a step changes the expected premium even when no factor changes. The acceptance rows sit
 * mostly in pairs on either side of a limit.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int SEVERN = 27;
constexpr int AXA = 28;
constexpr int WESTWAY = 29;

// Used with FRIEND in both orders below, since the order in which the two are added changes the
// premium.
constexpr TestDriver SON{.age = 19, .relation = 'S'};
constexpr TestDriver FRIEND{.age = 22, .relation = 'O'};

// clang-format off
TEST(Axa, Severn) {
    // A voluntary excess of 100 takes nothing off, but 150 takes a flat 5 pounds, marked by the
    // BD_POUND_COMING row before it: 284 x 1.25 = 355, less 5 = 350. The disability load comes
    // after the bonus, so it is charged on the reduced 284 and not on 812.80. The IM postcode
    // brings the 5 % island discount.
    expect_quotes(SEVERN, {
        // 444.60 less 65 %.
        {"a voluntary excess of 100 earns nothing", Proposal().area("1").age(35).voluntary_excess(100),
         {.premium = 156, .protected_premium = 179, .ncd_percent = -65, .excess = 100,
          .protected_excess = 100}},

        {"rated on the younger of a Manx couple, with a loaded disability",
         Proposal().area("1").group("14J").age(65).spouse(60).set(&Risk::postcode, "IM01 1").use('1')
             .car_age(9).voluntary_excess(150).disability(24, 1),
         {.premium = 350, .protected_premium = 403, .ncd_percent = -65, .excess = 150,
          .protected_excess = 150, .restriction = RESTRICTION_NAMED_DRIVERS},
         {{BD_BASE_PREMIUM, 0, 915.06},
          {BD_ISLAND_DISCOUNT, -5, 869.307},
          {BD_CLASS_OF_USE, 10, 956.238},
          {BD_CAR_AGE, -15, 812.802},
          {BD_NO_CLAIMS_BONUS, -65, 284},
          {BD_DISABILITY, 25, 355},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -5, 350},
          {BD_PROTECTED_BONUS, 0, 403}}},
    });
    expect_statuses(SEVERN, {
        {"a driver of 34", Proposal().area("1").spouse(34), STATUS_REFER_DRIVER_AGE},
        {"area 4", Proposal().area("4"), STATUS_REFER_RATING_AREA},
        {"an area beyond the grid", Proposal().area("10"), STATUS_REFER_RATING_AREA},
    });
}

TEST(Axa, Quotes) {
    // The protected premium is carried through the same later steps as the ordinary one: 2085 x
    // 0.9 = 1876.50, less 20 = 1856.50, x 1.333 = 2474.71, expected as 2474.70. With two
    // additional drivers the first one added sets the load, and the second does not raise or lower
    // it: son first gives 181 x 1.5 = 271.50, friend first gives 181 x 2 = 362.
    expect_quotes(AXA, {
        // 358 less 65 %.
        {"area X is area 0", Proposal().area("X"),
         {.premium = 125, .protected_premium = 144, .ncd_percent = -65, .protected_excess = 25}},

        {"a couple with an older car, a voluntary excess and business use",
         Proposal().area("7").group("18").age(42).spouse(40).car_age(7).voluntary_excess(75).use('2'),
         {.premium = 2148.4, .protected_premium = 2474.7, .ncd_percent = -65, .excess = 75,
          .protected_excess = 100},
         {{BD_BASE_PREMIUM, 0, 5179},
          {BD_NO_CLAIMS_BONUS, -65, 1813},  // protected 2085
          {BD_CAR_AGE, -10, 1631.7},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -20, 1611.7},
          {BD_CLASS_OF_USE, 33.3, 2148.396},
          {BD_PROTECTED_BONUS, 0, 2474.7}}},

        // 518 less 65 % = 181, x 1.5 or x 2.
        {"a son, then a friend", Proposal().area("0").driver(SON).driver(FRIEND),
         {.premium = 271.5, .ncd_percent = -65, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},
        {"a friend, then a son", Proposal().area("0").driver(FRIEND).driver(SON),
         {.premium = 362, .ncd_percent = -65, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},

        // 625 less 25 %.
        {"a firm's car with a novice and the introductory bonus",
         Proposal().area("0").age(30).licence('F', 0).ncd(0).set(&Risk::firms_vehicle, 'Y'),
         {.premium = 469, .ncd_percent = -25, .excess = 50, .endorsement = ENDORSEMENT_VIEW_LICENCE}},
    });
}

TEST(Axa, Acceptance) {
    // The age check follows the relation code and not the slot: the driver of 22 marked 'M' is
    // referred although he is entered second. Time limits include their last month, so TS40 refers
    // at 12 months, and a third offence counts at 36 months but not at 37. SP30 at 40 months is
    // referred for driver experience, but adding TS40 changes the status to convictions.
    expect_statuses(AXA, {
        {"a young main driver in the second slot",
         Proposal().set(&DriverRecord::relation, 'P').driver({.age = 22, .relation = 'M'}),
         STATUS_REFER_DRIVER_AGE},
        {"a young friend with two family cars", Proposal().driver(FRIEND).set(&Risk::family_cars, 2),
         STATUS_REFER_ADDITIONAL_DRIVER},
        {"an area beyond the grid", Proposal().area("8"), STATUS_REFER_RATING_AREA},
        {"a young driver's claim", Proposal().driver(SON).claim({.driver = 2}), STATUS_REFER_CLAIMS},
        {"an offence of the first class", Proposal().conviction({"SP30", 40}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"and another beside it", Proposal().conviction({"SP30", 40}).conviction({"TS40", 20}),
         STATUS_REFER_CONVICTIONS},
        {"one of the second, aided", Proposal().conviction({"SP62", 13}), STATUS_QUOTED},
        {"within a year", Proposal().conviction({"TS40", 12}), STATUS_REFER_CONVICTIONS},
        {"three within three years",
         Proposal().conviction({"TS40", 20}).conviction({"CU10", 20}).conviction({"CD10", 36}),
         STATUS_REFER_CONVICTIONS},
        {"one of them older",
         Proposal().conviction({"TS40", 20}).conviction({"CU10", 20}).conviction({"CD10", 37}),
         STATUS_QUOTED},
        {"a disability of ten years", Proposal().disability(44, 10), STATUS_QUOTED},
        {"of nine", Proposal().disability(44, 9), STATUS_DECLINE_DISABILITY},
    });
}

TEST(Axa, Westway) {
    // The voluntary excess of 100 changes neither the price nor the excess, which is 60 with or
    // without it; protection raises it by 25, to 85. Each premium is rounded to pounds before the
    // car age discount, so 112 x 0.9 = 100.80 and 129 x 0.9 = 116.10 keep their pence.
    expect_quotes(WESTWAY, {
        // 319 less 65 % = 112, protected 129; both x 0.9.
        {"an older car, and no discount for a voluntary excess",
         Proposal().area("0").car_age(7).voluntary_excess(100),
         {.premium = 100.8, .protected_premium = 116.1, .ncd_percent = -65, .excess = 60,
          .protected_excess = 85}},

        {"any driver, without a bonus",
         Proposal().area("0").ncd(0).set(&Risk::driving_restriction, 'A'),
         {.premium = 480, .excess = 60, .restriction = RESTRICTION_DECLARE_UNDER_25}},
    });
    expect_statuses(WESTWAY, {
        {"area 5", Proposal().area("5"), STATUS_QUOTED},
        {"a lettered area", Proposal().area("A"), STATUS_REFER_RATING_AREA},
        {"a business occupation", Proposal().area("1").occupation_class("2"),
         STATUS_DECLINE_OCCUPATION},
    });
}
// clang-format on

}  // namespace
