/*
 * Checks three related schemes, 99, 100 and 111, against two sets of rates, this month's and last
 * month's. A base premium goes through percentage loadings and discounts, then the bonus, and is
 * rounded to whole pounds. The months differ in acceptance, excess and endorsements as well as in
 * price, so many expectations are pairs made by by_rate_set, this month's first. Where one month
 * quotes and the other refers, the test branches on IS_RATE_SET_B instead, because a quote and a
 * status go to different helpers.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int STANDARD = 99;
constexpr int PEN = 100;
constexpr int ECONOMY = 111;

constexpr EndorsementCode LICENCE = ENDORSEMENT_VIEW_LICENCE;
// What an ordinary quote carries: the licence endorsement this month, none last month. Rows that
// expect LICENCE itself do so in both months, so the two names are not interchangeable. As a
// constexpr it also fixes the choice of rate set at compile time, and one build tests one month.
constexpr EndorsementCode USUAL_ENDORSEMENT = by_rate_set(LICENCE, ENDORSEMENT_NONE);
// What protecting the bonus adds to the excess. In group 15, which exists only this month, 250
// becomes 350 by the same 100.
constexpr double PROTECTED_EXCESS = by_rate_set(100.0, 0.0);
// A theft without fault, 20 months old. Two of these make the case on which the months disagree,
// in the TwoThefts test.
constexpr TestClaim OLD_THEFT{.months_ago = 20, .fault = 'N', .type = 'T'};

// clang-format off
TEST(CroweSwan, Quotes) {
    // The excess discount is capped at three quarters of the voluntary excess. For 50 the cap is
    // 37.50, so last month's 1005.975 falls to 968.475 and not by the full 5 %, 50.30. For 150 it
    // is 112.50. This month the first row has no such discount, since it is rated on the driver of
    // 22. The tracker comes off after rounding, 242 x 0.925 = 223.85, which is why that premium
    // keeps its pence.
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

        // Rated at 23 in both months: 750 (789) x 1.45 x 0.9, less 60 % = 391.50 (411.86).
        {"a frequent driver of 23",
         Proposal().driver({.age = 23, .use_frequency = 'F'}),
         {.premium = by_rate_set(392.0, 412.0), .ncd_percent = -60,
          .excess = by_rate_set(200.0, 150.0), .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = USUAL_ENDORSEMENT}},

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

        // No bonus to protect in class 3. Last month a firm's car was not to drive other cars.
        {"a firm's car in class 3, worth 12,000, with a capped excess discount",
         Proposal().ncd(4).value(12'000).voluntary_excess(150).use('3')
             .set(&Risk::firms_vehicle, 'Y').occupation_class("L"),
         {.premium = by_rate_set(322.0, 339.0), .ncd_percent = -60, .excess = 150,
          .endorsement = by_rate_set(LICENCE, ENDORSEMENT_NO_DRIVING_OTHER_CARS)},
         by_rate_set(
             Steps{{BD_BASE_PREMIUM, 0, 750},
                   {BD_POUND_COMING, 0, 0},
                   {BD_CAR_VALUE_ADJUSTMENT, 40, 790},  // 2,000 over 10,000 at 0.02
                   {BD_CLASS_OF_USE, 30, 1027},          // the firm's car
                   {BD_CLASS_OF_USE, 60, 1643.20},       // and class 3
                   {BD_DRIVER_AGE, -15, 1396.72},
                   {BD_OCCUPATION, -10, 1257.048},
                   {BD_DRIVER_DISCOUNT, -20, 1005.638},
                   {BD_EXCESS_DISCOUNT, -15, 893.138},  // 15 % is 150.85, capped at 112.50
                   {BD_CAR_AGE, -10, 803.825},
                   {BD_NO_CLAIMS_BONUS, -60, 322}},     // 321.53
             Steps{{BD_BASE_PREMIUM, 0, 789},
                   {BD_POUND_COMING, 0, 0},
                   {BD_CAR_VALUE_ADJUSTMENT, 40, 829},
                   {BD_CLASS_OF_USE, 30, 1077.70},
                   {BD_CLASS_OF_USE, 60, 1724.32},
                   {BD_DRIVER_AGE, -15, 1465.672},
                   {BD_OCCUPATION, -10, 1319.105},
                   {BD_DRIVER_DISCOUNT, -20, 1055.284},
                   {BD_EXCESS_DISCOUNT, -15, 942.784},
                   {BD_CAR_AGE, -10, 848.505},
                   {BD_NO_CLAIMS_BONUS, -60, 339}})},
    });
}

// Last month's scale stopped at group 10.
TEST(CroweSwan, HighGroup) {
    // One proposal serves both branches, so the two months are compared on exactly the same risk.
    const Proposal proposal = Proposal().group("15");
    // With last month's rates the test must end here. The quote and the age rule below exist only
    // on this month's longer scale, and last month the same proposal is referred for its group.
    if (IS_RATE_SET_B) {
        return expect_statuses(STANDARD, {{"beyond the scale", proposal, STATUS_REFER_CAR_GROUP}});
    }
    // Protection is 10 % on the rounded premium: 430 x 1.1 = 473.
    expect_quotes(STANDARD, {
        {"group 15 carries an excess of 250",  // 1756 x 0.85 x 0.8 x 0.9 = 1074.67, less 60 %
         proposal,
         {.premium = 430, .protected_premium = 473, .ncd_percent = -60, .excess = 250,
          .protected_excess = 350, .endorsement = LICENCE}},
    });
    // The group's age limit can be tested only this month, as last month the group itself would be
    // the reason for the referral.
    expect_statuses(STANDARD, {
        {"and takes no driver under 30", Proposal().group("15").age(29), STATUS_REFER_DRIVER_AGE},
    });
}

TEST(CroweSwan, TwoThefts) {
    // Two thefts and a speeding offence together, so that the quote shows how their scores add up,
    // 3 + 2. Three years' bonus gives 50 % here, where the row with a single claim above is raised
    // to 60 %.
    const Proposal proposal = Proposal().ncd(3).claim(OLD_THEFT).claim(OLD_THEFT).conviction({});
    // Last month the second theft is enough to refer, and the return keeps the quote below from
    // being expected as well.
    if (IS_RATE_SET_B) return expect_statuses(STANDARD, {{"refer", proposal, STATUS_REFER_CLAIMS}});
    // 459 x 1.25 = 573.75, less 50 % is 286.88, so 287.
    expect_quotes(STANDARD, {
        {"score 3, and the speeding 2", proposal,  // 459 x 1.25
         {.premium = 287, .ncd_percent = -50, .endorsement = LICENCE}},
    });
}

TEST(CroweSwan, Acceptance) {
    // In three rows the months give different answers, and not in one direction: two young drivers
    // refer only this month, a driver of 22 in group 5 only last month. The fault in the second
    // claim shows that the check goes past the first claim, and the two DR10 rows of 100 and 130
    // months reach back more than ten years. One DR10 of 100 months is still quoted above.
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
        {"claims above 10,000", Proposal().claim({.value = 10'001}), STATUS_REFER_CLAIMS_COST},
        {"drink-driving twice in eleven years",
         Proposal().conviction({"DR10", 100}).conviction({"DR10", 130}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"over 70 in area E", Proposal().age(72).spouse(68).area("E"), STATUS_REFER_RATING_AREA},
    });
}

TEST(CroweSwan, Pen) {
    // The sum differs from the standard scheme in one factor, 0.7 in place of 0.8. This month 750
    // x 0.85 x 0.7 x 0.9 = 401.63, less 60 % is 161, and 161 x 1.1 gives 177 with protection.
    expect_quotes(PEN, {
        {"a woman alone", Proposal().female(),  // 750 (789) x 0.85 x 0.7 x 0.9 less 60 %
         {.premium = by_rate_set(161.0, 169.0), .protected_premium = by_rate_set(177.0, 186.0),
          .ncd_percent = -60, .protected_excess = PROTECTED_EXCESS,
          .endorsement = USUAL_ENDORSEMENT}},
    });
    // The order of checks shows in the last row: its added drivers would be declined as men, as
    // the row before it proves, but the number of drivers is reported first. In the first row the
    // proposer's sex in turn comes before the trouble with a spouse of 22. Relation 'P' is what
    // lets the father through.
    expect_statuses(PEN, {
        {"a man, whatever else is wrong", Proposal().spouse(22), STATUS_DECLINE_MALE_DRIVER},
        {"her father", Proposal().female().driver({.age = 68, .relation = 'P'}), STATUS_QUOTED},
        {"another man", Proposal().female().driver({}), STATUS_DECLINE_MALE_DRIVER},
        {"four drivers", Proposal().female().driver({}).driver({}).driver({}),
         STATUS_REFER_NUMBER_OF_DRIVERS},
    });
}

TEST(CroweSwan, Economy) {
    // Only the base differs from the standard scheme, so 713 x 0.612 = 436.36, less 60 % is
    // 174.54, taken as 175. The protected price is loaded from that rounded figure: 175 x 1.1 =
    // 192.5 gives 193, where 174.54 would give 192.
    expect_quotes(ECONOMY, {
        {"the standard proposal", Proposal(),  // 713 (733) x 0.85 x 0.8 x 0.9 less 60 %
         {.premium = by_rate_set(175.0, 179.0), .protected_premium = by_rate_set(193.0, 197.0),
          .ncd_percent = -60, .protected_excess = PROTECTED_EXCESS,
          .endorsement = USUAL_ENDORSEMENT}},
    });
}
// clang-format on

}  // namespace
