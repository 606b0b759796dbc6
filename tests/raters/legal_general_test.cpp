/*
 * Pins two covers under two sets of rates, this month's and last month's. by_rate_set takes this
 * month's expectation first and last month's second, and works on a single figure, a status, a
 * whole Quote or a list of steps; a plain value must hold for both months. Prices come from
 * expect_quotes and refusals from expect_statuses, both fed with proposals that differ from the
 * standard one only in the setters chained on.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int STANDARD = 12;
// Also a row number: the acceptance cases for STANDARD use row 13 to tell which row a month's car
// group is read from.
constexpr int OVER_60 = 13;

// clang-format off
TEST(LegalGeneral, Quotes) {
    // Percentages before the bonus are summed, not compounded, which is why their steps carry 0
    // and only BD_NET_ADJUSTMENT moves the premium. In the first case 7 + 7 + 14 = 28, and 464 x
    // 0.72 = 334.08; compounding would give about 345.13. Results go to the nearest 0.1, and the
    // protected premium is taken from the unrounded figure: 150.336 x 1.14 = 171.383 gives 171.4,
    // where 150.3 x 1.14 would give 171.3. The quote reports the bonus as a positive 60 although
    // its step is -60.
    expect_quotes(STANDARD, {
        {"a voluntary excess of 75", Proposal().voluntary_excess(75),
         by_rate_set(Quote{.premium = 133.6, .protected_premium = 152.3, .ncd_percent = 60,
                           .excess = 75, .protected_excess = 75},
                     Quote{.premium = 163.5, .protected_premium = 179.9, .ncd_percent = 60,
                           .excess = 50, .protected_excess = 50}),
         by_rate_set(Steps{{BD_BASE_PREMIUM, 0, 464},
                           {BD_CAR_AGE, -7, 0},
                           {BD_EXCESS_DISCOUNT, -7, 0},
                           {BD_DRIVER_DISCOUNT, -14, 0},
                           {BD_NET_ADJUSTMENT, -28, 334.08},
                           {BD_NO_CLAIMS_BONUS, -60, 133.63},
                           {BD_ROUND, 0, 133.6}},
                     Steps{{BD_BASE_PREMIUM, 0, 511},
                           {BD_EXCESS_DISCOUNT, -10, 0},
                           {BD_DRIVER_DISCOUNT, -10, 0},
                           {BD_NET_ADJUSTMENT, -20, 408.80},
                           {BD_NO_CLAIMS_BONUS, -60, 163.52},
                           {BD_ROUND, 0, 163.5}})},

        // 500 x (100 + 30 + 22 + 16) % x 1.28 x 0.7. Last month 428 x (100 + 35 + 22 + 16) %.
        {"rated on a frequent young driver, ungaraged, after a theft",
         Proposal().cover('T').area("1*").set(&Risk::garaged, 'N').use('2').ncd(1)
             .driver({.age = 22, .use_frequency = 'F'})
             .claim({.value = 1200, .fault = 'N', .type = 'T'}),
         {.premium = by_rate_set(752.6, 663.4), .ncd_percent = 30,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},

        // 214 x 0.86. Last month 196 x 0.9, less 20 %.
        {"no NCD", Proposal().cover('P').ncd(0),
         {.premium = by_rate_set(184.0, 141.1), .ncd_percent = by_rate_set(0.0, 20.0)}},

        // The same, but a minor conviction within three years earns no bonus last month: 196 x 0.9.
        {"no NCD after speeding", Proposal().cover('P').ncd(0).conviction({"SP30", 20}),
         {.premium = by_rate_set(184.0, 176.4)}},

        // Rated at 22, not on the occasional driver of 19, who brings endorsement 4. The excess is
        // letter A's 50 and 150 for the age.
        {"letter A at 22", Proposal().group("1A").age(22).driver({.age = 19}),
         {.premium = by_rate_set(395.1, 443.6), .ncd_percent = 60, .excess = 200,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_UNDER_22_AND_LEARNERS_TPFT},
         by_rate_set(Steps{{BD_BASE_PREMIUM, 0, 859},
                           {BD_CAR_AGE, -7, 0},
                           {BD_YOUNG_DRIVER_LOAD, 22, 0},
                           {BD_NET_ADJUSTMENT, 15, 987.85},
                           {BD_NO_CLAIMS_BONUS, -60, 395.14},
                           {BD_ROUND, 0, 395.1}},
                     Steps{{BD_BASE_PREMIUM, 0, 909},
                           {BD_YOUNG_DRIVER_LOAD, 22, 0},
                           {BD_NET_ADJUSTMENT, 22, 1108.98},
                           {BD_NO_CLAIMS_BONUS, -60, 443.592},
                           {BD_ROUND, 0, 443.6}})},

        // A partner of 28 is too young for the named drivers' discount, so this month the spouse's
        // applies: 464 x (100 - 7 - 12) %, less 60 % = 150.336, protected x 1.14 = 171.383. Last
        // month there is no discount and no restriction: 511 less 60 %, protected x 1.1.
        {"a common-law partner under 30", Proposal().driver({.age = 28, .relation = 'C'}),
         {.premium = by_rate_set(150.3, 204.4), .protected_premium = by_rate_set(171.4, 224.8),
          .ncd_percent = 60,
          .restriction = by_rate_set(RESTRICTION_NAMED_DRIVERS_ONLY, RESTRICTION_NONE)},
         by_rate_set(Steps{{BD_BASE_PREMIUM, 0, 464},
                           {BD_CAR_AGE, -7, 0},
                           {BD_DRIVER_DISCOUNT, -12, 0},
                           {BD_NET_ADJUSTMENT, -19, 375.84},
                           {BD_NO_CLAIMS_BONUS, -60, 150.336},
                           {BD_ROUND, 0, 150.3}},
                     Steps{{BD_BASE_PREMIUM, 0, 511},
                           {BD_DRIVER_DISCOUNT, 0, 0},
                           {BD_NO_CLAIMS_BONUS, -60, 204.4},
                           {BD_ROUND, 0, 204.4}})},
    });
}

TEST(LegalGeneral, Acceptance) {
    // The group set on row 13 alone leaves this month's quote untouched and refers last month's,
    // so the two months must read different rows. The claim of 66,000 is there because it would
    // wrap to 464 in an unsigned 16-bit field and pass for a small one. The two pairs of claims
    // differ only in the type of the first: a theft counts even when nobody is at fault, an
    // accident without fault does not, and two counted claims are enough to refer.
    expect_statuses(STANDARD, {
        {"letter B", Proposal().group("9B"), by_rate_set(STATUS_REFER_CAR_GROUP, STATUS_QUOTED)},
        {"last month's codes are on row 13", Proposal().group(13, "17"),
         by_rate_set(STATUS_QUOTED, STATUS_REFER_CAR_GROUP)},
        {"an area beyond the grid", Proposal().area("9"), STATUS_REFER_RATING_AREA},
        {"a claim too large for 16 bits", Proposal().claim({.value = 66'000}), STATUS_REFER_CLAIMS},
        {"two counted claims", Proposal().claim({.fault = 'N', .type = 'T'}).claim({40}),
         STATUS_REFER_CLAIMS},
        {"a no-fault accident does not count", Proposal().claim({.fault = 'N'}).claim({40}),
         STATUS_QUOTED},
        {"an offence in neither list", Proposal().conviction({"DR10"}), STATUS_REFER_CONVICTIONS},
        {"a minor and a major offence", Proposal().conviction({"SP32"}).conviction({"CD10"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
}

TEST(LegalGeneralOver60, ProtectsAtNoCharge) {
    // Here the discounts compound, unlike those of the standard cover: 151 x 0.9 x 0.95 x 0.95 =
    // 122.65, where summing them to 20 % would give 120.80. Each protected premium equals the
    // ordinary one, so a charge for protection slipping in would fail both cases. Last month's
    // figures are whole pounds, 141 x 0.9 = 126.9 becoming 127.
    expect_quotes(OVER_60, {
        // 151 x 0.9 x 0.95 x 0.95. Last month 141 x 0.9, in whole pounds.
        {"retired", Proposal().age(60).occupation("R09000"),
         {.premium = by_rate_set(122.65, 127.0), .protected_premium = by_rate_set(122.65, 127.0),
          .excess = 50}},

        // 78 x 0.95 x 0.95, unrounded. Last month the other covers' grid as it stands.
        {"fire and theft", Proposal().age(65).cover('T'),
         {.premium = by_rate_set(70.395, 73.0), .protected_premium = by_rate_set(70.395, 73.0)}},
    });
    // Each proposal sets an age of 60 or more, so that a case is decided by the rule it names. At
    // 75 the status is that of the convictions and at 76 that of the age, which puts the upper
    // limit between them. An empty conviction({}) stands for a speeding offence, making two with
    // the SP30, and the one 60 months old still counts.
    expect_statuses(OVER_60, {
        {"aged 76", Proposal().age(76), STATUS_REFER_AGE_CAR_GROUP},
        {"two speeding convictions", Proposal().age(75).conviction({}).conviction({"SP30", 60}),
         STATUS_REFER_CONVICTIONS},
        {"ungaraged in a theft area",
         Proposal().age(60).cover('T').area("2*").set(&Risk::garaged, 'R'),
         by_rate_set(STATUS_REFER_NO_GARAGE, STATUS_QUOTED)},
    });
}
// clang-format on

}  // namespace
