/*
 * Tests four schemes that price from one tariff: 52 carries the detailed cases, while 53, 54 and
 * 82 are checked mainly through the factor each applies to the same base. Lists of proposals with
 * their expected results go to the shared helpers, for quotes first and then for acceptance. Pence
 * and their fractions are kept, and a protected premium costs 10 % more except where the minimum
 * applies.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int ECONOMY = 52;
constexpr int STANDARD = 53;
constexpr int CIVIL_SERVANT = 54;
constexpr int CAREFUL_MOTORIST = 82;

// clang-format off
TEST(Pegasus, Quotes) {
    // Totals carry on unrounded: 1657.503 x 0.85 = 1408.87755 is listed as 1408.878, but the 30 %
    // comes off the longer figure and gives 986.214. When the record withdraws the protection, the
    // quote names no protected premium, although the breakdown still ends with its row of 359.162.
    // The islands' 53.72 is raised to 65, or to 75 when protected.
    expect_quotes(ECONOMY, {
        // 685 x 0.65, less 60 %.
        {"the standard proposal", Proposal(),
         {.premium = 178.10, .protected_premium = 195.91, .ncd_percent = -60,
          .protected_excess = 75}},

        {"a young self-employed driver in a high group",
         Proposal().area("F").group("9").cover('T').value(2001).car_age(9).age(22).ncd(1)
             .set(&Risk::self_employed, 'Y').occupation_class("E"),
         {.premium = 986.214, .ncd_percent = -30, .excess = 100},
         {{BD_BASE_PREMIUM, 0, 1057},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 20, 1077},
          {BD_OCCUPATION, 20, 1292.40},
          {BD_DRIVER_AGE, 35, 1744.74},
          {BD_OCCUPATION, -5, 1657.503},
          {BD_CAR_AGE, -15, 1408.878},
          {BD_NO_CLAIMS_BONUS, -30, 986.214}}},

        {"a record that loads, and withdraws the protected bonus",
         Proposal().claim({.value = 2200}).conviction({"CD10"}).conviction({"DR10", 30, 0, 12}),
         {.premium = 326.511, .ncd_percent = -60, .excess = 75},
         {{BD_BASE_PREMIUM, 0, 685},
          {BD_CLAIMS_CONVICTIONS, 83.33, 1255.81},
          {BD_DRIVER_DISCOUNT, -35, 816.277},
          {BD_NO_CLAIMS_BONUS, -60, 326.511},
          {BD_PROTECTED_BONUS, 10, 359.162}}},

        // 685 x 1.1 x 0.85, less 10 % and 40 %. The wife's age adds 150 to the excess.
        {"a young couple with a voluntary excess",
         Proposal().age(30).spouse(24).ncd(2).voluntary_excess(150),
         {.premium = 345.857, .ncd_percent = -40, .excess = 300}},

        // 418 x 0.9 x 0.8 x 0.6 x 0.85, less 65 % = 53.72.
        {"the islands' minimum, at the broker group",
         Proposal().area("X").cover('P').age(65).car_age(9).installation("broker_group_prefix"),
         {.premium = 65, .protected_premium = 75, .ncd_percent = -65}},
    });
}

TEST(Pegasus, SisterSchemes) {
    expect_quotes(STANDARD, {
        {"x 1.075, and x 0.95 for a civil servant", Proposal().occupation_class("F"),
         {.premium = 181.885, .protected_premium = 200.073, .ncd_percent = -60,
          .protected_excess = 75}},
    });
    // The factor applies to the 685 x 0.65 = 445.25 of scheme 52: x 0.875 x 0.4 = 155.8375, and x
    // 1.1 = 171.421. Multiplying the rounded 155.838 instead would give 171.422.
    expect_quotes(CIVIL_SERVANT, {
        {"x 0.875", Proposal().occupation_class("FE"),
         {.premium = 155.838, .protected_premium = 171.421, .ncd_percent = -60,
          .protected_excess = 75}},
    });
    // Asking for an excess of 250 earns nothing: 445.25 x 0.925 x 0.4 = 164.7425 has no discount
    // for it, and the excess stays at 75.
    expect_quotes(CAREFUL_MOTORIST, {
        {"x 0.925, with a fixed excess", Proposal().voluntary_excess(250),
         {.premium = 164.743, .protected_premium = 181.217, .ncd_percent = -60, .excess = 75,
          .protected_excess = 150}},
    });
}

TEST(Pegasus, Acceptance) {
    // Area K is the last of the run, but X is quoted above all the same, so a plain comparison of
    // letters would not do. The third argument of disability picks the driver: 1 is the spouse,
    // whose condition cannot rescue the proposer.
    expect_statuses(ECONOMY, {
        {"an accepted disability", Proposal().disability(36, 1), STATUS_QUOTED},
        {"the first driver's is not, whatever the second's",
         Proposal().disability(66, 2).spouse(40).disability(2, 5, 1), STATUS_DECLINE_DISABILITY},
        {"a disabled novice is declined at once",
         Proposal().disability(2, 5).licence('F', 0).car_age(26), STATUS_DECLINE_DISABILITY},
        {"the last area", Proposal().area("K"), STATUS_QUOTED},
        {"one beyond it", Proposal().area("L"), STATUS_REFER_RATING_AREA},
        {"under 21 in a dear area", Proposal().age(20).area("F"), STATUS_REFER_DRIVER_AGE},
        {"a high group at 20 with a claim", Proposal().age(20).group("9").cover('P').claim({}),
         STATUS_REFER_AGE_COVER},
        {"costly claims, however old", Proposal().claim({.months_ago = 90, .value = 3001}),
         STATUS_REFER_CLAIMS},
        {"a ban for speeding", Proposal().conviction({.ban_months = 1}), STATUS_REFER_CONVICTIONS},
    });
    // The default occupation is not eligible here, which is why the quote for this scheme sets
    // class FE.
    expect_statuses(CIVIL_SERVANT, {{"a clerk", Proposal(), STATUS_DECLINE_OCCUPATION}});
    // These limits are tighter than those of scheme 52, which quotes area F and a claim of 2200.
    expect_statuses(CAREFUL_MOTORIST, {
        {"aged 80", Proposal().age(80), STATUS_QUOTED},
        {"a wife of 44", Proposal().spouse(44), STATUS_REFER_DRIVER_AGE},
        {"area F", Proposal().area("F"), STATUS_REFER_RATING_AREA},
        {"any recent claim", Proposal().claim({.fault = 'N'}), STATUS_REFER_CLAIMS},
        {"two minor convictions", Proposal().conviction({}).conviction({"TS10", 60}),
         STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
