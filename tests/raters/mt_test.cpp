/*
 * Runs tables of sample proposals through two rating schemes and compares the results with fixed
 * figures. A row starts from Proposal(), the standard proposal, and states only what differs, so a
 * changed default moves many expected figures at once. expect_quotes takes the premiums and, for
 * some rows, the breakdown that leads to them; expect_statuses takes only the outcome. Both
 * schemes are also tried with the same car from at_special_office.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int MOTOR_POLICIES = 76;
constexpr int SELECT = 77;

// A group 5 car that special terms put in group 4, at a postcode that the office puts in area 1.
Proposal at_special_office() {
    // Both installations are needed: one changes the group, the other replaces the stated area 7
    // by way of the postcode. The proposal comes back by value, so a caller can go on chaining, as
    // the MOTOR_POLICIES case does with ncd(1).
    return Proposal()
        .installation("mt_special_terms_installations")
        .installation("mt_postcode_area_installations")
        .set(&Risk::postcode, "WR11 1")
        .area("7")
        .group("5")
        .car_age(5)
        .set(&Risk::registration_letter, 'F')
        .use('1');
}

// clang-format off
TEST(Mt, MotorPoliciesQuotes) {
    // Breakdown rows hold a code, an adjustment and the running premium, and their order matters.
    // The adjustment is mostly a percentage, but car value and no garage are in pounds: 1477 + 40
    // = 1517. BD_DRIVER_DISCOUNT is written as a positive 17.5 yet lowers the premium: 343.60 x
    // 0.825 = 283.47. The excess discount of the self-employed case takes off 66.66, not 17.5 % of
    // 1464.284. Protection is worked out before the no-garage load; 12.5 % on top of 302.349 would
    // give 340.143 instead of 337.017.
    expect_quotes(MOTOR_POLICIES, {
        {"the standard proposal", Proposal(),
         {.premium = 184.256, .protected_premium = 207.287, .ncd_percent = -60},
         {{BD_BASE_PREMIUM, 0, 859},
          {BD_NO_CLAIMS_BONUS, -60, 343.60},
          {BD_DRIVER_DISCOUNT, 17.5, 283.47},
          {BD_DRIVER_AGE, -35, 184.256},
          {BD_PROTECTED_BONUS, 12.5, 207.287}}},

        {"self-employed, with a young son and no garage",
         Proposal().area("5").group("2").value(11'001).set(&Risk::self_employed, 'Y')
             .occupation_class("J").driver({.age = 22}).ncd(2).voluntary_excess(200).car_age(7)
             .set(&Risk::garaged, 'N'),
         {.premium = 859.486, .ncd_percent = -40, .excess = 200,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE},
         {{BD_BASE_PREMIUM, 0, 1477},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 40, 1517},
          {BD_OCCUPATION, -17.5, 1251.525},
          {BD_SELF_EMPLOYED_MIN_USE_2, 30, 1626.98},
          {BD_YOUNG_DRIVER_LOAD, 50, 2440.47},
          {BD_NO_CLAIMS_BONUS, -40, 1464.284},
          {BD_EXCESS_DISCOUNT, -17.5, 1397.624},
          {BD_DRIVER_AGE, -35, 908.456},
          {BD_CAR_AGE, -17.5, 749.476},
          {BD_NO_GARAGE, 110.01, 859.486}}},

        // 859 x 0.7 x 0.825 x 0.65.
        {"the introductory bonus, with two drivers over 30", Proposal().ncd(0).driver({}),
         {.premium = 322.447, .ncd_percent = -30}},

        // 1293 x 0.4 x 0.825 x 0.65 = 277.349, protected at 312.017; both take the 25 pounds.
        {"no garage in area 5, with the bonus protected",
         Proposal().area("5").value(2500).set(&Risk::garaged, 'N'),
         {.premium = 302.349, .protected_premium = 337.017, .ncd_percent = -60},
         {{BD_BASE_PREMIUM, 0, 1293},
          {BD_NO_CLAIMS_BONUS, -60, 517.2},
          {BD_DRIVER_DISCOUNT, 17.5, 426.69},
          {BD_DRIVER_AGE, -35, 277.349},
          {BD_NO_GARAGE, 25, 302.349},
          {BD_PROTECTED_BONUS, 12.5, 337.017}}},

        // 1293 x 0.825 x 0.5 x 0.825 x 0.65 = 286.016, and the least no-garage load of 10.
        {"special terms give a bonus for three years in a company car",
         Proposal().installation("mt_special_terms_installations").area("5").value(800).ncd(0)
             .set(&Risk::company_car_experience, 'Y').set(&Risk::company_car_years, 3)
             .set(&Risk::garaged, 'N'),
         {.premium = 296.016, .ncd_percent = -50}},

        // 1477 x 0.825 x 0.6 x 0.825 x 0.65 x 0.875.
        {"special terms", at_special_office().ncd(1), {.premium = 343.053, .ncd_percent = -40}},
    });
}

TEST(Mt, MotorPoliciesAcceptance) {
    // Several rows hold two faults at once to fix which status wins. The learner's note gives way
    // to the cover refusal, and the two thefts are reported although group 8 is there too.
    expect_statuses(MOTOR_POLICIES, {
        {"a long-standing learner", Proposal().licence('P', 3), STATUS_NOTE_UNDERWRITING},
        {"that note does not lift a refusal", Proposal().licence('P', 3).cover('T'),
         STATUS_REFER_COVER_TYPE},
        {"an area beyond the grid", Proposal().area("8"), STATUS_REFER_RATING_AREA},
        {"two thefts come before the group",
         Proposal().group("8").claim({.type = 'T'}).claim({.type = 'T'}), STATUS_REFER_CLAIMS},
        {"two other offences", Proposal().conviction({"CU10"}).conviction({"TS30"}),
         STATUS_REFER_CONVICTIONS},
    });
}

TEST(Mt, Select) {
    // Protection adds 12.5 % to the finished net premium: 133.90 x 1.125 = 150.6375, expected as
    // 150.638. The pence are kept, and the excess is 75 with or without protection.
    expect_quotes(SELECT, {
        {"the standard proposal", Proposal(),
         {.premium = 133.90, .protected_premium = 150.638, .excess = 75, .protected_excess = 75},
         {{BD_NET_PREMIUM_POLICY, 0, 133.90}, {BD_PROTECTED_BONUS, 12.5, 150.638}}},

        // 220 x 0.875.
        {"special terms", at_special_office(),
         {.premium = 192.50, .protected_premium = 216.563, .excess = 75, .protected_excess = 75}},

        // 120.51 x 0.75.
        {"the office's area carries over",
         Proposal().installation("mt_postcode_area_installations").set(&Risk::postcode, "WR10 1")
             .area("7").age(50).car_age(9),
         {.premium = 90.383, .protected_premium = 101.68, .excess = 75, .protected_excess = 75}},
    });
    // The Glasgow and Guildford rows differ only in postcode, so a test on the first letter alone
    // would fail one of them. A claim of 3000 and one of 3001 are both refused, but with different
    // statuses.
    expect_statuses(SELECT, {
        {"named drivers in Glasgow", Proposal().driver({}).set(&Risk::postcode, "G 04 1"),
         STATUS_REFER_NUMBER_OF_DRIVERS},
        {"and in Guildford", Proposal().driver({}), STATUS_QUOTED},
        {"any claim", Proposal().claim({.value = 3000}), STATUS_REFER_DRIVER_EXPERIENCE},
        {"a large one", Proposal().claim({.value = 3001}), STATUS_REFER_CLAIMS},
        {"two speeding convictions", Proposal().conviction({}).conviction({}), STATUS_QUOTED},
    });
}
// clang-format on

}  // namespace
