/*
 * Checks two related schemes that price by multiplying factors and can be rated on each other's
 * areas. Premiums that depend on the rate set in force are given as a pair through by_rate_set, so
 * the same rows serve both sets. Each scheme has one table of expected quotes and one of expected
 * statuses, and the acceptance rows often differ by a single fact to show which one tips the
 * decision.
 */
#include "tests/raters/rater_case.hpp"

namespace {

// Each scheme's number is also its set-up row.
constexpr int STANDARD = 103;
// area() takes one of these numbers beside the letter, so a row can give a STANDARD quote an area
// from DRAKE's row, or the reverse. Mixing them up changes the area being rated, not the scheme
// being quoted.
constexpr int DRAKE = 104;

// clang-format off
TEST(DrakeStandard, Quotes) {
    // In by_rate_set the first figure belongs to this month's factors and the second to last
    // month's, so a new rate has to go in the right place. The lady's row shows it: 1469 less 35 %
    // is 955, x 1.25 x 0.9 + 15 = 1089, while the tracker's 0.95 brings the second figure down to
    // 1035. Where a flat 15 is added it comes after the bonus and is not reduced by it: 237 x 0.4
    // + 15 = 110.
    expect_quotes(STANDARD, {
        // 667 x 0.72 x 0.9 x 0.85 = 367, or x 0.87 = 376; less 60 %; protected x 1.125.
        {"a mature driver", Proposal().age(57),
         {.premium = by_rate_set(147.0, 150.0), .protected_premium = by_rate_set(165.0, 169.0),
          .ncd_percent = -60, .protected_excess = 50, .endorsement = ENDORSEMENT_Q_PLATES_TP_ONLY}},

        // 1553 x 1.01 = 1569, x 1.25 for 5 points, x 0.8, - 100 = 1469; last month x 0.95 for the
        // tracker; less 35 %, x 1.25 for the young driver, x 0.9, + 15.
        {"a lady with points and a theft-prone car",
         Proposal().area(STANDARD, "E").group("6X").female().age(27).ncd(1).driver({.age = 22})
             .car_age(1).value(17'500).voluntary_excess(100).occupation_class("Z").claim({})
             .conviction({"CU10"}).fitted(Device::TRACKER).fitted(Device::IMMOBILISER),
         {.premium = by_rate_set(1089.0, 1035.0), .ncd_percent = -35, .excess = 200,
          .endorsement = ENDORSEMENT_OTHER_DRIVERS_EXCESS}},

        // 383 x 0.775 x 0.8 = 237, or 383 x 0.8 x 0.8 = 245; less 60 %, + 15.
        {"third party takes DRAKE's area",
         Proposal().area(DRAKE, "C").age(57).spouse(57).cover('P').set(&Risk::windscreen, 'Y'),
         {.premium = by_rate_set(110.0, 113.0), .ncd_percent = -60,
          .endorsement = ENDORSEMENT_Q_PLATES_TP_ONLY}},
    });
}

TEST(DrakeStandard, Acceptance) {
    // Shared by two rows below so that they differ only in the second conviction: the one-month
    // ban is quoted alone and declined beside another offence, even one 90 months old.
    const TestConviction short_ban{.ban_months = 1};
    // A row expects one status, so its proposal should break only the rule it names; a second
    // breach could return a different status and hide the first. The defaults left unmentioned are
    // relied on to pass.
    expect_statuses(STANDARD, {
        {"a theft-prone car", Proposal().group("5X"), STATUS_NO_IMMOBILISER},
        {"letter A with a new licence", Proposal().group("5A").licence('F', 1),
         STATUS_REFER_LICENCE_TYPE},
        {"a named learner", Proposal().driver({.licence_type = 'P'}), STATUS_REFER_LICENCE_YEARS},
        {"two convictions at 24", Proposal().age(24).conviction({}).conviction({"SP30", 90}),
         STATUS_REFER_CONVICTIONS},
        {"a firm's car for social use", Proposal().set(&Risk::firms_vehicle, 'Y'),
         STATUS_REFER_OCCUPATION_USE},
        {"a month's ban for speeding", Proposal().conviction(short_ban), STATUS_QUOTED},
        {"that and another conviction", Proposal().conviction(short_ban).conviction({"SP30", 90}),
         STATUS_DECLINE_DISQUALIFICATION},
        {"an unlisted offence", Proposal().conviction({"IN10", 60}), STATUS_REFER_CONVICTIONS},
        {"two thefts", Proposal().claim({.type = 'T'}).claim({.type = 'T'}), STATUS_REFER_CLAIMS},
        {"eleven points",
         Proposal().ncd(1).claim({}).claim({}).conviction({"CD10"}).conviction({"CU10"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
}

TEST(Drake, Quotes) {
    // BD_DEMERIT_POINT_LOAD has no amount of its own because it is priced together with the next
    // line: 845 x 1.25 x 0.8 = 845, which is why BD_LADY_DRIVER seems to change nothing. The sets
    // part at the driver discount: 845 x 0.925 = 781.625 against 845 x 0.8 = 676, then less 60 %
    // and rounded to 313 and 270. The husband is driver 2, so his conviction carries .driver = 2
    // and the breakdown names him as the highest rated.
    expect_quotes(DRAKE, {
        // 533 x 0.9 x 0.9 = 432, this month x 0.925, less 60 %.
        {"a clean record has no demerit loading", Proposal().age(57),
         {.premium = by_rate_set(160.0, 173.0), .ncd_percent = -60,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_Q_PLATES_TP_ONLY}},

        {"rated on a young husband with a conviction, in DRAKE STANDARD's area",
         Proposal().area(STANDARD, "B").female().age(57).spouse(27).use('2')
             .conviction({.code = "DR10", .driver = 2}),
         {.premium = by_rate_set(313.0, 270.0), .ncd_percent = -60,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_OTHER_DRIVERS_EXCESS, .status = STATUS_NOTE_CLAIMS},
         {{BD_HIGHEST_RATED_DRIVER, 0, 0},
          {BD_DRIVER_NUMBER, 2, 0},
          {BD_BASE_PREMIUM, 0, 676},  // 808 x 0.93 x 0.9
          {BD_CLASS_OF_USE, 25, 845},
          {BD_DEMERIT_POINT_LOAD, 25, 0},
          {BD_LADY_DRIVER, -20, 845},
          {BD_DRIVER_DISCOUNT, by_rate_set(-7.5, -20.0), by_rate_set(781.625, 676.0)},
          {BD_NO_CLAIMS_BONUS, -60, by_rate_set(312.65, 270.40)},
          {BD_ROUND, 0, by_rate_set(313.0, 270.0)}}},

        // 1489 x 1.4 = 2085, + 25 %, x 0.925 x 0.925 or x 0.95, less 60 %.
        {"a new resident with a tracker",
         Proposal().area(DRAKE, "H").group("19").age(57).cover('T').fitted(Device::TRACKER)
             .set(&DriverRecord::residency_years, 0),
         {.premium = by_rate_set(892.0, 990.0), .ncd_percent = -60, .excess = 350,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_Q_PLATES_TP_ONLY}},
    });
}

TEST(Drake, Acceptance) {
    // The 15 and 16 point rows differ only in the offence code and mark both sides of the limit:
    // 15 is still quoted, 16 refers. When changing the points of either code, keep the pair one
    // point apart or the boundary is no longer tested.
    expect_statuses(DRAKE, {
        {"a named driver over 70", Proposal().driver({.age = 71}), STATUS_REFER_DRIVER_AGE},
        // The younger one passes the age rule; the elder has no rate of his own.
        {"a named driver over 70 beside a younger one",
         Proposal().driver({.age = 71}).driver({.age = 30}), STATUS_REFER_DRIVER_AGE},
        {"group 19 on the road", Proposal().group("19").set(&Risk::garaged, 'R'),
         STATUS_NO_IMMOBILISER},
        {"15 points", Proposal().licence('N', 9).claim({}).conviction({"DD10"}), STATUS_QUOTED},
        {"16 points", Proposal().licence('N', 9).claim({}).conviction({"CD40"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"two drink offences", Proposal().conviction({"DR10"}).conviction({"DR20", 36}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"a long ban", Proposal().conviction({.ban_months = 37}), STATUS_DECLINE_DISQUALIFICATION},
    });
}
// clang-format on

}  // namespace
