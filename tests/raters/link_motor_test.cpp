/*
 * Pins two covers that share a style of calculation, in which several intermediate premiums are
 * cut to whole pounds before the next percentage applies. The step lists matter most for this,
 * since a changed rounding point can move the final figure by a pound. Short cases then vary the
 * standard proposal to isolate the bonus, the points and the excess, and the acceptance tests
 * probe either side of a limit.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int SCHEME_60 = 46;
constexpr int LOVES_LADY = 60;

// The proposer's own bonus is 0, so whatever bonus is quoted must come from first_car_ncd: 2 years
// give 45 %, and 0 gives none, not even the 35 % introductory bonus. The current insurer is set as
// well, so the second car and the first are with the same one. The proposal is returned by value,
// and a case may go on chaining setters.
Proposal second_car_with_link(int first_car_ncd) {
    return Proposal()
        .ncd(0)
        .set(&Risk::second_car, 'Y')
        .set(&Risk::current_insurer, "LINK")
        .set(&Risk::first_car_ncd, first_car_ncd);
}

// clang-format off
TEST(LinkScheme60, Quotes) {
    // Rounding points are part of what is pinned. BD_SCHEME ends in whole pounds, 685 x 0.865 =
    // 592.525 becoming 593. Loadings after the bonus start from whole pounds too, although the
    // bonus step shows the full figure: 466.3945 counts as 466, and 466 x 1.2 = 559.2 gives 559,
    // where the full figure would give 559.67 and so 560. In the same way 156.142 counts as 156
    // before the 15 % for the occupation, giving 179.4. BD_GARAGE adds pounds, 269.1 + 63 = 332.1.
    // BD_HIGHEST_RATED_DRIVER opens the list when the rating moves to another driver and changes
    // no premium itself.
    expect_quotes(SCHEME_60, {
        {"the standard proposal", Proposal(),
         {.premium = 116, .protected_premium = 133, .ncd_percent = 60, .protected_excess = 50},
         {{BD_BASE_PREMIUM, 0, 395},
          {BD_SCHEME, -9, 359},
          {BD_CAR_AGE, -5, 341.05},
          {BD_MATURE_DRIVER, -15, 289.8925},
          {BD_NO_CLAIMS_BONUS, -60, 115.957},
          {BD_ROUND, 0, 116},
          {BD_PROTECTED_BONUS, 15, 133}}},

        {"rated on a daughter, two years older, with the main driver loaded in her place",
         Proposal().female().age(30).driver({.age = 22, .sex = 'F'}).driver({.age = 50}).cover('T')
             .group("10").area("B").ncd(2).use('2').set(&Risk::left_hand_drive, 'Y')
             .installation("link_reduced_rate_installation"),
         {.premium = 559, .ncd_percent = 45},
         {{BD_HIGHEST_RATED_DRIVER, 0, 0},
          {BD_BASE_PREMIUM, 0, 685},  // 264 x 1.73 x 1.5
          {BD_SCHEME, -13.5, 593},
          {BD_CLASS_OF_USE, 30, 770.9},
          {BD_ADDITIONAL_DRIVERS, 10, 847.99},
          {BD_NO_CLAIMS_BONUS, -45, 466.3945},
          {BD_LEFT_HAND_DRIVE, 20, 559.2},
          {BD_ROUND, 0, 559}}},

        {"a loaded occupation and car, in the street in a high-rated area, for the broker group",
         Proposal().spouse(42).area("R").group("1KZ").set(&Risk::garaged, 'N').value(6250).car_age(1)
             .voluntary_excess(250).occupation_class("CUP").installation("broker_group_prefix"),
         {.premium = 332, .ncd_percent = 60, .excess = 500, .restriction = RESTRICTION_SPECIAL_RATE,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS},
         {{BD_HIGHEST_RATED_DRIVER, 0, 0},
          {BD_BASE_PREMIUM, 0, 631},
          {BD_BROKER_SCHEME_DISCOUNT, -9, 574},
          {BD_DRIVER_DISCOUNT, -2.5, 559.65},
          {BD_EXCESS_DISCOUNT, -22.5, 433.729},
          {BD_MATURE_DRIVER, -10, 390.356},
          {BD_NO_CLAIMS_BONUS, -60, 156.142},
          {BD_OCCUPATION, 15, 179.4},
          {BD_GROUP_VEHICLE_TERMS, 50, 269.1},
          {BD_POUND_COMING, 0, 0},
          {BD_GARAGE, 63, 332.1},
          {BD_ROUND, 0, 332}}},

        // The rest start from the standard proposal's 289.8925.
        {"the introductory bonus", Proposal().ncd(0).conviction({"SP30", 96}),
         {.premium = 188, .ncd_percent = 35, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_VIEW_LICENCE}},
        {"none after speeding twice", Proposal().ncd(0).conviction({"SP30", 96}).conviction({}),
         {.premium = 290}},
        {"a second car", second_car_with_link(2),
         {.premium = 159, .ncd_percent = 45, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_PROOF_OF_FIRST_CAR_NCD}},
        {"a second car whose first has no bonus", second_car_with_link(0),
         {.premium = 290, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_PROOF_OF_FIRST_CAR_NCD}},
        {"6 points cost only the protected bonus", Proposal().conviction({"CD10"}),
         {.premium = 116, .ncd_percent = 60}},
        // A fault claim of 500 scores 2 points, which load nothing.
        {"so does a fault claim 24 months old", Proposal().claim({.months_ago = 24}),
         {.premium = 116, .ncd_percent = 60}},
        {"but not one 25 months old", Proposal().claim({.months_ago = 25}),
         {.premium = 116, .protected_premium = 133, .ncd_percent = 60, .protected_excess = 50}},
        // 341.05 less 60 % = 136.42: no mature-driver discount and no protected bonus.
        {"a novice main driver", Proposal().licence('F', 0),
         {.premium = 136, .ncd_percent = 60, .excess = 100}},
        {"4 + 2 + 4 points load 30 %",
         Proposal().ncd(2).claim({.value = 1500}).claim({.fault = 'N'}).conviction({"CU10", 30}),
         {.premium = 207, .ncd_percent = 45}},
    });
}

TEST(LinkScheme60, Acceptance) {
    // Several cases sit right on a limit. The two IN10 offences score 22 points at 25 and 36
    // months and 23 at 24 and 36, so one month on the first separates a quote from a decline. The
    // claim of 3001 is referred even after 120 months, because its size counts and not its age.
    // The woman of 69 shows that the two years added to a woman's age for rating do not refer her
    // at 71. MS50 is referred for the standard licence but quoted for a provisional one.
    expect_statuses(SCHEME_60, {
        {"a young man", Proposal().cover('T').driver({.age = 24}), STATUS_REFER_ADDITIONAL_DRIVER},
        {"under 25 on comprehensive", Proposal().female().age(24), STATUS_REFER_AGE_COVER},
        {"a woman of 69 is rated at 71", Proposal().female().age(69), STATUS_QUOTED},
        {"letter E under 30", Proposal().group("5E").age(29), STATUS_REFER_NCD_LEVEL},
        {"a declined occupation from area D", Proposal().occupation("U03000").area("D"),
         STATUS_DECLINE_OCCUPATION},
        {"area R at 35", Proposal().area("R").age(35), STATUS_REFER_RATING_AREA},
        {"an area without a column", Proposal().area("I"), STATUS_QUOTED},
        {"a large claim, however old", Proposal().claim({.months_ago = 120, .value = 3001}),
         STATUS_REFER_CLAIMS},
        {"a referred offence", Proposal().conviction({"MS50"}), STATUS_REFER_CONVICTIONS},
        {"but not a learner's", Proposal().licence('P', 1).conviction({"MS50"}), STATUS_QUOTED},
        {"22 points", Proposal().conviction({"IN10", 25}).conviction({"IN10", 36}), STATUS_QUOTED},
        {"23 points", Proposal().conviction({"IN10", 24}).conviction({"IN10", 36}),
         STATUS_DECLINE_POINTS},
    });
}

TEST(LinkLovesLady, Quotes) {
    // The base, the scheme discount and the load for youth are each brought to whole pounds. At
    // 18, 518 x 0.91 x 2.105 = 992.26 becomes 992, then 992 x 0.925 = 917.6 becomes 918, and 918 x
    // 0.95 x 0.65 = 566.865 is quoted as 567. With two more drivers the premium rises by 72, from
    // 364.65 to 436.65, after the bonus and before the occupation's 5 % comes off.
    expect_quotes(LOVES_LADY, {
        // 518 x 0.91 = 471, x 0.925 = 436, x 0.95 = 414.20, less 60 %.
        {"a woman on her own", Proposal().female(), {.premium = 166, .ncd_percent = 60}},

        {"two more drivers, with the introductory bonus",
         Proposal().female().driver({.age = 20, .sex = 'F'}).driver({.age = 30, .sex = 'F'})
             .cover('T').group("5J").ncd(0).occupation_class("J"),
         {.premium = 415, .ncd_percent = 15, .excess = 200,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY, .endorsement = ENDORSEMENT_VIEW_LICENCE},
         {{BD_BASE_PREMIUM, 0, 464},  // 242 x 1.09 x 1.758
          {BD_SCHEME, -7.5, 429},
          {BD_NO_CLAIMS_BONUS, -15, 364.65},
          {BD_ADDITIONAL_DRIVERS, 20, 436.65},
          {BD_OCCUPATION, -5, 414.8175},
          {BD_ROUND, 0, 415}}},

        // 518 x 0.91 x 2.105 = 992, x 0.925 = 918, x 0.95 = 872.10, less 35 %.
        {"at 18", Proposal().female().age(18).ncd(1),
         {.premium = 567, .ncd_percent = 35, .excess = 250}},
    });
}

TEST(LinkLovesLady, Acceptance) {
    // All proposals are made female, since a male driver is declined outright, as the husband
    // shows, and would hide the rule under test. The woman of 18 is quoted in the standard group
    // above but referred in group 9, so the group limit depends on age. A single month's ban is
    // enough to decline.
    expect_statuses(LOVES_LADY, {
        {"a husband", Proposal().female().spouse(45), STATUS_DECLINE_MALE_DRIVER},
        {"South Wales", Proposal().female().set(&Risk::postcode, "CF06 1"), STATUS_REFER_RATING_AREA},
        {"a marked area", Proposal().female().area("B*"), STATUS_REFER_RATING_AREA},
        {"group 9 at 18", Proposal().female().age(18).group("9"), STATUS_REFER_CAR_GROUP},
        {"a ban", Proposal().female().conviction({.ban_months = 1}), STATUS_DECLINE_DISQUALIFICATION},
    });
}
// clang-format on

}  // namespace
