/*
 * Pins two raters that add points, look up an amount for the total and take the bonus off that
 * amount. HIBERNIAN and MOTORWISE share the car group kept under HIBERNIAN's number but have their
 * own points and acceptance rules. Most rows start from area T, because the status tests also need
 * an area that has points. Both raters price protection by adding seven points, and the status
 * rows show where the two disagree on the same record.
 */
#include "tests/raters/rater_case.hpp"

namespace {

// Also the number under which a car group is stored, so a MOTORWISE row passes it to group() to
// choose the group that MOTORWISE reads.
constexpr int HIBERNIAN = 70;
constexpr int MOTORWISE = 78;

// HIBERNIAN refers area A before it can price anything, so a row about another rule needs an area
// with points. T has them for both raters.
Proposal in_area_t() {
    return Proposal().area("T");
}

// clang-format off
TEST(Hibernian, Quotes) {
    // Each further point raises the amount by 2 %: 321.50 at 57 points x 1.02 seven times is
    // 369.30 at 64, which is the protected case. The same rule links the other totals, down to 230
    // at the minimum of 40. That minimum replaces the sum, 44 - 5 - 6 - 6 + 10 = 37, before the
    // amount is looked up, and without a bonus the breakdown ends in a base premium instead of a
    // bonus step.
    expect_quotes(HIBERNIAN, {
        // 57 points are 321.50 and 64 are 369.30.
        {"the standard proposal", in_area_t(),
         {.premium = 129, .protected_premium = 148, .ncd_percent = -60},
         {{BD_BASE_POINTS, 69, 0},
          {BD_DRIVER_AGE, -5, 0},
          {BD_NIL_VOL_EXCESS, 6, 0},
          {BD_DRIVER_DISCOUNT, -7, 0},
          {BD_CAR_AGE, -6, 0},
          {BD_TOTAL, 57, 0},
          {BD_NO_CLAIMS_BONUS, -60, 129},
          {BD_PROTECTED_BONUS, 0, 148}}},

        // 113 points are 974.52.
        {"nearly every kind of points",
         Proposal().area("Y").group("5CD").use('2').driver({22}).claim({}).conviction({}).ncd(2)
             .voluntary_excess(100).set(&Risk::left_hand_drive, 'Y').value(16'000)
             .occupation_class("1"),
         {.premium = 585, .ncd_percent = -40, .excess = 200},
         {{BD_BASE_POINTS, 85, 0},
          {BD_ISLAND_DISCOUNT, -7, 0},
          {BD_CLASS_OF_USE, 10, 0},
          {BD_DRIVER_AGE, -5, 0},
          {BD_YOUNG_DRIVER_LOAD, 11, 0},
          {BD_CLAIMS_CONVICTIONS, 10, 0},
          {BD_EXCESS_DISCOUNT, -3, 0},
          {BD_CAR_AGE, -6, 0},
          {BD_LEFT_HAND_DRIVE, 10, 0},
          {BD_GROUP_VEHICLE_TERMS, 10, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 2, 0},
          {BD_OCCUPATION, -4, 0},
          {BD_TOTAL, 113, 0},
          {BD_NO_CLAIMS_BONUS, -40, 585}}},

        {"the minimum, without a discount",
         in_area_t().cover('T').value(5001).ncd(0).set(&Risk::previous_insurance, 'Y'),
         {.premium = 230},
         {{BD_BASE_POINTS, 44, 0},
          {BD_DRIVER_AGE, -5, 0},
          {BD_DRIVER_DISCOUNT, -6, 0},
          {BD_CAR_AGE, -6, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 10, 0},
          {BD_MINIMUM, 40, 0},
          {BD_TOTAL, 40, 0},
          {BD_BASE_PREMIUM, 0, 230}}},

        // With a second car in the family she is rated at her son's age, which has no age points
        // and takes no excess points: 69 + 18 - 3 - 6 = 78 points are 487.29. He brings the
        // excess of a driver under 21.
        {"a mother rated on her son of 20",
         in_area_t().female().age(40).driver({20}).set(&Risk::family_cars, 2),
         {.premium = 195, .ncd_percent = -60, .excess = 150},
         {{BD_BASE_POINTS, 69, 0},
          {BD_YOUNG_DRIVER_LOAD, 18, 0},
          {BD_DRIVER_DISCOUNT, -3, 0},
          {BD_CAR_AGE, -6, 0},
          {BD_TOTAL, 78, 0},
          {BD_NO_CLAIMS_BONUS, -60, 195}}},

        // 69 - 5 - 3 - 6 = 55 points are 309.01.
        {"an excess of 50 replaces the group's; two named drivers; the introductory discount",
         in_area_t().group("1CW").voluntary_excess(50).driver({}).ncd(0),
         {.premium = 247, .ncd_percent = -20, .excess = 50,
          .endorsement = ENDORSEMENT_SECURITY_CERTIFICATE}},
    });
}

TEST(Hibernian, Acceptance) {
    // Limits are tested from both sides. Ages 21, 22 and 22 fall in one band and refer, while 21,
    // 22 and 23 span two and are quoted, so the bands divide between 22 and 23. The value limit
    // includes 75,000 itself. In driver({21}) the first field is the age, and in claim({90, 501})
    // the fields are months ago and cost, so a claim more than seven years old still counts
    // towards the total.
    expect_statuses(HIBERNIAN, {
        {"an area without points", Proposal().area("A"), STATUS_REFER_RATING_AREA},
        {"a man of 29", in_area_t().age(29), STATUS_REFER_DRIVER_AGE},
        {"a woman of 27", in_area_t().female().age(27), STATUS_QUOTED},
        {"an incident in an N group", in_area_t().group("5N").conviction({}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"three of one age band", in_area_t().driver({21}).driver({22}).driver({22}),
         STATUS_REFER_ADDITIONAL_DRIVER},
        {"three of two bands", in_area_t().driver({21}).driver({22}).driver({23}), STATUS_QUOTED},
        {"worth 75,000", in_area_t().value(75'000), STATUS_QUOTED},
        {"worth more", in_area_t().value(75'001), STATUS_REFER_VEHICLE_VALUE},
        {"an old claim adds to the cost", in_area_t().claim({36}).claim({90, 501}),
         STATUS_REFER_CLAIMS},
        {"old careless driving", in_area_t().conviction({"CD10", 61}), STATUS_QUOTED},
        {"old drink-driving", in_area_t().conviction({"DR10", 61}), STATUS_REFER_CONVICTIONS},
        {"two minor offences", in_area_t().conviction({}).conviction({"MW10", 60}),
         STATUS_REFER_CONVICTIONS},
    });
}

TEST(Hibernian, Motorwise) {
    // Unprotected totals follow the same 2 % a point as HIBERNIAN, so 53 points are 321.50 divided
    // by 1.02 four times, or 297.02. The protected amount at 60 points, 328.06, does not fit that
    // rule and has to be taken separately: x 0.4 = 131. In the second row the points sum to 42,
    // and 238.88 x 0.5 = 119.44 is rounded to 119.
    expect_quotes(MOTORWISE, {
        // 41 + 17 - 5 = 53 points are 297.02; 60 on the protected amount are 328.06.
        {"the standard proposal", in_area_t(),
         {.premium = 119, .protected_premium = 131, .ncd_percent = -60, .excess = 50,
          .protected_excess = 50}},

        // 42 points are 238.88.
        {"the car group is HIBERNIAN's",
         Proposal().area("Z").group("9").group(HIBERNIAN, "2B").age(60).driver({35}).use('1').ncd(3)
             .voluntary_excess(250).claim({.value = 1001, .fault = 'N'}),
         {.premium = 119, .ncd_percent = -50, .excess = 250},
         {{BD_BASE_POINTS, 44, 0},
          {BD_ISLAND_DISCOUNT, -2, 0},
          {BD_CLASS_OF_USE, 5, 0},
          {BD_DRIVER_AGE, 3, 0},
          {BD_ADDITIONAL_DRIVERS, 4, 0},
          {BD_CLAIMS_CONVICTIONS, 2, 0},
          {BD_EXCESS_DISCOUNT, -9, 0},
          {BD_CAR_AGE, -5, 0},
          {BD_TOTAL, 42, 0},
          {BD_NO_CLAIMS_BONUS, -50, 119}}},
    });
    // Old careless driving refers here although HIBERNIAN quotes the same proposal, so the two
    // need separate conviction rules.
    expect_statuses(MOTORWISE, {
        {"an area without points", Proposal().area("I"), STATUS_REFER_RATING_AREA},
        {"letter M", in_area_t().group("12M"), STATUS_VEHICLE_TERMS},
        {"letters B and C", in_area_t().group("12BC"), STATUS_VEHICLE_TERMS},
        {"aged 39", in_area_t().age(39), STATUS_REFER_DRIVER_AGE},
        {"old careless driving", in_area_t().conviction({"CD10", 61}), STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
