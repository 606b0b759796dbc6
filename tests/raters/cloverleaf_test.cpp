/*
 * Prices sample proposals under scheme 8 and compares the premium, excess, endorsement and, for
 * two of them, the breakdown; a second test compares only the acceptance status. A Proposal starts
 * from default values and the chained calls change just what a row is about, so a change to those
 * defaults moves many expected figures at once. The scheme adds up points, turns the total into
 * pounds, takes off the bonus and multiplies by four.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int CLOVERLEAF = 8;
constexpr RestrictionCode NAMED = RESTRICTION_NAMED_DRIVERS_ONLY;

// clang-format off
TEST(Cloverleaf, Quotes) {
    // A step holds its kind, its points or percentage, and the running price, which stays 0 until
    // the points are totalled. Rounding comes before the last multiplication: 117 less 60 % is
    // 46.8, taken as 47, and +300 % makes 47 x 4 = 188, where 46.8 x 4 would give 187. The bonus
    // is 60 in the quote but -60 in its step.
    expect_quotes(CLOVERLEAF, {
        {"the standard proposal", Proposal().area("K"),
         {.premium = 188, .ncd_percent = 60, .restriction = NAMED},
         {{BD_BASE_POINTS, 13, 0},
          {BD_AREA, 0, 0},
          {BD_CAR_AGE, 14, 0},
          {BD_TOTAL, 27, 117},  // 52.76 x 1.03^27, without the pence
          {BD_NO_CLAIMS_BONUS, -60, 47},
          {BD_NET_ADJUSTMENT, 300, 188}}},

        // He scores 32 for age, 12 for incidents, 8 for the group and 2 for his occupation. The
        // excess is 25 for the X, 100 for the value, 50 for the incidents and 150 for his age.
        {"rated on a young driver whose occupation calls for class 2",
         Proposal().area("P").group("9LX").value(21'000).car_age(13).use('1').ncd(2)
             .driver({.age = 22}).occupation_class("T2", 1)
             .claim({.driver = 2}).conviction({.code = "CU12", .driver = 2}),
         {.premium = 1808, .ncd_percent = 40, .excess = 325, .restriction = NAMED,
          .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE},
         {{BD_BASE_POINTS, 54, 0},
          {BD_GROUP_VEHICLE_TERMS, 21, 0},
          {BD_AREA, 6, 0},
          {BD_GROUP_VEHICLE_TERMS, 2, 0},
          {BD_CLASS_OF_USE, 6, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 1, 0},
          {BD_TOTAL, 90, 754},
          {BD_NO_CLAIMS_BONUS, -40, 452},
          {BD_NET_ADJUSTMENT, 300, 1808}}},

        // Rated as group 1: 5 points give 33, less 60 % is 13, x 4 is 52.
        {"the minimum, without an excess",
         Proposal().area("K").group("3HX").cover('T').age(60).car_age(13),
         {.premium = 100, .ncd_percent = 60, .restriction = NAMED}},

        // 35 points give 148, less 60 % is 59.
        {"a disability of 8 points", Proposal().area("K").disability(23, 5),
         {.premium = 236, .ncd_percent = 60, .restriction = NAMED,
          .endorsement = ENDORSEMENT_QUESTIONNAIRE}},
    });
}

TEST(Cloverleaf, Acceptance) {
    // Several rows work in pairs around one rule. Three claims refer when they belong to one
    // driver, but giving one to driver 2, the first added driver, brings a quote. The points limit
    // is held between areas T and U, with 28 points quoted and 30 declined.
    expect_statuses(CLOVERLEAF, {
        {"a learner alone", Proposal().licence('P', 1), STATUS_REFER_LICENCE_TYPE},
        {"four drivers", Proposal().driver({}).driver({}).driver({}),
         STATUS_REFER_NUMBER_OF_DRIVERS},
        {"three claims by one driver", Proposal().claim({}).claim({}).claim({.months_ago = 35}),
         STATUS_REFER_CLAIMS},
        {"one of them another's", Proposal().driver({}).claim({}).claim({}).claim({.driver = 2}),
         STATUS_QUOTED},
        {"a theft", Proposal().claim({.type = 'T'}), STATUS_NOTE_CLAIMS},
        {"an old taking offence", Proposal().conviction({"UT50", 40}), STATUS_QUOTED},
        {"the same with another", Proposal().conviction({"UT50", 40}).conviction({"SP30", 90}),
         STATUS_REFER_CONVICTIONS},
        {"a disability in its first year", Proposal().disability(36, 0), STATUS_DECLINE_DISABILITY},
        {"a listed disability that is declined all the same", Proposal().disability(26, 5),
         STATUS_DECLINE_DISABILITY},
        {"class A with 28 points beyond age", Proposal().area("T").occupation_class("A"),
         STATUS_QUOTED},
        {"and with 30", Proposal().area("U").occupation_class("A"), STATUS_DECLINE_POINTS},
    });
}
// clang-format on

}  // namespace
