/*
 * Checks two schemes whose rates change by the month, so most premiums are given as a pair and
 * by_rate_set picks the one for the rates in use. ITT works out a gross premium from grid, driver
 * and area factors plus a fixed amount, takes off the bonus and then adds its charges in pounds.
 * Vigilant puts the bonus inside its base and has few steps after it. A new set of rates means
 * working out both figures of a pair again, while a figure without a pair must hold for both
 * months.
 */
#include "tests/raters/rater_case.hpp"

namespace {

// The two schemes report the bonus with opposite signs: ncd_percent is 62.5 for ITT and -60 for
// Vigilant.
constexpr int ITT = 49;
constexpr int VIGILANT = 126;

// This month's figure, or last month's.
constexpr double either(double current, double previous) {
    // This month's figure must come first. Both arguments are doubles, so a swapped pair still
    // compiles and shows up as a wrong premium. Statuses cannot pass through this wrapper and call
    // by_rate_set directly.
    return by_rate_set(current, previous);
}

// clang-format off
TEST(Itt, Quotes) {
    // Premiums go to the nearest pound at each BD_ROUND row, and the following steps start from
    // the rounded figure. Protection is 10 %, but where it is applied matters: for the woman on
    // the island it comes before the windscreen charge, so 82 x 1.1 + 15 = 105.2 gives 105, where
    // 97 x 1.1 would give 107. Charges found before the bonus show 0 as their premium and are
    // collected: 88.875 + 81 = 169.875, added to 516 after the bonus. The two ban cases differ by
    // one month, 11 or 12 months into a ban of 12.
    expect_quotes(ITT, {
        // (700.653 x 0.679 x 1.3 + 98.383) x 0.94 = 673.84 gross; last month 680.64.
        {"an old conviction and a minor one are forgiven", Proposal().conviction({"CD10", 37}).conviction({"TS10"}),
         {.premium = either(253, 255), .protected_premium = either(278, 281), .ncd_percent = 62.5},
         {{BD_NO_CLAIMS_BONUS, -62.5, either(253, 255)},
          {BD_ROUND, 0, either(253, 255)},
          {BD_POUND_COMING, 0, 0},
          {BD_DELETE_FIRE_THEFT_XS, 10, 0},
          {BD_PROTECTED_BONUS, 0, either(278, 281)}}},

        // (357.781 x 0.571 x 1.55 + 80.45) x 0.86 = 341.51 gross; last month 346.01.
        {"a woman of 30 on an island, third party only",
         Proposal().female().age(30).area("Y").cover('P').set(&Risk::windscreen, 'Y'),
         {.premium = either(97, 98), .protected_premium = either(105, 106), .ncd_percent = 57.5,
          .endorsement = ENDORSEMENT_WINDSCREEN_INCLUDED},
         {{BD_NO_CLAIMS_BONUS, -57.5, either(145, 147)},
          {BD_ISLAND_DISCOUNT, -20, either(116, 118)},
          {BD_LADY_DRIVER, 0, either(100.572, 102.306)},
          {BD_ROUND, 0, either(101, 102)},
          {BD_POUND_COMING, 0, 0},
          {BD_THIRD_PARTY_ONLY, -19, either(82, 83)},
          {BD_POUND_COMING, 0, 0},
          {BD_WINDSCREEN, 15, either(97, 98)},
          {BD_PROTECTED_BONUS, 0, either(105, 106)}}},

        // The grid factor is 5.465 + 0.3.
        {"group 21 with a capped excess discount",
         Proposal().area("K").group("21").voluntary_excess(100),
         {.premium = either(1786, 1805), .protected_premium = either(1965, 1986), .ncd_percent = 62.5,
          .excess = 100, .protected_excess = 100},
         {{BD_NO_CLAIMS_BONUS, -62.5, either(1886, 1905)},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -100, either(1786, 1805)},
          {BD_ROUND, 0, either(1786, 1805)},
          {BD_POUND_COMING, 0, 0},
          {BD_DELETE_FIRE_THEFT_XS, 10, 0},
          {BD_PROTECTED_BONUS, 0, either(1965, 1986)}}},

        // The grid factor is 1.141, and the drivers' 1.21.
        {"a son in a sports car, and three minor incidents",
         Proposal().group("1C").driver({.age = 22}).claim({}).conviction({"CD10"}).conviction({})
             .conviction({}),
         {.premium = either(686, 691), .ncd_percent = 62.5, .excess = 275,
          .restriction = RESTRICTION_DECLARE_UNDER_25},
         {{BD_POUND_COMING, 0, 0},
          {BD_GROUP_VEHICLE_TERMS, 88.875, 0},
          {BD_POUND_COMING, 0, 0},
          {BD_CLAIMS_CONVICTIONS, 81, 0},
          {BD_HIGHEST_RATED_DRIVER, 0, 0},
          {BD_NO_CLAIMS_BONUS, -62.5, either(516, 521)},
          {BD_ROUND, 0, either(516, 521)},
          {BD_POUND_COMING, 0, 0},
          {BD_NON_STANDARD_LOAD, 169.875, either(686, 691)},
          {BD_POUND_COMING, 0, 0},
          {BD_DELETE_FIRE_THEFT_XS, 10, 0}}},

        // 254 at the wife's 0.845, or 209 at his own 0.679, plus 30 for a major incident.
        {"a running ban rates on the wife", Proposal().spouse(30).conviction({"DR10", 11, 3, 12}),
         {.premium = either(284, 286), .ncd_percent = 62.5,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS}},
        {"a served one does not", Proposal().spouse(30).conviction({"DR10", 12, 3, 12}),
         {.premium = either(239, 242), .ncd_percent = 62.5}},

        // 253 x 1.3 = 328.90; last month 255 x 1.3 = 331.50. The protected premium, 1.1 times
        // the rounded premium, takes the later factors unrounded and is rounded at the end.
        {"business use, a tracker and a discounted occupation",
         Proposal().use('2').occupation_class("J").fitted(Device::TRACKER),
         {.premium = either(266, 268), .protected_premium = either(292, 295), .ncd_percent = 62.5},
         {{BD_NO_CLAIMS_BONUS, -62.5, either(253, 255)},
          {BD_CLASS_OF_USE, 30, either(329, 332)},
          {BD_ROUND, 0, either(329, 332)},
          {BD_TRACKER_FITTED, -5, either(312.55, 315.40)},
          {BD_OCCUPATION, -15, either(266, 268)},  // 265.6675 and 268.09, rounded
          {BD_POUND_COMING, 0, 0},
          {BD_DELETE_FIRE_THEFT_XS, 10, 0},
          {BD_PROTECTED_BONUS, 0, either(292, 295)}}},  // 292.234 and 294.899

        // With one year's bonus, 65 and 57 less 30 % are 45.50 and 39.90, each rounded.
        {"a newcomer to the country in a charged occupation",
         Proposal().ncd(1).occupation_class("2").set(&DriverRecord::residency_years, 2),
         {.premium = either(558, 562), .ncd_percent = 30, .excess = 50},
         {{BD_POUND_COMING, 0, 0},
          {BD_RESIDENCY, 46, 0},
          {BD_POUND_COMING, 0, 0},
          {BD_OCCUPATION, 40, 0},
          {BD_NO_CLAIMS_BONUS, -30, either(472, 476)},
          {BD_ROUND, 0, either(472, 476)},
          {BD_POUND_COMING, 0, 0},
          {BD_NON_STANDARD_LOAD, 86, either(558, 562)},
          {BD_POUND_COMING, 0, 0},
          {BD_DELETE_FIRE_THEFT_XS, 10, 0}}},

        // The grid factor is 0.556.
        {"a woman over 90 has no lady driver's factor", Proposal().female().age(91),
         {.premium = either(213, 215), .protected_premium = either(234, 237), .ncd_percent = 62.5}},
    });
}

