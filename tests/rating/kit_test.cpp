/*
 * Drives the steps that rate one scheme on one RatingContext and checks the status, figures and
 * breakdown they leave there. A test first has set_up_scheme read a row's codes, then starts a
 * premium and passes it through factors, a minimum or rounding. The context keeps its values
 * between calls in a test, so a later check builds on what earlier lines set. The last two tests
 * need no context.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "rating/bonus.hpp"
#include "rating/lookup.hpp"
#include "rating/premium.hpp"

namespace {

using testing::ElementsAre;

class Kit : public testing::Test {
protected:
    SchemeStatus begin_on(const char* area, const char* group) {
        rating.area_codes[ROW] = area;
        rating.group_codes[ROW] = group;
        set_up_scheme(rating, ROW);
        return rating.status;
    }

    // The codes are read at row 7, while the results and breakdowns are checked in slot 0.
    static constexpr int ROW = 7;
    // Must stay above rating: members are initialised in the order they are declared, and the
    // reference binds to *storage.
    std::unique_ptr<RatingContext> storage = std::make_unique<RatingContext>();
    RatingContext& rating = *storage;
};

TEST_F(Kit, TheRowsCodesGiveTheFirstStatus) {
    // The unknown area wins over the group, as "12R" in a known area gives STATUS_REFER_CAR_GROUP.
    EXPECT_EQ(begin_on("*", "12R"), STATUS_REFER_UNKNOWN_AREA);
    EXPECT_EQ(begin_on("", "5"), STATUS_REFER_UNKNOWN_AREA);
    EXPECT_EQ(begin_on("3", "R"), STATUS_REFER_UNKNOWN_CAR_GROUP);
    EXPECT_EQ(begin_on("3", "12R"), STATUS_REFER_CAR_GROUP);
    EXPECT_EQ(begin_on("C*", "12C"), STATUS_QUOTED);
    EXPECT_EQ(rating.area_number, 3);
    EXPECT_EQ(rating.group_number, 12);

    rating.vehicle_code = "90100001";
    rating.class_of_use = '1';
    EXPECT_EQ(begin_on("3", "5"), STATUS_NOTE_VEHICLE_USE);
    rating.class_of_use = '2';
    EXPECT_EQ(begin_on("3", "5"), STATUS_REFER_CLASS_OF_USE);
}

TEST_F(Kit, TheLastDriversOccupationDecides) {
    rating.occupation_ratings[0][ROW] = "D";
    EXPECT_EQ(begin_on("3", "5"), STATUS_DECLINE_OCCUPATION);
    rating.occupation_ratings[1][ROW] = "R";
    EXPECT_EQ(begin_on("3", "5"), STATUS_NOTE_OCCUPATION);
    // An unknown car group outranks the occupation note, which the ratings set above would still
    // give.
    EXPECT_EQ(begin_on("3", "0"), STATUS_REFER_UNKNOWN_CAR_GROUP);
    EXPECT_EQ(begin_on("3", ""), STATUS_REFER_UNKNOWN_CAR_GROUP);
    EXPECT_EQ(rating.group_code, " ");
}

TEST_F(Kit, AMissingFigureEndsTheSchemeWhateverFollows) {
    begin_on("3", "1");
    start_premium(rating, 100);
    // Area 3 lies past a row of two figures, so this stops rating. The missing rate for age 16
    // does not replace that reason, the minimum of 150 does not lift the premium, and the base
    // premium stays the one step recorded.
    apply_factor(rating, BD_AREA, at_area(rating, GridRow<2>{1, 2}));
    required_rate(rating, 16, "17=99,1"_rates, NO_RATE_FOR_DRIVER_AGE);
    apply_minimum(rating, 150);
    store_scheme_result(rating);

    EXPECT_EQ(rating.stopped_for, STATUS_REFER_RATING_AREA);
    EXPECT_EQ(rating.results[0].premium, 0);
    EXPECT_EQ(rating.breakdowns[0].size(), 1);
}

TEST_F(Kit, KeepsTwentySteps) {
    for (int step = 0; step < 21; ++step) record_note(rating, BD_FACTOR, step);
    EXPECT_EQ(rating.breakdowns[0].size(), 20);
}

TEST_F(Kit, RoundingBothRecordsTheProtectedPremiumOnlyWhenItIsOffered) {
    const auto steps = [&] {
        const Breakdown& breakdown = rating.breakdowns[0];
        return std::vector<BreakdownStep>(breakdown.begin(), breakdown.end());
    };
    start_premium(rating, 123.5);
    apply_rounding_to_both(rating, WHOLE_POUNDS);
    EXPECT_EQ(steps(),
              (std::vector<BreakdownStep>{{BD_BASE_PREMIUM, 0, 123.5}, {BD_ROUND, 0, 124}}));

    // Steps add up across premiums, so those of the first one are cleared.
    rating.breakdowns[0].clear();
    start_premium(rating, 210.49);
    rating.protected_premium = 252.5;
    apply_rounding_to_both(rating, WHOLE_POUNDS);
    EXPECT_EQ(rating.protected_premium, 253);
    EXPECT_EQ(steps(), (std::vector<BreakdownStep>{
                           {BD_BASE_PREMIUM, 0, 210.49}, {BD_ROUND, 0, 210}, {BD_ROUND, 0, 253}}));
}

// Halves go up, and below minus half a step the cut toward zero lands a step above the nearest.
TEST(Rounding, AddsHalfAStepAndCutsTowardZero) {
    EXPECT_EQ(round_to_step(123.5, 1), 124);
    // 122.49 + 2.5 = 124.99, which holds 24 whole fives, hence 120.
    EXPECT_EQ(round_to_step(122.49, 5), 120);
    EXPECT_EQ(round_to_step(122.5, 5), 125);
    EXPECT_EQ(round_to_step(-0.4, 1), 0);
    EXPECT_EQ(round_to_step(-10.6, 1), -10);
    EXPECT_EQ(round_to_step(-10.4, 1), -9);
    EXPECT_EQ(round_to_step(-10.5, 1), -10);
}

TEST(Estimates, KeepTheGivenRowsAndFollowTheProfile) {
    constexpr GridRow<5> PROFILE{5, 10, 15, 30, 60};
    constexpr auto GRID =
        estimated_along(PROFILE, given(1, GridRow<2>{100, 201}), given(3, GridRow<2>{500, 601}));
    // Between given rows the figure moves with the profile: 15 is a quarter of the way from 10 to
    // 30, so 100 + 400 / 4 = 200. Outside them it scales: 100 * 5 / 10 = 50 and 500 * 60 / 30 =
    // 1000.
    EXPECT_THAT(column_of(GRID, 0), ElementsAre(50, 100, 200, 500, 1000));
    EXPECT_THAT(estimated_evenly<4>(given(0, 1.0), given(3, 2.0)), ElementsAre(1, 1.333, 1.667, 2));
    // A zero marks the gap, filled from its neighbour by the profile: 40 * 50 / 20 = 100.
    EXPECT_THAT(estimated_gaps(GridRow<3>{0, 40, 20}, GridRow<3>{50, 20, 10}),
                ElementsAre(100, 40, 20));
}

}  // namespace
