/*
 * Checks the quotes and refusals of four related schemes, each picked by number, against premiums
 * worked out by hand. A case pairs a proposal, built by chained setters on a default one, with the
 * expected quote and sometimes the list of pricing steps. A step holds its kind, its figure and
 * the running premium after it, so the order of the rows is the order of the sums. Acceptance
 * cases expect a status instead of a price. The cases are independent: each builds its own
 * proposal.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int TORCH = 102;
constexpr int ECONOMY = 107;
constexpr int ECONOMY_PLUS = 108;
constexpr int GOLDSTAR_PLUS = 149;

// clang-format off
TEST(Torch, Quotes) {
    // The excess discount is limited to 50 pounds: 12.5 % of 906.10 would be 113.26, yet the
    // running premium falls only to 856.10. The protected premium leaves that discount out and so
    // cannot be derived from the 328.196 beside it: 906.10 x 0.9 + 20 = 835.49, x 0.4 = 334.196, x
    // 1.15 = 384.325. The no-garage 20 is added after the bonus in the ordinary premium but before
    // it in the protected one.
    expect_quotes(TORCH, {
        {"a couple without a garage",
         Proposal().area("H").group("2").age(27).spouse(27).car_age(6).voluntary_excess(100)
             .set(&Risk::garaged, 'N'),
         {.premium = 328.196, .protected_premium = 384.325, .ncd_percent = -60, .excess = 100,
          .protected_excess = 100, .endorsement = ENDORSEMENT_NO_FROST_OR_ACCESSORIES},
         {{BD_BASE_PREMIUM, 0, 1066},
          {BD_DRIVER_DISCOUNT, -15, 906.10},
          {BD_EXCESS_DISCOUNT, -12.5, 856.10},
          {BD_CAR_AGE, -10, 770.49},
          {BD_NO_CLAIMS_BONUS, -60, 308.196},
          {BD_POUND_COMING, 0, 0},
          {BD_NO_GARAGE, 20, 328.196},
          {BD_PROTECTED_BONUS, 0, 384.325}}},  // (906.10 x 0.9 + 20) x 0.4, plus 15 %
        {"too little bonus to protect: the no-garage loading goes on the premium alone",
         Proposal().area("H").group("2").age(27).spouse(27).car_age(6).voluntary_excess(100)
             .ncd(3).set(&Risk::garaged, 'N'),
         {.premium = 405.245, .ncd_percent = -50, .excess = 100,
          .endorsement = ENDORSEMENT_NO_FROST_OR_ACCESSORIES}},  // 770.49 x 0.5 + 20
    });
    // A BD_POUND_COMING row announces that the next figure is in pounds, not per cent: 1140 + 10 =
    // 1150 for the fire and theft load, and 613.364 + 10 = 623.364 for the missing garage. The
    // second 10 escapes the bonus because it comes after it.
    expect_quotes(ECONOMY, {
        // 449 x 0.95 = 427, x 0.8 x 0.4.
        {"comprehensive", Proposal().age(55),
         {.premium = 136.64, .protected_premium = 157.136, .ncd_percent = -60,
          .protected_excess = 100}},

        {"fire and theft has no discount, and no protected premium to load",
         Proposal().area("H").age(27).ncd(1).cover('T').value(300).occupation_class("AX")
             .set(&Risk::garaged, 'N'),
         {.premium = 623.364, .ncd_percent = -33.33,
          .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE},
         {{BD_BASE_PREMIUM, 0, 608},
          {BD_CLASS_OF_USE, 50, 912},
          {BD_OCCUPATION, 25, 1140},
          {BD_POUND_COMING, 0, 1150},
          {BD_FIRE_THEFT_LOAD, 10, 1150},
          {BD_DRIVER_DISCOUNT, -20, 920},
          {BD_NO_CLAIMS_BONUS, -33.33, 613.364},
          {BD_POUND_COMING, 0, 0},
          {BD_NO_GARAGE, 10, 623.364}}},
    });
    // Protection normally adds 15 %, but here that is only 19.39 on 129.28, so the minimum of 20
    // applies and gives 149.28.
    expect_quotes(ECONOMY_PLUS, {
        // 449 x 0.9 = 404, x 0.8 x 0.4.
        {"the least protection charge", Proposal().age(55),
         {.premium = 129.28, .protected_premium = 149.28, .ncd_percent = -60,
          .protected_excess = 100}},
    });
    // The 100 asked for neither lowers the premium nor adds to the group's 375.
    expect_quotes(GOLDSTAR_PLUS, {
        // 1768 x 0.9 x 0.85 x 0.4.
        {"a group excess rules out a voluntary one",
         Proposal().area("F").group("9").female().age(23).voluntary_excess(100),
         {.premium = 541.008, .ncd_percent = -60, .excess = 375,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS}},
    });
}

TEST(Torch, Acceptance) {
    const TestClaim windscreen{.type = 'W'};
    const TestClaim not_at_fault{.fault = 'N'};
    // The order of claims matters. The same four claims are quoted with the accident first and
    // referred with it last, and it takes three earlier non-fault claims, not two, to make a later
    // accident refer.
    expect_statuses(TORCH, {
        {"an area beyond the grid", Proposal().area("I"), STATUS_REFER_RATING_AREA},
        {"a young named driver", Proposal().driver({.age = 24}), STATUS_REFER_DRIVER_AGE},
        {"a new licence in group 11", Proposal().group("11").licence('F', 1),
         STATUS_REFER_LICENCE_TYPE},
        {"a foreign licence in group 9", Proposal().group("9").licence('N', 9),
         STATUS_REFER_LICENCE_YEARS},
        {"three windscreens after an accident",
         Proposal().claim({}).claim(windscreen).claim(windscreen).claim(windscreen), STATUS_QUOTED},
        {"an accident after three windscreens",
         Proposal().claim(windscreen).claim(windscreen).claim(windscreen).claim({}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"an accident after two non-fault claims",
         Proposal().claim(not_at_fault).claim(not_at_fault).claim({}), STATUS_QUOTED},
        {"an accident after three non-fault claims",
         Proposal().claim(not_at_fault).claim(not_at_fault).claim(not_at_fault).claim({}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"an old conviction", Proposal().conviction({"CD10", 90}), STATUS_REFER_DRIVER_EXPERIENCE},
    });
    // These pin the age limits: 25 is already too old, and group 9 is refused at 22 though the
    // quote above accepts it at 23.
    expect_statuses(GOLDSTAR_PLUS, {
        {"too old", Proposal().age(25), STATUS_REFER_DRIVER_AGE},
        {"group 9 at 22", Proposal().age(22).group("9"), STATUS_REFER_AGE_CAR_GROUP},
        {"a young named driver", Proposal().age(22).driver({.age = 24}),
         STATUS_REFER_YOUNG_ADDITIONAL_DRIVER},
    });
}
// clang-format on

}  // namespace
