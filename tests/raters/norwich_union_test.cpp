/*
 * Checks two schemes that rate by points. Age, car, use, record and discounts each add or take
 * away points, the sum is applied as a percentage to a base figure, and the no-claims bonus comes
 * off the result. LADY_MOTORING follows the same path with other figures, accepts only women as
 * proposers and weighs claims and convictions differently. One test runs both schemes together,
 * because they read the car group in the same way. The comments in the tables give the base
 * figure, which the breakdown does not show.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int NORWICH_UNION = 15;
constexpr int LADY_MOTORING = 129;

// LADY_MOTORING declines a man before anything else, so its cases start here to reach the check or
// the price they are about.
Proposal woman() {
    return Proposal().female();
}

// clang-format off
TEST(NorwichUnion, Quotes) {
    // The second column holds points down to BD_TOTAL: 85 - 15 = 70, and 506 x 70 % = 354.2 is
    // kept as 354. Below that it holds the bonus percentage. Protection adds 10 points before this
    // rounding instead of a percentage at the end. In the least-points case the rows come to 70 -
    // 15 - 15 - 15 - 20 = 5, and BD_MINIMUM lifts them to 35. The charge for fire and theft joins
    // at BD_TOTAL, after the percentage: 216 + 25 = 241. A second car's discount has its own row
    // in place of BD_NO_CLAIMS_BONUS.
    expect_quotes(NORWICH_UNION, {
        // Protected: 506 x 80 % = 405, less 60 %.
        {"the standard proposal", Proposal(),
         {.premium = 142, .protected_premium = 162, .ncd_percent = -60},
         {{BD_BASE_POINTS, 85, 0},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_TOTAL, 70, 354},
          {BD_NO_CLAIMS_BONUS, -60, 142},
          {BD_PROTECTED_BONUS, 0, 162}}},

        // 308 x 70 % = 216, less 60 % = 86.40, and 25 less 60 % for fire and theft.
        {"fire and theft", Proposal().cover('T'),
         {.premium = 96, .protected_premium = 108, .ncd_percent = -60},
         {{BD_BASE_POINTS, 85, 0},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_TOTAL, 70, 241},
          {BD_NO_CLAIMS_BONUS, -60, 96},
          {BD_PROTECTED_BONUS, 0, 108}}},
        {"third party", Proposal().cover('P').ncd(0), {.premium = 216}},

        {"the least points; 138.50 rounds down",
         Proposal().area("6").group("1S").age(62).ncd(3).car_age(13).voluntary_excess(250)
             .fitted(Device::APPROVED_ALARM),
         {.premium = 138, .ncd_percent = -50, .excess = 250},
         {{BD_BASE_POINTS, 70, 0},
          {BD_CAR_AGE, -15, 0},
          {BD_VOL_XS_250, -15, 0},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_APPROVED_SECURITY_DISCOUNT, -20, 0},
          {BD_MINIMUM, 35, 0},
          {BD_TOTAL, 35, 277},
          {BD_NO_CLAIMS_BONUS, -50, 138}}},

        {"a young driver in a two-car family, in a dear sports car on business",
         Proposal().group("1A").ncd(1).driver({.age = 20, .use_frequency = 'F'}).value(52'501)
             .set(&Risk::family_cars, 2).use('3').disability(16, 5).fitted(Device::TRACKER),
         {.premium = 726, .ncd_percent = -30, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_NOVICES_AND_UNDER_29_TPFT},
         {{BD_BASE_POINTS, 85, 0},
          {BD_GROUP_VEHICLE_TERMS, 30, 0},
          {BD_DISABILITY, 10, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 10, 0},
          {BD_ADDITIONAL_DRIVERS, 50, 0},
          {BD_CLASS_OF_USE, 25, 0},
          {BD_TRACKER_FITTED, -5, 0},
          {BD_TOTAL, 205, 1037},
          {BD_NO_CLAIMS_BONUS, -30, 726}}},

        // 308 x 145 % = 447, less 60 % = 178.80, and 25 less 60 % for fire and theft.
        {"letter A at 22 on fire and theft", Proposal().group("1A").age(22).cover('T'),
         {.premium = 189, .ncd_percent = -60, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_BASE_POINTS, 115, 0},
          {BD_GROUP_VEHICLE_TERMS, 30, 0},
          {BD_TOTAL, 145, 472},
          {BD_NO_CLAIMS_BONUS, -60, 189}}},

        // 506 x 150 % = 759, less 60 % = 303.60.
        {"with three cars the young driver is rated on",
         Proposal().driver({.age = 20, .own_cars = 1}).set(&Risk::family_cars, 3),
         {.premium = 304, .ncd_percent = -60, .excess = 250,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},

        // 85 + 75 points, without the insured-only or the excess discount: 810, less 40 %.
        {"drink-driving", Proposal().ncd(2).voluntary_excess(100).conviction({"DR10", 20, 0, 12}),
         {.premium = 486, .ncd_percent = -40, .excess = 100,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_MAX_ALCOHOL_LEVEL}},

        // His 40 points count and her 15 do not: 85 + 40 - 10 = 115 gives 582, less 60 %.
        {"the worst driver's record; a recent claim bars protection",
         Proposal().spouse(44).conviction({"AC10"}).conviction({}).claim({.driver = 2}),
         {.premium = 233, .ncd_percent = -60, .excess = 100}},

        {"a second car",
         Proposal().ncd(0).set(&Risk::second_car, 'Y').set(&Risk::first_car_ncd, 2)
             .set(&Risk::current_insurer, "NU  "),
         {.premium = 212, .ncd_percent = -40},
         {{BD_BASE_POINTS, 85, 0},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_TOTAL, 70, 354},
          {BD_SECOND_CAR_INTRO, -40, 212}}},

        // 506 x 55 % = 278, less 50 %.
        {"a former company car",
         Proposal().age(60).ncd(0).set(&Risk::company_car_experience, 'Y')
             .set(&Risk::still_company_car, 'N').set(&Risk::company_car_years, 3),
         {.premium = 139, .ncd_percent = -50, .endorsement = ENDORSEMENT_EMPLOYER_CONFIRMATION}},
    });
}

TEST(NorwichUnion, Acceptance) {
    // Neither at fault nor costly, so a pair of these is refused for being thefts and not for
    // blame.
    const TestClaim theft{.fault = 'N', .type = 'T'};
    // Some refusals depend on the cover. Letter A at 22 is refused here but quoted for fire and
    // theft above, and letter B with a claim passes once the cover is not comprehensive. The last
    // two rows differ only in .accident = 'Y': the claim's 15 points are then not counted beside
    // the conviction it led to, and 55 - 15 = 40 is accepted. An offence such as DR30 is refused
    // even at 99 months, while MS50 has no effect.
    expect_statuses(NORWICH_UNION, {
        {"letter A at 22", Proposal().group("5A").age(22), STATUS_REFER_AGE_COVER},
        {"letter D at 24", Proposal().group("5D").age(24), STATUS_REFER_AGE_CAR_GROUP},
        {"letter B with a claim", Proposal().group("5B").claim({48}), STATUS_REFER_CLAIMS},
        {"the same, not comprehensive", Proposal().group("5B").claim({48}).cover('T'),
         STATUS_QUOTED},
        {"letter S without an alarm", Proposal().group("5S"), STATUS_NO_APPROVED_SECURITY},
        {"a new disability", Proposal().disability(44, 0), STATUS_DECLINE_DISABILITY},
        {"fire and theft above its limit", Proposal().cover('T').value(5001),
         STATUS_REFER_VEHICLE_VALUE},
        {"an area beyond the grid", Proposal().area("12"), STATUS_REFER_RATING_AREA},
        {"two thefts", Proposal().claim(theft).claim(theft), STATUS_REFER_CLAIMS},
        {"a long ban", Proposal().conviction({"DD10", 6, 0, 7}), STATUS_DECLINE_DISQUALIFICATION},
        {"a refused offence", Proposal().conviction({"DR30", 99}), STATUS_REFER_CONVICTIONS},
        {"MS50 is passed over", Proposal().conviction({"MS50"}), STATUS_QUOTED},
        {"drink-driving and a claim", Proposal().conviction({"DR10"}).claim({}),
         STATUS_REFER_CONVICTIONS},
        {"55 points", Proposal().conviction({"CD10"}).conviction({}).claim({}),
         STATUS_DECLINE_POINTS},
        {"40 when the conviction came of the claim",
         Proposal().conviction({.code = "CD10", .accident = 'Y'}).conviction({}).claim({}),
         STATUS_QUOTED},
    });
}

TEST(NorwichUnion, LastMonthBothSchemesTakeTheGroupOfAnotherRow) {
    // The group is blanked on row 11, which is neither scheme's own number, to show whether a
    // scheme looks there. The answer depends on the rate set in force, so by_rate_set carries both
    // outcomes: a quote where row 11 is not read and an unknown car group where it is. Using
    // woman() keeps LADY_MOTORING from declining the proposer before the group matters.
    for (const int scheme : {NORWICH_UNION, LADY_MOTORING}) {
        expect_statuses(scheme, {
            {"no group on row 11", woman().group(11, "0"),
             by_rate_set(STATUS_QUOTED, STATUS_REFER_UNKNOWN_CAR_GROUP)},
        });
    }
}

TEST(NuLadyMotoring, Quotes) {
    // Conviction points are listed first and are already inside BD_BASE_POINTS. For drink-driving
    // 175 includes the 75, and 175 - 15 = 160; adding the 75 again would give 235. The
    // insured-only discount survives such a conviction here, though the standard scheme withdraws
    // it. The value row appears only above 50,000 and is summed with the rest: 80 - 15 - 15 + 24 =
    // 74. Fire and theft adds its 30 after the percentage and before the bonus, so 188 + 30 = 218
    // and 218 x 0.4 = 87.2.
    expect_quotes(LADY_MOTORING, {
        // 269 x 70 % = 188, less 60 % = 75.20, and 30 less 60 % for fire and theft.
        {"fire and theft", woman().cover('T'),
         {.premium = 87, .protected_premium = 98, .ncd_percent = -60, .excess = 50,
          .protected_excess = 50},
         {{BD_BASE_POINTS, 85, 0},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_TOTAL, 70, 218},
          {BD_NO_CLAIMS_BONUS, -60, 87},
          {BD_PROTECTED_BONUS, 0, 98}}},

        {"a sports group at 24, without a bonus", woman().age(24).group("5A").ncd(0).car_age(9),
         {.premium = 690, .excess = 200, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_BASE_POINTS, 110, 0},
          {BD_GROUP_VEHICLE_TERMS, 25, 0},
          {BD_TOTAL, 135, 690},
          {BD_NO_CLAIMS_BONUS, 0, 690}}},

        // Protected: 593 x 170 % = 1008, less 60 %.
        {"drink-driving", woman().age(30).group("8").conviction({"DR10", 22, 0, 12}),
         {.premium = 380, .protected_premium = 403, .ncd_percent = -60, .excess = 150,
          .protected_excess = 150, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_MAX_ALCOHOL_LEVEL},
         {{BD_CLAIMS_CONVICTIONS, 75, 0},
          {BD_BASE_POINTS, 175, 0},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_TOTAL, 160, 949},
          {BD_NO_CLAIMS_BONUS, -60, 380},
          {BD_PROTECTED_BONUS, 0, 403}}},

        // Value points 5 x (61,000 - 50,000 + 1,249) / 2,500 = 24.498, rounded to 24, where the
        // standard scheme's started 2,500s would give 25. 414 x 74 % = 306.36 less 5p, 306, less
        // 60 % = 122.40; protected 414 x 84 % = 347.71, 348, less 60 % = 139.20.
        {"a dear old car", woman().age(53).value(61'000).car_age(13),
         {.premium = 122, .protected_premium = 139, .ncd_percent = -60, .excess = 50,
          .protected_excess = 50},
         {{BD_BASE_POINTS, 80, 0},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_CAR_AGE, -15, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 24, 0},
          {BD_TOTAL, 74, 306},
          {BD_NO_CLAIMS_BONUS, -60, 122},
          {BD_PROTECTED_BONUS, 0, 139}}},

        // A pound over: 5 x 1,250 / 2,500 = 2.5, which rounds up to 3 points. 414 x 68 % = 281.47,
        // 281, less 60 % = 112.40; protected 414 x 78 % = 322.87, 323, less 60 % = 129.20.
        {"a pound over the value included", woman().age(53).value(50'001),
         {.premium = 112, .protected_premium = 129, .ncd_percent = -60, .excess = 50,
          .protected_excess = 50},
         {{BD_BASE_POINTS, 80, 0},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 3, 0},
          {BD_TOTAL, 68, 281},
          {BD_NO_CLAIMS_BONUS, -60, 112},
          {BD_PROTECTED_BONUS, 0, 129}}},
        // 414 x 50 % = 206.95, 207, less 60 % = 82.80; protected 414 x 60 % = 248.35, 248, less
        // 60 % = 99.20.
        {"just the value included", woman().age(53).value(50'000).car_age(13),
         {.premium = 83, .protected_premium = 99, .ncd_percent = -60, .excess = 50,
          .protected_excess = 50},
         {{BD_BASE_POINTS, 80, 0},
          {BD_DRIVER_DISCOUNT, -15, 0},
          {BD_CAR_AGE, -15, 0},
          {BD_TOTAL, 50, 207},
          {BD_NO_CLAIMS_BONUS, -60, 83},
          {BD_PROTECTED_BONUS, 0, 99}}},
    });
}

TEST(NuLadyMotoring, Acceptance) {
    // The first row would also fail on its two claims, which shows that the check on the
    // proposer's sex comes first. A windscreen claim does not count towards the limit of claims,
    // while one of 36 months still does. Under 23 the relation of the other driver decides: a
    // parent is accepted and a friend is not. A named man is refused at 24 and at 22, but at 22
    // the driver's age is reported instead of the additional driver.
    expect_statuses(LADY_MOTORING, {
        {"a man, whatever else", Proposal().claim({}).claim({}), STATUS_DECLINE_MALE_DRIVER},
        {"two claims", woman().claim({}).claim({36}), STATUS_REFER_CLAIMS},
        {"one of them a windscreen", woman().claim({}).claim({.type = 'W'}), STATUS_QUOTED},
        {"30 points", woman().conviction({}).conviction({"CD10", 20}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        // Only conviction points meet the limit: a claim's 15 points are not added to a speeding
        // conviction's 10, whether or not the conviction came of the claim.
        {"a claim and a conviction", woman().claim({}).conviction({}), STATUS_QUOTED},
        {"a claim and two convictions", woman().claim({}).conviction({}).conviction({"SP30", 30}),
         STATUS_QUOTED},
        {"a conviction from the claim", woman().claim({}).conviction({.accident = 'Y'})
             .conviction({"SP30", 30}), STATUS_QUOTED},
        {"aiding a refused offence", woman().conviction({"UT52"}), STATUS_REFER_CONVICTIONS},
        {"under 23 with a friend", woman().age(22).driver({}), STATUS_REFER_ADDITIONAL_DRIVER},
        {"under 23 with a parent", woman().age(22).driver({.relation = 'P'}), STATUS_QUOTED},
        {"a man of 24 named", woman().driver({.age = 24}), STATUS_REFER_ADDITIONAL_DRIVER},
        {"a man of 22 named", woman().driver({.age = 22}), STATUS_REFER_DRIVER_AGE},
    });
}
// clang-format on

}  // namespace
