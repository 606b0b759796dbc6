#include "tests/raters/rater_case.hpp"

namespace {

constexpr int STANDARD = 99;
constexpr int PEN = 100;
constexpr int ECONOMY = 111;

constexpr EndorsementCode LICENCE = ENDORSEMENT_VIEW_LICENCE;
constexpr EndorsementCode USUAL_ENDORSEMENT = by_rate_set(LICENCE, ENDORSEMENT_NONE);
constexpr double PROTECTED_EXCESS = by_rate_set(100.0, 0.0);
constexpr TestClaim OLD_THEFT{.months_ago = 20, .fault = 'N', .type = 'T'};

// clang-format off
TEST(CroweSwan, Quotes) {
    expect_quotes(STANDARD, {
        {"an occasional driver of 22 and a loaded occupation",
         Proposal().ncd(2).driver({.age = 22}).voluntary_excess(50).occupation_class("V"),
         by_rate_set(
             Quote{.premium = 942, .ncd_percent = -40, .excess = 200,
                   .restriction = RESTRICTION_NAMED_DRIVERS_ONLY, .endorsement = LICENCE},
             Quote{.premium = 523, .ncd_percent = -40, .excess = 50}),
         by_rate_set(
             Steps{{BD_HIGHEST_RATED_DRIVER, 0, 0},
                   {BD_BASE_PREMIUM, 0, 750},
                   {BD_DRIVER_AGE, 55, 1162.50},
                   {BD_OCCUPATION, 50, 0},
                   {BD_CAR_AGE, -10, 1569.375},
                   {BD_NO_CLAIMS_BONUS, -40, 942}},
             Steps{{BD_BASE_PREMIUM, 0, 789},
                   {BD_DRIVER_AGE, -15, 670.65},
                   {BD_OCCUPATION, 50, 0},
                   {BD_EXCESS_DISCOUNT, -5, 968.475},
                   {BD_CAR_AGE, -10, 871.628},
                   {BD_NO_CLAIMS_BONUS, -40, 523}})},

        // 505 (596) + 60 x 0.85 x 0.8 x 0.9 less 30 % = 242 (281); the tracker counts this month.
        {"fire and theft in area X, a group lower",
         Proposal().cover('T').area("X").group("2*").value(3000).voluntary_excess(150).ncd(1)
             .fitted(Device::TRACKER),
         {.premium = by_rate_set(223.85, 281.0), .ncd_percent = -30, .excess = 100,
          .endorsement = USUAL_ENDORSEMENT}},
        {"the third party minimum", Proposal().cover('P'),
         {.premium = 100, .ncd_percent = -60, .endorsement = USUAL_ENDORSEMENT}},

        // From here on the premium before loadings and bonus is 459 (482.87).
        {"the introductory bonus", Proposal().ncd(0),
         {.premium = by_rate_set(321.0, 362.0), .ncd_percent = by_rate_set(-30.0, -25.0),
          .endorsement = LICENCE}},
        {"a firm's car and a disability",  // x 1.3 x 1.25
         Proposal().ncd(2).set(&Risk::firms_vehicle, 'Y').disability(24, 1),
         {.premium = by_rate_set(448.0, 471.0), .ncd_percent = -40,
          .endorsement = by_rate_set(LICENCE, ENDORSEMENT_NO_DRIVING_OTHER_CARS)}},
        {"12 points", Proposal().ncd(2).conviction({"DR10", 100}).conviction({"CD10"}),  // x 1.35
         {.premium = by_rate_set(372.0, 391.0), .ncd_percent = -40, .excess = 100,
          .endorsement = LICENCE}},
        {"the enhanced bonus adds a year", Proposal().ncd(3).claim({}),
         {.premium = by_rate_set(184.0, 193.0), .ncd_percent = -60, .endorsement = LICENCE}},
        {"but stops at nine", Proposal().ncd(9).claim({}),
         {.premium = by_rate_set(184.0, 193.0), .ncd_percent = -60, .endorsement = LICENCE}},
    });
}

TEST(CroweSwan, TwoThefts) {
    const Proposal proposal = Proposal().ncd(3).claim(OLD_THEFT).claim(OLD_THEFT).conviction({});
    if (IS_RATE_SET_B) return expect_statuses(STANDARD, {{"refer", proposal, STATUS_REFER_CLAIMS}});
    expect_quotes(STANDARD, {
        {"score 3, and the speeding 2", proposal,  // 459 x 1.25
         {.premium = 287, .ncd_percent = -50, .endorsement = LICENCE}},
    });
}

TEST(CroweSwan, Acceptance) {
    expect_statuses(STANDARD, {
        {"last month's group is on a row of its own", Proposal().group(100, "11"),
         by_rate_set(STATUS_QUOTED, STATUS_REFER_CAR_GROUP)},
        {"an area beyond the grid", Proposal().area("8"), STATUS_REFER_RATING_AREA},
        {"two young drivers", Proposal().driver({.age = 19}).driver({.age = 23}),
         by_rate_set(STATUS_REFER_ADDITIONAL_DRIVER, STATUS_QUOTED)},
        {"a driver of 22 in group 5", Proposal().group("5").driver({.age = 22}),
         by_rate_set(STATUS_QUOTED, STATUS_REFER_AGE_CAR_GROUP)},
        {"letter I without an immobiliser", Proposal().group("5I"), STATUS_NO_IMMOBILISER},
        {"a disability that is too recent", Proposal().disability(64, 2),
         STATUS_DECLINE_DISABILITY},
        {"a young driver's fault in the second claim",
         Proposal().age(25).claim({.fault = 'N'}).claim({}), STATUS_REFER_DRIVER_EXPERIENCE},
        {"a young driver's careless driving", Proposal().age(25).conviction({"CD10"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"a learner's licence offence", Proposal().age(28).licence('P', 1).conviction({"PL10"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"an injury claim", Proposal().claim({.type = 'I'}), STATUS_REFER_CLAIMS},
        {"a long ban", Proposal().conviction({"DD10", 100, 0, 13}),
         STATUS_DECLINE_DISQUALIFICATION},
        {"over 70 in area E", Proposal().age(72).spouse(68).area("E"), STATUS_REFER_RATING_AREA},
    });
}

TEST(CroweSwan, Pen) {
    expect_quotes(PEN, {
        {"a woman alone", Proposal().female(),  // 750 (789) x 0.85 x 0.7 x 0.9 less 60 %
         {.premium = by_rate_set(161.0, 169.0), .protected_premium = by_rate_set(177.0, 186.0),
          .ncd_percent = -60, .protected_excess = PROTECTED_EXCESS,
          .endorsement = USUAL_ENDORSEMENT}},
    });
    expect_statuses(PEN, {
        {"a man, whatever else is wrong", Proposal().spouse(22), STATUS_DECLINE_MALE_DRIVER},
        {"her father", Proposal().female().driver({.age = 68, .relation = 'P'}), STATUS_QUOTED},
        {"another man", Proposal().female().driver({}), STATUS_DECLINE_MALE_DRIVER},
    });
}

TEST(CroweSwan, Economy) {
    expect_quotes(ECONOMY, {
        {"the standard proposal", Proposal(),  // 713 (733) x 0.85 x 0.8 x 0.9 less 60 %
         {.premium = by_rate_set(175.0, 179.0), .protected_premium = by_rate_set(193.0, 197.0),
          .ncd_percent = -60, .protected_excess = PROTECTED_EXCESS,
          .endorsement = USUAL_ENDORSEMENT}},
    });
}
// clang-format on

}  // namespace
