/*
 * Checks seven related schemes, 139 to 144 and 154, which share much of their rating but differ in
 * loads, minimums and order of checks. Full quotes are used where the premium is known. Elsewhere
 * expect_step_values looks at one breakdown step, so that a rule can be tested without fixing a
 * premium that rests on estimates. The last test holds those estimates within the range of the
 * other schemes. In by_rate_set this month's value comes first and last month's second.
 */
#include <algorithm>
#include <iterator>

#include "tests/raters/rater_case.hpp"

namespace {

constexpr int BP_CAR_1 = 139;
constexpr int BP_CAR_2 = 140;
constexpr int BP_CAR_3 = 141;
constexpr int BP_PRIMARY = 154;
constexpr int ECONOMY = 142;
constexpr int STANDARD = 143;
constexpr int STANDARD_PLUS = 144;
// Fire and theft reads its car group from this row, so a case can give it a group of its own
// beside the general one.
constexpr int OTHER_COVER_GROUP_ROW = 39;

// The cases keep to the ages, groups and car ages for which we have the insurers' own figures.
Proposal older_couple() {
    // The base for this couple on comprehensive cover is 1514.70, less 21 % for age, 1196.613,
    // from which several sums below start.
    return Proposal().area("O1").age(63).driver({.age = 60}).car_age(10);
}

Proposal any_driver() {
    return Proposal().set(&Risk::driving_restriction, 'A');
}

// Aged 80, at which nothing is added for age.
Proposal fire_and_theft() {
    // The area holds a pair of characters for each cover, and C9 differs from its neighbours so
    // that reading the wrong pair would change the premium. The value of 5000 is the highest that
    // is quoted on this cover; 5001 is referred.
    Proposal proposal = Proposal().cover('T').area("A0C9A0").age(80).car_age(2).value(5000);
    return proposal.group("20").group(OTHER_COVER_GROUP_ROW, "01 C").driver({}).driver({});
}

// For the rules whose effect shows without a premium that rests on estimates. 0 without that step.
struct StepCase {
    const char* name;
    Proposal proposal;
    // The step's own adjustment, such as -21 for a discount of 21 %, and not the running premium
    // after it.
    double value;
};

// Rates each proposal and compares the first step that has the given code. A failure is reported
// with the case's name and the loop goes on, so one run shows all the cases that are wrong.
void expect_step_values(int scheme_no, BreakdownCode code, std::initializer_list<StepCase> cases) {
    for (const StepCase& each : cases) {
        // Must outlive steps, which is a reference into it.
        const auto rating = each.proposal.rated();
        const Breakdown& steps = rating->breakdowns[scheme_no];
        const auto step = std::ranges::find(steps, code, &BreakdownStep::code);
        // A refused proposal could lack the step too, and would then pass a case that expects 0,
        // so a premium is required first.
        EXPECT_GT(rating->results[scheme_no].premium, 0) << each.name;
        EXPECT_NEAR(step == steps.end() ? 0 : step->value, each.value, 0.001) << each.name;
    }
}

// clang-format off
TEST(BpCar, Quotes) {
    // The excess discount is capped: 18 % of 729.7425 would be 131.35, but 100 comes off, leaving
    // 629.7425. Protection does not add to the quoted premium but takes 60 % off that figure
    // instead of 65 %: x 0.4 = 251.897, kept with its pence, while x 0.35 = 220.41 is rounded to
    // 220. The girl of 17 gets no bonus, as ncd_percent is left out.
    expect_quotes(BP_CAR_1, {
        {"an older couple", older_couple(),
         {.premium = 220, .protected_premium = 251.897, .ncd_percent = -65, .excess = 100,
          .protected_excess = 150},
         {{BD_BASE_PREMIUM, 0, 1514.7},
          {BD_DRIVER_AGE, -21, 1196.613},
          {BD_DRIVER_DISCOUNT, -10, 1076.952},
          {BD_CAR_AGE, -23, 829.253},
          {BD_CLASS_OF_USE, -12, 729.7425},
          {BD_EXCESS_DISCOUNT, -18, 629.7425},
          {BD_NO_CLAIMS_BONUS, -65, 220},
          {BD_PROTECTED_BONUS, 0, 251.897}}},

        {"at the minimum, with a claim that bars protection", older_couple().area("A0").claim({48}),
         {.premium = 120, .ncd_percent = -65, .excess = 100}},

        // 496 + 231 %, less 43 % (last month 41 %), x 0.88, less 100.
        {"a girl of 17", Proposal().female().age(17).ncd(0).car_age(0),
         {.premium = by_rate_set(724., 752.), .excess = 350}},

        // 354 x 1.15, less 5 %, + 40 %, x 0.91 = 492.713.
        {"fire and theft has its own area and group", fire_and_theft(),
         {.premium = 172, .protected_premium = 197.085, .ncd_percent = -65}},
    });
    expect_quotes(BP_CAR_2, {
        // 496 + 44 %, + 5 % (last month nothing), x 1.5 x 1.05, less 50, less 40 %.
        {"any driver on business, in a group with an excess",
         any_driver().group("01 C").age(25).car_age(0).use('2').ncd(2),
         {.premium = by_rate_set(679., 645.), .ncd_percent = -40, .excess = 150}},
    });
    // The loads multiply one after another, so 10 % for points is taken on 1938.283 and gives
    // 2132.111. The firm's vehicle is declined this month and rated last month, and
    // by_rate_set<Quote> names its type because a braced list has none from which it could be
    // deduced.
    expect_quotes(BP_CAR_3, {
        {"every loading",
         Proposal().age(25).driver({.age = 19}).car_age(0).ncd(1).use('1').occupation_class("2")
             .occupation_class("H", 1).disability(23, 5).set(&DriverRecord::residency_years, 2)
             .conviction({"SP30", 30}),
         {.premium = 1642, .ncd_percent = -30, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE},
         {{BD_BASE_PREMIUM, 0, 496},
          {BD_DRIVER_AGE, 44, 714.24},
          {BD_DRIVER_DISCOUNT, -5, 678.528},
          {BD_YOUNG_DRIVER_LOAD, 20, 814.234},
          {BD_CLASS_OF_USE, 50, 1221.350},
          {BD_OCCUPATION, 20, 1465.620},
          {BD_DISABILITY, 15, 1685.464},
          {BD_RESIDENCY, 15, 1938.283},
          {BD_DEMERIT_POINT_LOAD, 10, 2132.111},
          {BD_SCHEME, 10, 2345.323},
          {BD_NO_CLAIMS_BONUS, -30, 1642}}},

        // As at 25: 1514.7 + 44 %, less 5 %, less 23 %, x 1.5 x 1.1 = 2632.615.
        {"a firm's vehicle", older_couple().use('1').set(&Risk::firms_vehicle, 'Y'),
         by_rate_set<Quote>({.status = STATUS_DECLINE_FIRMS_VEHICLE},
                            {.premium = 921, .protected_premium = 1053.046, .ncd_percent = -65,
                             .protected_excess = 50})},
    });
    // This month the excess is fixed: 250 is asked for but 150 expected, and 729.7425 x 0.9 x 0.79
    // x 0.35 = 181.60 gives 182. Last month 27 % is 197.03, below the limit of 250, so it applies
    // in full.
    expect_quotes(BP_PRIMARY, {
        // 729.7425 x 0.9, less 21 %; last month less 27 %, at most 250.
        {"a fixed excess and no protection, but not last month", older_couple().voluntary_excess(250),
         by_rate_set<Quote>({.premium = 182, .ncd_percent = -65, .excess = 150},
                            {.premium = 186, .protected_premium = 213.085, .ncd_percent = -65,
                             .excess = 250, .protected_excess = 300})},
        {"its minimum", older_couple().area("A0").claim({48}),
         {.premium = by_rate_set(80., 120.), .ncd_percent = -65, .excess = by_rate_set(150., 0.)}},
    });
}

TEST(SunAlliance, Quotes) {
    // Unlike the schemes above, protected premiums are rounded too: 755.481 x 0.4 = 302.19 becomes
    // 302. The excess of 50 comes off before the bonus, 755.481 x 0.35 = 264.42.
    expect_quotes(ECONOMY, {
        // 1196.613, less 6 %, less 23 %, x 0.93 = 805.481, less 50.
        {"an older couple", older_couple(),
         {.premium = 264, .protected_premium = 302, .ncd_percent = -65, .excess = 50,
          .protected_excess = 100}},

        // 398 x 1.15, less 4 %, + 40 %, x 0.94 = 578.24.
        {"fire and theft takes the group's excess", fire_and_theft(),
         {.premium = 202, .protected_premium = 231, .ncd_percent = -65, .excess = 100}},
    });
    // This scheme rates 4 % above the last: 805.481 x 1.04 - 50 = 787.70, x 0.35 = 275.70, rounded
    // to 276.
    expect_quotes(STANDARD, {
        {"an older couple", older_couple(),
         {.premium = 276, .protected_premium = 315, .ncd_percent = -65, .excess = 50,
          .protected_excess = 100}},

        // Last month as at 25: 1514.7 + 44 %, less 4 %, less 23 %, x 0.93 x 1.04, less 50 =
        // 1509.435; less 65 % = 528.30; protected 0.4 x 1509.435 = 603.77.
        {"a firm's vehicle", older_couple().set(&Risk::firms_vehicle, 'Y'),
         by_rate_set<Quote>({.status = STATUS_DECLINE_FIRMS_VEHICLE},
                            {.premium = 528, .protected_premium = 604, .ncd_percent = -65,
                             .excess = 50, .protected_excess = 100})},
    });
    // An excess of 450 is asked for and 400 expected, so the amount is limited: 805.481 x 1.1 x
    // 0.69 x 0.35 = 213.98.
    expect_quotes(STANDARD_PLUS, {
        // 805.481 x 1.1, less 31 %.
        {"a voluntary excess", older_couple().voluntary_excess(450),
         {.premium = 214, .protected_premium = 245, .ncd_percent = -65, .excess = 400,
          .protected_excess = 450}},
    });
}

TEST(SunAlliance, DrivingRestrictions) {
    expect_step_values(BP_CAR_1, BD_DRIVER_DISCOUNT, {
        {"insured only at 52", Proposal().age(52).group("18"), by_rate_set(-20., -32.)},
        {"a woman of 60", Proposal().female().age(60).group("16"), by_rate_set(-33., -36.)},
        {"a couple of 20, third party", Proposal().cover('P').area("A0A0A0").age(20).spouse(20),
         by_rate_set(-17., -15.)},
    });
    // Last month's 0 for the spouse holds whether the step is absent or records nothing.
    expect_step_values(BP_CAR_2, BD_ANY_DRIVER_LOAD, {
        {"a spouse under 25", Proposal().age(50).spouse(24), by_rate_set(5., 0.)},
        {"any driver at 50", any_driver().age(50).group("15"), by_rate_set(15., 4.)},
    });
    // The load falls between 44 and 45. Letter P in the group restricts the car to named drivers,
    // so asking for any driver adds no load.
    expect_step_values(ECONOMY, BD_ANY_DRIVER_LOAD, {
        {"at 44", any_driver().age(44).group("18"), 7},
        {"at 45", any_driver().age(45).group("18"), 4},
        {"a car for named drivers only", any_driver().group("18P"), 0},
    });
    expect_step_values(STANDARD, BD_ANY_DRIVER_LOAD, {
        {"at 62", any_driver().age(62).group("12"), 7},
    });
}

TEST(SunAlliance, DisabilityAndRetirement) {
    // Constant, so the cases that change the use start from a copy. Commuting keeps the discount
    // in scheme 139 and loses it in 142.
    const Proposal retired = Proposal().age(60).occupation("R09000").use('X');
    expect_step_values(BP_CAR_1, BD_DISABILITY, {
        {"a light disability", Proposal().disability(23, 5), 15},
    });
    // Disability 23 is loaded in scheme 139 but not here, while 28 is. The last case differs from
    // the one before only by a second driver with a restricted licence, index 1, and the load
    // drops from 20 to 15.
    expect_step_values(ECONOMY, BD_DISABILITY, {
        {"no load for that one here", Proposal().disability(23, 5), 0},
        {"its own light disability", Proposal().disability(28, 5), 15},
        {"held under 3 years", Proposal().disability(28, 2), 20},
        {"a later driver's restricted licence lowers it",
         Proposal().disability(28, 2).driver({}).set(&DriverRecord::licence_restricted, true, 1),
         15},
    });
    expect_step_values(BP_CAR_1, BD_RETIRED_DISCOUNT, {
        {"retired, without commuting", retired, -7},
        {"retired, commuting", Proposal(retired).use('S'), -7},
    });
    expect_step_values(ECONOMY, BD_RETIRED_DISCOUNT, {
        {"retired, without commuting", retired, -5},
        {"retired, commuting", Proposal(retired).use('S'), 0},
    });
}

TEST(SunAlliance, IntroductoryBonus) {
    // Both drivers must be old enough: 30 earns the bonus and 29 does not, whether it is the
    // proposer or the spouse. A woman of 23 earns it only this month, and a claim 36 months old
    // still counts against it.
    expect_step_values(BP_CAR_1, BD_NO_CLAIMS_BONUS, {
        {"a man of 30", Proposal().ncd(0).age(30), -25},
        {"a man of 29", Proposal().ncd(0).age(29), 0},
        {"a woman of 23", Proposal().ncd(0).female().age(23), by_rate_set(-25., 0.)},
        {"a spouse of 29", Proposal().ncd(0).spouse(29), 0},
        {"after a claim that scores", Proposal().ncd(0).claim({36}), 0},
    });
}

TEST(SunAlliance, DemeritPoints) {
    // Five points are forgiven, and what remains is looked up, not used as the percentage: 20
    // points load 20 %, but 75 load 130 % and 85 load 150 %.
    expect_step_values(ECONOMY, BD_DEMERIT_POINT_LOAD, {
        {"no fault", Proposal().claim({.fault = 'N'}), 0},
        {"5 points, all forgiven", Proposal().conviction({"SP30", 40}), 0},
        {"a long ban: 10 + 15 - 5", Proposal().conviction({"SP30", 6, 3, 13}), 20},
        {"a drink ban and a claim: 55 + 10 + 15 - 5",
         Proposal().conviction({"DR10", 6, 3, 36}).claim({}), 130},
        {"85 points", Proposal().conviction({"DR10", 6, 3, 12}).claim({}).claim({30}), 150},
    });
    // Ninety points are referred, one step above the 85 that are still quoted. A ban of 37 months
    // is declined, while one of 36 is rated in the table above.
    expect_statuses(ECONOMY, {
        {"90 points", Proposal().conviction({"DR10", 6, 3, 12}).claim({}).claim({}),
         STATUS_REFER_CLAIMS},
        {"two serious offences", Proposal().conviction({"CD40", 60}).conviction({"IN10"}),
         STATUS_REFER_CONVICTIONS},
        {"a UT offence, however old", Proposal().conviction({"UT10", 100}),
         STATUS_REFER_CONVICTIONS},
        {"a ban of 37 months", Proposal().conviction({"DR10", 50, 3, 37}),
         STATUS_DECLINE_DISQUALIFICATION},
    });
}

TEST(SunAlliance, Acceptance) {
    // Breaks two rules at once, the car's age and its ownership. The status that stands is that of
    // the later check, so the same proposal shows the order in which a scheme runs them: ownership
    // last in scheme 139, the car's age last in 142.
    const Proposal new_and_not_owned =
        Proposal().cover('T').area("A0A0A0").car_age(1).set(&Risk::owner, 'N');

    // Several cases come in pairs on either side of a limit, such as a car of 20 years quoted and
    // one of 21 referred. Area "A0" has a pair for comprehensive cover only, so third party finds
    // none.
    expect_statuses(BP_CAR_1, {
        {"any driver", any_driver(), STATUS_REFER_NUMBER_OF_DRIVERS},
        {"a son under 25", Proposal().driver({.age = 24}), STATUS_REFER_YOUNG_ADDITIONAL_DRIVER},
        {"a learner alone", Proposal().licence('P', 1), STATUS_REFER_LICENCE_TYPE},
        {"terms NX on comprehensive", Proposal().group("05NXC"), STATUS_REFER_COVER_TYPE},
        {"terms P under 30", Proposal().group("05P").age(29), STATUS_REFER_DRIVER_AGE},
        {"a dear area under 25", Proposal().cover('P').area("H0A0A0").age(24),
         STATUS_REFER_RATING_AREA},
        {"no area for the cover", Proposal().cover('P').area("A0"), STATUS_REFER_RATING_AREA},
        {"an area beyond the grid", Proposal().area("P0"), STATUS_REFER_RATING_AREA},
        {"a proposer under 17", Proposal().set(&Risk::proposer_age, 16), STATUS_REFER_DRIVER_AGE},
        {"ownership comes after the car's age", new_and_not_owned, STATUS_DECLINE_CAR_OWNERSHIP},
        {"fire and theft worth 5,000", fire_and_theft(), STATUS_QUOTED},
        {"fire and theft worth 5,001", fire_and_theft().value(5001), STATUS_REFER_VEHICLE_VALUE},
        {"a car of 20 years", Proposal().car_age(20), STATUS_QUOTED},
        {"a car of 21 years", Proposal().car_age(21), STATUS_REFER_COVER_TYPE},
        {"an occupation barred from business use", Proposal().use('1').occupation_class("S"),
         STATUS_REFER_OCCUPATION_USE},
    });
    expect_statuses(ECONOMY, {
        {"the car's age comes after ownership", new_and_not_owned, STATUS_REFER_CAR_AGE},
        {"a learner alone", Proposal().licence('P', 1), STATUS_QUOTED},
        {"any driver under 25", any_driver().age(24), STATUS_ANY_DRIVER_NOT_ALLOWED},
    });
    expect_statuses(STANDARD, {
        {"any driver under 35", any_driver().age(34), STATUS_REFER_ADDITIONAL_DRIVER},
        {"third party", Proposal().cover('P'), STATUS_REFER_COVER_TYPE},
    });
}
// clang-format on

// The insurers give few of the figures behind these premiums, so the estimates are held to this:
// for an ordinary risk each quote lies between the lowest and the highest of the other schemes'.
// It needs the other insurers, and says that it was skipped when they are not built.
TEST(SunAlliance, PremiumsAmongOtherSchemes) {
    // These are kept out of the comparison group, since a premium compared with a range that
    // includes it could never fall outside.
    constexpr int OURS[] = {BP_CAR_1, BP_CAR_2,      BP_CAR_3,  ECONOMY,
                            STANDARD, STANDARD_PLUS, BP_PRIMARY};
    // With too few quotes the range would say little, and with none there would be no lowest or
    // highest to take.
    constexpr std::size_t FEWEST_OTHERS = 20;
    constexpr int OUR_ROW = 38;
    // This month PRIMARY's own terms (x 0.9, a fixed excess and a minimum of 80) take the cheapest
    // risks below every other scheme, whatever figures fill its grids.
    constexpr bool primary_undercuts = !IS_RATE_SET_B;

    // Three pairs are given for the area because each risk is tried on all three covers.
    const Proposal risks[] = {
        Proposal().area(OUR_ROW, "A0A0A0"),
        Proposal().area(OUR_ROW, "H0H0H0"),
        Proposal().age(30).ncd(2).group("5").area(OUR_ROW, "D0D0D0"),
        Proposal().age(55).spouse(52).group("3").area(OUR_ROW, "D0D0D0"),
        Proposal().age(19).ncd(0).area(OUR_ROW, "B0B0B0"),
        Proposal().age(23).ncd(0).area(OUR_ROW, "D0D0D0"),
        Proposal().age(27).female().ncd(1).group("6").area(OUR_ROW, "F0F0F0"),
        Proposal().ncd(4).group("14").area(OUR_ROW, "D0D0D0"),
        Proposal().age(70).ncd(9).group("4").area(OUR_ROW, "D0D0D0"),
    };
    int compared = 0;
    for (const char cover : {'C', 'T', 'P'}) {
        for (const Proposal& risk : risks) {
            // The cover is set on a copy, so the risk in the array stays as it is for the next
            // cover. One rating yields the premiums of all schemes for the same risk.
            const auto rating = Proposal(risk).cover(cover).rated();
            std::vector<double> others;
            for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
                const double premium = rating->results[scheme_no].premium;
                // A premium of 0 means no quote, and counting it would drag the lowest down to 0
                // and make the lower check worthless.
                if (premium > 0 && std::ranges::find(OURS, scheme_no) == std::end(OURS))
                    others.push_back(premium);
            }
            if (others.size() < FEWEST_OTHERS) continue;

            const auto [lowest, highest] = std::ranges::minmax(others);
            for (const int scheme_no : OURS) {
                const double premium = rating->results[scheme_no].premium;
                // A scheme that does not quote the risk has nothing to compare, as with STANDARD
                // on third party.
                if (premium == 0) continue;
                ++compared;
                const bool may_undercut = scheme_no == BP_PRIMARY && primary_undercuts;
                if (!may_undercut) {
                    EXPECT_GE(premium, lowest) << "scheme " << scheme_no << ", cover " << cover;
                }
                // The upper limit holds for BP_PRIMARY as well; only the lower one is waived.
                EXPECT_LE(premium, highest) << "scheme " << scheme_no << ", cover " << cover;
            }
        }
    }
    // Without this the test would pass although no premium had been checked.
    if (compared == 0) GTEST_SKIP() << "the other insurers are not built";
}

}  // namespace
