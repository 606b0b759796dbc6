/*
 * Tests three schemes with different ways of pricing. Scheme 21 takes the bonus off at the end,
 * scheme 22 has no bonus step at all, and scheme 152 rates on its own base with higher age limits.
 * Lists of proposals go to the shared helpers with the expected quote or status, and a small
 * builder supplies the retired proposer. Fractions of a pound are kept, so the order of the
 * factors shows in the breakdown but hardly in the premium.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int PROVINCIAL = 21;
constexpr int PREMIER_35 = 22;
constexpr int VALUE_30 = 152;

// The occupation code alone does not secure the retired rate of scheme 22: opening the policy to
// any driver loses it, and other schemes treat the code as an ordinary occupation discount.
Proposal retired(int age) {
    return Proposal().age(age).occupation("R09000");
}

// clang-format off
TEST(Provincial, Quotes) {
    // Factors multiply one after another, and the protected premium is 10 % on top of the net one:
    // 434.109 x 0.4 = 173.644, x 1.1 = 191.008. One year of bonus is 33.3 %, taken last: 2793.353
    // x 0.667 = 1863.166. The claim 24 months ago leaves the premium at 173.644 and only removes
    // the protection, whereas the two claims at 30 and 36 months also load it by half.
    expect_quotes(PROVINCIAL, {
        {"the standard proposal", Proposal(),
         {.premium = 173.644, .protected_premium = 191.008, .ncd_percent = -60},
         {{BD_HIGHEST_RATED_DRIVER, 0, 0},
          {BD_BASE_PREMIUM, 0, 567},
          {BD_CAR_AGE, -12.5, 496.125},
          {BD_DRIVER_DISCOUNT, -12.5, 434.109},
          {BD_NO_CLAIMS_BONUS, -60, 173.644},
          {BD_PROTECTED_BONUS, 10, 191.008}}},

        {"letter D with a driver under 30, without a garage in a starred area",
         Proposal().area("7*").group("5D").driver({.age = 27}).use('2').set(&Risk::garaged, 'N')
             .ncd(1).voluntary_excess(100).car_age(1),
         {.premium = 1863.166, .ncd_percent = -33.3, .excess = 250,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_HIGHEST_RATED_DRIVER, 0, 0},
          {BD_BASE_PREMIUM, 0, 1353},
          {BD_CLASS_OF_USE, 30, 1758.9},
          {BD_DRIVER_AGE, 20, 2110.68},
          {BD_GROUP_VEHICLE_TERMS, 25, 2638.35},
          {BD_AREA, 10, 2902.185},
          {BD_NO_GARAGE, 10, 3192.404},
          {BD_EXCESS_DISCOUNT, -12.5, 2793.353},
          {BD_NO_CLAIMS_BONUS, -33.3, 1863.166}}},

        // 357 x 0.875 x 0.875, less 10 %.
        {"fire and theft with the introductory bonus", Proposal().cover('T').ncd(0),
         {.premium = 245.995, .ncd_percent = -10, .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        // 521 x 1.25 x 1.5 x 0.875 x 1.15, less 60 %.
        {"two claims, a loaded occupation and any driver",
         Proposal().area("Y").claim({30}).claim({36}).occupation_class("Y")
             .set(&Risk::driving_restriction, 'A'),
         {.premium = 393.192, .ncd_percent = -60}},

        // 989 x 1.75 x 1.5, less 60 %.
        {"a young couple in letter C", Proposal().area("N").group("1C").age(22).spouse(22).car_age(0),
         {.premium = 1038.45, .protected_premium = 1142.295, .ncd_percent = -60, .excess = 400,
          .protected_excess = 400, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},

        {"a fault claim within two years cannot be protected", Proposal().claim({24}),
         {.premium = 173.644, .ncd_percent = -60}},
    });
}

TEST(Provincial, Acceptance) {
    // The status changes with the number of incidents: four loaded ones give the driver-age
    // referral, five give the claims referral. Letter D is quoted above with a driver of 27 and
    // referred here at 24. Below 30 a claim refers even when the fault was another's.
    expect_statuses(PROVINCIAL, {
        {"letter D under 25", Proposal().group("5D").driver({.age = 24}), STATUS_REFER_DRIVER_AGE},
        {"fire and theft in a starred area", Proposal().area("3*").cover('T'),
         STATUS_REFER_COVER_TYPE},
        {"an area beyond the grid", Proposal().area("K"), STATUS_REFER_RATING_AREA},
        {"a claim under 30", Proposal().age(29).claim({.fault = 'N'}), STATUS_REFER_CLAIMS},
        {"speeding under 25", Proposal().age(24).conviction({}), STATUS_REFER_CONVICTIONS},
        {"a referred offence", Proposal().conviction({"MS90", 60}), STATUS_REFER_CONVICTIONS},
        {"four loaded incidents", Proposal().claim({}).claim({}).claim({}).conviction({}),
         STATUS_REFER_DRIVER_AGE},
        {"five incidents", Proposal().claim({}).claim({}).claim({}).claim({}).conviction({}),
         STATUS_REFER_CLAIMS},
    });
}

TEST(Provincial, Premier35) {
    // The 60 is reported but never taken off, and it is positive here: the breakdown goes from 182
    // to 134.009 without a bonus row, and protection costs nothing. For any driver the retired
    // proposer is rated from the ordinary base with 10 % and 15 % off, and the excess rises from
    // 75 to 275.
    expect_quotes(PREMIER_35, {
        // 165 x 0.875 x 0.875.
        {"the standard proposal", Proposal(),
         {.premium = 126.328, .protected_premium = 126.328, .ncd_percent = 60, .excess = 75,
          .protected_excess = 75}},

        // 128 x 0.875 x 0.875.
        {"the retired rate", retired(62),
         {.premium = 98, .protected_premium = 98, .ncd_percent = 60, .excess = 75,
          .protected_excess = 75, .restriction = RESTRICTION_THIRD_SPECIAL_RATE,
          .endorsement = ENDORSEMENT_FULLY_RETIRED}},

        {"retired, but for any driver",
         retired(62).area("1*").group("1D*").set(&Risk::driving_restriction, 'A'),
         {.premium = 134.009, .protected_premium = 134.009, .ncd_percent = 60, .excess = 275,
          .protected_excess = 275, .restriction = RESTRICTION_SPECIAL_RATE},
         {{BD_BASE_PREMIUM, 0, 182},
          {BD_OCCUPATION, -10, 163.8},
          {BD_DRIVER_AGE, -15, 139.23},
          {BD_CAR_AGE, -12.5, 121.826},
          {BD_AREA, 10, 134.009},
          {BD_PROTECTED_BONUS, 0, 134.009}}},
    });
    // A referral for occupation is only a note and must not hide a real refusal, so the spouse of
    // 34 still decides the status. A licence of 0 years passes only when licence_period_blank says
    // that the period is unknown. The second argument of occupation_class selects the driver, 1
    // being the spouse. Two speeding convictions win over the cover, even with one of them 90
    // months old.
    expect_statuses(PREMIER_35, {
        {"aged 34", Proposal().age(34), STATUS_REFER_DRIVER_AGE},
        {"a spouse of 34", Proposal().spouse(34), STATUS_REFER_ADDITIONAL_DRIVER},
        {"an occupation to be referred", Proposal().occupation_class("X"), STATUS_NOTE_OCCUPATION},
        {"which leaves the spouse refused", Proposal().spouse(34).occupation_class("X"),
         STATUS_REFER_ADDITIONAL_DRIVER},
        {"licensed for a year", Proposal().licence('F', 1), STATUS_REFER_LICENCE_YEARS},
        {"a licence period left blank",
         Proposal().licence('F', 0).set(&DriverRecord::licence_period_blank, true), STATUS_QUOTED},
        {"two speeding convictions, whatever else is wrong",
         Proposal().conviction({"SP30", 90}).conviction({"SP50"}).cover('T'),
         STATUS_REFER_CONVICTIONS},
        {"an old offence", Proposal().conviction({"LC20", 61}), STATUS_QUOTED},
        {"a second car on the first car's bonus",
         Proposal().ncd(0).set(&Risk::second_car, 'Y').set(&Risk::first_car_ncd, 4), STATUS_QUOTED},
        {"but not on the retired rate",
         retired(62).ncd(0).set(&Risk::second_car, 'Y').set(&Risk::first_car_ncd, 4),
         STATUS_REFER_NCD_LEVEL},
        {"a spouse's occupation on the retired rate", retired(62).spouse(60).occupation_class("P", 1),
         STATUS_DECLINE_OCCUPATION},
    });
}

TEST(Provincial, Value30) {
    // The youngest of the three, aged 52, sets the driver-age step, while the proposer's
    // retirement still brings the 10 % for occupation. Value 'R' for the garage is loaded by 10 %
    // here. The last steps are 1249.751 x 0.4 = 499.9 and x 1.1 = 549.89.
    expect_quotes(VALUE_30, {
        // 339 x 0.875 x 0.975 x 0.4.
        {"the standard proposal", Proposal(),
         {.premium = 115.684, .protected_premium = 127.252, .ncd_percent = -60, .excess = 150,
          .protected_excess = 150}},

        {"rated on the youngest of three, in a family with two cars",
         retired(60).driver({.age = 55}).driver({.age = 52}).set(&Risk::family_cars, 2).area("N*")
             .group("14").set(&Risk::garaged, 'R').car_age(12),
         {.premium = 499.9, .protected_premium = 549.89, .ncd_percent = -60, .excess = 150,
          .protected_excess = 150},
         {{BD_BASE_PREMIUM, 0, 1843},
          {BD_DRIVER_AGE, -10, 1658.7},
          {BD_AREA, 10, 1824.57},
          {BD_NO_GARAGE, 10, 2007.027},
          {BD_CAR_AGE, -32.5, 1354.743},
          {BD_OCCUPATION, -10, 1219.269},
          {BD_DRIVING_RESTRICTION, 2.5, 1249.751},
          {BD_NO_CLAIMS_BONUS, -60, 499.9},
          {BD_PROTECTED_BONUS, 10, 549.89}}},
    });
    // Both time limits are tested to the month: a claim must be at least 36 months old, and a
    // speeding conviction still counts at 60 months but no longer at 61.
    expect_statuses(VALUE_30, {
        {"a driver of 29", Proposal().spouse(29), STATUS_REFER_DRIVER_AGE},
        {"a claim 35 months ago", Proposal().claim({35}), STATUS_REFER_CLAIMS},
        {"a claim 36 months ago", Proposal().claim({36}), STATUS_QUOTED},
        {"two speeding convictions", Proposal().conviction({}).conviction({"SP30", 60}),
         STATUS_REFER_CONVICTIONS},
        {"one of them older", Proposal().conviction({}).conviction({"SP30", 61}), STATUS_QUOTED},
    });
}
// clang-format on

}  // namespace
