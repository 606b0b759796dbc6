/*
 * Checks two schemes that share a percentage-based tariff, with most rows on the first and one row
 * on the second for its minimum premium. The breakdowns fix the order of the steps as well as the
 * result, since flat pound amounts sit between percentages and would give another premium if
 * moved. The acceptance table covers vehicle security, age, claims, convictions and bans for the
 * first scheme only.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int SELECT = 56;
constexpr int ECONOMY = 97;

// clang-format off
TEST(Eclipse, Quotes) {
    // Claims and age are added together, not multiplied. BD_CLAIMS_CONVICTIONS shows 30 with no
    // amount, and BD_DRIVER_AGE then shows the joint 40: 1818.44 x 1.4 = 2545.81. The voluntary
    // excess is nominally 10 %, but only 50 comes off: 1466.39 becomes 1416.39, not 1319.75.
    // Halves round up, as 229.50 to 230 and 1921.50 to 1922 show. The protected premium on fire
    // and theft is taken from the rounded figure: 115 x 1.15 = 132.25, giving 132.
    expect_quotes(SELECT, {
        // 500 x 0.9 x 0.85 x 0.4.
        {"the standard proposal", Proposal().area("B"),
         {.premium = 153, .protected_premium = 168, .ncd_percent = -60, .protected_excess = 100,
          .endorsement = ENDORSEMENT_REFER_Q_PLATES}},

        {"nearly every loading and discount",
         Proposal().area("R").group("5F").value(12'000).use('2').set(&Risk::left_hand_drive, 'Y')
             .age(30).female().claim({}).conviction({"CD10"}).car_age(6).occupation_class("O")
             .voluntary_excess(100).fitted(Device::TRACKER).ncd(2),
         {.premium = 807, .ncd_percent = -40, .excess = 100,
          .endorsement = ENDORSEMENT_VIEW_LICENCE},
         {{BD_BASE_PREMIUM, 0, 1225},
          {BD_CAR_VALUE_ADJUSTMENT, 40, 1265},
          {BD_CLASS_OF_USE, 25, 1581.25},
          {BD_LEFT_HAND_DRIVE, 15, 1818.44},
          {BD_CLAIMS_CONVICTIONS, 30, 0},
          {BD_DRIVER_AGE, 40, 2545.81},
          {BD_DRIVER_DISCOUNT, -20, 2036.65},
          {BD_CAR_AGE, -10, 1832.985},
          {BD_OCCUPATION, -20, 1466.39},
          {BD_VOL_XS_MAX_100, -10, 1416.39},
          {BD_APPROVED_SECURITY_DISCOUNT, -5, 1345.57},
          {BD_NO_CLAIMS_BONUS, -40, 807.34},
          {BD_ROUND, 0, 807}}},

        // 500 x (0.9 + 0.5) x 0.85 x 0.4. Without a claim no points come from the claims tables.
        {"a drink-driving conviction", Proposal().area("B").conviction({"DR10"}),
         {.premium = 238, .protected_premium = 262, .ncd_percent = -60, .excess = 50,
          .protected_excess = 150, .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        {"a company car given up this year",
         Proposal().area("B").ncd(0).set(&Risk::company_car_experience, 'Y')
             .set(&Risk::company_car_years, 4).set(&Risk::still_company_car, 'N'),
         {.premium = 230, .ncd_percent = -40, .endorsement = ENDORSEMENT_EMPLOYER_CONFIRMATION},
         {{BD_BASE_PREMIUM, 0, 500},
          {BD_DRIVER_AGE, -10, 450},
          {BD_DRIVER_DISCOUNT, -15, 382.50},
          {BD_COMPANY_CAR_INTRO, -40, 229.50},
          {BD_ROUND, 0, 230}}},

        // 2135 x 0.9.
        {"no NCD when an unrelated driver is the main one",
         Proposal().area("F").group("11").set(&DriverRecord::relation, 'O')
             .driver({.relation = 'M'}),
         {.premium = 1922, .protected_premium = 2114, .protected_excess = 100,
          .endorsement = ENDORSEMENT_REFER_Q_PLATES}},

        // 300 x 1.25 x 0.9 x 0.85 = 286.875, less 60 %. On fire and theft the bonus is protected
        // at 1.15 times, with no excess of its own.
        {"self-employed, on fire and theft",
         Proposal().area("B").cover('T').set(&Risk::self_employed, 'Y'),
         {.premium = 115, .protected_premium = 132, .ncd_percent = -60,
          .endorsement = ENDORSEMENT_REFER_Q_PLATES},
         {{BD_BASE_PREMIUM, 0, 300},
          {BD_SELF_EMPLOYED_VEHICLE, 25, 375},
          {BD_DRIVER_AGE, -10, 337.50},
          {BD_DRIVER_DISCOUNT, -15, 286.875},
          {BD_NO_CLAIMS_BONUS, -60, 114.75},
          {BD_ROUND, 0, 115},
          {BD_PROTECTED_BONUS, 15, 132}}},  // 132.25
    });
    // The value adjustment adds 25 pounds between two percentages, 255 to 280, so its place in the
    // order matters. The minimum is tested after the bonus: 183.14 less 60 % is 73.26, which is
    // raised to 100 before rounding. Adding a discount to this row would leave the premium at 100,
    // so only the breakdown lines would reveal a wrong factor.
    expect_quotes(ECONOMY, {
        {"third party at the minimum",
         Proposal().area("B").cover('P').value(2500).use('X').occupation_class("K"),
         {.premium = 100, .ncd_percent = -60, .endorsement = ENDORSEMENT_REFER_Q_PLATES},
         {{BD_BASE_PREMIUM, 0, 300},
          {BD_THIRD_PARTY_ONLY, -15, 255},
          {BD_CAR_VALUE_ADJUSTMENT, 25, 280},
          {BD_DRIVER_AGE, -10, 252},
          {BD_DRIVER_DISCOUNT, -15, 214.20},
          {BD_SCHEME, -5, 203.49},
          {BD_MILEAGE, -10, 183.14},
          {BD_NO_CLAIMS_BONUS, -60, 73.26},
          {BD_MINIMUM, 0, 100},
          {BD_ROUND, 0, 100}}},
    });
}

TEST(Eclipse, Acceptance) {
    // The two rows with a claim of 4,000 show that a large claim without fault is accepted on its
    // own but refers once a conviction stands beside it; conviction({}) is a default speeding
    // offence. A DR10 alone is quoted in the table above, so the serious-offence row needs its
    // second code to refer. Excess points from DR70 come back as STATUS_REFER_CLAIMS although no
    // claim was made.
    expect_statuses(SELECT, {
        {"letter Y with only an immobiliser", Proposal().group("5Y").fitted(Device::IMMOBILISER),
         STATUS_NO_APPROVED_SECURITY},
        {"letter A under 30", Proposal().group("5A").spouse(29), STATUS_REFER_UNACCEPTABLE_VEHICLE},
        {"area X comes last", Proposal().area("X").group("16"), STATUS_REFER_RATING_AREA},
        {"one large claim without fault", Proposal().claim({.value = 4000, .fault = 'N'}),
         STATUS_QUOTED},
        {"the same beside a conviction",
         Proposal().claim({.value = 4000, .fault = 'N'}).conviction({}), STATUS_REFER_CLAIMS},
        {"two serious offences", Proposal().conviction({"DR10"}).conviction({"IN10"}),
         STATUS_REFER_CONVICTIONS},
        {"over 14 points", Proposal().conviction({"DR70"}), STATUS_REFER_CLAIMS},
        {"a long ban", Proposal().conviction({.ban_months = 13}), STATUS_DECLINE_DISQUALIFICATION},
    });
}
// clang-format on

}  // namespace
