/*
 * Tests the quotes and referrals of two related schemes, the second for older drivers. Both start
 * from the same base of 394.79, but the first shows each adjustment as its own breakdown step,
 * while the second folds its discounts into the base step. The premiums are kept to the tenth of a
 * penny and are not rounded to pounds.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int ZURICH = 36;
constexpr int FIFTY_PLUS = 131;

// clang-format off
TEST(Zurich, Quotes) {
    // The Ford case shows the order that matters: the protected premium is 7.5 per cent on
    // 1097.216, the premium before the voluntary excess, and then loses the same 15 pounds,
    // 1179.507 to 1164.507. Each 15 has its own BD_POUND_COMING before it, while the standard case
    // ends on such a note with no pounds after it. The company car bonus takes the place of the 60
    // per cent but brings no protected premium. In the last case 157.916 is 394.79 x 0.4, without
    // the driver discount, and letter C decides the restriction although A is there too.
    expect_quotes(ZURICH, {
        {"the standard proposal", Proposal(),
         {.premium = 134.229, .protected_premium = 144.296, .ncd_percent = -60},
         {{BD_BASE_PREMIUM, 0, 394.790},  // 411.24 x 0.96
          {BD_DRIVER_DISCOUNT, -15, 335.572},
          {BD_NO_CLAIMS_BONUS, -60, 134.229},
          {BD_PROTECTED_BONUS, 7.5, 144.296},
          {BD_POUND_COMING, 0, 0}}},

        {"a new Ford in a lettered group, on business, with a small voluntary excess",
         Proposal().set(&Risk::vehicle_make, "FORD (UK)").area("20").group("9EH").car_age(0).use('2')
             .set(&Risk::garaged, 'N').voluntary_excess(25),
         {.premium = 1082.216, .protected_premium = 1164.507, .ncd_percent = -60, .excess = 150,
          .protected_excess = 150},
         {{BD_BASE_PREMIUM, 0, 1760.68},
          {BD_CLASS_OF_USE, 33.3, 2346.986},
          {BD_GROUP_VEHICLE_TERMS, 25, 2933.733},
          {BD_DRIVER_DISCOUNT, -15, 2493.673},
          {BD_NO_CLAIMS_BONUS, -60, 997.469},
          {BD_NO_GARAGE, 10, 1097.216},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -15, 1082.216},
          {BD_PROTECTED_BONUS, 7.5, 1179.507},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -15, 1164.507}}},

        {"a bonus earned on a company car",
         Proposal().ncd(0).set(&Risk::company_car_experience, 'Y').set(&Risk::company_car_years, 4)
             .set(&Risk::still_company_car, 'N').set(&Risk::years_since_company_car, 1),
         {.premium = 134.229, .ncd_percent = -60, .endorsement = ENDORSEMENT_EMPLOYER_CONFIRMATION},
         {{BD_BASE_PREMIUM, 0, 394.790},
          {BD_DRIVER_DISCOUNT, -15, 335.572},
          {BD_COMPANY_CAR_INTRO, -60, 134.229}}},

        // 394.79 x 1.75 x 1.2 x 0.4.
        {"a son who drives often", Proposal().driver({.age = 22, .use_frequency = 'F'}),
         {.premium = 331.624, .ncd_percent = -60, .excess = 150}},

        {"letter A alone", Proposal().group("1A"),
         {.premium = 134.229, .protected_premium = 144.296, .ncd_percent = -60,
          .restriction = RESTRICTION_ALL_OVER_25}},

        {"letter C, and a claim that only ends the protection",
         Proposal().group("1AC").claim({.months_ago = 20, .fault = 'N'}),
         {.premium = 157.916, .ncd_percent = -60, .restriction = RESTRICTION_NO_PERSONAL_EFFECTS}},
    });
}

TEST(Zurich, Acceptance) {
    // The last case breaks two rules at once, so it fixes which reason is reported: the conviction
    // is given and not the age of 71.
    expect_statuses(ZURICH, {
        {"fire and theft", Proposal().cover('T'), STATUS_REFER_COVER_TYPE},
        {"an area beyond the grid", Proposal().area("21"), STATUS_REFER_RATING_AREA},
        {"letter J without a device", Proposal().group("5J"), STATUS_NO_GARAGE_OR_DEVICE},
        {"with one", Proposal().group("5J").fitted(Device::APPROVED_ALARM), STATUS_QUOTED},
        {"two young drivers", Proposal().driver({.age = 22}).driver({.age = 24}),
         STATUS_REFER_CARS_DRIVERS_AGE},
        {"one theft", Proposal().claim({.months_ago = 36, .type = 'T'}), STATUS_REFER_CLAIMS},
        {"careless driving comes first", Proposal().conviction({"CD10", 90}).age(71),
         STATUS_REFER_CONVICTIONS},
    });
}

TEST(ZurichFiftyPlus, QuotesAndAcceptance) {
    // The 9 pounds come off before the group load: 96.408 - 9 is 87.408, and x 1.5 makes 131.112.
    // The protected figure takes the same path, 103.638 - 9 = 94.638 and then 141.958, so its step
    // shows 0 and not a percentage.
    expect_quotes(FIFTY_PLUS, {
        // 394.79 x 0.8 x 0.825 x 0.925 x 0.4 = 96.408, and 103.638 protected; each less 9.
        {"a lettered group", Proposal().age(55).group("1DI"),
         {.premium = 131.112, .protected_premium = 141.958, .ncd_percent = -60, .excess = 100,
          .protected_excess = 100},
         {{BD_BASE_PREMIUM, 0, 87.408},
          {BD_GROUP_VEHICLE_TERMS, 50, 131.112},
          {BD_PROTECTED_BONUS, 0, 141.958}}},
    });
    // Ages 50 and 70 are both accepted, and 49 is not. Letter J is stricter here than in the
    // scheme above, where a single approved alarm was enough.
    expect_statuses(FIFTY_PLUS, {
        {"a main driver of 49", Proposal().age(49), STATUS_REFER_DRIVER_AGE},
        {"one claim", Proposal().age(50).claim({.fault = 'N'}), STATUS_REFER_CLAIMS},
        {"a windscreen", Proposal().age(70).claim({.type = 'W'}), STATUS_QUOTED},
        {"letter J with one device", Proposal().age(50).group("5J").fitted(Device::IMMOBILISER),
         STATUS_NO_GARAGE_OR_DEVICE},
        {"a commercial vehicle", Proposal().age(50).set(&Risk::vehicle_code, "90000000"),
         STATUS_REFER_UNACCEPTABLE_VEHICLE},
    });
}
// clang-format on

}  // namespace
