/*
 * Checks four related schemes that multiply factors on a base premium but differ in rounding,
 * protected bonus, excesses and who may quote. The first has the widest set of rows; the others
 * get a test each, or share one, for the points where they depart from it. One of them quotes only
 * for listed installations, so its proposals need an extra set-up call before any rating rule is
 * reached.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int EQUITY_RED_STAR = 85;
constexpr int EXECUTIVE_OPTION = 96;
constexpr int EXECUTIVE = 118;
constexpr int TARGET = 135;

// clang-format off
TEST(EquityRedStar, Quotes) {
    // The garage charge is a flat 160 added after the bonus, to both premiums: 1073 + 160 = 1233
    // and 1180 + 160 = 1340. Taking it before the bonus would shrink it to 64. The protected
    // excess is the lower one here because its 50 replaces the 250 for the area: 225 + 250 = 475
    // against 225 + 50 = 275. The voluntary excess discount shows 12.5 % but takes only 45 pounds,
    // 2727.89 to 2682.89.
    expect_quotes(EQUITY_RED_STAR, {
        {"the standard proposal", Proposal(),
         {.premium = 141, .protected_premium = 156, .ncd_percent = -60, .protected_excess = 50},
         {{BD_BASE_PREMIUM, 0, 533},
          {BD_DRIVER_AGE, -17.5, 439.725},
          {BD_DRIVER_DISCOUNT, -20, 351.78},
          {BD_NO_CLAIMS_BONUS, -60, 141},
          {BD_PROTECTED_BONUS, 10, 156}}},

        // Excess: 50 + 50 for the group, 50 + 75 voluntary, and 250 for the area or 50 protected.
        {"a dear car left out in the dearest area, with claims and points",
         Proposal().area("L").group("12").value(16'000).voluntary_excess(75).set(&Risk::garaged, 'N')
             .driver({.age = 30}).driver({.age = 50}).claim({}).conviction({}).conviction({"TS10", 60}),
         {.premium = 1233, .protected_premium = 1340, .ncd_percent = -60, .excess = 475, .protected_excess = 275},
         {{BD_BASE_PREMIUM, 0, 2428},
          {BD_POUND_COMING, 0, 0}, {BD_CAR_VALUE_ADJUSTMENT, 10, 2438},
          {BD_DRIVER_AGE, -17.5, 2011.35},
          {BD_CLAIMS_CONVICTIONS, 55, 3117.59},
          {BD_EXCL_DRIVERS_UNDER_30, -12.5, 2727.89},
          {BD_VOL_XS_MAX_75, -12.5, 2682.89},
          {BD_NO_CLAIMS_BONUS, -60, 1073},
          {BD_PROTECTED_BONUS, 10, 1180},
          {BD_POUND_COMING, 0, 0}, {BD_NO_GARAGE, 160, 1233}}},

        // 533 x 2 x 0.9 x 0.8.
        {"a young lady with a parent", Proposal().female().age(20).ncd(0).car_age(8).driver({.age = 50, .relation = 'P'}),
         {.premium = 767.52, .excess = 300, .endorsement = ENDORSEMENT_NO_COMMUTING}},

        // 330 + 17.50, x 1.3, + 15 %, x 0.825 = 428.60, less 40 %.
        {"fire and theft with a young driver and an altered use",
         Proposal().cover('T').value(1005).ncd(2).use('1').occupation_class("A").driver({.age = 22}),
         {.premium = 257, .ncd_percent = -40, .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE}},

        {"the introductory bonus", Proposal().ncd(0),
         {.premium = 246, .ncd_percent = -30, .endorsement = ENDORSEMENT_VIEW_LICENCE}},
    });
}

TEST(EquityRedStar, Acceptance) {
    // The learner rows set the age limit between 50 and 51. Group 15 is refused at 34 under either
    // cover, but the status differs, so the cover decides which rule answers first. The theft is
    // 90 months old to show that time does not clear it, while a windscreen claim of 1,500 is let
    // through.
    expect_statuses(EQUITY_RED_STAR, {
        {"group 15 at 34", Proposal().group("15").age(34), STATUS_REFER_AGE_CAR_GROUP},
        {"the same on fire and theft", Proposal().group("15").age(34).cover('T'), STATUS_REFER_CAR_GROUP},
        {"a learner of 50", Proposal().group("8").age(50).licence('P', 1), STATUS_QUOTED},
        {"a learner of 51", Proposal().group("8").age(51).licence('P', 1), STATUS_REFER_LICENCE_TYPE},
        {"an area beyond the grid", Proposal().area("M"), STATUS_REFER_RATING_AREA},
        {"a theft, however old", Proposal().claim({.months_ago = 90, .type = 'T'}), STATUS_REFER_CLAIMS},
        {"a dear windscreen", Proposal().claim({.value = 1500, .type = 'W'}), STATUS_QUOTED},
        {"seven points", Proposal().conviction({"SP30", 90, 7}), STATUS_REFER_CONVICTIONS},
    });
}

// Rounding between steps matters: 263 x 0.95 = 249.85 becomes 250, and 250 x 0.95 = 237.50 is kept
// in pence. Carrying 249.85 forward would give 237.36.
TEST(EquityRedStar, Target) {
    // 1372 x 0.8 x 0.8 x 0.8 - 45 = 657.46, x 0.4.
    expect_quotes(TARGET, {
        {"a lady with an older car",
         Proposal().installation("equity_red_star_target_installations").female().group("12").car_age(5),
         {.premium = 237.50, .protected_premium = 261, .excess = 125, .protected_excess = 175},
         {{BD_BASE_PREMIUM, 0, 263},
          {BD_LADY_DRIVER, -5, 250},
          {BD_CAR_AGE, -5, 237.50},
          {BD_PROTECTED_BONUS, 10, 261}}},
    });
    // The order of the calls is the point of the second row. The code is EQRSB when installation()
    // runs and is replaced by EQRSB7 afterwards, so the proposal no longer equals the listed code
    // and is quoted only because it begins with it. Setting the longer code first would test a
    // plain match instead.
    expect_statuses(TARGET, {
        {"another office", Proposal(), STATUS_RESTRICTED_AVAILABILITY},
        {"an office whose code begins with the one named",
         Proposal().set(&Risk::install_code, "EQRSB").installation("equity_red_star_target_installations")
             .set(&Risk::install_code, "EQRSB7"),
         STATUS_QUOTED},
    });
}

TEST(EquityRedStar, Executive) {
    // 533 x 0.8 (0.825 in set B) x 0.8 x 0.85, less 10 %, x 0.4.
    const double premium = by_rate_set(104, 108);
    // ncd_percent is expected as plus 60 on the two executive schemes, where the others use a
    // negative figure. Protection costs 10 % but at least 15 pounds: 10 % of 104 is 10.40, so 15
    // is added, and the breakdown still shows 10.
    expect_quotes(EXECUTIVE, {
        {"the standard proposal", Proposal(),
         {.premium = premium, .protected_premium = premium + 15, .ncd_percent = 60, .excess = 50,
          .protected_excess = 50},
         {{BD_BASE_PREMIUM, 0, premium}, {BD_PROTECTED_BONUS, 10, premium + 15}}},
    });
    // The protected premium of 498 is 453 plus 10 %, above the 15 pound floor that turns the
    // minimum of 100 into 115. The voluntary excess of 100 earns no factor in the working.
    expect_quotes(EXECUTIVE_OPTION, {
        // 2086 x 0.7 (0.725) x 0.775 x 0.4.
        {"a high group has a fixed excess", Proposal().age(50).group("17").voluntary_excess(100),
         {.premium = by_rate_set(453.0, 469.0), .protected_premium = by_rate_set(498.0, 516.0),
          .ncd_percent = 60, .excess = 200, .protected_excess = 200}},
        {"the minimum", Proposal().cover('P'), {.premium = 100, .protected_premium = 115, .ncd_percent = 60}},
    });
    // The second row swaps the relations, making the 32-year-old at index 1 the main driver. The
    // ages stay the same, so the referral comes only from who is main.
    expect_statuses(EXECUTIVE, {
        {"a spouse of 32", Proposal().spouse(32), STATUS_QUOTED},
        {"who has no age factor as the main driver",
         Proposal().spouse(32).set(&DriverRecord::relation, 'H').set(&DriverRecord::relation, 'M', 1),
         STATUS_REFER_DRIVER_AGE},
        {"one speeding conviction", Proposal().conviction({}), STATUS_QUOTED},
        {"any other", Proposal().conviction({"TS10"}), STATUS_REFER_CONVICTIONS},
        {"a large claim comes first", Proposal().conviction({"TS10"}).claim({.value = 1001}), STATUS_REFER_CLAIMS},
    });
}
// clang-format on

}  // namespace
