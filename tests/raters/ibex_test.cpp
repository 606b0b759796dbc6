/*
 * Checks quotes, breakdown rows and acceptance statuses for five schemes. A case joins a title and
 * a Proposal, altered by chained setters, to an expected quote or status, and the tables go to
 * expect_quotes or expect_statuses with a scheme number. A breakdown row holds a code, an amount
 * and the premium reached, so a change to one factor shifts the rows after it as well. The cases
 * share no state: each starts again from Proposal() and its defaults.
 */
#include "tests/raters/rater_case.hpp"

namespace {

// The two Cathedral schemes need separate numbers because their terms differ: below, 39 takes 100
// pounds off for the compulsory excess where 37 takes 15 %.
constexpr int CATHEDRAL_1 = 37;
constexpr int CATHEDRAL_3 = 39;
constexpr int NON_SMOKERS = 83;
constexpr int IBEX = 84;
constexpr int BECKETT = 95;

// The standard proposal's base premium is 620 x 1.06 = 657, x 1.05 = 690.

// clang-format off
TEST(Ibex, Quotes) {
    // Amounts are percentages unless a BD_POUND_COMING row stands before them: 690 plus 20 pounds
    // is 710, whereas the next -20 is a percentage and gives 568. The young driver's 100 pounds go
    // on after the bonus, 496.20 to 596.20, so the bonus does not reduce them. In the retired
    // lady's case the protection is added to 119.51, the premium before the minimum, which gives
    // 134.51 and not 140.
    expect_quotes(IBEX, {
        {"the standard proposal", Proposal(),
         {.premium = 164.22, .protected_premium = 180.64, .ncd_percent = -60, .excess = 100,
          .protected_excess = 100},
         {{BD_BASE_PREMIUM, 0, 690},
          {BD_DRIVER_DISCOUNT, -30, 483},
          {BD_COMPULSORY_EXCESS, -15, 410.55},
          {BD_NO_CLAIMS_BONUS, -60, 164.22},
          {BD_PROTECTED_BONUS, 10, 180.64}}},

        {"a young couple with a dear old car",
         Proposal().group("1C").age(26).ncd(1).spouse(23).value(15'501).car_age(7).voluntary_excess(200)
             .set(&Risk::self_employed, 'Y'),
         {.premium = 596.20, .ncd_percent = -30, .excess = 300, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE},
         {{BD_BASE_PREMIUM, 0, 690},
          {BD_POUND_COMING, 0, 0}, {BD_CAR_VALUE_ADJUSTMENT, 20, 710},
          {BD_CAR_AGE, -20, 568},
          {BD_DRIVER_AGE, 20, 681.60},
          {BD_CLASS_OF_USE, 30, 886.08},
          {BD_EXCESS_DISCOUNT, -20, 708.86},
          {BD_NO_CLAIMS_BONUS, -30, 496.20},
          {BD_POUND_COMING, 0, 0}, {BD_YOUNG_DRIVER_LOAD, 100, 596.20}}},

        // 305 x 1.1 = 336, x 1.05 = 353.
        {"the drink-driving minimum", Proposal().cover('T').conviction({"DR10", 36}),
         {.premium = 225, .ncd_percent = -60, .excess = 100},
         {{BD_BASE_PREMIUM, 0, 353},
          {BD_CLAIMS_CONVICTIONS, 75, 617.75},
          {BD_DRIVER_DISCOUNT, -30, 432.425},
          {BD_NO_CLAIMS_BONUS, -60, 172.97},
          {BD_MINIMUM, 0, 225}}},

        {"a second car keeps the occupation note",
         Proposal().ncd(0).set(&Risk::second_car, 'Y').set(&Risk::first_car_ncd, 4).occupation_class("R"),
         {.premium = 205.275, .ncd_percent = -50, .excess = 100, .endorsement = ENDORSEMENT_VIEW_LICENCE,
          .status = STATUS_NOTE_OCCUPATION},
         {{BD_BASE_PREMIUM, 0, 690},
          {BD_DRIVER_DISCOUNT, -30, 483},
          {BD_COMPULSORY_EXCESS, -15, 410.55},
          {BD_SECOND_CAR_INTRO, -50, 205.275}}},

        // 690 x 0.65 x 0.95 x 0.825 x 0.85 x 0.4 = 119.51; the protection costs its least, 15.
        {"a retired lady at the minimum", Proposal().female().age(55).occupation("R09000"),
         {.premium = 125, .protected_premium = 134.51, .ncd_percent = -60, .excess = 100,
          .protected_excess = 100}},
    });
}

TEST(Ibex, Acceptance) {
    // Several cases sit right at a limit. The two claims add up to 7501, one pound over, though
    // neither is over 7500 alone; the disability is declined at 0 years and quoted at 1. The ban
    // is 132 months old and 19 months long, so its age does not save the proposal.
    expect_statuses(IBEX, {
        {"an occupation referred under 50", Proposal().occupation("U03000"), STATUS_REFER_OCCUPATION_USE},
        {"a disability of under a year", Proposal().disability(37, 0), STATUS_DECLINE_DISABILITY},
        {"the same after a year", Proposal().disability(37, 1), STATUS_QUOTED},
        {"an area beyond the grid", Proposal().area("9"), STATUS_REFER_RATING_AREA},
        {"any incident under 30", Proposal().age(29).claim({.fault = 'N'}), STATUS_REFER_DRIVER_EXPERIENCE},
        {"claims over 7500", Proposal().claim({.value = 4000}).claim({.value = 3501}), STATUS_REFER_CLAIMS},
        {"careless driving and speeding", Proposal().conviction({"CD10"}).conviction({}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"a long ban eleven years ago", Proposal().conviction({"DR10", 132, 0, 19}),
         STATUS_DECLINE_DISQUALIFICATION},
    });
}

// The order of the steps matters here: the 100 pounds come off after the 30 % and before the
// bonus. Taken off last, they would give 200.71 instead of 267.76.
TEST(Ibex, Cathedral) {
    // 1170 x 1.06 = 1240, x 1.05 = 1302; x 0.7 - 100 = 811.40; x 0.4 x 0.825.
    expect_quotes(CATHEDRAL_3, {
        {"area 8 has no minimum", Proposal().area("8"),
         {.premium = 267.76, .protected_premium = 294.54, .ncd_percent = -60, .excess = 100,
          .protected_excess = 100}},
    });
    // The minimum comes before the protection in this scheme. The premium of 164.22 is raised to
    // 200 and 10 % on that is 220; 10 % on the unraised figure would be 180.64.
    expect_quotes(CATHEDRAL_1, {
        {"both premiums at the minimum", Proposal(),
         {.premium = 200, .protected_premium = 220, .ncd_percent = -60, .excess = 100, .protected_excess = 100},
         {{BD_BASE_PREMIUM, 0, 690},
          {BD_DRIVER_DISCOUNT, -30, 483},
          {BD_COMPULSORY_EXCESS, -15, 410.55},
          {BD_NO_CLAIMS_BONUS, -60, 164.22},
          {BD_MINIMUM, -7.5, 200},
          {BD_PROTECTED_BONUS, 10, 220}}},
    });
    // The first two proposals both have three years' bonus, so the first shows which of two
    // statuses wins when the occupation check and the bonus check both apply.
    expect_statuses(CATHEDRAL_1, {
        {"an occupation discount comes before the NCD", Proposal().occupation_class("J").ncd(3),
         STATUS_OCCUPATION_DISCOUNT},
        {"three years' NCD", Proposal().ncd(3), STATUS_REFER_NCD_LEVEL},
        {"a spouse of 29", Proposal().spouse(29), STATUS_REFER_DRIVER_AGE},
    });
}

// Beckett's bonus is already inside the base row of 154, so there is no bonus row, and its
// ncd_percent is positive where the other schemes here have -60. For the non-smokers the
// protection costs 15 pounds, since 10 % of 116 is less, and 131 is worked out before the minimum
// lifts the premium to 125.
TEST(Ibex, BeckettAndNonSmokers) {
    // 690 x 0.94 x 0.7 x 0.85 x 0.4 = 154.37.
    expect_quotes(BECKETT, {
        {"a net premium", Proposal(),
         {.premium = 154, .protected_premium = 169, .ncd_percent = 60, .excess = 100, .protected_excess = 100},
         {{BD_NET_PREMIUM_POLICY, 0, 0}, {BD_BASE_PREMIUM, 0, 154}, {BD_PROTECTED_BONUS, 10, 169}}},
    });
    // A spouse of 30 is accepted, but another named driver is referred even at 50, so it is not
    // the age that refers him. The conviction is 100 months old and still counts.
    expect_statuses(BECKETT, {
        {"a spouse of 30", Proposal().spouse(30), STATUS_QUOTED},
        {"another named driver", Proposal().driver({.age = 50}), STATUS_REFER_ADDITIONAL_DRIVER},
        {"careless driving", Proposal().conviction({"CD10", 100}), STATUS_REFER_CONVICTIONS},
    });
    // 690 x 0.875 x 0.7 x 0.85 = 359.23.
    expect_quotes(NON_SMOKERS, {
        {"a lady with an older car", Proposal().female().car_age(4),
         {.premium = 125, .protected_premium = 131, .ncd_percent = -60, .excess = 100, .protected_excess = 100,
          .endorsement = ENDORSEMENT_NON_SMOKER_DECLARATION},
         {{BD_BASE_PREMIUM, 0, 359},
          {BD_CAR_AGE, -15, 305.15},
          {BD_LADY_DRIVER, -5, 289.89},
          {BD_NO_CLAIMS_BONUS, -60, 116},
          {BD_PROTECTED_BONUS, 10, 131},
          {BD_MINIMUM, 0, 125}}},
    });
}
// clang-format on

}  // namespace
