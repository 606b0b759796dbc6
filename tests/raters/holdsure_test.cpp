/*
 * Pins three related raters, 125, 41 and 155, that share a way of pricing: points for age, car and
 * drivers are discounts, and every five take 5 % off what is left. Amounts go to the nearest ten
 * pence along the way, then come the bonus and any loadings. An office belonging to the broker
 * group gets other terms, selected by installation(). POLICY_250 also differs between the two rate
 * sets, and the status rows include car groups and areas stored under other raters' numbers.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int HOLDSURE = 125;
// Also the number passed to area() to set this rater's own area, as in area(41, "0*").
constexpr int B_RATES = 41;
constexpr int POLICY_250 = 155;

// 35 points: 720 x 0.95 seven times is 502.80, and 201.10 after the bonus.
Proposal in_area_0() {
    // Four years already earn the full 60 % that the standard row expects: 502.80 x 0.4 = 201.12,
    // rounded to 201.10. Rows that need another bonus call ncd() again.
    return Proposal().area("0").ncd(4);
}

// clang-format off
TEST(Holdsure, Quotes) {
    // The points are applied in fives, so 15 points on 320 are three steps of 0.95, or 274.40. The
    // breakdown gives protection as 7.5, but 7.5 % of 201.10 is about 15 and the premium rises by
    // 30, a minimum also seen in the other protected rows. The young son's 50 % and the class of
    // use multiply the price after the bonus, 164.60 x 1.5 x 1.25 = 308.625. The fire and theft
    // charge has had the bonus taken off already, 240 x 0.6 = 144, and is added last, so neither
    // loading touches it.
    expect_quotes(HOLDSURE, {
        {"the standard proposal", in_area_0(),
         {.premium = 201.10, .protected_premium = 231.10, .ncd_percent = -60,
          .endorsement = ENDORSEMENT_REFER_Q_PLATES},
         {{BD_BASE_POINTS, 0, 0},
          {BD_DRIVER_AGE, 15, 0},
          {BD_CAR_AGE, 5, 0},
          {BD_DRIVER_DISCOUNT, 15, 0},
          {BD_TOTAL, 35, 502.80},
          {BD_NO_CLAIMS_BONUS, -60, 201.10},
          {BD_PROTECTED_BONUS, 7.5, 231.10}}},

        // 35 points off 2490 leave 1738.90.
        {"a half area, a half group, a voluntary excess and the introductory bonus",
         Proposal().area("7A").group("6+").age(30).ncd(0).voluntary_excess(175),
         {.premium = 1165.10, .ncd_percent = -33, .excess = 175,
          .restriction = RESTRICTION_ALL_OVER_25, .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        {"fire and theft with a young son",
         in_area_0().cover('T').value(3500).ncd(2).driver({.age = 19}).occupation_class("A"),
         {.premium = 452.60, .ncd_percent = -40, .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE,
          .status = STATUS_NOTE_UNDERWRITING},
         {{BD_BASE_POINTS, 0, 0},
          {BD_DRIVER_AGE, 15, 0},
          {BD_TOTAL, 15, 274.40},
          {BD_NO_CLAIMS_BONUS, -40, 164.60},
          {BD_YOUNG_DRIVER_LOAD, 50, 246.90},
          {BD_CLASS_OF_USE, 25, 308.625},
          {BD_POUND_COMING, 0, 0},
          {BD_TPFT, 144, 452.625}}},  // 60 x 4, less 40 %

        // 320 less 40 %, x 1.5.
        {"with two cars the son is rated on",
         in_area_0().cover('P').ncd(2).driver({.age = 22}).set(&Risk::family_cars, 2),
         {.premium = 288, .ncd_percent = -40, .endorsement = ENDORSEMENT_REFER_Q_PLATES}},

        // 50 points leave 191.60; less 62.5 %, x 0.8 is about 57.50.
        {"the occupation scheme at the minimum",
         in_area_0().cover('P').age(55).female().ncd(5).occupation_class("J"),
         {.premium = 60, .ncd_percent = -62.5, .restriction = RESTRICTION_OCCUPATION_SCHEME_RATE,
          .endorsement = ENDORSEMENT_REFER_Q_PLATES}},

        // 502.80 less 40 %: the clean record earns more than a year's bonus.
        {"a year's bonus gives way to the full introductory 40 %", in_area_0().ncd(1),
         {.premium = 301.70, .ncd_percent = -40, .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        // 20 points leave 586.40; the daughter brings the introductory 20 %, which a year's bonus
        // lifts to 33.33: 391.00, x 1.5 for her.
        {"with a young daughter a year's bonus stays at 33.33 %",
         in_area_0().ncd(1).driver({.age = 22, .sex = 'F', .relation = 'D'}),
         {.premium = 586.50, .ncd_percent = -33.33, .endorsement = ENDORSEMENT_VIEW_LICENCE,
          .status = STATUS_NOTE_UNDERWRITING}},

        // 201.10 x 0.65.
        {"the broker group's plan",
         in_area_0().voluntary_excess(150).installation("broker_group_prefix"),
         {.premium = 130.70, .protected_premium = 160.70, .ncd_percent = -60, .excess = 250,
          .protected_excess = 250, .restriction = RESTRICTION_THIRD_SPECIAL_RATE,
          .endorsement = ENDORSEMENT_REFER_Q_PLATES}},
    });
}

TEST(Holdsure, SisterSchemes) {
    // Both rows apply the same 0.775 and 60 % and differ in the points: 502.80 x 0.775 x 0.4 =
    // 155.90, and with ten more, 453.80 x 0.775 x 0.4 = 140.70. The star is set under number 41
    // alone and brings a different endorsement.
    expect_quotes(B_RATES, {
        // 502.80 x 0.775, less 60 %.
        {"SUPER B in a starred area", in_area_0().area(41, "0*"),
         {.premium = 155.90, .protected_premium = 185.90, .ncd_percent = -60, .excess = 100,
          .protected_excess = 100, .restriction = RESTRICTION_SPECIAL_RATE,
          .endorsement = ENDORSEMENT_TP_ONLY_WITHOUT_IMMOBILISER}},

        // 45 points leave 453.80.
        {"ten more points at the broker group", in_area_0().installation("broker_group_prefix"),
         {.premium = 140.70, .protected_premium = 170.70, .ncd_percent = -60, .excess = 100,
          .protected_excess = 100, .restriction = RESTRICTION_SECOND_SPECIAL_RATE,
          .endorsement = ENDORSEMENT_REFER_Q_PLATES}},
    });
    // This month the excess is the policy's own 250, whatever the 150 asked for, and the price is
    // 201.10 x 0.675 = 135.70. Last month's terms give an excess of 100 and 453.80 x 0.4 = 181.50,
    // so price and excess have to be switched together.
    expect_quotes(POLICY_250, {
        // 201.10 x 0.675 this month; last month 453.80 less 60 %.
        {"its own excess, or last month a voluntary one", in_area_0().voluntary_excess(150),
         {.premium = by_rate_set(135.70, 181.50), .protected_premium = by_rate_set(165.70, 211.50),
          .ncd_percent = -60, .excess = by_rate_set(250, 100),
          .protected_excess = by_rate_set(250, 100), .endorsement = ENDORSEMENT_REFER_Q_PLATES}},
    });
}

TEST(Holdsure, Acceptance) {
    // Some answers come from another rater's entry: the half group is stored under 43 and the
    // starred area under 51, yet both decide HOLDSURE's status. A licence of 0 years is ambiguous,
    // so licence_period_blank separates months from an unanswered question; without the flag the
    // same 0 refers. The old fire is paired with a car of 16 years to fix the order of the rules.
    // A speeding offence is accepted alone but refers once an accident is attached to it.
    expect_statuses(HOLDSURE, {
        {"group 15", Proposal().group("15"), STATUS_QUOTED},
        {"group 16 has no price", Proposal().group("16"), STATUS_REFER_CAR_GROUP},
        {"ENTERPRISE's half group at 20", Proposal().group("6").group(43, "6+").age(20).cover('P'),
         STATUS_REFER_AGE_CAR_GROUP},
        {"a lettered group at 24", Proposal().group("5E").age(24), STATUS_REFER_DRIVER_AGE},
        {"a lettered group with a licence of months", Proposal().group("5E").licence('F', 0),
         STATUS_REFER_LICENCE_YEARS},
        {"but not with its period left blank",
         Proposal().group("5E").licence('F', 0).set(&DriverRecord::licence_period_blank, true),
         STATUS_QUOTED},
        {"a theft area without an alarm", Proposal().area(51, "3*"), STATUS_NO_APPROVED_SECURITY},
        {"an old fire comes before later rules",
         Proposal().claim({.months_ago = 90, .type = 'F'}).car_age(16), STATUS_REFER_CLAIMS},
        {"one speeding offence", Proposal().conviction({}), STATUS_QUOTED},
        {"with an accident", Proposal().conviction({.accident = 'Y'}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"a referred traffic-sign offence", Proposal().conviction({"TS70"}),
         STATUS_REFER_CONVICTIONS},
    });
    // At the broker group a driver of 23 is pointed to an alternative scheme instead of being
    // referred for age, so the office changes the status as well as the price.
    expect_statuses(B_RATES, {
        {"under 25 at the broker group", Proposal().age(23).installation("broker_group_prefix"),
         STATUS_ALTERNATIVE_SCHEME},
        {"a young son", Proposal().driver({.age = 22}), STATUS_REFER_ADDITIONAL_DRIVER},
    });
    // Last month quoted both proposals that are refused now. Fire and theft is reported under the
    // number-of-drivers status, so a test for the cover-type status would not match.
    expect_statuses(POLICY_250, {
        {"under 25", Proposal().age(23), by_rate_set(STATUS_REFER_DRIVER_AGE, STATUS_QUOTED)},
        {"fire and theft", Proposal().cover('T'),
         by_rate_set(STATUS_REFER_NUMBER_OF_DRIVERS, STATUS_QUOTED)},
    });
}
// clang-format on

}  // namespace
