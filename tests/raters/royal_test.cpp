/*
 * Checks schemes 23, 24 and 25 against worked premiums and expected refusals. The first turns a
 * points total into a base premium and then applies percentages; the second multiplies factors and
 * finishes with a formula; the third applies percentages to a base premium. Only the second has
 * expectations that depend on the rate set, chosen with by_rate_set. Two small helpers supply the
 * terms that the quotes of schemes 24 and 25 have in common, so that their cases need state only
 * the two premiums.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int MOTORSHIELD = 23;
constexpr int AUTOSHIELD = 24;
constexpr int CAR_SHIELD_50 = 25;

// The values are matched to Quote's fields by position: bonus 60, then both excesses at 100.
// Reordering the fields of Quote would shift them without a compile error where the types allow
// it. Endorsement and status keep their defaults, none and quoted.
Quote autoshield_quote(double premium, double protected_premium) {
    return {premium, protected_premium, 60, 100, 100, RESTRICTION_NAMED_DRIVERS_ONLY};
}

Quote car_shield_quote(double premium, double protected_premium) {
    return {premium,
            protected_premium,
            60,
            50,
            50,
            RESTRICTION_NAMED_DRIVERS_ONLY,
            ENDORSEMENT_MAX_3_DRIVERS};
}

// clang-format off
TEST(Royal, MotorshieldQuotes) {
    // More points mean a higher base: 516 give 507.60, 521 give 537.60 and 548 give 733.60. The
    // bonus step is followed by rounding to whole pounds, so the first case goes on from 290, not
    // 290.304: x 1.15 x 0.9 = 300.15, then 300. Its protected premium takes the same two steps
    // from 341 and reaches 352.935, then 353, hence two BD_ROUND steps. The last case states only
    // a premium, so bonus, excess, restriction and endorsement must all stay at their defaults.
    expect_quotes(MOTORSHIELD, {
        // 525 + 29 - 6 - 19 - 8 = 521 points.
        {"a young son, no garage in a marked area, and a tracker",
         Proposal().area("2Bz").set(&Risk::garaged, 'N').driver({.age = 19}).voluntary_excess(100)
             .fitted(Device::TRACKER),
         {.premium = 300, .protected_premium = 353, .ncd_percent = -60, .excess = 100,
          .protected_excess = 100},
         {{BD_BASE_PREMIUM, 0, 537.6},
          {BD_YOUNG_DRIVER_LOAD, 35, 725.76},
          {BD_NO_CLAIMS_BONUS, -60, 290.304},  // then 290
          {BD_PROTECTED_BONUS, 17.5, 341},
          {BD_GARAGE, 15, 333.5},
          {BD_TRACKER_FITTED, -10, 300.15},
          {BD_ROUND, 0, 300},
          {BD_ROUND, 0, 353}}},

        // 491 + 80 - 30 - 25 = 516 points.
        {"a high group on fire and theft, with an older claim and a conviction",
         Proposal().area("B").group("14").cover('T').car_age(8).claim({40}).conviction({"TS10"}),
         {.premium = 274, .ncd_percent = -60, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_HIGHEST_RATED_DRIVER, 0, 0},
          {BD_BASE_PREMIUM, 0, 507.6},
          {BD_ISLAND_DISCOUNT, -7, 472.068},
          {BD_NO_CLAIMS_BONUS, -60, 188.827},
          {BD_CLAIMS_CONVICTIONS, 25, 236.25},
          {BD_GROUP_VEHICLE_TERMS, 16, 274.05},
          {BD_ROUND, 0, 274}}},

        // 525 + 35 + 19 - 6 - 25 = 548 points, or 733.60, less 30 %.
        {"a class 3 occupation in class 2, with the introductory bonus",
         Proposal().ncd(0).occupation_class("B").use('2'),
         {.premium = 514, .ncd_percent = -30, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE}},

        // 529 + 27 - 6 - 25 = 525 points, or 563.00, x 1.05.
        {"no introductory bonus for a car on the road",
         Proposal().age(30).group("5").ncd(0).set(&Risk::garaged, 'R'), {.premium = 591}},
    });
}

TEST(Royal, MotorshieldAcceptance) {
    // Several refusals are paired with a near neighbour that must still be quoted, so that a rule
    // made too strict fails as well as one made too loose. Third party cover lifts the garage
    // rule, a windscreen claim doesn't count as the second claim, and old drink-driving is
    // accepted beside recent speeding but not beside CU10. A single braced value is the age in
    // months for a claim but the offence code for a conviction.
    expect_statuses(MOTORSHIELD, {
        {"a young driver in a high group", Proposal().group("13").driver({.age = 24}),
         STATUS_REFER_DRIVER_AGE},
        {"a claim in a high group", Proposal().group("13").claim({35}), STATUS_REFER_CLAIMS},
        {"no garage in a starred area", Proposal().area("3*").set(&Risk::garaged, 'N'),
         STATUS_REFER_NO_GARAGE},
        {"the same, third party", Proposal().area("3*").set(&Risk::garaged, 'N').cover('P'),
         STATUS_QUOTED},
        {"fire and theft in Liverpool", Proposal().cover('T').car_age(6).set(&Risk::postcode, "L 12 1"),
         STATUS_REFER_CAR_AGE},
        {"two claims", Proposal().claim({}).claim({60}), STATUS_REFER_CLAIMS},
        {"one of them a windscreen", Proposal().claim({}).claim({.type = 'W'}), STATUS_QUOTED},
        {"three speeding convictions", Proposal().conviction({}).conviction({}).conviction({}),
         STATUS_REFER_CONVICTIONS},
        {"two other offences", Proposal().conviction({"TS10"}).conviction({"PL10", 90}),
         STATUS_REFER_CONVICTIONS},
        {"old drink-driving with recent speeding", Proposal().conviction({"DR10", 90}).conviction({}),
         STATUS_QUOTED},
        {"with any other recent offence", Proposal().conviction({"DR10", 90}).conviction({"CU10"}),
         STATUS_REFER_CONVICTIONS},
    });
}

TEST(Royal, Autoshield) {
    // The finished premiums agree with 1.15 times the product of the factors plus 35.556: 70.326
    // gives 116.431 and 106.091 gives 157.561. For group 16 the product is 591.81, which gives
    // 716.14, and the tracker's 10 % brings that to 644.52. Under the previous rates the spouse's
    // case is a referral, so all its money figures must be zero.
    expect_quotes(AUTOSHIELD, {
        // 76.74 x 0.79 x 0.923 x 1.2568 = 70.326 before the finishing formula.
        {"the standard proposal", Proposal(), autoshield_quote(116.431, 130.584),
         {{BD_NET_PREMIUM_POLICY, 0, 0},
          {BD_BASE_PREMIUM, 0, 116.431},
          {BD_PROTECTED_BONUS, 0, 130.584}}},

        // 76.74 x 1.2145 x 4.1851 x 1.445 x 1.05; last month with 3.2482 and 1.4445.
        {"group 16 at 30, in class 1 with a tracker",
         Proposal().area("1B").group("16").age(30).use('1').car_age(1).fitted(Device::TRACKER),
         by_rate_set(autoshield_quote(644.523, 751.715), autoshield_quote(507.236, 590.402))},

        // 76.74 x 1.1 x 1.2568.
        {"a spouse of 27", Proposal().area("1").car_age(1).spouse(27),
         by_rate_set(autoshield_quote(157.561, 178.912), {.status = STATUS_REFER_DRIVER_AGE})},
    });
    // Where the two rate sets disagree, the current one quotes and the previous one refers. The
    // "12N" case also has cover 'T' and two claims, so it checks which reason is reported when
    // several could apply.
    expect_statuses(AUTOSHIELD, {
        {"aged 50", Proposal().age(50), STATUS_REFER_DRIVER_AGE},
        {"a second driver licensed two years", Proposal().driver({.age = 35, .licence_years = 2}),
         by_rate_set(STATUS_QUOTED, STATUS_REFER_LICENCE_YEARS)},
        {"group 18", Proposal().group("18"), by_rate_set(STATUS_QUOTED, STATUS_REFER_CAR_GROUP)},
        {"group 17 with a driver of 27", Proposal().group("17").spouse(27), STATUS_REFER_CAR_GROUP},
        {"letter N comes before all else", Proposal().group("12N").cover('T').claim({}).claim({}),
         STATUS_REFER_CAR_GROUP},
        {"one accident", Proposal().claim({36}), by_rate_set(STATUS_QUOTED, STATUS_REFER_CLAIMS)},
        {"two windscreens", Proposal().claim({.type = 'W'}).claim({.type = 'W'}), STATUS_REFER_CLAIMS},
        {"an old offence other than speeding", Proposal().conviction({"TS10", 100}),
         STATUS_REFER_CONVICTIONS},
    });
}

TEST(Royal, CarShield50) {
    // The island discount lowers the premium but not the protected premium, which starts again
    // from 331.55. At 50, 128.991 is rounded to 129 before the 0.9.
    expect_quotes(CAR_SHIELD_50, {
        // 135.78 x 0.95 = 129, x 0.9.
        {"aged 50", Proposal().age(50), car_shield_quote(116.1, 130.613)},

        {"the top group on island X, without a garage",
         Proposal().age(65).group("16").area("X").set(&Risk::garaged, 'N').car_age(1),
         car_shield_quote(304.612, 391.643),
         {{BD_NET_PREMIUM_POLICY, 0, 0},
          {BD_BASE_PREMIUM, 0, 331.55},
          {BD_ISLAND_DISCOUNT, -12.5, 290.106},
          {BD_GARAGE, 5, 304.612},
          {BD_PROTECTED_BONUS, 0, 391.643}}},  // 331.55 x 1.125 x 1.05
    });
    // The age limit falls between 49, referred here, and 50, quoted above. For added drivers it
    // depends on the relation: a wife of 35 is accepted and a son of 45 is not. In the fourth
    // driver's case everyone is 60, so the number of drivers is what refuses it.
    expect_statuses(CAR_SHIELD_50, {
        {"aged 49", Proposal().age(49), STATUS_REFER_DRIVER_AGE},
        {"a wife of 35", Proposal().age(73).spouse(35), STATUS_QUOTED},
        {"a son of 45", Proposal().age(73).driver({.age = 45, .relation = 'S'}),
         STATUS_REFER_DRIVER_AGE},
        {"a fourth driver", Proposal().age(60).driver({60}).driver({60}).driver({60}),
         STATUS_REFER_NUMBER_OF_DRIVERS},
        {"one accident", Proposal().age(60).claim({36}), STATUS_REFER_CLAIMS},
    });
}
// clang-format on

}  // namespace
