/*
 * Holds the SHEAD figures as compile-time constants: premium grids by area row and car group, and
 * the factors, percentages, excesses and claim limits that are applied after them. Each grid is
 * given premiums for its first and last rows only, and the rows between are worked out from the
 * fire and theft loads. In the factor tables an entry of 0.0 stands for no adjustment, so they are
 * read through optional_factor.
 */
#pragma once

#include "rating/kit.hpp"

namespace shead {

// The row of the grids, from 0. An area that the table lacks is rated on the row of area B.
inline constexpr LetterRateTable AREA_ROWS = "A,0,B,1,C,2,D,3,G,4,H,5,X,0"_letter_rates;
inline constexpr int UNLISTED_AREA_ROW = 1;

// Used twice: as the pounds added for fire and theft cover, and as the spacing of the grids. A
// change to a middle figure therefore also moves that area's grid premiums.
inline constexpr GridRow<6> SHEAD_FIRE_THEFT_LOAD{125, 135, 140, 155, 190, 215};

// Whole pounds by area row and car group (1 to 9).
using AreaRow = GridRow<9>;
using CoverGrid = PremiumGrid<6, 9>;

// The areas between are spaced as their fire and theft loads are.
constexpr CoverGrid estimated_grid(const AreaRow& area_a, const AreaRow& area_h) {
    // Area D has a load of 155, which is 30 of the 90 between 125 and 215. Its group 1
    // comprehensive premium so lies a third of the way from 795 to 1,405, at about 998.
    return estimated_along(SHEAD_FIRE_THEFT_LOAD, given(0, area_a), given(5, area_h));
}

inline constexpr CoverGrid SHEAD_COMPREHENSIVE_GRID =
    estimated_grid({795, 930, 1090, 1295, 1500, 1745, 2010, 2255, 2520},
                   {1405, 1645, 1945, 2325, 2735, 3190, 3715, 4145, 4535});
inline constexpr CoverGrid SHEAD_THIRD_PARTY_GRID =
    estimated_grid({410, 410, 490, 565, 680, 775, 885, 995, 1095},
                   {750, 750, 900, 1070, 1245, 1450, 1675, 1865, 2035});
inline constexpr CoverGrid SHEAD_FLEXIPLAN_COMPREHENSIVE_GRID =
    estimated_grid({655, 770, 915, 1075, 1265, 1475, 1690, 1895, 2110},
                   {1185, 1395, 1640, 1945, 2300, 2665, 3115, 3450, 3810});
inline constexpr CoverGrid SHEAD_FLEXIPLAN_THIRD_PARTY_GRID =
    estimated_grid({355, 355, 405, 495, 570, 660, 750, 845, 935},
                   {635, 635, 770, 900, 1045, 1205, 1405, 1585, 1725});

inline constexpr double ISLAND_FACTOR = 0.9;
inline constexpr double COMMUTERS_FACTOR = 0.775;
inline constexpr double RURAL_FACTOR = 0.8;

// is_value_too_high refuses values above 12,000 where area_number is over 3 and above 20,000
// elsewhere, so the surcharge is at most 80 hundreds at 2.0, or 160 pounds.
inline constexpr int INCLUDED_VALUE = 12'000;
inline constexpr double POUNDS_PER_HUNDRED_OF_VALUE = 2.0;
inline constexpr RateTable CAR_AGE_FACTORS = "0=2,0.0,3,.95,4,.925,5=6,.9,7=9,.85,10=35,.825"_rates;

inline constexpr double HOUSEWIFE_FACTOR = 0.825;
inline constexpr double HOUSEWIFE_NO_COMMUTING_FACTOR = 0.75;
inline constexpr double OCCUPATION_FACTOR = 0.8;

// Referred for any driver under 25.
inline constexpr CodeList OCCUPATIONS_REFERRED_UNDER_25 = "F13,FF0"_codes;

inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;

// Percentages, by age.
inline constexpr RateTable MAIN_DRIVER_LOADINGS = "0=18,100,19=20,75,21=22,50,23=24,25"_rates;
inline constexpr RateTable ADDITIONAL_DRIVER_LOADINGS = "0=20,50,21=99,25"_rates;

inline constexpr double VAN_FACTOR = 1.3;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
inline constexpr double LETTER_X_FACTOR = 1.5;

// Driver discounts, by rating age.
inline constexpr RateTable NO_YOUNG_DRIVER_FACTORS =
    "17=29,0.0,30=34,.925,35=44,.85,45=70,.8"_rates;
inline constexpr RateTable TWO_DRIVERS_FACTORS =
    "17=24,0.0,25=29,.95,30=34,.85,35=44,.75,45=70,.7"_rates;
inline constexpr RateTable MAN_ONLY_FACTORS =
    "17=24,.95,25=29,.925,30=34,.8,35=44,.7,45=70,.65"_rates;
inline constexpr RateTable WOMAN_ONLY_FACTORS = "17=29,.8,30=34,.7,35=44,.65,45=70,.6"_rates;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 100, .excess = 100, .percent = 15, .cap = 100},
    {.from = 250, .excess = 250, .percent = 25, .cap = 250},
};
// The step shows the pounds taken off, without a sign.
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true,
                                                  .shown = ExcessShown::POUNDS,
                                                  .pounds_unsigned = true};

inline constexpr RateTable SHEAD_NCD_SCALE = "1,35,2,45,3,55,4=9,65"_rates;
inline constexpr double INTRO_NCD = 25;
inline constexpr double INTRO_NCD_UNDER_21 = 15;
inline constexpr double HOUSEWIFE_INTRO_NCD = 45;
inline constexpr double HOUSEWIFE_NO_COMMUTING_INTRO_NCD = 55;

// A protected bonus always has an excess, and so earns this discount at the least.
inline constexpr ExcessBand LEAST_PROTECTED_EXCESS{
    .from = 0, .excess = 50, .percent = 7.5, .cap = 50};
inline constexpr VoluntaryExcess PROTECTED_VOLUNTARY_EXCESS{
    .bands = VOLUNTARY_EXCESS_BANDS, .least = &LEAST_PROTECTED_EXCESS, .by_share = true};
// The share left after the 65 percent that SHEAD_NCD_SCALE gives from 4 years, the fewest that
// may_protect_bonus accepts. The two must change together.
inline constexpr double PROTECTED_NCD_FACTOR = 0.35;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.125;
inline constexpr double RURAL_PROTECTED_EXTRA_EXCESS = 75;

inline constexpr double TRACKER_FACTOR = 0.95;
inline constexpr double MINIMUM_PREMIUM = 80;

// On every cover.
inline constexpr RateTable YOUNG_DRIVER_EXCESSES = "0=20,200,21=24,150"_rates;
// set_terms uses this in place of the excess by age; the two are not added.
inline constexpr double NOVICE_EXCESS = 150;
inline constexpr double HIGH_AREA_EXCESS = 100;
// Does not meet HIGH_AREA_EXCESS on an accepted quote, because a value this high is refused where
// area_number is over 3.
inline constexpr double HIGH_VALUE_EXCESS = 150;

inline constexpr int LARGEST_CLAIM = 2000;
inline constexpr int LARGEST_THEFT_CLAIM = 1000;
inline constexpr CodeList MINOR_OFFENCES = "CU,MW,PL,TS,PC,SP,MS1,MS2,MS3"_codes;
inline constexpr double CARELESS_DRIVING_LOADING = 25;
// Charged once, however many careless driving convictions there are, while the loading is charged
// for each.
inline constexpr double CARELESS_DRIVING_EXCESS = 100;

}  // namespace shead
