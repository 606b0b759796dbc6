/*
 * Pins two raters that add up points and turn the total into pounds. In a breakdown the second
 * figure holds points and the third stays 0 until BD_TOTAL, where the premium first appears. The
 * bonus is itself a number of points, so ncd_percent reports a rate that is not multiplied into
 * the total. Motor Options then adjusts the pounds for the excess. The status tests fix the age
 * limits of claims and convictions, and several Drivers Club limits differ between the two rate
 * sets.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int DRIVERS_CLUB = 6;
constexpr int MOTOR_OPTIONS = 10;

// clang-format off
TEST(GeneralAccidentDriversClub, Quotes) {
    // The steps add up to the total: 114 + 0 + 22 + 28 - 22 + 32 + 0 = 174 points, which are 196
    // pounds. The full bonus costs 0 points and a shorter one adds points, 52 of the 309 for one
    // year. The 60 % must therefore not be taken off the 196 again.
    expect_quotes(DRIVERS_CLUB, {
        {"the insured only", Proposal().group("5").car_age(1),
         {.premium = 196, .protected_premium = 196, .ncd_percent = -60, .excess = 50,
          .protected_excess = 50},
         {{BD_BASE_POINTS, 114, 0},
          {BD_AREA, 0, 0},
          {BD_DRIVER_AGE, 22, 0},
          {BD_CAR_AGE, 28, 0},
          {BD_DRIVING_RESTRICTION, -22, 0},
          {BD_GROUP_VEHICLE_TERMS, 32, 0},
          {BD_NO_CLAIMS_BONUS, 0, 0},
          {BD_TOTAL, 174, 196},
          {BD_PROTECTED_BONUS, 0, 196}}},

        // 114 + 30 + 26 + 12 + 22 + 21 + 32 + 52 = 309 points.
        {"two drivers, a business occupation and one year's bonus",
         Proposal().area("3").group("5").driver({}).use('1').occupation_class("F").ncd(1),
         {.premium = 680, .ncd_percent = -33.33, .excess = 50,
          .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE}},
    });
}

TEST(GeneralAccidentDriversClub, Acceptance) {
    // Claims of 35 and 36 months stand on either side of three years, so one of the two counts.
    // Two recent claims refer under both rate sets, even when one is not the driver's fault. The
    // conviction rows swap codes and ages: an old CD10 beside a new speeding offence is quoted,
    // while a new CD10 beside an old one refers. Code and age must therefore be read from the same
    // conviction. The last row adds fire and theft cover to show that the conviction is reported
    // first.
    expect_statuses(DRIVERS_CLUB, {
        {"a frequent young driver", Proposal().driver({.age = 22, .use_frequency = 'F'}),
         STATUS_REFER_DRIVER_AGE},
        {"group 14", Proposal().group("14"), by_rate_set(STATUS_QUOTED, STATUS_REFER_CAR_GROUP)},
        {"group 11 with two drivers", Proposal().group("11").driver({}),
         by_rate_set(STATUS_QUOTED, STATUS_REFER_NUMBER_OF_DRIVERS)},
        {"one claim under three years old", Proposal().claim({35}).claim({36}),
         by_rate_set(STATUS_QUOTED, STATUS_REFER_CLAIMS)},
        {"two of them", Proposal().claim({35}).claim({.fault = 'N', .type = 'T'}),
         STATUS_REFER_CLAIMS},
        {"recent speeding after an old offence",
         Proposal().conviction({"CD10", 61}).conviction({}), STATUS_QUOTED},
        {"a recent offence after old speeding, whatever else is wrong",
         Proposal().cover('T').conviction({"SP30", 61}).conviction({"CD10"}),
         STATUS_REFER_CONVICTIONS},
    });
}

TEST(GeneralAccidentMotorOptions, Quotes) {
    // BD_POUND_COMING changes the unit after the total: 118 points are 152 pounds, and the 36 for
    // having no voluntary excess is pounds, giving 188. An excess of 100 leaves the price alone,
    // so the second car stays at its total of 225. At 250 the 390 pounds fall by 36 to 354. The
    // second car's 54 points are the same as for two years' bonus in the young driver's row, and
    // both report -40 %.
    expect_quotes(MOTOR_OPTIONS, {
        {"the standard proposal buys its excess out", Proposal(),
         {.premium = 188, .protected_premium = 188, .ncd_percent = -65},
         {{BD_BASE_POINTS, 86, 0},
          {BD_AREA, 0, 0},
          {BD_DRIVER_AGE, 20, 0},
          {BD_CAR_AGE, 12, 0},
          {BD_TOTAL, 118, 152},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, 36, 188},
          {BD_PROTECTED_BONUS, 0, 188}}},

        {"a second car",
         Proposal().ncd(0).voluntary_excess(100).set(&Risk::second_car, 'Y')
             .set(&Risk::current_insurer, "GA  ").set(&Risk::first_car_ncd, 4),
         {.premium = 225, .protected_premium = 225, .ncd_percent = -40, .excess = 100,
          .protected_excess = 100, .endorsement = ENDORSEMENT_PROOF_OF_FIRST_CAR_NCD},
         {{BD_BASE_POINTS, 86, 0},
          {BD_AREA, 0, 0},
          {BD_DRIVER_AGE, 20, 0},
          {BD_CAR_AGE, 12, 0},
          {BD_SECOND_CAR_INTRO, 54, 0},
          {BD_TOTAL, 172, 225},
          {BD_PROTECTED_BONUS, 0, 225}}},

        // 86 + 20 + 12 + 13 = 131 points, 166 pounds, + 36: a fault claim within five years
        // costs the top step of the bonus.
        {"five years' bonus after a fault claim of four years ago",
         Proposal().claim({.months_ago = 50}),
         {.premium = 202, .protected_premium = 202, .ncd_percent = -60}},

        // 86 + 45 + 12 + 13 + 41 + 42 = 239 points, 390 pounds.
        {"a claim and six points in a group with the letter A",
         Proposal().group("8A").claim({}).conviction({"CD10", 6, 6}).voluntary_excess(250),
         {.premium = 354, .ncd_percent = -60, .excess = 550}},

        // 15 + (25 - 15) + 12 = 37 points.
        {"three named drivers on third party",
         Proposal().female().age(60).driver({}).driver({}).cover('P'),
         {.premium = 96, .protected_premium = 96, .ncd_percent = -65,
          .restriction = RESTRICTION_ALL_OVER_30_AND_NAMED}},

        // 86 + (110 - 25) + 12 + 54 + 22 = 259 points.
        {"a young driver's claim, with an excess between the bands",
         Proposal().age(24).ncd(2).claim({}).voluntary_excess(120),
         {.premium = 465, .ncd_percent = -40, .excess = 250}},
        {"the same with a lone speeding offence",
         Proposal().age(24).ncd(2).claim({}).conviction({}).voluntary_excess(120),
         {.premium = 383, .ncd_percent = -40, .excess = 250}},
    });
}

TEST(GeneralAccidentMotorOptions, Acceptance) {
    // The fields of a conviction run code, months ago, points, months banned, so {"CD10", 59, 0,
    // 3} is a three-month ban 59 months ago. At 59 months it declines and at 60 it is quoted,
    // which puts the limit at five years. Age does not clear every offence, as IN10 still refers
    // after 100 months. Six points refer at 22, though a quote row accepts six at the standard
    // age.
    expect_statuses(MOTOR_OPTIONS, {
        {"under 25 in a lettered group", Proposal().group("5A").age(24), STATUS_REFER_DRIVER_AGE},
        {"nobody with a full licence", Proposal().licence('N', 9), STATUS_REFER_LICENCE_TYPE},
        {"two claims", Proposal().claim({}).claim({.months_ago = 36, .fault = 'N'}),
         STATUS_REFER_CLAIMS},
        {"six points at 22", Proposal().age(22).conviction({"CD10", 6, 6}),
         STATUS_REFER_CONVICTIONS},
        {"no insurance, however long ago", Proposal().conviction({"IN10", 100}),
         STATUS_REFER_CONVICTIONS},
        {"a recent ban", Proposal().conviction({"CD10", 59, 0, 3}),
         STATUS_DECLINE_DISQUALIFICATION},
        {"an old ban", Proposal().conviction({"CD10", 60, 0, 3}), STATUS_QUOTED},
    });
}
// clang-format on

}  // namespace
