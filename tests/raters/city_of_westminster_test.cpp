#include "tests/raters/rater_case.hpp"

namespace {

constexpr int PLUS = 26;

// 27 for the driver, 40 for five careless-driving offences, 2 for the left-hand drive, 43 for
// group 16, 15 for a new car, 24 for area Y and 12 for class 3, less 3 and 4: 156 points and a
// point for each 1,000 of the value above 20,000.
Proposal points_total_with_value(int value) {
    Proposal proposal = Proposal().group("16").area("Y").car_age(0).value(value).use('3');
    proposal.set(&Risk::left_hand_drive, 'Y');
    for (int offence = 0; offence < 5; ++offence) proposal.conviction({"CD10"});
    return proposal;
}

// clang-format off
TEST(CityOfWestminster, Quotes) {
    expect_quotes(PLUS, {
        {"a single man of 30", Proposal().single().age(30).group("5").area("M").car_age(4),
         {.premium = by_rate_set(212.0, 236.0), .protected_premium = by_rate_set(243.0, 271.0),
          .ncd_percent = -60, .protected_excess = 50},
         {{BD_DRIVER_NUMBER, 1, 0},
          {BD_BASE_POINTS, 35, 0},
          {BD_GROUP_VEHICLE_TERMS, 9, 0},
          {BD_CAR_AGE, by_rate_set(12.0, 13.0), 0},
          {BD_AREA, 2, by_rate_set(117.27, 126.78)},
          {BD_DRIVER_DISCOUNT, -3, 0},
          {BD_GARAGE, -4, 0},
          {BD_TOTAL, by_rate_set(51.0, 52.0), by_rate_set(529.0, 589.0)},
          {BD_NO_CLAIMS_BONUS, -60, by_rate_set(211.6, 235.6)},
          {BD_ROUND, 0, by_rate_set(212.0, 236.0)},
          {BD_PROTECTED_BONUS, 0, by_rate_set(243.0, 271.0)}}},

        // 41 + 9 + 13 + 1 - 3 - 4 points give 632. Last month one more gave 704.
        {"rated on a young wife, with the main driver's excess",
         Proposal().spouse(23).group("5").area("L"),
         {.premium = by_rate_set(253.0, 282.0), .protected_premium = by_rate_set(291.0, 324.0),
          .ncd_percent = -60, .protected_excess = 50}},

        // As group 6: 26 + 6 + 2 + 2 for the driver and 11 + 17 - 3 + 7 - 2 give 469, or 493.
        {"incidents bring an excess even without damage cover",
         Proposal().cover('T').group("8HC").area("K").use('2').claim({.type = 'T'})
             .conviction({"CD10", 40}).conviction({}).conviction({"SP30", 40}),
         {.premium = by_rate_set(188.0, 197.0), .ncd_percent = -60, .excess = 50,
          .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE, .status = STATUS_NOTE_CLAIMS}},

        // The excess of 50 for letter B and 100 for the value makes 150; 150 more earns 2 points
        // off, and 1 off the protected bonus, whose compulsory excess is 50 higher.
        {"a voluntary excess on top of the group's and the value's",
         Proposal().group("5B").area("M").car_age(4).value(22'500).voluntary_excess(150),
         {.premium = by_rate_set(172.0, 192.0), .protected_premium = by_rate_set(204.0, 227.0),
          .ncd_percent = -60, .excess = 300, .protected_excess = 350},
         {{BD_DRIVER_NUMBER, 1, 0},
          {BD_BASE_POINTS, 27, 0},
          {BD_GROUP_VEHICLE_TERMS, 9, 0},
          {BD_CAR_AGE, by_rate_set(12.0, 13.0), 0},
          {BD_AREA, 2, by_rate_set(117.27, 126.78)},
          {BD_CAR_VALUE_ADJUSTMENT, 3, 0},  // 2,500.49 / 1,000 to the nearest
          {BD_EXCESS_DISCOUNT, -2, 0},
          {BD_DRIVER_DISCOUNT, -3, 0},
          {BD_GARAGE, -4, 0},
          {BD_TOTAL, by_rate_set(44.0, 45.0), by_rate_set(430.0, 479.0)},
          {BD_NO_CLAIMS_BONUS, -60, by_rate_set(172.0, 191.6)},
          {BD_ROUND, 0, by_rate_set(172.0, 192.0)},
          {BD_PROTECTED_BONUS, 0, by_rate_set(204.0, 227.0)}}},  // 45 or 46 points, x 0.46

        // 18 - 10 - 3 - 4 = 1 point (2 last month, when year 82 scored one): 120 or 134, less
        // 60 %, is below the minimum. The protected bonus on 5 or 6 points is 62 or 69.
        {"both premiums at the minimum",
         Proposal().female().age(62).area("K").car_age(12).voluntary_excess(250),
         {.premium = 80, .protected_premium = 80, .ncd_percent = -60, .excess = 250,
          .protected_excess = 300}},
    });
}

TEST(CityOfWestminster, Acceptance) {
    expect_statuses(PLUS, {
        {"a single man under 25", Proposal().driver({.age = 24}), STATUS_SEX_AGE_OF_DRIVER},
        {"a listed occupation under 25", Proposal().age(24).occupation("S34000"),
         STATUS_DECLINE_OCCUPATION},
        {"a young driver with a claim", Proposal().spouse(24).claim({.driver = 2}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"letter A with a wife of 29", Proposal().group("5A").spouse(29), STATUS_REFER_DRIVER_AGE},
        {"area I", Proposal().area("I"), STATUS_REFER_COVER_TYPE},
        {"a ban before the offence", Proposal().conviction({.code = "DR10", .ban_months = 12}),
         STATUS_DECLINE_DISQUALIFICATION},
        {"160 points", points_total_with_value(24'000), STATUS_QUOTED},
        {"161 points", points_total_with_value(25'000), STATUS_DECLINE_POINTS},
    });
}
// clang-format on

}  // namespace
