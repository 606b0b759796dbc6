/*
 * Holds the figures the scheme is priced from: premium grids, factor tables, limits and excesses,
 * fixed at compile time. Most tables are written as text and parsed by a literal suffix, where
 * 17=18,2.00 gives ages 17 to 18 the factor 2.00. The grids state the rows of a few car groups,
 * and the rows between them are estimated. CoverFactors gathers the tables that depend on the
 * cover, so that a single choice settles the whole set.
 */
#pragma once

#include "rating/kit.hpp"

namespace eagle_star {

// The islands have no column of their own, but a discount on the first.
inline constexpr CodeList EAGLE_STAR_AREA_COLUMNS = "1A,1B,2A,2B,3A,3B,4A,4B,5A,5B,6A,6B"_codes;
inline constexpr LetterRateTable ISLAND_FACTORS = "L,.9,M=N,.8,8=9,.8"_letter_rates;

// Whole pounds by car group (1 to 18) and area column.
using GroupRow = GridRow<EAGLE_STAR_AREA_COLUMNS.size()>;
using CoverGrid = GridRow<18, GroupRow>;

// clang-format off
inline constexpr CoverGrid EAGLE_STAR_GRID_COMPREHENSIVE = estimated_evenly<18>(
    given(0, GroupRow{659, 686, 715, 737, 759, 790, 819, 857, 894, 935, 975, 1035}),
    given(9, GroupRow{1406, 1463, 1527, 1572, 1620, 1683, 1746, 1828, 1907, 1994, 2082, 2208}),
    given(17, GroupRow{2676, 2784, 2905, 2993, 3083, 3205, 3325, 3479, 3629, 3796, 3962, 4203}));
// The first column of the comprehensive grid gives the course that the two grids below follow
// between their stated rows. Editing that column therefore moves their estimated rows too.
inline constexpr GridRow<18> GROUP_PROFILE = column_of(EAGLE_STAR_GRID_COMPREHENSIVE, 0);
// Rows count from 0, so 0 and 17 are groups 1 and 18. Only these two are stated here, where the
// comprehensive grid also states group 10.
inline constexpr CoverGrid EAGLE_STAR_GRID_TPFT = estimated_along(GROUP_PROFILE,
    given(0, GroupRow{382, 398, 415, 427, 441, 458, 475, 498, 519, 543, 566, 601}),
    given(17, GroupRow{1325, 1378, 1437, 1482, 1528, 1587, 1646, 1722, 1797, 1878, 1960, 2080}));
inline constexpr CoverGrid EAGLE_STAR_GRID_THIRD_PARTY = estimated_along(GROUP_PROFILE,
    given(0, GroupRow{338, 350, 365, 376, 387, 403, 419, 437, 456, 477, 498, 528}),
    given(17, GroupRow{1141, 1188, 1239, 1277, 1315, 1367, 1419, 1485, 1548, 1619, 1691, 1793}));
// clang-format on

inline constexpr double CLASS_2_FACTOR = 1.15;
// settle_class_of_use also charges this for some occupations with a lower declared class.
inline constexpr double CLASS_3_FACTOR = 1.325;

// By the main driver's age, up to 30.
struct YoungMainDriverFactors {
    RateTable woman;
    RateTable man;
};

// By the youngest driver's age.
struct YoungAdditionalDriverFactors {
    // The three tables join without a gap: groups up to 9, then 10 and 11, then 12 upwards.
    RateTable to_group_9;
    RateTable to_group_11;
    RateTable from_group_12;
};

// In all of these 0 means that there is no factor.
struct CoverFactors {
    // A main driver is new as a novice or with a non-UK licence. An additional driver is new at 25
    // or under without a year of full licence.
    YoungMainDriverFactors new_main_driver;
    YoungMainDriverFactors experienced_main_driver;
    YoungAdditionalDriverFactors new_additional_driver;
    YoungAdditionalDriverFactors experienced_additional_driver;
    RateTable insured_only;  // by the main driver's age
    RateTable insured_and_spouse;
    RateTable year_of_make;
};

// clang-format off
inline constexpr CoverFactors COMPREHENSIVE_FACTORS{
    .new_main_driver = {
        .woman = "17=18,2.00,19=20,1.60,21=22,1.45,23=24,1.20,25=27,1.050,28=30,1.000"_rates,
        .man = "17=18,3.00,19=20,2.00,21,1.90,22,1.75,23=24,1.50,25=27,1.15,28=30,1.100"_rates},
    .experienced_main_driver = {
        .woman = "17,2.00,18,1.40,19,1.25,20,1.20,21,1.125,22,1.075,23=27,1.050,28=30,1.000"_rates,
        .man = "17,3.00,18,1.80,19,1.60,20,1.45,21,1.25,22,1.175,23=27,1.15,28=30,1.100"_rates},
    .new_additional_driver = {
        .to_group_9 = "17=18,1.50,19=20,1.30,21,1.25,22,1.20,23=24,1.10"_rates,
        .to_group_11 = "17=18,2.00,19=20,1.60,21,1.50,22,1.40,23=24,1.20"_rates,
        .from_group_12 = "17=18,2.50,19=20,1.90,21,1.75,22,1.60,23=24,1.30"_rates},
    .experienced_additional_driver = {
        .to_group_9 = "17,1.50,18,1.30,19=20,1.20,21,1.15,22,1.10,23=24,1.05"_rates,
        .to_group_11 = "17,2.00,18,1.60,19=20,1.40,21,1.30,22,1.20,23=24,1.10"_rates,
        .from_group_12 = "17,2.50,18,1.90,19=20,1.60,21,1.45,22,1.30,23=24,1.15"_rates},
    .insured_only = "17=39,.95,40=99,.775"_rates,
    .insured_and_spouse = "17=25,.95,26=29,.925,30=39,.85,40=99,.75"_rates,
    .year_of_make =
        "50=82,.70,83=85,.75,86,.75,87,.825,88=89,.85,90=91,.925,92,.975,93=94,0.0"_rates,
};

// Compared with comprehensive cover, the insured-only and spouse discounts begin at 26 instead of
// 17, and the year of make gives no reduction from 90 instead of from 93.
inline constexpr CoverFactors OTHER_COVER_FACTORS{
    .new_main_driver = {
        .woman = "17=18,2.00,19=20,1.60,21=22,1.45,23=24,1.20,25=27,1.075,28=30,1.025"_rates,
        .man = "17=18,3.00,19=20,2.00,21,1.90,22,1.75,23=24,1.50,25=27,1.20,28=30,1.150"_rates},
    .experienced_main_driver = {
        .woman = "17,2.00,18,1.45,19,1.35,20,1.25,21,1.150,22,1.100,23=27,1.075,28=30,1.025"_rates,
        .man = "17,3.00,18,1.90,19,1.70,20,1.55,21,1.35,22,1.250,23=27,1.20,28=30,1.150"_rates},
    .new_additional_driver = {
        .to_group_9 = "17=18,2.00,19=21,1.50,22,1.45,23,1.25,24,1.15"_rates,
        .to_group_11 = "17=18,3.00,19=21,2.00,22,1.90,23,1.50,24,1.30"_rates,
        .from_group_12 = "17=18,4.00,19=21,3.00,22,2.80,23,2.00,24,1.60"_rates},
    .experienced_additional_driver = {
        .to_group_9 = "17,2.00,18,1.60,19,1.40,20=21,1.35,22,1.25,23=24,1.10"_rates,
        .to_group_11 = "17,3.00,18,2.20,19,1.80,20=21,1.70,22,1.50,23=24,1.20"_rates,
        .from_group_12 = "17,4.00,18,3.40,19,2.60,20=21,2.40,22,2.00,23=24,1.40"_rates},
    .insured_only = "17=25,0.0,26=39,.95,40=99,.775"_rates,
    .insured_and_spouse = "17=25,0.0,26=29,.925,30=39,.85,40=99,.75"_rates,
    .year_of_make = "50=82,.85,83=85,.85,86,.90,87,.925,88=89,.95,90=94,0.0"_rates,
};
// clang-format on

inline constexpr RateTable OVER_30_AGE_FACTORS = "31=49,1.0,50=59,.9,60=99,.85"_rates;

// Charged for comprehensive cover only. A car worth 15,000 is 3,000 above the included value,
// which makes three units and 60 pounds.
inline constexpr ValueCharge VALUE_CHARGE{.included = 12'000, .unit = 1000, .pounds_per_unit = 20};

// The first driver with one of these ends the reading of the drivers, both for acceptance and for
// the disability loading.
inline constexpr NumberList EAGLE_STAR_DECLINED_DISABILITIES = "46,72,74,99"_numbers;
// This has to stay out of the declined list above. A driver on that list is cut off before
// has_loaded_disability looks, so the loading could never be reached.
inline constexpr int DISABILITY_LOADED_IN_FIRST_YEAR = 44;
// In percent; apply_combined_loading divides it by 100 before adding it to the other loadings.
inline constexpr double DISABILITY_LOADING = 25;

// By years resident, for a main driver without a full UK licence.
inline constexpr RateTable NEW_RESIDENT_FACTORS = "0,1.5,1,1.25"_rates;
// In pounds, and added for comprehensive cover only.
inline constexpr double NEW_RESIDENT_EXCESS = 100;

inline constexpr CodeList EAGLE_STAR_REFER_OFFENCES =
    "AC,BA1,BA3,CD4,CD5,CD6,CD7,DD,DR,IN,UT,XX,TT,MS4,MS5,MS6,MS7,MS8,MS9"_codes;
// Stops at 9 because a higher total is referred before the lookup. With 8 points the loading is 25
// per cent.
inline constexpr RateTable PENALTY_POINTS_LOADINGS = "6=7,15,8=9,25"_rates;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 10, .cap = 40},
    {.from = 75, .excess = 75, .percent = 15, .cap = 60},
    {.from = 100, .excess = 100, .percent = 17.5, .cap = 80},
};
// It replaces a new resident's excess.
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true,
                                                  .shown = ExcessShown::POUNDS_AT_ANY_CAP,
                                                  .replaces_excess = true};
inline constexpr double TRACKER_FACTOR = 0.975;

// In percent by years of bonus. There is no entry for 0 years, where introductory_ncd_percent
// comes in.
inline constexpr RateTable EAGLE_STAR_NCD_SCALE = "1,35,2,45,3,50,4,55,5,60,6=9,65"_rates;
inline constexpr double LOWER_INTRO_NCD = 15;
inline constexpr double HIGHER_INTRO_NCD = 25;
// Applied to the premium before rounding, and also passed on as a change of 15 per cent.
inline constexpr double PROTECTED_BONUS_FACTOR = 1.15;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 200, 100};

}  // namespace eagle_star
