/*
 * Checks one scheme whose rounding decides the last pound of many results. The base is rounded
 * after each area and scheme factor, the steps that follow keep their fractions, and the no-claims
 * step rounds again. Protection is then charged on that rounded premium. The quote cases walk this
 * chain with and without a bonus, at the minimum premium and with excesses; the acceptance cases
 * probe the limits on age, claims, convictions and tables.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int WELLINGTON = 114;
// Every quote in this file carries this endorsement, and every breakdown listed ends with its note
// row, which has no effect on the price.
constexpr EndorsementCode PROPERTY = ENDORSEMENT_PROPERTY_INSURANCE;

// clang-format off
TEST(Wellington, Quotes) {
    // Protection is 12.5 % on the premium after rounding: 945.98 x 0.4 = 378.39 becomes 378, and
    // 378 x 1.125 = 425.25 gives 425, where the unrounded sum would give 426. The minimum also
    // comes first, so 74 is raised to 100 and then protected at 113. The excess discount stops at
    // the excess itself: 20 % of 2320.375 is 464, but only 250 comes off. Left-hand drive loads
    // after the rounding, 1226 x 1.05 = 1287.30, though its row shows no running figure.
    expect_quotes(WELLINGTON, {
        {"the standard proposal", Proposal(),
         {.premium = 177, .protected_premium = 199, .ncd_percent = -60, .endorsement = PROPERTY},
         {{BD_BASE_PREMIUM, 0, 702},  // 608 x 1.1 = 669, x 1.05
          {BD_DRIVER_AGE, -32, 477.36},
          {BD_DRIVER_DISCOUNT, -7.5, 441.558},
          {BD_NO_CLAIMS_BONUS, -60, 177},
          {BD_PROTECTED_BONUS, 12.5, 199},
          {BD_PROPERTY_INSURANCE_NOTE, 0, 0}}},

        {"a dear left-hand-drive car on business, with two drivers",
         Proposal().area("6").group("9F").age(27).driver({.age = 30}).ncd(1).value(20'100).use('2')
             .voluntary_excess(250).car_age(6).fitted(Device::TRACKER)
             .set(&Risk::left_hand_drive, 'Y'),
         {.premium = 1287.30, .ncd_percent = -30, .excess = 500, .endorsement = PROPERTY},
         {{BD_BASE_PREMIUM, 0, 1953},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 1, 1954},
          {BD_CLASS_OF_USE, 25, 2442.5},
          {BD_EXCL_DRIVERS_UNDER_25, -5, 2320.375},
          {BD_EXCESS_DISCOUNT, -20, 2070.375},
          {BD_CAR_AGE, -6, 1946.1525},
          {BD_TRACKER_FITTED, -10, 1751.537},
          {BD_NO_CLAIMS_BONUS, -30, 1226},
          {BD_LEFT_HAND_DRIVE, 5, 0},
          {BD_PROPERTY_INSURANCE_NOTE, 0, 0}}},

        {"third party, at the minimum and without the group's excess",
         Proposal().cover('P').group("1G"),
         {.premium = 100, .protected_premium = 113, .ncd_percent = -60, .endorsement = PROPERTY},
         {{BD_BASE_PREMIUM, 0, 296},
          {BD_DRIVER_AGE, -32, 201.28},
          {BD_DRIVER_DISCOUNT, -7.5, 186.184},
          {BD_NO_CLAIMS_BONUS, -60, 74},
          {BD_POUND_COMING, 0, 0},
          {BD_MINIMUM, 0, 100},
          {BD_PROTECTED_BONUS, 12.5, 113},
          {BD_PROPERTY_INSURANCE_NOTE, 0, 0}}},

        // 702 x 1.49 - 100 = 945.98, less 60 %.
        {"the young driver's excess leaves the protected one alone",
         Proposal().age(20).ncd(4).voluntary_excess(100),
         {.premium = 378, .protected_premium = 425, .ncd_percent = -60, .excess = 300,
          .protected_excess = 100, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = PROPERTY}},

        // 486 x 1.15 = 559, x 1.05 = 587; (587 + 20) x 0.68.
        {"area 5 as area 4, and no driver discount in a B group",
         Proposal().cover('T').area("5").group("1B").value(5000).ncd(0),
         {.premium = 412.76, .endorsement = PROPERTY}},
    });
}

// Several proposals break more than one rule, or nearly do, so the expected status also fixes the
// order of the checks: DR10 with a ban must report the conviction, while a ban for speeding
// reports the disqualification.
TEST(Wellington, Acceptance) {
    // The three-year window includes month 36: two claims at 36 refer, but one at 36 and one at 37
    // are quoted.
    expect_statuses(WELLINGTON, {
        {"a lettered group under 25", Proposal().group("8A").age(24), STATUS_REFER_DRIVER_AGE},
        {"group 9 under 25", Proposal().group("9").age(24), STATUS_REFER_AGE_CAR_GROUP},
        {"aged 76", Proposal().age(76), STATUS_REFER_DRIVER_AGE},
        {"two claims in three years", Proposal().claim({36}).claim({36}), STATUS_REFER_CLAIMS},
        {"one of them older", Proposal().claim({36}).claim({37}), STATUS_QUOTED},
        {"two speeding convictions, however old", Proposal().conviction({}).conviction({"SP30", 90}),
         STATUS_REFER_CONVICTIONS},
        {"a serious offence comes before its ban", Proposal().conviction({"DR10", 6, 3, 12}),
         STATUS_REFER_CONVICTIONS},
        {"a ban for speeding", Proposal().conviction({"SP30", 6, 3, 1}),
         STATUS_DECLINE_DISQUALIFICATION},
        {"an area beyond the grid", Proposal().area("9"), STATUS_REFER_RATING_AREA},
        {"a car too old for the table", Proposal().car_age(36), STATUS_REFER_CAR_AGE},
    });
}
// clang-format on

}  // namespace
