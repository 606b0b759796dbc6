/*
 * Pins the prices and the acceptance decisions of three raters, picked by the number passed first
 * to the helpers. A case names a situation, builds it by chaining setters onto a fresh Proposal(),
 * and gives the Quote or status expected, so no case depends on another. Where a list of steps
 * follows the quote, it pins the order of the calculation as well as its result.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int KGM = 50;
constexpr int KGM_SCHEME = 51;
constexpr int KGM_ECONOMY = 128;

// clang-format off
TEST(Kgm, Quotes) {
    // A step holds its kind, a percentage or an amount, and the running premium after it.
    // BD_CAR_VALUE_ADJUSTMENT adds pounds, 700 + 30 = 730, while BD_CLASS_OF_USE is a percentage,
    // 730 x 0.9 = 657. BD_DRIVER_AGE carries 0 because its 15 % takes effect in the
    // BD_NET_ADJUSTMENT that follows. The protected bonus loads the unrounded 256.887, so the two
    // BD_ROUND steps close two separate premiums. A bonus is a negative ncd_percent for this
    // rater.
    expect_quotes(KGM, {
        {"a lady in a lettered group, whose excess rules out a voluntary one",
         Proposal().female().age(32).area("E").group("5D").value(5501).voluntary_excess(100),
         {.premium = 257, .protected_premium = 283, .ncd_percent = -50, .excess = 50,
          .protected_excess = 50, .restriction = RESTRICTION_LADY_DRIVER_RATE},
         {{BD_BASE_PREMIUM, 0, 700},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 30, 730},
          {BD_CLASS_OF_USE, -10, 657},
          {BD_DRIVER_AGE, 15, 0},
          {BD_NET_ADJUSTMENT, 15, 755.55},
          {BD_DRIVER_DISCOUNT, -20, 604.44},
          {BD_NO_CLAIMS_BONUS, -50, 302.22},
          {BD_LADY_DRIVER, -15, 256.887},
          {BD_PROTECTED_BONUS, 10, 282.576},
          {BD_ROUND, 0, 257},
          {BD_ROUND, 0, 283}}},

        // 465 x 0.9 x 0.7 x 0.45 = 131.83; less 7.5 % for the one, plus 10 % for the other.
        {"the sedentary rate with a voluntary excess",
         Proposal().female().occupation_class("A").voluntary_excess(60),
         {.premium = 122, .protected_premium = 145, .excess = 50, .protected_excess = 50,
          .restriction = RESTRICTION_LOW_RISK_OCCUPATION_RATE}},

        // 327 x 1.075 = 352, plus 11 x 5; x 0.9 x 0.75 x 1.5.
        {"fire and theft on a classic car, with a son of 18",
         Proposal().area("K").cover('T').value(1001).car_age(25).ncd(0).driver({.age = 18}),
         {.premium = 412, .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS}},

        // 465 x 0.9 x 0.7, less 30 %.
        {"the introductory bonus in place of the lady rate",
         Proposal().female().ncd(0).conviction({"SP30", 37}),
         {.premium = 205, .ncd_percent = -30, .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        // An occasional driver of 19 is not rated on, but loads the premium; so does class 6,
        // which also names the drivers. No protected bonus with a driver under 30.
        {"a young occasional driver and a loaded occupation",
         Proposal().occupation_class("6").driver({.age = 19}).ncd(3),
         {.premium = 502, .ncd_percent = -40, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_BASE_PREMIUM, 0, 465},
          {BD_CLASS_OF_USE, -10, 418.50},
          {BD_NO_CLAIMS_BONUS, -40, 251.10},
          {BD_YOUNG_DRIVER_LOAD, 60, 401.76},
          {BD_OCCUPATION, 25, 502.20},
          {BD_ROUND, 0, 502}}},
    });
    // Class 4 is set because the plain proposal, a clerk, is declined under this number. 442 x 0.7
    // x 0.4 = 123.76, and 10 % more is 136.136.
    expect_quotes(KGM_SCHEME, {
        {"442 x 0.7, less 60 %", Proposal().female().occupation_class("4"),
         {.premium = 124, .protected_premium = 136, .ncd_percent = -60, .protected_excess = 50}},
    });
    // 437 x 0.7 = 305.9 gives 306, and 305.9 x 1.1 = 336.49 gives 336. Loading the rounded 306
    // would give 336.6 and so 337: this case notices a premium rounded too early.
    expect_quotes(KGM_ECONOMY, {
        {"437 x 0.7, and no bonus", Proposal(),
         {.premium = 306, .protected_premium = 336, .protected_excess = 50}},
    });
}

TEST(Kgm, Acceptance) {
    // Neighbouring cases change one thing to fix a limit. The claim of 750 is quoted on the
    // standard proposal, referred for its cost at 29 and for driver experience at 24, so age
    // decides the reason as well as the outcome. In a conviction written by position, the second
    // figure is the months since it and the fourth the length of the ban, hence 72 for six years.
    expect_statuses(KGM, {
        {"an area beyond the grid", Proposal().area("L"), STATUS_REFER_RATING_AREA},
        {"a frequent driver of 20 is rated on", Proposal().driver({.age = 20, .use_frequency = 'F'}),
         STATUS_REFER_AGE_COVER},
        {"letter B without a bonus", Proposal().group("8B").ncd(1), STATUS_REFER_NCD_LEVEL},
        {"a claim of 750", Proposal().claim({.value = 750}), STATUS_QUOTED},
        {"the same at 29", Proposal().age(29).claim({.value = 750}), STATUS_REFER_CLAIMS_COST},
        {"the same at 24", Proposal().age(24).claim({.value = 750}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"a claim and a conviction, however old",
         Proposal().claim({.months_ago = 90}).conviction({"SP30", 90}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"careless driving 37 months ago", Proposal().conviction({"CD10", 37}), STATUS_QUOTED},
        {"the same at 24", Proposal().age(24).conviction({"CD10", 37}), STATUS_REFER_CONVICTIONS},
        {"a recent traffic-sign offence", Proposal().conviction({"TS10"}), STATUS_QUOTED},
        {"speeding twice, long ago", Proposal().conviction({"SP30", 40}).conviction({"SP30", 90}),
         STATUS_REFER_CONVICTIONS},
        {"a ban of six years", Proposal().conviction({"DR10", 100, 0, 72}),
         STATUS_DECLINE_DISQUALIFICATION},
    });
    expect_statuses(KGM_SCHEME, {{"a clerk", Proposal(), STATUS_DECLINE_OCCUPATION}});
}
// clang-format on

}  // namespace
