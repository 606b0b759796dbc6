// Percentages by rating age (17 to 89) and car group (1 to 20). Most cells are estimates.
#pragma once

#include "rating/kit.hpp"

namespace sun_alliance {

inline constexpr int YOUNGEST_RATING_AGE = 17;
inline constexpr std::size_t RATING_AGES = 73;

using GroupRow = GridRow<20>;
using AgeGrid = GridRow<RATING_AGES, GroupRow>;

constexpr GivenRow<GroupRow> for_age(int age, const GroupRow& row) {
    return given(age - YOUNGEST_RATING_AGE, row);
}

constexpr GivenRow<int> for_group(int group, int percent) {
    return given(group - 1, percent);
}

// The insurer's figures for a run of car groups. Where we have them for only one of the ages, the
// other ages are taken to match.
struct Block {
    KeyRange<int> ages;
    int first_group;
    std::initializer_list<int> percents;
};

constexpr AgeGrid estimated_with(AgeGrid grid, std::initializer_list<Block> blocks) {
    for (const Block& block : blocks) {
        for (int age = block.ages.low; age <= block.ages.high; ++age) {
            GroupRow& row = grid[age - YOUNGEST_RATING_AGE];
            std::ranges::copy(block.percents, row.begin() + block.first_group - 1);
        }
    }
    return grid;
}

// Last month's grid is this month's, but for these blocks.
constexpr AgeGrid with_last_months(const AgeGrid& grid, std::initializer_list<Block> blocks) {
    return by_rate_set(grid, estimated_with(grid, blocks));
}

// The loading for age.

inline constexpr GroupRow LOADING_AT_17{231, 231, 238, 238, 240, 240, 245, 245, 270, 270,
                                        270, 270, 310, 310, 310, 356, 356, 356, 428, 428};
inline constexpr GroupRow LOADING_AT_25 = estimated_along(
    LOADING_AT_17, for_group(1, 44), for_group(4, 44), for_group(19, 81), for_group(20, 81));
inline constexpr GroupRow LOADING_AT_63 =
    estimated_along(LOADING_AT_17, for_group(1, -21), for_group(20, -9));
inline constexpr GroupRow LOADING_AT_80{};
inline constexpr GroupRow LOADING_AT_89 =
    estimated_along(LOADING_AT_17, for_group(1, 18), for_group(20, 35));

inline constexpr AgeGrid COMPREHENSIVE_AGE_GRID = estimated_evenly<RATING_AGES>(
    for_age(17, LOADING_AT_17), for_age(21, estimated_between(LOADING_AT_17, LOADING_AT_25, 0.65)),
    for_age(25, LOADING_AT_25), for_age(30, estimated_between(LOADING_AT_25, LOADING_AT_63, 0.5)),
    for_age(35, estimated_between(LOADING_AT_25, LOADING_AT_63, 0.7)),
    for_age(50, estimated_between(LOADING_AT_25, LOADING_AT_63, 0.9)), for_age(63, LOADING_AT_63),
    for_age(70, estimated_between(LOADING_AT_63, LOADING_AT_80, 0.2)), for_age(80, LOADING_AT_80),
    for_age(89, LOADING_AT_89));
inline constexpr AgeGrid FIRE_THEFT_AGE_GRID = estimated_in_proportion(COMPREHENSIVE_AGE_GRID, 1);
inline constexpr AgeGrid THIRD_PARTY_AGE_GRID = estimated_in_proportion(COMPREHENSIVE_AGE_GRID, 1);

// The discounts for restricted driving, which fall a little from each car group to the next.

inline constexpr auto FALLING = estimated_rise<20>(-1);

inline constexpr GroupRow INSURED_AT_17{18, 18, 18, 18, 13, 13, 13, 13, 10, 10,
                                        8,  8,  8,  8,  6,  6,  6,  6,  6,  6};
inline constexpr GroupRow INSURED_AT_52 = estimated_along(
    FALLING, for_group(15, 22), for_group(16, 22), for_group(17, 20), for_group(18, 20));
inline constexpr GroupRow INSURED_AT_60 =
    estimated_along(FALLING, for_group(16, 25), for_group(17, 22), for_group(18, 22));
inline constexpr GroupRow INSURED_AT_68 =
    estimated_along(FALLING, for_group(17, 22), for_group(18, 22));

inline constexpr AgeGrid INSURED_DISCOUNTS = estimated_evenly<RATING_AGES>(
    for_age(17, INSURED_AT_17), for_age(20, estimated_between(INSURED_AT_17, INSURED_AT_52, 0.5)),
    for_age(52, INSURED_AT_52), for_age(60, INSURED_AT_60), for_age(68, INSURED_AT_68),
    for_age(89, estimated_in_proportion(INSURED_AT_68, 0.9)));

inline constexpr GroupRow FEMALE_AT_17{43, 43, 44, 44, 44, 44, 42, 42, 19, 19,
                                       17, 17, 17, 17, 15, 15, 15, 15, 15, 15};
inline constexpr GroupRow FEMALE_AT_52 = estimated_along(
    FALLING, for_group(15, 31), for_group(16, 31), for_group(17, 28), for_group(18, 28));
inline constexpr GroupRow FEMALE_AT_60 =
    estimated_along(FALLING, for_group(16, 33), for_group(17, 30), for_group(18, 30));
inline constexpr GroupRow FEMALE_AT_68 =
    estimated_along(FALLING, for_group(17, 30), for_group(18, 30));

inline constexpr AgeGrid FEMALE_DISCOUNTS = estimated_evenly<RATING_AGES>(
    for_age(17, FEMALE_AT_17), for_age(30, estimated_in_proportion(FEMALE_AT_52, 0.9)),
    for_age(52, FEMALE_AT_52), for_age(60, FEMALE_AT_60), for_age(68, FEMALE_AT_68),
    for_age(89, estimated_in_proportion(FEMALE_AT_68, 0.9)));

// clang-format off
inline constexpr AgeGrid COMPREHENSIVE_INSURED_GRID = with_last_months(INSURED_DISCOUNTS, {
    {{17, 19},  1, {20, 20, 20, 20, 15, 15, 15, 15}},  // known for 17
    {{52, 57}, 15, {26, 30, 30, 32}},                  // for 52
    {{58, 65}, 16, {30, 33, 38}},                      // for 60
    {{66, 68}, 17, {26, 30}}});                        // for 68

inline constexpr AgeGrid OTHER_COVER_INSURED_GRID = with_last_months(
    estimated_with(estimated_in_proportion(INSURED_DISCOUNTS, 1),
                   {{{17, 19}, 1, {16, 16, 16, 16, 15, 15}}}),  // known for 17
    {{{17, 19}, 1, {18, 18, 18, 18, 17, 17}}});

inline constexpr AgeGrid COMPREHENSIVE_FEMALE_GRID = with_last_months(FEMALE_DISCOUNTS, {
    {{17, 19},  1, {41, 41, 41, 41, 41, 41, 37, 37}},  // known for 17
    {{52, 55}, 15, {33, 36, 36, 38}},                  // for 52
    {{56, 63}, 16, {36, 37, 40}},                      // for 60
    {{64, 68}, 17, {31, 33}}});                        // for 68

inline constexpr AgeGrid FIRE_THEFT_FEMALE_GRID = estimated_in_proportion(FEMALE_DISCOUNTS, 0.9);
inline constexpr AgeGrid THIRD_PARTY_FEMALE_GRID = estimated_in_proportion(FEMALE_DISCOUNTS, 0.9);

// As the spouse's row at 17 stands to the insured's, over all groups: 152 / 212.
inline constexpr double SPOUSE_SHARE_OF_INSURED = 0.72;
inline constexpr AgeGrid SPOUSE_DISCOUNTS =
    estimated_in_proportion(INSURED_DISCOUNTS, SPOUSE_SHARE_OF_INSURED);

inline constexpr AgeGrid COMPREHENSIVE_SPOUSE_GRID = estimated_with(SPOUSE_DISCOUNTS,
    {{{17, 17}, 1, {14, 14, 14, 14, 10, 10, 10, 10, 5, 5, 5, 5, 5, 5, 5, 5, 4, 4, 4, 4}}});

inline constexpr AgeGrid FIRE_THEFT_SPOUSE_GRID = with_last_months(
    estimated_with(SPOUSE_DISCOUNTS, {{{17, 19}, 1, {14, 14, 14, 14, 14, 14}}}),
    {{{17, 19}, 1, {17, 17, 17, 17, 17, 17}}});

inline constexpr AgeGrid THIRD_PARTY_SPOUSE_GRID = with_last_months(
    estimated_with(SPOUSE_DISCOUNTS, {{{17, 19}, 1, {14, 14, 14, 14, 14, 14}},
                                      {{20, 20}, 1, {17, 17, 17, 17, 17, 17}}}),
    {{{17, 20}, 1, {15, 15, 15, 15, 15, 15}}});
// clang-format on

}  // namespace sun_alliance
