/*
 * Feeds lists of calculation steps to breakdown_rows and checks the text of the rows that come
 * back. rows_of adds the steps to a Breakdown in order and joins each resulting row as
 * label|value|running, so one string shows which columns stay blank. Order matters, because a step
 * can change how later ones are printed.
 */
#include "results/breakdown_rows.hpp"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

std::vector<std::string> rows_of(const std::vector<BreakdownStep>& steps) {
    Breakdown breakdown;
    for (const BreakdownStep& step : steps) breakdown.add(step);
    std::vector<std::string> rows;
    for (const BreakdownRow& row : breakdown_rows(breakdown)) {
        rows.push_back(row.label + "|" + row.value + "|" + row.running);
    }
    return rows;
}

// BD_POUND_COMING yields no row but makes the next step's 15 an amount of money instead of a
// percentage. The protected bonus gets an empty row above it, and a running figure of 0 prints as
// blank. An unknown code keeps its row, without label or value.
TEST(BreakdownRows, ValuesArePercentagesUnlessAStepSaysOtherwise) {
    EXPECT_THAT(rows_of({{BD_BASE_PREMIUM, 0, 400},
                         {BD_FACTOR, 1.15, 460},
                         {BD_POUND_COMING, 0, 0},
                         {BD_WINDSCREEN, 15, 475},
                         {BD_NO_CLAIMS_BONUS, -10, 427.5},
                         {BD_PROTECTED_BONUS, 12.5, 0},
                         {static_cast<BreakdownCode>(999), 0, 5}}),
                ElementsAre("Base premium||400.00", "Factor|1.15|460.00",
                            "Windscreen|\234 15.0 |475.00", "No claims bonus|-10.00 %|427.50", "||",
                            "Protected bonus|+12.50 %|", "|| 5.00"));
}

TEST(BreakdownRows, PointsRunUntilTheyAreTotalledOrTurnedIntoAPremium) {
    const BreakdownStep base{BD_BASE_POINTS, 250, 0};
    const BreakdownStep load{BD_GARAGE, 5, 0};
    // After BD_TOTAL the same kind of load reads as a percentage: 5 gives +5.00 %, not 5 pts.
    EXPECT_THAT(rows_of({base, {BD_CAR_AGE, -1, 0}, {BD_TOTAL, 249, 0}, load}),
                ElementsAre("Base points|  250 pts|", "Car age|   -1 pt|", "Total|  249 pts|",
                            "Garage|+5.00 %|"));
    EXPECT_THAT(rows_of({base, {BD_POINTS_TO_LOAD, 20, 0}}),
                ElementsAre("Base points|  250 pts|", "Points to Load|+20.00 %|"));
    EXPECT_THAT(rows_of({{BD_BASE_POINTS, 0, 0}, {BD_BASE_PREMIUM, 0, 0}, load}),
                ElementsAre("Base points||", "Garage|+5.00 %|"));
}

TEST(BreakdownRows, AFigureTooWideForItsColumnFillsItWithStars) {
    // The column holds 12 characters: 123456789.12 just fits, while 1234567890.12 needs 13 and
    // becomes stars.
    EXPECT_THAT(rows_of({{BD_BASE_PREMIUM, 0, 123456789.12},
                         {BD_FACTOR, 1.15, 1234567890.12},
                         {BD_POUND_COMING, 0, 0},
                         {BD_WINDSCREEN, 123456789.5, 0},
                         {BD_NO_CLAIMS_BONUS, -1234.5, 0}}),
                ElementsAre("Base premium||123456789.12", "Factor|1.15|************",
                            "Windscreen|************|", "No claims bonus|-1234.50 %|"));
}

TEST(BreakdownRows, TheTwelfthStepIsShownEvenIfABlankRowMustGo) {
    // Eleven loads, the blank row and the protected bonus would make 13 rows, one more than the 12
    // expected.
    std::vector<BreakdownStep> steps(11, {BD_GARAGE, 5, 100});
    steps.push_back({BD_PROTECTED_BONUS, 10, 110});
    steps.push_back({BD_ROUND, 0, 110});

    const std::vector<std::string> rows = rows_of(steps);
    EXPECT_EQ(rows.size(), 12U);
    EXPECT_EQ(rows.back(), "Protected bonus|+10.00 %|110.00");
}

}  // namespace
