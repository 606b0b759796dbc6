/*
 * Checks the quotes and the acceptance statuses of scheme 42 against fixed figures. A case starts
 * from a default Proposal, chained setters change only what the case is about, and the shared
 * helpers are given the scheme number with the outcomes to expect. Where a case lists breakdown
 * steps, a row holds the step's code, its own adjustment and the running premium after it, so a
 * row can be worked out from the one above.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int SABRE = 42;
// Shared by the quotes on which this restriction is expected; the two cases with a spouse leave it
// out.
constexpr RestrictionCode NAMED = RESTRICTION_NAMED_DRIVERS_ONLY;

// clang-format off
TEST(Sabre, Quotes) {
    // An adjustment is a percentage of the running premium unless BD_POUND_COMING stands before
    // it, which makes it an amount in pounds: for the learner 1186.80 - 25 = 1161.80, and after
    // the bonus 697 + 10 = 707. The last step multiplies by 4, and rounding to whole pounds comes
    // before it: 707 x 1.2 = 848.40 counts as 848, which gives 3392 and not 3393.60. The sums in
    // the comments below therefore stop at a quarter of the premium, as 124 does for 496.
    expect_quotes(SABRE, {
        {"the standard proposal", Proposal(),
         {.premium = 408, .ncd_percent = -60, .restriction = NAMED},
         {{BD_HIGHEST_RATED_DRIVER, 0, 0},
          {BD_BASE_PREMIUM, 0, 300},  // 282.5939 x 1.116 x 0.95
          {BD_DRIVER_DISCOUNT, -15, 255},
          {BD_AREA, 0, 255},
          {BD_NO_CLAIMS_BONUS, -60, 102},
          {BD_ANNUAL_POLICY, 0, 408}}},

        // The excess is 100 voluntary, 50 for the load, 250 for the group and 200 for the son.
        {"a learner son who is not the last driver",
         Proposal().area("M").group("10").value(21'001).car_age(8).ncd(2).voluntary_excess(100)
             .driver({.age = 19, .licence_type = 'P'}).driver({.age = 50}),
         {.premium = 3392, .ncd_percent = -40, .excess = 600, .restriction = NAMED},
         {{BD_HIGHEST_RATED_DRIVER, 0, 0},
          {BD_BASE_PREMIUM, 0, 1290},  // 282.5939 x 1.993 x 1.66 x 1.38
          {BD_AREA, 15, 1483.50},
          {BD_CAR_AGE, -20, 1186.80},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -25, 1161.80},
          {BD_NO_CLAIMS_BONUS, -40, 697},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 10, 707},
          {BD_NET_ADJUSTMENT, 20, 848},
          {BD_ANNUAL_POLICY, 0, 3392}}},

        {"a younger wife is not rated on", Proposal().spouse(22),
         {.premium = 408, .ncd_percent = -60}},

        // 332 x 0.85, less 60 % = 113; plus 10 % = 124.
        {"unless she carries a load", Proposal().spouse(25).occupation_class("V", 1),
         {.premium = 496, .ncd_percent = -60, .endorsement = ENDORSEMENT_OCCUPATION_LOADED}},

        // Group 1: 71 x 0.85 x 1.1 x 0.87, less 20 % = 46.
        {"a lady with the introductory bonus, in a group reduced as far as it goes",
         Proposal().female().cover('P').group("2>").area("M").ncd(0),
         {.premium = 184, .ncd_percent = -20, .restriction = NAMED,
          .endorsement = ENDORSEMENT_WINDSCREEN_INCLUDED}},

        {"the minimum", Proposal().cover('P'),
         {.premium = 160, .ncd_percent = -60, .restriction = NAMED}},

        // 102 plus 20 for the accidents, 10 + 10 for speeding, 15 for CD10 and 15 for the letter.
        {"loads add up",
         Proposal().group("1A").claim({}).claim({}).conviction({}).conviction({}).conviction({})
             .conviction({"CD10"}),
         {.premium = 692, .ncd_percent = -60, .excess = 50, .restriction = NAMED}},

        {"just passed", Proposal().set(&DriverRecord::licence_under_6_months, true),
         {.premium = 488, .ncd_percent = -60, .excess = 50, .restriction = NAMED}},

        // Group 17: 820 x 0.85, less 60 % = 279; plus 15 % = 321.
        {"left-hand drive in group 16", Proposal().group("16").set(&Risk::left_hand_drive, 'Y'),
         {.premium = 1284, .ncd_percent = -60, .excess = 150, .restriction = NAMED}},
    });
}

TEST(Sabre, Acceptance) {
    // The pair on group 26 shows that the "<" mark lowers the group on fire and theft but not on
    // comprehensive cover, which is the default. In the DD60 case the last figure is a ban of 37
    // months, and the status is that of the ban, not of the conviction.
    expect_statuses(SABRE, {
        {"any driver", Proposal().set(&Risk::driving_restriction, 'A'),
         STATUS_REFER_NUMBER_OF_DRIVERS},
        {"a reduction brings group 26 in", Proposal().group("26<").cover('T'), STATUS_QUOTED},
        {"but not on comprehensive cover", Proposal().group("26<"), STATUS_REFER_CAR_GROUP},
        {"a chosen driver who is too old for the tables",
         Proposal().age(80).spouse(70).set(&DriverRecord::relation, 'M', 1),
         STATUS_REFER_DRIVER_AGE},
        {"a second driver's occupation", Proposal().use('1').spouse(40).occupation_class("T", 1),
         STATUS_REFER_OCCUPATION_USE},
        {"two thefts", Proposal().claim({.type = 'T'}).claim({.type = 'T'}), STATUS_REFER_CLAIMS},
        {"a long ban comes before its offence", Proposal().conviction({"DD60", 6, 0, 37}),
         STATUS_DECLINE_DISQUALIFICATION},
        {"drink-driving twice", Proposal().conviction({"DR10"}).conviction({"DR40", 36}),
         STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
