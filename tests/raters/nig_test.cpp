/*
 * Checks four related schemes, each with a table of quotes and a set of acceptance cases. The
 * schemes share the fixture but not its conventions: STANDARD and OPTION report the bonus as a
 * positive percentage, FLEXPLAN as a negative one, and rounding differs between them. Rating data
 * is held per numbered row, and CAREFUL_DRIVERS reads some of its data from rows that belong to
 * the other schemes. Each case builds its own proposal, so the only thing shared is the constants.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int STANDARD = 16;
constexpr int OPTION = 17;
constexpr int FLEXPLAN = 80;
constexpr int CAREFUL_DRIVERS = 121;
// Expected on each quote in these tables except the standard scheme's starter who excludes the
// under-25s, where ENDORSEMENT_VIEW_LICENCE fills the single endorsement field instead.
constexpr EndorsementCode Q_PLATES = ENDORSEMENT_Q_PLATES_TP_ONLY;

// clang-format off
TEST(NigStandard, Quotes) {
    // Rows with a running premium of 0 only record a percentage; BD_TOTAL adds them up and applies
    // them once. In the lettered-group case -12.5 - 5 + 30 + 50 = 62.5, and 205.453 x 1.625 =
    // 333.861. The bonus applied can exceed the one reported: 61 % and 63 % are taken while
    // ncd_percent stays at 60. The two premiums also round differently: 351.12 becomes 351, to the
    // nearest pound, while the protected 160.20 goes up to 161.
    expect_quotes(STANDARD, {
        // 480 - 34. Protected: less 60 % = 178, less 10 % = 160.20, rounded up.
        {"the standard proposal", Proposal(),
         {.premium = 157, .protected_premium = 161, .ncd_percent = 60, .protected_excess = 75,
          .endorsement = Q_PLATES},
         {{BD_BASE_PREMIUM, 0, 446},
          {BD_NO_CLAIMS_BONUS, -61, 173.94},
          {BD_DRIVER_DISCOUNT, -10, 0},
          {BD_TOTAL, -10, 156.546},
          {BD_ROUND, 0, 157},
          {BD_PROTECTED_BONUS, 0, 161}}},

        // Protected: 555.2775 less 61 % = 217, and 62.5 % = 352.625.
        {"an occasional young driver, business use and a lettered group",
         Proposal().area("4").group("1B").age(39).ncd(9).car_age(6).driver({.age = 20}).use('2')
             .voluntary_excess(75).occupation_class("S").fitted(Device::TRACKER),
         {.premium = 334, .protected_premium = 353, .ncd_percent = 60, .excess = 125,
          .protected_excess = 175, .endorsement = Q_PLATES},
         {{BD_BASE_PREMIUM, 0, 667},
          {BD_CAR_AGE, -10, 600.30},
          {BD_TRACKER_FITTED, -7.5, 555.2775},
          {BD_NO_CLAIMS_BONUS, -63, 205.453},
          {BD_EXCESS_DISCOUNT, -12.5, 0},
          {BD_OCCUPATION, -5, 0},
          {BD_CLASS_OF_USE, 30, 0},
          {BD_ADDITIONAL_DRIVERS, 50, 0},
          {BD_TOTAL, 62.5, 333.861},
          {BD_ROUND, 0, 334},
          {BD_PROTECTED_BONUS, 0, 353}}},

        // 416 + 441 + 63 = 920, less 60 %.
        {"a frequent young driver is rated on, in a high group",
         Proposal().group("9").cover('T').age(34).driver({.age = 22, .use_frequency = 'F'}),
         {.premium = 368, .ncd_percent = 60, .endorsement = Q_PLATES}},

        // 480 + 48 = 528, less 30 % and 5 % = 351.12.
        {"a starter who excludes the under-25s", Proposal().age(30).ncd(0).driver({}),
         {.premium = 351, .ncd_percent = 30, .restriction = RESTRICTION_ALL_OVER_25,
          .endorsement = ENDORSEMENT_VIEW_LICENCE}},
    });
}

TEST(NigStandard, Acceptance) {
    // Pairs of rows mark limits and order. The claim costing 1001 is reported ahead of the starred
    // area that would be refused by itself. A DR10 conviction counts at 131 months and no longer
    // at 132, which is 11 x 12. Claims and convictions are counted together for the three
    // incidents. The last row fills driver slot 2 and leaves a gap before it, so a scan that stops
    // at the first empty slot would miss the refusal.
    expect_statuses(STANDARD, {
        {"a driver of 70", Proposal().spouse(70), STATUS_REFER_DRIVER_AGE},
        {"letter D under 25", Proposal().group("8D").age(24), STATUS_REFER_DRIVER_AGE},
        {"a starred area", Proposal().area("5*").cover('T'), STATUS_REFER_COVER_AREA},
        {"a costly claim comes before it", Proposal().area("5*").cover('T').claim({36, 1001}),
         STATUS_REFER_CLAIMS_COST},
        {"two claims", Proposal().claim({}).claim({}), STATUS_REFER_CLAIMS},
        {"three incidents", Proposal().claim({}).conviction({"SP32"}).conviction({"TS10", 60}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"drink-driving", Proposal().conviction({"DR10", 131}), STATUS_REFER_CONVICTIONS},
        {"eleven years on", Proposal().conviction({"DR10", 132}), STATUS_QUOTED},
        {"an area beyond the grid", Proposal().area("8"), STATUS_REFER_RATING_AREA},
        {"a car older than the table", Proposal().cover('P').car_age(35), STATUS_REFER_CAR_AGE},
        {"a learner's licence in a slot after a gap",
         Proposal().set(&DriverRecord::licence_type, 'P', 2).set(&DriverRecord::licence_years, 3, 2),
         STATUS_REFER_LICENCE_YEARS},
    });
}

TEST(NigOption, Quotes) {
    // Here too the protected premium is rounded up: 295 less 57 % is 126.85, taken as 127, and 127
    // x 0.875 = 111.125 becomes 112. The plain premium does not round on the way: 295 x 0.37 x
    // 0.875 = 95.506, which gives 96.
    expect_quotes(OPTION, {
        // 441 - 31 = 410, less 62 % and 20 %. Protected: less 58 % = 172, less 20 % = 137.60.
        {"a woman alone", Proposal().female(),
         {.premium = 125, .protected_premium = 138, .ncd_percent = 60, .excess = 50,
          .protected_excess = 100, .endorsement = Q_PLATES}},

        // 237 + 24 + 34 = 295, less 63 % and 12.5 %. Protected: less 57 % = 127, less 12.5 %.
        {"fire and theft under 35", Proposal().age(30).ncd(7).spouse(30).cover('T'),
         {.premium = 96, .protected_premium = 112, .ncd_percent = 60, .endorsement = Q_PLATES}},
    });
}

TEST(NigOption, ChecksGroupLettersFirstAndUseLast) {
    // Gives one proposal a lettered group, a licence held for one year and a driver who is not the
    // owner, so that the order of the checks decides the status.
    const Proposal two_faults = Proposal().group("8D").licence('F', 1).set(&Risk::owner, 'N');
    // The class of use is checked last and must not replace a refusal already made, which is why
    // the row with group 16 still reports the car group.
    expect_statuses(OPTION, {
        {"letters, then the rest", two_faults, STATUS_DECLINE_CAR_OWNERSHIP},
        {"class 1 in a class 3 occupation", Proposal().use('1').occupation_class("3"),
         STATUS_REFER_CLASS_OF_USE},
        {"already refused", Proposal().use('2').group("16"), STATUS_REFER_CAR_GROUP},
    });
}

TEST(NigCarefulDrivers, Quotes) {
    // area(17, " ") blanks the area on row 17 and the scheme still quotes, so it must not take its
    // area from there. The base is worked out as (353 - 1) x 0.36 + 1 = 128, with 0.36 of 352
    // taken as 127. In the last case -15, -5 and +20 come to nothing and only the tracker's 7.5 %
    // acts: 157 x 0.925 = 145.225, with no BD_ROUND row, so the pence stay.
    expect_quotes(CAREFUL_DRIVERS, {
        // 397 less 11.1 % = 353; 352 x 0.36 = 127, and 1.
        {"on the areas of the standard scheme", Proposal().area(17, " "),
         {.premium = 109, .protected_premium = 128, .excess = 75, .protected_excess = 75,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY, .endorsement = Q_PLATES}},

        {"an old claim leaves no protection", Proposal().area(17, " ").claim({36}),
         {.premium = 109, .excess = 75, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = Q_PLATES}},

        // 414 less 15 % = 352, and 83; 434 x 0.36 = 156, and 1.
        {"percentages that cancel out leave the pence",
         Proposal().area("7").cover('T').age(60).occupation("R09000").set(&Risk::garaged, 'N')
             .fitted(Device::TRACKER),
         {.premium = 145.225, .protected_premium = 160,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY, .endorsement = Q_PLATES},
         {{BD_BASE_PREMIUM, 0, 157},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_RETIRED_DISCOUNT, -5, 0},
          {BD_TRACKER_FITTED, -7.5, 145.225},
          {BD_NO_GARAGE, 20, 0},
          {BD_PROTECTED_BONUS, 0, 160}}},
    });
}

TEST(NigCarefulDrivers, Acceptance) {
    // The group, unlike the area, does come from row 17: a star there is enough for a refusal. A
    // claim bars acceptance at 35 months and not at 36, though at 36 it still costs the proposer
    // the protected premium in the quotes above.
    expect_statuses(CAREFUL_DRIVERS, {
        {"a spouse of 34", Proposal().spouse(34), STATUS_REFER_DRIVER_AGE},
        {"a starred group", Proposal().group(17, "5*"), STATUS_REFER_CAR_GROUP},
        {"third party", Proposal().cover('P'), STATUS_REFER_COVER_TYPE},
        {"a claim", Proposal().claim({35}), STATUS_REFER_CLAIMS},
        {"three years on", Proposal().claim({36}), STATUS_QUOTED},
    });
}

TEST(NigFlexplan, Quotes) {
    // Points and percentages share the second column. The dearest driver's rows of 6, 1, 2 and 2
    // are points; BD_POINTS_TO_LOAD then gives a load of 40 %, which joins the other percentages:
    // 40 - 5 - 15 = 20, and 1350 x 1.2 = 1620. Rounding to whole pounds belongs to the bonus step:
    // the standard case goes from 390 x 0.9 x 0.4 = 140.4 to 140, while the three-claims case has
    // no bonus and keeps 390 x 1.15 = 448.50.
    expect_quotes(FLEXPLAN, {
        // 448 x 0.87 = 390, less 10 % and 60 %.
        {"the standard proposal", Proposal(),
         {.premium = 140, .ncd_percent = -60, .excess = 150, .endorsement = Q_PLATES}},

        {"the dearest driver, without a discount to round",
         Proposal().ncd(0).value(16'000).car_age(9).driver({.age = 18, .licence_years = 0})
             .occupation_class("X", 1).conviction({.code = "CD13", .driver = 2}),
         {.premium = 1620, .excess = 300, .endorsement = Q_PLATES},
         {{BD_HIGHEST_RATED_DRIVER, 0, 0},
          {BD_BASE_POINTS, 6, 0},
          {BD_LICENCE_TYPE, 1, 0},
          {BD_OCCUPATION, 2, 0},
          {BD_CLAIMS_CONVICTIONS, 2, 0},
          {BD_BASE_PREMIUM, 0, 1230},
          {BD_POINTS_TO_LOAD, 40, 0},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 120, 1350},
          {BD_DRIVER_DISCOUNT, -5, 0},
          {BD_CAR_AGE, -15, 0},
          {BD_TOTAL, 20, 1620}}},

        // (433 + 180) x 0.925 = 567.025, and 30 + 25 - 10 % = 822.19, less 20 %.
        {"fire and theft without a garage, for a starter",
         Proposal().area("7").cover('T').value(3000).set(&Risk::garaged, 'N').age(35).ncd(0)
             .use('1').occupation_class("3").set(&Risk::left_hand_drive, 'Y')
             .fitted(Device::TRACKER),
         {.premium = 658, .ncd_percent = -20, .excess = 150, .endorsement = Q_PLATES}},

        // 448 x 1.51 = 676, less 10 %; under 25 the introductory discount is 10 %.
        {"a starter of 23", Proposal().age(23).ncd(0),
         {.premium = 548, .ncd_percent = -10, .excess = 300, .endorsement = Q_PLATES}},

        // 390 and 25 - 10 %.
        {"three claims, of which one is free",
         Proposal().ncd(0).claim({}).claim({.fault = 'N'}).claim({.fault = 'N'}),
         {.premium = 448.50, .excess = 150, .endorsement = Q_PLATES}},
    });
}

TEST(NigFlexplan, Acceptance) {
    // Set one point below the refusal, so that a single further conviction crosses it.
    const Proposal points_19 =
        Proposal().conviction({"DR10", 60}).conviction({"SP30", 6, 3, 13}).conviction({"IN10"})
            .conviction({"CD10", 36});
    // The 20-point row adds to a copy, which leaves points_19 as it was for the row before. The
    // UT10 row uses 200 months to show that this offence does not lapse with age as others may.
    expect_statuses(FLEXPLAN, {
        {"19 points", points_19, STATUS_QUOTED},
        {"20 points", Proposal(points_19).conviction({}), STATUS_DECLINE_POINTS},
        {"a costly claim", Proposal().claim({.value = 3001}), STATUS_REFER_DRIVER_EXPERIENCE},
        {"taking a car, however long ago", Proposal().conviction({"UT10", 200}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"a recent disability", Proposal().disability(20, 2), STATUS_DECLINE_DISABILITY},
        {"two cars", Proposal().set(&Risk::family_cars, 2), STATUS_REFER_CARS_DRIVERS_AGE},
        {"an area beyond the grid", Proposal().area("8"), STATUS_REFER_RATING_AREA},
    });
}
// clang-format on

}  // namespace
