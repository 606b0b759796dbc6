/*
 * Checks one points-based scheme: factors add or subtract points, the total is priced in pounds,
 * and the bonus comes off that price. One table pairs proposals with the premium, bonus and excess
 * they should produce, two of its rows also listing the breakdown line by line. The other pairs
 * proposals with the status that should come back. A row builds its own proposal, so no state
 * passes between rows.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int DORIC = 88;

// Male proposals start here because the default occupation is declined for a man, as the first
// acceptance row shows; without class W that status would hide the rule under test. The rows for a
// woman start from Proposal() directly.
Proposal chosen_man() {
    return Proposal().occupation_class("W");
}

// clang-format off
TEST(Doric, Quotes) {
    // Point lines carry 0 pounds until BD_TOTAL prices their sum. In the first row 31 + 4 + 6 - 2
    // + 4 + 9 - 3 - 3 = 46 points cost 833.60, and 60 % off leaves 333.44. The minimum is applied
    // after the bonus: 364.40 less 60 % is 145.76, raised to 150. The two 31-point rows share a
    // price of 535.10; the 30 % introductory bonus turns it into 374.57 for the older man only.
    expect_quotes(DORIC, {
        {"a starred group on fire and theft, with a claim and an old drink-driving conviction",
         Proposal().female().cover('T').area("5").group("5*").value(2500).car_age(8)
             .set(&Risk::garaged, 'N').claim({.value = 2000}).conviction({"DR10", 48})
             .voluntary_excess(150),
         {.premium = 333.44, .ncd_percent = -60, .excess = 225},
         {{BD_BASE_POINTS, 31, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 4, 0},
          {BD_DRIVER_AGE, 6, 0},
          {BD_CLASS_OF_USE, -2, 0},
          {BD_NO_GARAGE, 4, 0},
          {BD_CLAIMS_CONVICTIONS, 9, 0},
          {BD_EXCESS_DISCOUNT, -3, 0},
          {BD_CAR_AGE, -3, 0},
          {BD_TOTAL, 46, 833.6},
          {BD_NO_CLAIMS_BONUS, -60, 333.44}}},

        // 39 + 2 + 8 + 9 - 2 = 56 points.
        {"a young learner bears both excesses",
         chosen_man().age(22).licence('P', 0).ncd(0).value(5501),
         {.premium = 1120.30, .excess = 350}},

        {"the minimum", chosen_man().spouse(45).voluntary_excess(150).car_age(15),
         {.premium = 150, .ncd_percent = -60, .excess = 200},
         {{BD_BASE_POINTS, 39, 0},
          {BD_DRIVER_AGE, -2, 0},
          {BD_CLASS_OF_USE, -2, 0},
          {BD_DRIVER_DISCOUNT, -8, 0},
          {BD_EXCESS_DISCOUNT, -4, 0},
          {BD_CAR_AGE, -5, 0},
          {BD_TOTAL, 18, 364.4},
          {BD_NO_CLAIMS_BONUS, -60, 145.76},
          {BD_POUND_COMING, 0, 0},
          {BD_MINIMUM, 0, 150}}},

        // Both come to 31 points.
        {"no bonus at 45 earns the introductory one", chosen_man().ncd(0),
         {.premium = 374.57, .ncd_percent = -30, .excess = 50}},
        {"no bonus at 27 earns four points", chosen_man().age(27).ncd(0),
         {.premium = 535.10, .excess = 50}},

        // 39 - 2 - 2 + 3 + 4 = 42 points are 740.6.
        {"three minor convictions, one from an accident, lose the driver discount",
         chosen_man().conviction({}).conviction({"TS10", 36}).conviction({.accident = 'Y'}),
         {.premium = 296.24, .ncd_percent = -60, .excess = 100}},
    });
}

TEST(Doric, Acceptance) {
    // The claim of 2,501 refers although one of 2,000 is quoted above, so the cost limit lies
    // between them. The ban is set 90 months back to show that its age does not excuse it.
    expect_statuses(DORIC, {
        {"a man in another occupation", Proposal(), STATUS_DECLINE_OCCUPATION},
        {"a woman without a bonus", Proposal().female().ncd(0), STATUS_REFER_DRIVER_EXPERIENCE},
        {"a referred occupation under 30", chosen_man().age(29).occupation("M09100"),
         STATUS_REFER_OCCUPATION_AGE},
        {"group 1 lowered off the grid", chosen_man().cover('P').group("1*"), STATUS_REFER_CAR_GROUP},
        {"two young men", chosen_man().driver({.age = 24}).driver({.age = 23}),
         STATUS_REFER_NUMBER_OF_DRIVERS},
        {"a claim of 2,501", chosen_man().claim({.value = 2501}), STATUS_REFER_CLAIMS_COST},
        {"a long ban, however old", chosen_man().conviction({.months_ago = 90, .ban_months = 19}),
         STATUS_DECLINE_DISQUALIFICATION},
        {"52 points for convictions",
         chosen_man().conviction({"UT10"}).conviction({"DR10"}).conviction({"DD10"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"101 points", chosen_man().area("5").group("14").use('3').value(10'000),
         STATUS_DECLINE_POINTS},
    });
}
// clang-format on

}  // namespace
