/*
 * Holds the constants that price and accept an ANSVAR risk: premium grids, factors, the bonus
 * scale, offence code lists and the table of accepted claim and conviction records. Everything is
 * fixed at compile time, so rating a risk only reads it. A few area rows are typed in and the
 * other rows of the grids are derived from them, which means that a change to one typed row can
 * move prices in other areas and covers.
 */
#pragma once

#include "rating/kit.hpp"

namespace ansvar {

// Whole pounds by area (1 to 9) and car group (1 to 20). Area 6 is the dearest and 8 the cheapest.
using AreaRow = GridRow<20>;
using CoverGrid = PremiumGrid<9, 20>;

inline constexpr AreaRow COMPREHENSIVE_AREA_1{505,  555,  572,  629,  692,  761,  837,
                                              921,  1013, 1114, 1225, 1347, 1482, 1630,
                                              1793, 1972, 2169, 2386, 2625, 2887};
inline constexpr AreaRow COMPREHENSIVE_AREA_6{1029, 1132, 1166, 1283, 1411, 1552, 1707,
                                              1878, 2066, 2273, 2500, 2750, 3025, 3327,
                                              3660, 4026, 4429, 4872, 5359, 5895};
inline constexpr AreaRow COMPREHENSIVE_AREA_8{384,  422,  435,  478,  526,  579,  637,
                                              701,  771,  848,  933,  1026, 1129, 1242,
                                              1366, 1503, 1653, 1818, 2000, 2200};
inline constexpr AreaRow FIRE_THEFT_AREA_1{248, 257, 266, 286, 306, 328, 350, 373, 410,  452,
                                           496, 545, 599, 658, 723, 795, 881, 974, 1080, 1196};
inline constexpr AreaRow THIRD_PARTY_AREA_1{226, 233, 240, 257, 275, 294, 315, 337, 370, 407,
                                            448, 493, 542, 596, 656, 722, 794, 873, 960, 1056};

// Rows count from 0, so area 6 is row 5. Areas 1, 6 and 8 are typed in, and area 9 lies halfway
// between 8 and 1: for group 1 that is midway between 384 and 505, or 444.5 before any rounding.
// The remaining rows are left to estimated_evenly.
inline constexpr CoverGrid COMPREHENSIVE_GRID = estimated_evenly<9>(
    given(0, COMPREHENSIVE_AREA_1), given(5, COMPREHENSIVE_AREA_6), given(7, COMPREHENSIVE_AREA_8),
    given(8, estimated_between(COMPREHENSIVE_AREA_8, COMPREHENSIVE_AREA_1, 0.5)));
// Only area 1 is known for this cover. The other areas are estimated from the group 1 column of
// the comprehensive grid, so a change to the comprehensive rows also moves these prices.
inline constexpr CoverGrid FIRE_THEFT_GRID =
    estimated_along(column_of(COMPREHENSIVE_GRID, 0), given(0, FIRE_THEFT_AREA_1));
inline constexpr CoverGrid THIRD_PARTY_GRID =
    estimated_along(column_of(COMPREHENSIVE_GRID, 0), given(0, THIRD_PARTY_AREA_1));
inline constexpr double NON_COMPREHENSIVE_FACTOR = 1.1;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 12.5, .cap = 50},
    {.from = 100, .excess = 100, .percent = 17.5, .cap = 100},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS};

inline constexpr RateTable ANSVAR_AGE_FACTORS =
    "17=18,2.955,19=20,2.455,21=22,1.745,23=24,1.527,25=29,1.364,30=34,1.0,35=49,.91,50=74,.82"_rates;
inline constexpr double YOUNG_ADDITIONAL_DRIVER_FACTOR = 1.25;
inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.5;
inline constexpr double NEW_RESIDENT_FACTOR = 1.25;
inline constexpr double WOMAN_ONLY_FACTOR = 0.8;
inline constexpr double MAN_ONLY_FACTOR = 0.85;
inline constexpr double TWO_DRIVERS_FACTOR = 0.9;
inline constexpr double BEFORE_1984_FACTOR = 0.85;
inline constexpr double BEFORE_1989_FACTOR = 0.9;
inline constexpr double PROVISIONAL_FACTOR = 1.25;