// The gross premium is 673.84; last month 680.64.
TEST(Itt, IntroductoryBonus) {
    // All four proposals have no bonus of their own, and their history decides the substitute:
    // 673.84 less 40 % is 404, less 50 % is 337 and less 62 % is 256. The default conviction does
    // not spoil a clean record, but a theft 50 months ago leaves the full 674. The company car
    // driver is the one offered a protected premium, 256 x 1.1 = 281.6, so 282.
    expect_quotes(ITT, {
        {"a clean record from 35", Proposal().ncd(0).conviction({}),
         {.premium = either(404, 408), .ncd_percent = 40, .endorsement = ENDORSEMENT_VIEW_LICENCE}},
        {"none after an old theft", Proposal().ncd(0).claim({.months_ago = 50, .type = 'T'}),
         {.premium = either(674, 681), .endorsement = ENDORSEMENT_VIEW_LICENCE},
         {{BD_BASE_PREMIUM, 0, either(674, 681)},
          {BD_ROUND, 0, either(674, 681)},
          {BD_POUND_COMING, 0, 0},
          {BD_DELETE_FIRE_THEFT_XS, 10, 0}}},
        {"a second car",
         Proposal().ncd(0).set(&Risk::second_car, 'Y').set(&Risk::current_insurer, "L&E ")
             .set(&Risk::first_car_ncd, 3),
         {.premium = either(337, 340), .ncd_percent = 50, .endorsement = ENDORSEMENT_VIEW_LICENCE}},
        {"a company car just given up",
         Proposal().ncd(0).set(&Risk::company_car_experience, 'Y').set(&Risk::company_car_years, 4)
             .set(&Risk::still_company_car, 'N'),
         {.premium = either(256, 259), .protected_premium = either(282, 285), .ncd_percent = 62,
          .endorsement = ENDORSEMENT_COMPANY_CAR_DECLARATION}},
    });
}

