/*
 * Pins three related raters, 59, 65 and 66, under two sets of rates. by_rate_set takes the
 * expectation for the current rates first and last month's second, so a row covers both sets.
 * ALPHA's standard proposal carries the full breakdown, and other rows work from amounts in those
 * steps. ELITE has its own prices but reports a parent-contract status when ALPHA refuses the
 * proposal, so a change to ALPHA's acceptance can also change ELITE's results.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int OPTIMA = 59;
constexpr int ALPHA = 65;
constexpr int ELITE = 66;

// clang-format off
TEST(GanMinster, Quotes) {
    // Percentages compound on amounts kept to the penny: 222 x 1.06 = 235.32, x 1.18 = 277.68. The
    // bonus step goes to whole pounds, 239.75 x 0.42 = 100.70, shown as 101, and protection adds
    // 11 % to reach 112. There is no mileage step here.
    const Steps current{
        {BD_BASE_PREMIUM, 0, 222},        {BD_GROUP_VEHICLE_TERMS, 6, 235.32},
        {BD_DRIVER_AGE, 18, 277.68},      {BD_DRIVER_DISCOUNT, -5, 263.79},
        {BD_CLASS_OF_USE, -1, 261.16},    {BD_CAR_AGE, -4, 250.71},
        {BD_GARAGE, -1.92, 245.90},       {BD_NON_SMOKER, -2.5, 239.75},
        {BD_NO_CLAIMS_BONUS, -58, 101},   {BD_PROTECTED_BONUS, 0, 112}};
    // Last month's rates start from 211 and have a 10 % mileage step between car age and garage,
    // 238.29 x 1.1 = 262.12. Its place matters because the amounts after it include the loading.
    // The end is 250.66 x 0.42 = 105.28, shown as 105.
    const Steps previous{
        {BD_BASE_PREMIUM, 0, 211},        {BD_GROUP_VEHICLE_TERMS, 6, 223.66},
        {BD_DRIVER_AGE, 18, 263.92},      {BD_DRIVER_DISCOUNT, -5, 250.72},
        {BD_CLASS_OF_USE, -1, 248.22},    {BD_CAR_AGE, -4, 238.29},
        {BD_MILEAGE, 10, 262.12},         {BD_GARAGE, -1.92, 257.08},
        {BD_NON_SMOKER, -2.5, 250.66},    {BD_NO_CLAIMS_BONUS, -58, 105},
        {BD_PROTECTED_BONUS, 0, 117}};

    // The .0 keeps both arguments floating-point: an int result put into a floating-point member
    // inside braces would be a narrowing conversion. The young wife's row reverses the usual order
    // of the two sets. Her loading doubles the current amount but adds 75 % to last month's, so
    // the current premium is the higher one, 206 against 203, although the standard proposal costs
    // less now. A voluntary excess of 250 is added to the 50 for protection, which makes 300.
    expect_quotes(ALPHA, {
        {"the standard proposal", Proposal().area("1"),
         {.premium = by_rate_set(101.0, 105.0), .protected_premium = by_rate_set(112.0, 117.0),
          .ncd_percent = -58, .protected_excess = 50},
         by_rate_set(current, previous)},

        // 239.75 (250.66) x 1.075 x 0.42 x 0.82, and x 1.11 when protected.
        {"four points and the highest voluntary excess",
         Proposal().area("1").claim({.fault = 'N'}).conviction({}).voluntary_excess(250),
         {.premium = by_rate_set(89.0, 93.0), .protected_premium = by_rate_set(99.0, 103.0),
          .ncd_percent = -58, .excess = 250, .protected_excess = 300}},

        // 263.79 (250.72) + 100 % (75 %) for a wife of 19 licensed two years, x 0.99 x 0.96,
        // x 1.025 (+ 21 %) above 12,000 miles, x 0.9808 x 0.975 x 0.42 = 206.42 (202.66).
        {"a young wife and a high mileage",
         Proposal().area("1").spouse(19).set(&Risk::annual_mileage, 12'001),
         {.premium = by_rate_set(206.0, 203.0), .protected_premium = by_rate_set(229.0, 225.0),
          .ncd_percent = -58, .protected_excess = 50}},

        {"the introductory bonus", Proposal().area("1").ncd(0),
         {.premium = by_rate_set(216.0, 226.0), .ncd_percent = -10,
          .endorsement = ENDORSEMENT_VIEW_LICENCE}},
    });
    // The two premiums check each other. Going back a month changes 156 to 148, 1.89 to 1.86 and
    // 1.25 to 1.2, and takes out the 0.925 for mileage. Together that is a factor of 0.969, and
    // 1097 x 0.969 = 1063. The last factor, 0.505, is the bonus of 49.5 %.
    expect_quotes(OPTIMA, {
        // 156 x 2.29 x 1.13 x 1.89 x 1.34 x 1.12 x 0.91 x 1.75 x 1.25 x 0.97 x 0.925 x 0.9904
        // x 0.975 x 1.1 x 0.505. Last month: 148, 1.86 for age, 1.2 for use, nothing for mileage.
        {"a young woman in a high group, with a learner",
         Proposal().area("5C").group("16D").cover('T').age(24).female().single().licence('F', 3)
             .driver({.age = 19, .licence_type = 'P'}).use('2').set(&Risk::annual_mileage, 6000)
             .set(&Risk::garaged, 'R').fitted(Device::TRACKER).occupation_class("V").ncd(3),
         {.premium = by_rate_set(1097.0, 1063.0), .ncd_percent = -49.5,
          .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE}},
    });
}

TEST(GanMinster, Acceptance) {
    // The son of 27 refers where a wife of the same age is quoted, so relation matters as well as
    // age. The claim of 50 months ago is put on driver 2, with one driver added to the proposer.
    // The claim of 3001 and the two claims that make ten points give different statuses, a
    // referral on cost and a decline on points.
    expect_statuses(ALPHA, {
        {"a teenager and no NCD", Proposal().ncd(0).driver({.age = 19}),
         by_rate_set(STATUS_REFER_ADDITIONAL_DRIVER, STATUS_QUOTED)},
        {"letter B with a wife of 27", Proposal().group("5B").spouse(27), STATUS_QUOTED},
        {"letter B with a son of 27", Proposal().group("5B").driver({.age = 27, .relation = 'S'}),
         STATUS_REFER_ADDITIONAL_DRIVER},
        {"any incident under 24", Proposal().driver({.age = 23}).claim({.months_ago = 50, .driver = 2}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"a large claim", Proposal().claim({.value = 3001}), STATUS_REFER_CLAIMS_COST},
        {"a referred offence, however old", Proposal().conviction({"MW10", 90}),
         STATUS_REFER_CONVICTIONS},
        {"ten points", Proposal().claim({.type = 'T'}).claim({}), STATUS_DECLINE_POINTS},
    });
    expect_statuses(OPTIMA, {{"third party", Proposal().cover('P'), STATUS_REFER_COVER_TYPE}});
}

// ELITE reports its bonus as +60, where the other two raters use negative percentages, and its
// protected premium equals the plain one. The loaded amount is rounded before the last factor: 235
// x 1.25 x 1.66 = 487.63, taken as 488, x 1.1 = 536.80.
TEST(GanMinster, Elite) {
    // 113 (119) x 0.96 x 1.19.
    const double premium = by_rate_set(129, 136);
    // 235 (248) x 1.25 x 1.66 = 488 (515), x 1.1.
    const double loaded = by_rate_set(536.8, 566.5);

    expect_quotes(ELITE, {
        {"at 45", Proposal().area("0"),
         {.premium = premium, .protected_premium = premium, .ncd_percent = 60, .excess = 50,
          .protected_excess = 50, .restriction = RESTRICTION_SECOND_SPECIAL_RATE}},
        {"single at 30, with a new car",
         Proposal().area("0").group("10X").age(30).single().car_age(0).occupation_class("A"),
         {.premium = loaded, .protected_premium = loaded, .ncd_percent = 60, .excess = 100,
          .protected_excess = 100}},
    });
    // Compares two areas with each other instead of with a fixed amount, so new rates may move
    // both but must not separate them. EXPECT_EQ compares exactly, without a tolerance.
    EXPECT_EQ(Proposal().area("5").rated()->results[ELITE].premium,
              Proposal().area("4").rated()->results[ELITE].premium);
    // The value of 30,001 is there to make ALPHA refuse, and the status expected from ELITE names
    // the parent contract instead of the value.
    expect_statuses(ELITE, {
        {"refused by ALPHA", Proposal().value(30'001), STATUS_REFER_PARENT_CONTRACT},
        {"area Z", Proposal().area("Z"), STATUS_REFER_RATING_AREA},
        {"a windscreen claim", Proposal().claim({.type = 'W'}), STATUS_QUOTED},
        {"two speeding convictions", Proposal().conviction({}).conviction({"SP30", 60}),
         STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