// Years of bonus, then the percentage taken off; 5 to 9 years share 65. There is no entry for 0
// years, where the introductory discount comes in.
inline constexpr RateTable ANSVAR_NCD_SCALE = "1,30,2,40,3,50,4,60,5=9,65"_rates;
inline constexpr double INTRO_NCD_UNDER_25 = 15;
// The same percentage as one earned year on the scale above.
inline constexpr double INTRO_NCD = 30;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.125;

inline constexpr double WINDSCREEN_CHARGE = 15;
inline constexpr double SPORTS_GROUP_EXCESS = 100;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};

// Claims and convictions.

inline constexpr int LARGEST_CLAIM = 2000;
// A total of exactly 1000 is already too much, because the test is "at least", whereas a single
// claim of exactly LARGEST_CLAIM passes.
inline constexpr int SMALL_CLAIMS_TOTAL = 1000;

inline constexpr CodeList ANSVAR_REFER_CODES =
    "AC10,AC30,BA10,CU10,DD10,CU20,CU30,CU40,CU50,DD20,DD30,DD40,DD50,DD60,DD70,DR10,DR20,DR30,"
    "DR40,DR50,DR60,IN10,LC10,LC20,MS10,MS40,MS50,TS40,TS60,UT10,UT20,UT30,UT40"_codes;
// Matched against the start of a code, so a code with one of these beginnings is referred even if
// the full list above lacks it.
inline constexpr CodeList REFER_PREFIXES = "BA,DR,MS,XX"_codes;
inline constexpr CodeList ANSVAR_LOADED_CODES =
    "AC20,CD10,CD20,CD30,CU60,PC10,PC20,PC30,PL10,PL20,PL30,PL50,TS10,TS20,TS30,TS50,TS70"_codes;
inline constexpr CodeList ANSVAR_LIGHT_CODES =
    "MS20,MS30,MW10,PL40,SP10,SP20,SP30,SP40,SP50,SP60"_codes;

// A light offence alone costs nothing at 17 to 74. From 21, a claim with a light offence is
// charged like the claim alone, but below 21 that pair has no row and is referred. A loaded
// offence is not accepted below 21 either.
enum class Offence { NONE, LIGHT, LOADED, OTHER };

// A record that is accepted, and its loading in percent. Any other record is referred.
struct AcceptedRecord {
    // Both ends are included: the rows for 17 to 20 and 21 to 24 meet without a gap.
    KeyRange<int> ages;  // of the main driver
    bool claim;
    Offence offence;
    double with_ncd;
    double without_ncd;
    // The default means that the row is accepted without a bonus as well. Two rows replace it,
    // both for a claim with a loaded offence below 25, and their 0 in without_ncd is not a free
    // pass.
    SchemeStatus refusal_without_ncd = STATUS_QUOTED;
};

// Up to this age a claim is accepted only while the claims total is small.
inline constexpr int SMALL_CLAIMS_ONLY_AGE = 22;

// clang-format off
inline constexpr AcceptedRecord ACCEPTED_RECORDS[] = {
    // ages    claim  offence          NCD none
    {{17, 74}, false, Offence::LIGHT,    0,   0},
    {{17, 20}, true,  Offence::NONE,    25,  25},
    {{21, 22}, false, Offence::LOADED,  10,  25},
    {{21, 24}, true,  Offence::NONE,    10,  25},
    {{21, 24}, true,  Offence::LIGHT,   10,  25},
    {{21, 22}, true,  Offence::LOADED,  25,   0, STATUS_REFER_CLAIMS_COST},
    {{23, 24}, false, Offence::LOADED,   0,  25},
    {{23, 24}, true,  Offence::LOADED,  25,   0, STATUS_REFER_DRIVER_EXPERIENCE},
    {{25, 74}, false, Offence::LOADED,   0,  10},
    {{25, 74}, true,  Offence::NONE,     0,  10},
    {{25, 74}, true,  Offence::LIGHT,    0,  10},
    {{25, 74}, true,  Offence::LOADED,  10,  25},
};
// clang-format on

}  // namespace ansvar
