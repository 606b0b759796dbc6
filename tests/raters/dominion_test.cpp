/*
 * Checks scheme 74, which multiplies a base by factors for the risk, rounds it to whole pounds and
 * then applies discounts, loadings and the bonus, and scheme 75, which adds a few points and reads
 * the premium from a table. The two share no arithmetic. They also report the bonus differently,
 * as -60 in the first and as 60 in the second.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int DOMINION = 74;
constexpr int POPULAR = 75;

// clang-format off
TEST(Dominion, Quotes) {
    // The base is rounded before the discounts, so 492.01 goes on as 492. In the firm's car row
    // the step after BD_POUND_COMING is in pounds, 637 - 80 = 557, and the one class-of-use step
    // of 30 stands for two loadings: 362.19 x 1.3 x 1.3 = 612.10. With no bonus to take off, that
    // premium keeps its pence. The learner's postcode brings a note on the area, but the proposal
    // is still priced.
    expect_quotes(DOMINION, {
        // 608 x 1.0906 x 0.742 = 492.01; x 0.85 = 418.20.
        {"the standard proposal", Proposal(),
         {.premium = 167, .protected_premium = 184, .ncd_percent = -60},
         {{BD_BASE_PREMIUM, 0, 492},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_NO_CLAIMS_BONUS, -60, 167},
          {BD_PROTECTED_BONUS, 0, 184}}},

        // Rated at 30: 608 x 1.0906 x 0.961 = 637.22. 557 x 0.85 x 0.9 = 426.105.
        {"a firm's car with a capped discount, at an office with the scheme discount",
         Proposal().group("1W").ncd(0).voluntary_excess(100).car_age(6).set(&Risk::firms_vehicle, 'Y')
             .occupation_class("B").installation("dominion_discount_installations").value(14'001),
         {.premium = 632.10, .excess = 150, .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE},
         {{BD_BASE_PREMIUM, 0, 637},
          {BD_POUND_COMING, 0, 0}, {BD_EXCESS_DISCOUNT, -80, 557},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_CAR_AGE, -10, 0},
          {BD_SCHEME, -15, 362.19},
          {BD_CLASS_OF_USE, 30, 612.10},  // twice
          {BD_POUND_COMING, 0, 0}, {BD_CAR_VALUE_ADJUSTMENT, 20, 632.10}}},

        // 418.20 x 0.95 = 397.29, less 30 %.
        {"an advanced driver has no scheme discount as well",
         Proposal().ncd(0).set(&Risk::advanced_driver, 'A').installation("dominion_discount_installations"),
         {.premium = 278, .ncd_percent = -30}},

        // 362 x 2.151 = 779, x 1.75 + 4 = 1367.25.
        {"rated on a learner in a family with two cars, in a theft district",
         Proposal().area("S").cover('T').value(2601).set(&Risk::family_cars, 2).set(&Risk::postcode, "L 08 1")
             .driver({.age = 19, .relation = 'S', .licence_type = 'P'}),
         {.premium = 547, .protected_premium = 602, .ncd_percent = -60,
          .endorsement = ENDORSEMENT_LEARNERS_ACCOMPANIED, .status = STATUS_NOTE_AREA}},

        // 418.20 x 1.6 x 1.3 = 869.856, less 60 %; protected 869.856 x 0.44.
        {"business use by a loaded occupation", Proposal().use('3').occupation_class("X"),
         {.premium = 348, .protected_premium = 383, .ncd_percent = -60},
         {{BD_BASE_PREMIUM, 0, 492},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_CLASS_OF_USE, 60, 669.12},
          {BD_OCCUPATION, 30, 869.856},
          {BD_NO_CLAIMS_BONUS, -60, 348},
          {BD_PROTECTED_BONUS, 0, 383}}},

        // 608 x 0.962 x 1.763 = 1031, x 0.725 = 747.475, less 20 %.
        {"a young lady", Proposal().area("S").female().age(24).ncd(0),
         {.premium = 598, .ncd_percent = -20, .excess = 175}},
    });
}

TEST(Dominion, Acceptance) {
    // The postcode row guards the match on the town's letters: "L 08 1" gets the theft note above,
    // while "LS08 1" has the same digits and must not. The row with a claim of 1001 also has a car
    // worth 30'000, and expects the claim to be the reason given.
    expect_statuses(DOMINION, {
        {"letter A under 30", Proposal().group("3A").age(29), STATUS_REFER_DRIVER_AGE},
        {"letter D without a device", Proposal().group("12D"), STATUS_NO_APPROVED_SECURITY},
        {"group 4 at 22", Proposal().group("4").age(22), STATUS_REFER_AGE_CAR_GROUP},
        {"another town's district", Proposal().cover('T').set(&Risk::postcode, "LS08 1"), STATUS_QUOTED},
        {"a car too old for the table", Proposal().car_age(36).value(14'000), STATUS_REFER_CAR_AGE},
        {"a large claim comes before later rules", Proposal().claim({.value = 1001}).value(30'000),
         STATUS_REFER_CLAIMS},
        {"speeding at 24", Proposal().age(24).conviction({"SP30"}), STATUS_QUOTED},
        {"another offence at 24", Proposal().age(24).conviction({"PC10"}), STATUS_REFER_CONVICTIONS},
        {"an old traffic-sign offence", Proposal().conviction({"TS10", 60}), STATUS_REFER_CONVICTIONS},
    });
}

TEST(Dominion, Popular) {
    // The first row's steps take 3 points and 4 points, and the 7 are raised to 10, the lowest
    // total priced. No bonus step follows, as the table's 92 is already the premium.
    expect_quotes(POPULAR, {
        {"few points count as 10", Proposal().age(50).area("3").group("4"),
         {.premium = 92, .ncd_percent = 60, .excess = 50, .endorsement = ENDORSEMENT_PROOF_OF_PREVIOUS_INSURANCE},
         {{BD_BASE_POINTS, 3, 0}, {BD_GROUP_VEHICLE_TERMS, 4, 0}, {BD_TOTAL, 10, 92}}},
        {"the end of the table", Proposal().age(74).area("40").group("59"),
         {.premium = 649, .ncd_percent = 60, .excess = 50, .endorsement = ENDORSEMENT_PROOF_OF_PREVIOUS_INSURANCE}},
    });
    // Area 40 with group 59 is quoted above and with group 60 refers, so these two rows hold the
    // end of the table. If the table grows, both must change together.
    expect_statuses(POPULAR, {
        {"beyond the table", Proposal().age(60).area("40").group("60"), STATUS_REFER_DRIVER_EXPERIENCE},
        {"a spouse of 34", Proposal().age(60).spouse(34), STATUS_REFER_DRIVER_AGE},
        {"an old fault claim", Proposal().age(60).claim({.months_ago = 50}), STATUS_REFER_CLAIMS},
    });
}
// clang-format on

}  // namespace
