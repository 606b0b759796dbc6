/*
 * Tests small helpers that read a car's answers, find its column in a rate table and refuse one
 * worth too much. The first group reads the Risk as the proposer filled it in, the others a
 * RatingContext. One object serves all the cases of a test, so each case must set every field that
 * its helper reads or changes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "rating/car.hpp"

namespace {

TEST(CarAnswers, OnlyTheLetterOfEachAnswerHolds) {
    // A blank answer is neither yes nor no.
    struct Case {
        char left_hand_drive, firms_vehicle, owner, cover;
        bool left_hand, firms, not_owner, comprehensive, fire_and_theft, third_party;
    };
    // The four answers are independent, so each row tests six helpers at once. The last row shows
    // that lower case letters do not count: 'c' is none of the three kinds of cover, so a caller
    // cannot take "not comprehensive" to mean third party.
    constexpr Case CASES[] = {
        {'Y', 'Y', 'N', 'C', true, true, true, true, false, false},
        {'N', 'N', 'Y', 'T', false, false, false, false, true, false},
        {' ', ' ', ' ', 'P', false, false, false, false, false, true},
        {'y', 'y', 'n', 'c', false, false, false, false, false, false},
    };
    auto risk = std::make_unique<Risk>();
    for (const Case& c : CASES) {
        risk->left_hand_drive = c.left_hand_drive;
        risk->firms_vehicle = c.firms_vehicle;
        risk->owner = c.owner;
        risk->cover = c.cover;
        EXPECT_EQ(is_left_hand_drive(*risk), c.left_hand) << c.left_hand_drive;
        EXPECT_EQ(is_firms_vehicle(*risk), c.firms) << c.firms_vehicle;
        EXPECT_EQ(proposer_is_not_owner(*risk), c.not_owner) << c.owner;
        EXPECT_EQ(is_comprehensive(*risk), c.comprehensive) << c.cover;
        EXPECT_EQ(is_third_party_fire_and_theft(*risk), c.fire_and_theft) << c.cover;
        EXPECT_EQ(is_third_party_only(*risk), c.third_party) << c.cover;
    }
}

TEST(HalfGroupColumn, EachHalfGroupHasTheColumnAfterItsGroup) {
    constexpr int ROW = 9;
    struct Case {
        int group_number;
        const char* code_of_row;
        int column;
    };
    // Groups 6 to 13 take two columns each, so 13 is at 5 + 2 x 7 = 19 and 13+ at 20, and from 14
    // on there is one each again. A plus outside that range is ignored: 5+ reads as 5. Within it
    // the code decides, as 9+ gives 12 even with group number 7. Group 17 gives 0, the same column
    // as group 1.
    constexpr Case CASES[] = {
        {1, "1", 0},   {5, "5", 4},    {6, "6", 5},     {6, "6+", 6},   {7, "7", 7},
        {7, "7+", 8},  {13, "13", 19}, {13, "13+", 20}, {14, "14", 21}, {16, "16", 23},
        {17, "17", 0}, {8, "8B", 9},   {14, "14+", 21}, {5, "5+", 4},   {7, "9+", 12},
    };
    auto rating = std::make_unique<RatingContext>();
    for (const Case& c : CASES) {
        rating->group_number = c.group_number;
        rating->group_codes[ROW] = c.code_of_row;
        // A decoy in the next row, so that reading the wrong row gives a wrong column.
        rating->group_codes[ROW + 1] = "10+";
        EXPECT_EQ(half_group_column(*rating, ROW), c.column)
            << c.group_number << " " << c.code_of_row;
    }
}

TEST(OverValueLimit, FireAndTheftHasItsOwnLimitAndThirdPartyThatOfComprehensive) {
    struct Case {
        char cover;
        int value;
        SchemeStatus status;
    };
    // 20,000 pounds, or 3000 on fire and theft. Only a value above the limit is referred.
    constexpr Case CASES[] = {
        {'C', 20'000, STATUS_QUOTED}, {'C', 20'001, STATUS_REFER_VEHICLE_VALUE},
        {'T', 3000, STATUS_QUOTED},   {'T', 3001, STATUS_REFER_VEHICLE_VALUE},
        {'P', 3001, STATUS_QUOTED},   {'P', 20'001, STATUS_REFER_VEHICLE_VALUE},
    };
    auto rating = std::make_unique<RatingContext>();
    for (const Case& c : CASES) {
        rating->cover = c.cover;
        rating->vehicle_value = c.value;
        // Needed for each case, because the check does not clear a refusal; after the first one
        // the quoted cases would fail.
        rating->status = STATUS_QUOTED;
        refuse_if_over_value_limit(*rating, 20'000, 3000);
        EXPECT_EQ(rating->status, c.status) << c.cover << c.value;
    }

    // A refusal already made stands when the value is within the limit.
    rating->cover = 'C';
    rating->vehicle_value = 5000;
    rating->status = STATUS_REFER_CAR_GROUP;
    refuse_if_over_value_limit(*rating, 20'000, 3000);
    EXPECT_EQ(rating->status, STATUS_REFER_CAR_GROUP);
}

}  // namespace
