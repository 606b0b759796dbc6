/*
 * Checks the premiums and acceptance rules of scheme 98. The quotes cover the order of the steps,
 * the cap on the excess discount, the introductory bonus and the minimum, and the status table
 * pairs near-identical proposals to show where a rule starts or stops. Figures keep their
 * fractions after the base, so an expected premium can be reached by multiplying the steps in
 * turn.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int SUMMIT = 98;

// Puts the default risk in area 1, so that the comprehensive cases built on it share a base of 546
// and their sums can be compared.
Proposal in_area_1() {
    return Proposal().area("1");
}

// clang-format off
TEST(Summit, Quotes) {
    // The load for additional drivers comes after the bonus, 777.832 x 1.1 = 855.615, and
    // protection adds another tenth, 941.177. The value adjustment of 30 is in pounds because
    // BD_POUND_COMING stands before it. For the injury claim 319.41 x 1.25 x 2 x 0.7 = 558.968:
    // there is no discount for the voluntary excess asked for, and the excess is 200. Third party
    // at 74 likewise gets neither an excess nor a discount for the 150 asked for.
    expect_quotes(SUMMIT, {
        {"a valuable car, demerit points and a younger spouse",
         Proposal().area("B").group("7").value(10'501).age(32).spouse(27).ncd(4).car_age(6)
             .occupation_class("EC").claim({}).conviction({}),
         {.premium = 855.615, .protected_premium = 941.177, .ncd_percent = -60, .excess = 100,
          .protected_excess = 150, .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS},
         {{BD_BASE_PREMIUM, 0, 1784},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 30, 1814},
          {BD_CLASS_OF_USE, -10, 1632.60},
          {BD_DRIVER_AGE, 10, 1795.86},
          {BD_DEMERIT_POINT_LOAD, 25, 2244.825},  // 2 + 5 + 4 points
          {BD_DRIVER_DISCOUNT, -12.5, 1964.222},
          {BD_OCCUPATION, 10, 2160.644},
          {BD_CAR_AGE, -10, 1944.58},
          {BD_NO_CLAIMS_BONUS, -60, 777.832},
          {BD_ADDITIONAL_DRIVERS, 10, 855.615},
          {BD_PROTECTED_BONUS, 0, 941.177}}},

        {"a capped excess discount",
         Proposal().area("B").use('1').ncd(1).driver({}).driver({}).voluntary_excess(100),
         {.premium = 686, .ncd_percent = -30, .excess = 100},
         {{BD_BASE_PREMIUM, 0, 1080},
          {BD_POUND_COMING, 0, 0},
          {BD_VOL_XS_MAX_100, -100, 980},
          {BD_NO_CLAIMS_BONUS, -30, 686}}},

        // 546 x 0.9 x 0.65 = 319.41.
        {"the introductory bonus", in_area_1().ncd(0),
         {.premium = 207.617, .ncd_percent = -35, .endorsement = ENDORSEMENT_VIEW_LICENCE}},
        {"a costly injury claim, whose excess bars a voluntary one",  // x 1.25 x 2
         in_area_1().ncd(1).claim({.value = 6000, .type = 'I'}).voluntary_excess(100),
         {.premium = 558.968, .ncd_percent = -30, .excess = 200}},

        // 491.40 x 1.4 x 0.9 less 30 % x 1.1.
        {"a young woman with two more drivers",
         in_area_1().female().age(24).ncd(1).driver({}).driver({}),
         {.premium = 476.756, .ncd_percent = -30, .excess = 200}},

        // 194 becomes 213 and 234; x 0.9 x 2.5 x 0.8 less 60 %.
        {"third party at 73, on the second group", in_area_1().cover('P').group("05/01").age(73),
         {.premium = 168.48, .ncd_percent = -60}},
        {"third party at 74 in group 2",
         Proposal().area("3").group("2").cover('P').age(74).single().ncd(1).use('X').value(2090)
             .car_age(0).voluntary_excess(150),
         {.premium = 361.62, .ncd_percent = -30},
         {{BD_BASE_PREMIUM, 0, 287},
          {BD_CLASS_OF_USE, -10, 258.30},
          {BD_DRIVER_AGE, 150, 645.75},
          {BD_DRIVER_DISCOUNT, -20, 516.60},
          {BD_NO_CLAIMS_BONUS, -30, 361.62}}},
        {"the minimum", in_area_1().cover('P').age(55), {.premium = 60, .ncd_percent = -60}},
    });
}

TEST(Summit, Acceptance) {
    // Age 29 is refused in group 12, quoted in group 13 and refused again in group 15 on fire and
    // theft, with another status, so the rule does not simply tighten as the group rises.
    // Disability 14 is accepted and 12 declined, both held for 2 years, so the code decides.
    expect_statuses(SUMMIT, {
        {"an area beyond the grid", Proposal().area("12"), STATUS_REFER_RATING_AREA},
        {"group 12 under 30", Proposal().group("12").age(29), STATUS_REFER_DRIVER_AGE},
        {"group 13 under 30", Proposal().group("13").age(29), STATUS_QUOTED},
        {"group 15 under 30 off comprehensive", Proposal().group("15").age(29).cover('T'),
         STATUS_REFER_AGE_CAR_GROUP},
        {"an occupation that needs drivers of 30", Proposal().occupation_class("AM").spouse(29),
         STATUS_REFER_OCCUPATION_AGE},
        {"an accepted disability", Proposal().disability(14, 2), STATUS_QUOTED},
        {"another", Proposal().disability(12, 2), STATUS_DECLINE_DISABILITY},
        {"two injury claims", Proposal().claim({.type = 'I'}).claim({.type = 'I'}),
         STATUS_REFER_CLAIMS},
        {"a referred offence, however old", Proposal().conviction({"UT10", 100}),
         STATUS_REFER_CONVICTIONS},
        {"51 points", Proposal().conviction({"DR10"}).conviction({"IN10"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
}
// clang-format on

}  // namespace
