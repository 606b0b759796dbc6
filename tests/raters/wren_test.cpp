/*
 * Checks a family of schemes under two sets of rates, this month's and last month's. Where the
 * sets differ, by_rate_set takes this month's value first and last month's second; a plain value
 * must hold for both. The sets differ mainly in when a figure is rounded and in which row of car
 * groups they read, so a difference of one pound is often intended. The Over 30 scheme has its own
 * test because its prices and limits follow other rules.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int ANGUS = 48;
constexpr int RAC_RATES = 63;
constexpr int OVER_30 = 69;
constexpr int WREN = 71;
// Last month's rates look at this row for the car's group and letters. A case that sets both rows
// does so in two calls, the general one first.
constexpr int LAST_MONTHS_GROUP_ROW = 48;

// clang-format off
TEST(Wren, Quotes) {
    // This month keeps the age factor as a step on 572, giving 464.464, while last month starts
    // from the rounded 464. That fraction can move the final pound: 260 x 0.812 x 1.25 x 0.9 =
    // 237.51 rounds to 238, but 211 x 1.25 x 0.9 = 237.375 rounds to 237. Protection is 12.5 % on
    // the rounded premium: 150 x 1.125 = 168.75, so 169. In the case of the son, 260 x 1.75 = 455,
    // and a charge of 30 makes 485, x 0.4 = 194.
    expect_quotes(WREN, {
        {"the standard proposal", Proposal(),
         {.premium = 150, .protected_premium = 169, .ncd_percent = -60},
         by_rate_set<Steps>({{BD_BASE_PREMIUM, 0, 572},
                             {BD_DRIVER_AGE, -18.8, 464.464},
                             {BD_DRIVER_DISCOUNT, -12.5, 406.406},
                             {BD_SCHEME, -7.5, 375.926},
                             {BD_NO_CLAIMS_BONUS, -60, 150.37},
                             {BD_ROUND, 0, 150},
                             {BD_PROTECTED_BONUS, 12.5, 169}},
                            {{BD_BASE_PREMIUM, 0, 464},
                             {BD_DRIVER_DISCOUNT, -12.5, 406},
                             {BD_SCHEME, -7.5, 375.55},
                             {BD_NO_CLAIMS_BONUS, -60, 150.22},
                             {BD_ROUND, 0, 150},
                             {BD_PROTECTED_BONUS, 12.5, 169}})},

        {"a dear old car, business use, and six points beside the first speeding",
         Proposal().area("H").group("2").age(27).value(16'000).use('2').ncd(1).car_age(6)
             .conviction({}).conviction({"CD10", 70, 6}).voluntary_excess(199),
         {.premium = 827, .ncd_percent = -33.33, .excess = 150},
         {{BD_BASE_PREMIUM, 0, 1110},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 10, 1120},
          {BD_CLASS_OF_USE, 25, 1400},
          {BD_CLAIMS_CONVICTIONS, 25, 1750},
          {BD_CAR_AGE, -10, 1575},
          {BD_DRIVER_DISCOUNT, -10, 1417.5},
          {BD_EXCESS_DISCOUNT, -12.5, 1240.3125},
          {BD_NO_CLAIMS_BONUS, -33.33, 826.916},
          {BD_ROUND, 0, 827}}},

        // 260 x 1.75 + the least fire and theft charge, less 60 %.
        {"rated on a son of 20", Proposal().cover('T').value(400).driver({20}),
         {.premium = 194, .ncd_percent = -60}},

        // 572 x 1.25 x 1.15.
        {"an older sister is a loading", Proposal().age(22).ncd(0).driver({23, 'F'}),
         {.premium = 822, .excess = 150}},

        // 260 x 0.812 x 1.25, less 10 %.
        {"left-hand drive bars the driver discount",
         Proposal().cover('P').ncd(0).set(&Risk::left_hand_drive, 'Y').spouse(30),
         {.premium = by_rate_set(238.0, 237.0), .ncd_percent = -10}},

        // 1412 x 0.812 x 0.875 x 0.925, less 60 %.
        {"the group's number sets this month's excess", Proposal().group("12"),
         {.premium = 371, .protected_premium = 417, .ncd_percent = -60,
          .excess = by_rate_set(50.0, 0.0), .protected_excess = by_rate_set(50.0, 0.0)}},

        // 464 x 0.925, less 60 %.
        {"letters on another row set last month's terms",
         Proposal().group(LAST_MONTHS_GROUP_ROW, "1BW"),
         by_rate_set<Quote>({.premium = 150, .protected_premium = 169, .ncd_percent = -60},
                            {.premium = 172, .protected_premium = 194, .ncd_percent = -60,
                             .excess = 75, .protected_excess = 75})},
        {"but some leave a sole driver the discount", Proposal().group("1QT"),
         {.premium = 150, .protected_premium = 169, .ncd_percent = -60,
          .restriction = by_rate_set(RESTRICTION_NONE, RESTRICTION_NAMED_DRIVERS_ONLY)}},
    });
    // The same factors in another order give another pound. This month 466 x 0.812 stays at 378.39
    // and ends at 132.44, so 132; last month's 379 ends at 132.65, so 133. Protection carries the
    // difference on to 149 and 150.
    expect_quotes(RAC_RATES, {
        // 533 x 0.875 = 466, x 0.812; last month 533 x 0.812 x 0.875 = 379. Then x 0.875 x 0.4.
        {"the occupation discount", Proposal().occupation_class("J"),
         {.premium = by_rate_set(132.0, 133.0), .protected_premium = by_rate_set(149.0, 150.0),
          .ncd_percent = -60, .restriction = RESTRICTION_SPECIAL_RATE}},
    });
    // The installation makes the proposal eligible as well as cheaper: the default one, without
    // it, is refused in the acceptance test.
    expect_quotes(ANGUS, {
        // 572 x 0.9 x 0.812 x 0.875, less 60 %.
        {"at one of its offices", Proposal().installation("wren_angus_installations"),
         {.premium = 146, .protected_premium = 164, .ncd_percent = -60}},
    });
}

// Some refusals exist in only one set of rates. A new licence in group 12 refers this month alone,
// and one year's bonus in a W group last month alone.
TEST(Wren, Acceptance) {
    // Claims are added up before the limit is tested: 2000 + 1001 = 3001 is just over 3000, and
    // the claim aged 36 still counts. Three default claims make nine points, which four years'
    // bonus excuses and three years' does not.
    expect_statuses(WREN, {
        {"an area beyond the grid", Proposal().area("I"), STATUS_REFER_RATING_AREA},
        {"a new driver in group 12", Proposal().group("12").driver({.licence_years = 1}),
         by_rate_set(STATUS_REFER_LICENCE_YEARS, STATUS_QUOTED)},
        {"one year's bonus in a W group", Proposal().group("6W").ncd(1),
         by_rate_set(STATUS_QUOTED, STATUS_REFER_NCD_LEVEL)},
        {"two young drivers", Proposal().driver({22}).driver({24}), STATUS_REFER_ADDITIONAL_DRIVER},
        {"a young driver's claim", Proposal().age(24).claim({90}), STATUS_REFER_DRIVER_AGE},
        {"claims over 3000", Proposal().claim({6, 2000}).claim({36, 1001}), STATUS_REFER_CLAIMS},
        {"nine points with four years", Proposal().ncd(4).claim({}).claim({}).claim({}),
         STATUS_QUOTED},
        {"with three", Proposal().ncd(3).claim({}).claim({}).claim({}), STATUS_DECLINE_POINTS},
        {"a loading in group 10", Proposal().group("10").ncd(0).conviction({"CD10", 6, 4}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
    // Without an installation on the proposal the scheme is not available, whatever the risk.
    expect_statuses(ANGUS, {{"at another office", Proposal(), STATUS_RESTRICTED_AVAILABILITY}});
}

TEST(Wren, Over30) {
    // Unlike the main scheme, this one keeps the pence of the protected premium: 141 x 1.125 =
    // 158.625 and 252 x 1.125 = 283.5. The younger spouse decides the rate even when the proposer
    // is 55. In the second case the two rows hold 10 and 10G, so the price agrees in both months
    // while the excess is 50 in one and 150 in the other.
    expect_quotes(OVER_30, {
        {"a wife under 50 keeps the rate at over 30", Proposal().age(55).spouse(49),
         {.premium = 141, .protected_premium = 158.625, .ncd_percent = -60, .excess = 50,
          .protected_excess = 50}},
        {"an RAC member of 50 with an older car",
         Proposal().age(50).area("D").group("10").group(LAST_MONTHS_GROUP_ROW, "10G").car_age(6)
             .set(&Risk::advanced_driver, 'R'),
         {.premium = 252, .protected_premium = 283.5, .ncd_percent = -60,
          .excess = by_rate_set(50.0, 150.0), .protected_excess = by_rate_set(50.0, 150.0),
          .restriction = RESTRICTION_THIRD_SPECIAL_RATE},
         {{BD_NET_PREMIUM_POLICY, 0, 0},
          {BD_BASE_PREMIUM, 0, 280},
          {BD_CAR_AGE, -10, 252},
          {BD_PROTECTED_BONUS, 12.5, 283.5}}},
    });
    // A claim aged 48 still falls inside the four years. Two default convictions are accepted and
    // the third refers.
    expect_statuses(OVER_30, {
        {"area E", Proposal().area("E"), STATUS_REFER_RATING_AREA},
        {"third party", Proposal().cover('P'), STATUS_REFER_COVER_TYPE},
        {"a claim in four years", Proposal().claim({48}), STATUS_REFER_CLAIMS},
        {"speeding twice", Proposal().conviction({}).conviction({}), STATUS_QUOTED},
        {"three times", Proposal().conviction({}).conviction({}).conviction({}),
         STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