TEST(Itt, Acceptance) {
    // The fire and theft case at 3500 changes its status with the rates, not just its price, so it
    // needs a pair as well. The last two cases differ in the bonus alone: one year's bonus takes
    // 30 % off the add-ons, as in the newcomer's quote above, and that brings them back under 700.
    // Over that limit the status is the one for an additional driver, although the proposal names
    // none.
    expect_statuses(ITT, {
        {"a declined disability", Proposal().disability(48, 5), STATUS_DECLINE_DISABILITY},
        {"fire and theft in a marked area", Proposal().area("C*").cover('T'), STATUS_REFER_COVER_AREA},
        {"fire and theft at 3500", Proposal().cover('T').value(3500),
         by_rate_set(STATUS_QUOTED, STATUS_REFER_VEHICLE_VALUE)},
        {"an area beyond the grid", Proposal().area("L"), STATUS_REFER_RATING_AREA},
        {"a car too old for a factor", Proposal().cover('P').car_age(51), STATUS_REFER_CAR_AGE},
        {"taking a car twice", Proposal().conviction({"UT10"}).conviction({"UT40"}),
         STATUS_REFER_CONVICTIONS},
        {"add-ons above 700", Proposal().ncd(0).value(30'001), STATUS_REFER_ADDITIONAL_DRIVER},
        {"the same with a bonus", Proposal().ncd(1).value(30'001), STATUS_QUOTED},
    });
}

TEST(IttVigilant, Quotes) {
    // The fixed 13.50 is added after all the factors, so none of them changes it: 59.59 x 1.28 x
    // 2.226 + 13.50 = 183.29, rounded to 183. The tracker comes last and its result is not
    // rounded, so 82 becomes 73.80. It also reduces the protected premium, which was rounded
    // before it: 82 x 1.1 = 90.2, cut to 90, and 90 x 0.9 = 81.
    expect_quotes(VIGILANT, {
        // 59.59 x 1.28 x 2.226 + 13.50.
        {"a new car", Proposal().car_age(0),
         {.premium = either(183, 185), .protected_premium = either(201, 204), .ncd_percent = -60,
          .excess = 75, .protected_excess = 75, .endorsement = ENDORSEMENT_PROOF_OF_NCD}},

        // 59.59 x 0.97 x 1.106 x 0.9 x 0.95 x 1.25 + 13.50.
        {"retired to an island, with three years' bonus and a tracker",
         Proposal().age(65).occupation("R09000").area("X").car_age(12).ncd(3).fitted(Device::TRACKER),
         {.premium = either(73.8, 74.7), .protected_premium = either(81, 81.9), .ncd_percent = -50,
          .excess = 75, .protected_excess = 75, .endorsement = ENDORSEMENT_PROOF_OF_NCD},
         {{BD_NET_PREMIUM_POLICY, 0, 0},
          {BD_BASE_PREMIUM, 0, either(82, 83)},
          {BD_PROTECTED_BONUS, 0, either(90, 91)},
          {BD_TRACKER_FITTED, -10, either(73.8, 74.7)}}},
    });
}

TEST(IttVigilant, Acceptance) {
    // Age limits follow the relation and not the slot. A spouse of 35 passes, but at 37 the same
    // slot is referred once relation makes its driver the main one and the proposer the husband.
    // Area K is referred here though ITT quotes it. The last two cases fix the order of the
    // checks: the car group, then claims, then convictions. Each breaks two rules at once, so
    // moving a check changes the status reported.
    expect_statuses(VIGILANT, {
        {"40 and 35", Proposal().age(40).spouse(35), STATUS_QUOTED},
        {"a spouse of 34", Proposal().spouse(34), STATUS_REFER_DRIVER_AGE},
        {"a main driver of 37 in the second slot",
         Proposal().spouse(37).set(&DriverRecord::relation, 'H').set(&DriverRecord::relation, 'M', 1),
         STATUS_REFER_DRIVER_AGE},
        {"area K", Proposal().area("K"), STATUS_REFER_RATING_AREA},
        {"area F in the street", Proposal().area("F").set(&Risk::garaged, 'R'), STATUS_REFER_NO_GARAGE},
        {"two convictions", Proposal().conviction({}).conviction({"SP50", 36}),
         STATUS_REFER_CONVICTIONS},
        {"claims come before convictions", Proposal().claim({}).claim({}).conviction({"DR10"}),
         STATUS_REFER_CLAIMS},
        {"and the group before both", Proposal().claim({}).claim({}).group("13"),
         STATUS_REFER_CAR_GROUP},
    });
}
// clang-format on

}  // namespace
