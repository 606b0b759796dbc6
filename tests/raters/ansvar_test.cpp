/*
 * Runs proposals through one rater and pins both sides of its answer: the figures of a quote, and
 * the status given to a risk that the rules turn away. Each row names a case, builds its own
 * Proposal by chaining changes onto the default one, and ends with the expected result. A
 * breakdown, where a row has one, lists the factor, its percentage and the running total after it,
 * so a changed factor shows up at the step where it happens.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int ANSVAR = 0;

// clang-format off
TEST(Ansvar, Quotes) {
    // Several totals settle to five pence, and the premium goes to whole pounds before protection
    // is added: 136.70 becomes 137, and 137 x 1.125 = 154.125 gives 154. The 17.5 % excess
    // discount on 1029 would be 180.08 but is held to 100, leaving 929. Windscreen cover adds a
    // flat 15 after the bonus, to both premiums: 80 + 15 = 95 and 90 + 15 = 105.
    expect_quotes(ANSVAR, {
        {"the standard proposal", Proposal(),
         {.premium = 137, .protected_premium = 154, .ncd_percent = -65,
          .endorsement = ENDORSEMENT_ABSTAINER},
         {{BD_BASE_PREMIUM, 0, 505},
          {BD_DRIVER_AGE, -9, 459.55},
          {BD_DRIVER_DISCOUNT, -15, 390.60},  // 390.6175 to five pence
          {BD_NO_CLAIMS_BONUS, -65, 136.70},
          {BD_PROTECTED_BONUS, 12.5, 154}}},  // 137 x 1.125

        {"a capped excess discount, a young son, business use and an old car",
         Proposal().area("6").age(32).ncd(2).voluntary_excess(150).driver({.age = 22}).use('2')
             .car_age(8),
         {.premium = 784, .ncd_percent = -40, .excess = 100, .endorsement = ENDORSEMENT_ABSTAINER},
         {{BD_BASE_PREMIUM, 0, 1029},
          {BD_EXCESS_DISCOUNT, -17.5, 929},
          {BD_ADDITIONAL_DRIVERS, 25, 1161.25},
          {BD_CLASS_OF_USE, 25, 1451.56},  // then 1451.55, to five pence
          {BD_CAR_AGE, -10, 1306.395},
          {BD_NO_CLAIMS_BONUS, -40, 783.85}}},

        // 248 x 1.1 = 273, x 0.91 = 248.45, x 0.8 = 198.75, less 60 % = 79.50; 80 x 1.125 = 90.
        {"fire and theft with windscreen cover",
         Proposal().female().ncd(4).cover('T').set(&Risk::windscreen, 'Y'),
         {.premium = 95, .protected_premium = 105, .ncd_percent = -60,
          .endorsement = ENDORSEMENT_ABSTAINER}},

        // 505 x 1.527 = 771.15, less 15 % = 655.50.
        {"a young main driver with the introductory bonus",
         Proposal().age(24).ncd(0).driver({.age = 50}),
         {.premium = 656, .ncd_percent = -15, .excess = 150, .endorsement = ENDORSEMENT_ABSTAINER}},

        // 459.55 + 10 % = 505.505, x 0.85 = 429.70, less 40 % = 257.80.
        {"a claim with a careless-driving conviction, in a sports group",
         Proposal().group("1A").ncd(2).claim({}).conviction({"CD12"}),
         {.premium = 258, .ncd_percent = -40, .excess = 100,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY, .endorsement = ENDORSEMENT_ABSTAINER}},
    });
}

TEST(Ansvar, Acceptance) {
    // The two rows with a pair of convictions fix the time limit: the second conviction still
    // counts at 36 months and no longer does at 37.
    expect_statuses(ANSVAR, {
        {"a sports group under 30", Proposal().group("12A").age(28), STATUS_REFER_AGE_CAR_GROUP},
        {"a foreign licence in a lettered group", Proposal().group("5E").licence('N', 9).cover('P'),
         STATUS_REFER_LICENCE_TYPE},
        {"third party comes last", Proposal().age(75).cover('P'), STATUS_REFER_NUMBER_OF_DRIVERS},
        {"an area beyond the grid", Proposal().area("10"), STATUS_REFER_RATING_AREA},
        {"a large claim, however old", Proposal().claim({.months_ago = 90, .value = 2500}),
         STATUS_REFER_CLAIMS},
        {"two recent convictions", Proposal().conviction({}).conviction({"SP30", 36}),
         STATUS_REFER_CONVICTIONS},
        {"one of them older", Proposal().conviction({}).conviction({"SP30", 37}), STATUS_QUOTED},
        {"aiding a referred offence", Proposal().conviction({"IN12", 100}),
         STATUS_REFER_CONVICTIONS},
        {"a claim of 1000 at 22", Proposal().age(22).claim({.value = 1000}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"a claim and a loaded offence at 22 without NCD",
         Proposal().age(22).ncd(0).claim({}).conviction({"CD10"}), STATUS_REFER_CLAIMS_COST},
    });
}
// clang-format on

}  // namespace
