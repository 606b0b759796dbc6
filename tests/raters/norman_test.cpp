/*
 * Checks four schemes of one family, two of them with quotes and refusals in the same pair of
 * tests and two with a test each. The path to a premium differs by scheme: STANDARD and VALUE_100
 * take the bonus off a loaded base, MASTER_MOTORIST starts from a net premium, and LADYCAR rates
 * women by age. Protection follows the same split, from a percentage on top to no extra charge at
 * all. Trailing comments in the tables give the sum behind the row they follow.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int VALUE_100 = 11;
constexpr int STANDARD = 14;
constexpr int MASTER_MOTORIST = 122;
constexpr int LADYCAR = 123;

// clang-format off
TEST(Norman, Quotes) {
    // The base is rounded to whole pounds before the percentages, and the result again at the end.
    // Protection starts from the premium before that last rounding: 175.875 x 1.14 = 200.50 gives
    // 200, where 176 x 1.14 = 200.64 would give 201. In the area 1A case the voluntary excess of
    // 150 earns no discount and the quoted excess is 50. Its use load is shown as 33.3 but applied
    // more finely: 411.723 x 1.333 is 548.83, short of the expected 548.95. A car of 8 years earns
    // 15 % there and nothing in area 2A.
    expect_quotes(STANDARD, {
        {"a voluntary excess, after a windscreen claim",
         Proposal().voluntary_excess(100).claim({.fault = 'N', .type = 'W'}),
         {.premium = 112, .protected_premium = 142, .ncd_percent = 65, .excess = 100,
          .protected_excess = 100},
         {{BD_BASE_PREMIUM, 0, 512},  // 569 x 0.9
          {BD_DRIVER_DISCOUNT, -25, 384},
          {BD_NO_CLAIMS_BONUS, -65, 134.40},
          {BD_EXCESS_DISCOUNT, -17, 111.55},
          {BD_ROUND, 0, 112},
          {BD_PROTECTED_BONUS, 0, 142}}},  // 134.40 x 1.14, less 7 %

        {"an accident removes the protection", Proposal().claim({.months_ago = 23}),
         {.premium = 134, .ncd_percent = 65}},

        {"area 1A, a young driver, and an occupation that raises the use",
         Proposal().area("1A").group("5L").car_age(8).ncd(2).voluntary_excess(150)
             .driver({.age = 22}).occupation_class("A"),
         {.premium = 549, .ncd_percent = 40, .excess = 50,
          .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE},
         {{BD_BASE_PREMIUM, 0, 702},
          {BD_CAR_AGE, -15, 596.70},
          {BD_YOUNG_DRIVER_LOAD, 15, 686.205},
          {BD_NO_CLAIMS_BONUS, -40, 411.72},
          {BD_CLASS_OF_USE, 33.3, 548.95},
          {BD_EXCESS_DISCOUNT, 0, 548.95},
          {BD_ROUND, 0, 549}}},

        // 744 x 0.9 = 670, x 0.75, less 65 % = 175.875. Protected x 1.14 = 200.50.
        {"letter F for experienced drivers", Proposal().group("5F"),
         {.premium = 176, .protected_premium = 200, .ncd_percent = 65, .protected_excess = 50,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},

        // 648 x 0.9 = 583, x 0.825 x 0.35 x 0.5.
        {"partners in area 2A, where an old car earns nothing",
         Proposal().area("2A").car_age(8).cover('P').driver({.relation = 'C'}),
         {.premium = 84, .ncd_percent = 65}},
    });
    // The excess discount is a percentage up to a cap in pounds: 525 x 0.75 x 0.6 = 236.25, less
    // 35, leaves 201.25. area(VALUE_100, "1A") sets the area on this scheme's own row instead of
    // through the one-argument form.
    expect_quotes(VALUE_100, {
        // 569 x 0.923 = 525, x 0.75, less 40 %, less the cap of 35.
        {"the introductory bonus", Proposal().age(35).ncd(0),
         {.premium = 201, .ncd_percent = 40, .excess = 100,
          .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        // 593 x 0.923 = 547, x 0.75 x 0.35, less 17 %.
        {"area 1A on its own row", Proposal().age(35).area(VALUE_100, "1A"),
         {.premium = 119, .ncd_percent = 65, .excess = 100}},
    });
}

TEST(Norman, Acceptance) {
    // Letter F is quoted above for experienced drivers, so these rows show what spoils it: a
    // driver of 28 or a speeding conviction. Claims of 37 months no longer count towards the
    // limit, but a conviction of 90 months still does.
    expect_statuses(STANDARD, {
        {"letter F with a driver of 28", Proposal().group("5F").driver({.age = 28}),
         STATUS_REFER_DRIVER_AGE},
        {"fire and theft in area 2", Proposal().area("2").cover('T'), STATUS_REFER_COVER_TYPE},
        {"two convictions", Proposal().conviction({}).conviction({"SP30", 90}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"a fault claim with two years' NCD", Proposal().ncd(2).claim({}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"three claims, two of them old", Proposal().claim({}).claim({37}).claim({37}),
         STATUS_QUOTED},
        {"letter F with a recent speeding conviction", Proposal().group("5F").conviction({}),
         STATUS_REFER_CONVICTIONS},
        {"a disability that is not accepted", Proposal().disability(30, 5),
         STATUS_DECLINE_DISABILITY},
    });
    expect_statuses(VALUE_100, {
        {"letter P", Proposal().group("5P"), STATUS_REFER_UNACCEPTABLE_VEHICLE},
    });
}

TEST(NormanMasterMotorist, ProtectsANetPremium) {
    // The bonus is already within the net premium, so ncd_percent reports -60 without any bonus
    // row, and protection costs nothing: both premiums are 378. The second case ends on the floor
    // of 50.
    expect_quotes(MASTER_MOTORIST, {
        // 437 x 0.9 = 393, less the cap of 15.
        {"a voluntary excess", Proposal().area("2A").group("12").voluntary_excess(100),
         {.premium = 378, .protected_premium = 378, .ncd_percent = -60, .excess = 100,
          .protected_excess = 100},
         {{BD_NET_PREMIUM_POLICY, 0, 0}, {BD_BASE_PREMIUM, 0, 378}, {BD_PROTECTED_BONUS, 0, 378}}},
        {"the minimum", Proposal().area("6").cover('P').age(70).car_age(13),
         {.premium = 50, .protected_premium = 50, .ncd_percent = -60, .excess = 50,
          .protected_excess = 50}},
    });
    // A claim still counts at 60 months and has lapsed at 61; a windscreen claim is ignored
    // whatever its age. The last row also has only three years' bonus, yet the claim is what is
    // reported.
    expect_statuses(MASTER_MOTORIST, {
        {"area 5", Proposal().area("5"), STATUS_REFER_RATING_AREA},
        {"one windscreen claim", Proposal().claim({.type = 'W'}).claim({61}), STATUS_QUOTED},
        {"a claim comes before all else", Proposal().ncd(3).claim({60}), STATUS_REFER_CLAIMS},
    });
}

TEST(NormanLadycar, RatesYoungWomen) {
    // Whole pounds are kept for comprehensive cover only. At 24 that gives 564 x 0.35 = 197.4 as
    // 197, while fire and theft keeps its 137.9. In the first case the class of use is loaded
    // before the bonus, so 446.25 x 0.6 = 267.75 becomes 268, and protection works from that.
    expect_quotes(LADYCAR, {
        {"the introductory bonus at 30",
         Proposal().female().age(30).ncd(0).use('1').voluntary_excess(50),
         {.premium = 268, .protected_premium = 301, .ncd_percent = -40, .excess = 75,
          .protected_excess = 100, .endorsement = ENDORSEMENT_VIEW_LICENCE},
         {{BD_BASE_PREMIUM, 0, 425},  // 569 x 1.15 x 0.65
          {BD_CLASS_OF_USE, 5, 446.25},
          {BD_NO_CLAIMS_BONUS, -40, 268},
          {BD_PROTECTED_BONUS, 0, 301}}},  // 268 x 1.18, less 15

        // 569 x 1.6 x 0.62 = 564, less 65 % is 197.
        {"at 24 her age sets the excess", Proposal().female().age(24).group("1P"),
         {.premium = 197, .ncd_percent = -65, .excess = 150}},
        {"fire and theft is not rounded", Proposal().female().age(24).cover('T'),
         {.premium = 137.9, .ncd_percent = -65}},
    });
    // The women's rows include .female() because the default driver is a man and would be declined
    // for that alone.
    expect_statuses(LADYCAR, {
        {"a man", Proposal().age(30), STATUS_DECLINE_MALE_DRIVER},
        {"area 2A", Proposal().female().age(30).area("2A"), STATUS_REFER_RATING_AREA},
        {"an old conviction", Proposal().female().age(30).conviction({"CU10", 90}),
         STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
