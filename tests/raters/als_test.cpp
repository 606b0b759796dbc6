/*
 * Checks two families of schemes that rate by multiplying: a base premium is passed through one
 * factor after another, and the breakdown shows the running premium after each. The first tests
 * cover the ALS schemes and the second-car bonus that two BIIBA schemes must not give; the rest
 * cover the young driver scheme, whose proposals come from a helper. Premiums keep their pence and
 * fractions, so a change in the order of factors and fixed sums shows up in the figures.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int ALS_ECONOMY = 40;
constexpr int ALS_STANDARD = 72;
constexpr int BIIBA_STANDARD = 112;
constexpr int BIIBA_ECONOMY = 113;
constexpr int YOUNG_DRIVER = 153;
constexpr RestrictionCode NAMED = RESTRICTION_NAMED_DRIVERS_ONLY;

// Sets cover T because the scheme refers cover C, and no bonus so that a case which wants one
// states it. Later calls on the result override these values, as the cover C case below does.
Proposal young(int age) {
    return Proposal().age(age).cover('T').ncd(0);
}

// clang-format off
TEST(Als, Quotes) {
    // Percentages compound here: 1961 x 0.75 x 0.53 x 0.72 x 0.95 x 0.8 x 0.35 = 149.289, and 15 %
    // more is the protected 171.683. In the claim case the protected premium leaves out the
    // loadings of 25 % and 20 %, and its 15 % goes on before the fixed 24 comes off: 4165.883 x
    // 0.8 x 0.9 x 1.02 x 1.15 - 24 = 3494.338. The 35 for the windscreen is added last to both
    // premiums, so it is not raised by 15 %: 76.181 x 1.15 + 35 = 122.608.
    expect_quotes(ALS_ECONOMY, {
        {"the standard proposal", Proposal(),
         {.premium = 149.289, .protected_premium = 171.683, .ncd_percent = -65, .restriction = NAMED},
         {{BD_BASE_PREMIUM, 0, 1961},
          {BD_AREA, -25, 1470.75},
          {BD_GROUP_VEHICLE_TERMS, -47, 779.4975},
          {BD_DRIVER_AGE, -28, 561.238},
          {BD_CAR_AGE, -5, 533.176},
          {BD_DRIVER_DISCOUNT, -20, 426.541},
          {BD_NO_CLAIMS_BONUS, -65, 149.289},
          {BD_PROTECTED_BONUS, 0, 171.683}}},

        {"young drivers and a claim, which the protected premium escapes",
         Proposal().area("I").group("10").car_age(1).value(10'051).use('X').ncd(1).voluntary_excess(101)
             .driver({.age = 23}).driver({.age = 19}).claim({30, 1200}).occupation_class("J")
             .fitted(Device::TRACKER),
         {.premium = 4565.137, .protected_premium = 3494.338, .ncd_percent = -35, .excess = 100,
          .protected_excess = 100, .restriction = RESTRICTION_OCCUPATION_RATE},
         {{BD_BASE_PREMIUM, 0, 1961},
          {BD_AREA, 25, 2451.25},
          {BD_DRIVER_AGE, 159, 6348.7375},
          {BD_CLASS_OF_USE, 0.95, 6409.051},
          {BD_NO_CLAIMS_BONUS, -35, 4165.883},
          {BD_YOUNG_DRIVER_LOAD, 25, 5207.354},
          {BD_CLAIMS_CONVICTIONS, 20, 6248.824},
          {BD_OCCUPATION, -20, 4999.059},
          {BD_APPROVED_SECURITY_DISCOUNT, -10, 4499.153},
          {BD_CAR_VALUE_ADJUSTMENT, 2, 4589.137},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -24, 4565.137},
          {BD_PROTECTED_BONUS, 0, 3494.338}}},

        // 1423 x 0.75 x 0.53 x 0.65 x 0.74 x 0.8 x 0.35 = 76.181, and 35 for the windscreen.
        {"a woman's old car in a starred group",
         Proposal().female().cover('T').group("2*").car_age(11).set(&Risk::windscreen, 'Y'),
         {.premium = 111.181, .protected_premium = 122.608, .ncd_percent = -65, .restriction = NAMED}},
    });
}

// Before any bonus, this risk costs 0.217512 of the base premium.
TEST(Als, OnlyItsOwnSchemesGiveTheSecondCarBonus) {
    // The proposal has no bonus of its own, so any bonus in the quote must come from the first
    // car.
    const Proposal second_car = Proposal().ncd(0).set(&Risk::second_car, 'Y')
        .set(&Risk::first_car_ncd, 4).set(&Risk::current_insurer, "ALS ");
    // Each case is named by its scheme's base premium. Here 2084 x 0.217512 x 0.55 = 249.312,
    // while the two below stop at the product without a bonus, as 1980 x 0.217512 = 430.674.
    expect_quotes(ALS_STANDARD, {{"2084", second_car,
        {.premium = 249.312, .protected_premium = 286.709, .ncd_percent = -45, .restriction = NAMED}}});
    expect_quotes(BIIBA_STANDARD, {{"1980", second_car, {.premium = 430.674, .restriction = NAMED}}});
    expect_quotes(BIIBA_ECONOMY, {{"1862", second_car, {.premium = 405.007, .restriction = NAMED}}});
}

TEST(Als, Acceptance) {
    // A refusal outranks the note for class A, so the same class at 17 gives the refusal. Other
    // cases come in pairs that differ in one thing: the disability is accepted until a claim joins
    // it, and the DR10 conviction is referred at 24 but quoted at 25.
    expect_statuses(ALS_ECONOMY, {
        {"an area without a factor", Proposal().area("E"), STATUS_REFER_RATING_AREA},
        {"class A", Proposal().occupation_class("A"), STATUS_NOTE_OCCUPATION},
        {"its note keeps a refusal", Proposal().occupation_class("A").age(17), STATUS_REFER_DRIVER_AGE},
        {"an accepted disability", Proposal().disability(14, 5), STATUS_QUOTED},
        {"but not with a claim", Proposal().disability(14, 5).claim({90}), STATUS_DECLINE_DISABILITY},
        {"two thefts", Proposal().claim({.type = 'T'}).claim({.type = 'T'}), STATUS_REFER_CLAIMS},
        {"no insurance", Proposal().conviction({"IN10", 60}), STATUS_REFER_CONVICTIONS},
        {"a long ban", Proposal().conviction({.ban_months = 13}), STATUS_DECLINE_DISQUALIFICATION},
        {"five points at 24", Proposal().age(24).conviction({"DR10"}), STATUS_REFER_DRIVER_EXPERIENCE},
        {"five points at 25", Proposal().age(25).conviction({"DR10"}), STATUS_QUOTED},
    });
}

TEST(BiibaYoungDriver, Quotes) {
    // The loadings compound for the two women: 1800 x 1.76 x 1.5 x 1.5 x 0.75 x 0.77 = 4116.42.
    // The minimum is applied before the protected premium is worked out, so that is 110 x 1.15 =
    // 126.5 and not 15 % above 99.17. In these cases the second set of rates has no excess, and
    // for the man of 25 it also takes 20 % off: 463 x 0.8 = 370.4.
    expect_quotes(YOUNG_DRIVER, {
        {"two young women with a claim",
         young(19).female().driver({.age = 20, .sex = 'F'}).area("N").group("12").car_age(4)
             .claim({12, 800}),
         {.premium = 4116.42, .excess = by_rate_set(250.0, 0.0), .restriction = NAMED,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS},
         {{BD_BASE_PREMIUM, 0, 1800},
          {BD_DRIVER_AGE, 76, 3168},
          {BD_CLAIMS_CONVICTIONS, 50, 4752},
          {BD_YOUNG_DRIVER_LOAD, 50, 7128},
          {BD_LADY_DRIVER, -25, 5346},
          {BD_CAR_AGE, -23, 4116.42}}},

        {"a man of 25 with one speeding offence", young(25).conviction({}),
         {.premium = by_rate_set(463.0, 370.4), .excess = by_rate_set(100.0, 0.0),
          .restriction = NAMED, .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        // 463 x 1.02 x 0.6 x 0.35 = 99.17.
        {"the minimum", young(24).car_age(13).ncd(4),
         {.premium = 110, .protected_premium = 126.5, .ncd_percent = -65,
          .excess = by_rate_set(150.0, 0.0), .protected_excess = by_rate_set(150.0, 0.0),
          .restriction = NAMED}},

        {"self-employed business use, a discounted occupation and a tracker",
         young(22).ncd(2).set(&Risk::self_employed, 'Y').use('1').occupation_class("J")
             .fitted(Device::APPROVED_ALARM).fitted(Device::TRACKER),
         {.premium = 266.955, .protected_premium = 306.998, .ncd_percent = -45,
          .excess = by_rate_set(150.0, 0.0), .protected_excess = by_rate_set(150.0, 0.0),
          .restriction = RESTRICTION_OCCUPATION_RATE},
         {{BD_BASE_PREMIUM, 0, 463},
          {BD_DRIVER_AGE, 12, 518.56},
          {BD_SELF_EMPLOYED_MIN_USE_2, 30, 674.128},
          {BD_OCCUPATION, -20, 539.302},
          {BD_APPROVED_SECURITY_DISCOUNT, -10, 485.372},  // the tracker's, not the alarm's
          {BD_NO_CLAIMS_BONUS, -45, 266.955},
          {BD_PROTECTED_BONUS, 0, 306.998}}},
    });
}

TEST(BiibaYoungDriver, Acceptance) {
    // The starred group 13 is quoted from a car age of 11 and referred at 10, so the pair holds
    // the limit from both sides. At 26 the two sets of rates part: the first refers the driver and
    // the second quotes.
    expect_statuses(YOUNG_DRIVER, {
        {"a driver of 26", young(26), by_rate_set(STATUS_REFER_DRIVER_AGE, STATUS_QUOTED)},
        {"class A's note keeps a refusal", young(22).cover('C').occupation_class("A"),
         STATUS_REFER_COVER_TYPE},
        {"a starred group 13 at 11 years", young(22).group("13*").car_age(11), STATUS_QUOTED},
        {"at 10 years", young(22).group("13*").car_age(10), STATUS_REFER_CAR_GROUP},
        {"an area beyond the grid", young(22).area("O"), STATUS_REFER_RATING_AREA},
        {"five points at 22, which have no loading", young(22).conviction({"DR10"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
}
// clang-format on

}  // namespace
