/*
 * Holds the constants that price an ECLIPSE risk, fixed at compile time. Only a few area rows of
 * the premium grids are given, and the rest are estimated between them. Many factors come in
 * pairs, one for comprehensive cover and one for the others, from which the rating picks by cover.
 * The tables at the end turn claims and convictions into points, and points into a loading and an
 * excess.
 */
#pragma once

#include "rating/kit.hpp"

namespace eclipse {

// Whole pounds by area and car group (1 to 15). An area that is not listed rates as D.
inline constexpr LetterRateTable AREA_ROWS = "B,0,D,1,F,2,H,3,J,4,L,5,N,6,P,7,R,8"_letter_rates;
inline constexpr int UNLISTED_AREA_ROW = 1;
using AreaRow = GridRow<15>;
using CoverGrid = PremiumGrid<9, 15>;

// The comprehensive rows for B, F and R are the fixed points of the grid, at rows 0, 2 and 8 of
// AREA_ROWS. Element 0 is car group 1.
inline constexpr AreaRow COMPREHENSIVE_AREA_B{500, 525,  565,  620,  680,  740,  820, 900,
                                              950, 1020, 1135, 1250, 1340, 1565, 2020};
inline constexpr AreaRow COMPREHENSIVE_AREA_F{560,  590,  620,  670,  750,  820,  920, 1000,
                                              1050, 1150, 2135, 1340, 1440, 1870, 2340};
inline constexpr AreaRow COMPREHENSIVE_AREA_R{915,  975,  1045, 1115, 1225, 1355, 1470, 1605,
                                              1745, 1895, 2035, 2355, 2655, 3520, 4430};
// Third party has only the two end rows, so the shape between them is borrowed from the
// comprehensive grid.
inline constexpr AreaRow THIRD_PARTY_AREA_B{300, 340, 350, 365, 370, 375, 380, 400,
                                            430, 480, 570, 595, 640, 700, 760};
inline constexpr AreaRow THIRD_PARTY_AREA_R{535, 545, 560,  595,  640,  665,  740, 825,
                                            860, 940, 1090, 1350, 1395, 1435, 1595};

// Group 11 of area F is out of sequence. It stands, but the other areas do not follow it.
inline constexpr CoverGrid ECLIPSE_COMPREHENSIVE_GRID = [] {
    // This must stay equal to the row that AREA_ROWS gives F, or the known premiums would land in
    // another area.
    constexpr int AREA_F = 2;
    constexpr int GROUP_11 = 10;
    AreaRow in_sequence = COMPREHENSIVE_AREA_F;
    // Halfway between its neighbours 1150 and 1340 is 1245, which stands in for 2135 while the
    // other rows are estimated.
    in_sequence[GROUP_11] =
        estimated_between(in_sequence[GROUP_11 - 1], in_sequence[GROUP_11 + 1], 0.5);

    CoverGrid grid = estimated_evenly<9>(given(0, COMPREHENSIVE_AREA_B), given(AREA_F, in_sequence),
                                         given(8, COMPREHENSIVE_AREA_R));
    // The row goes back in only after the estimate. Done earlier, the 2135 would pull up group 11
    // in the areas on both sides of F.
    grid[AREA_F] = COMPREHENSIVE_AREA_F;
    return grid;
}();
// Each area moves from the B row to the R row as far as it does in group 1 of the comprehensive
// grid. Area D stands there at 530 between 500 and 915, about 7 percent of the way, so its third
// party premium for group 1 is about 317, between 300 and 535.
inline constexpr CoverGrid ECLIPSE_THIRD_PARTY_GRID =
    estimated_along(column_of(ECLIPSE_COMPREHENSIVE_GRID, 0), given(0, THIRD_PARTY_AREA_B),
                    given(8, THIRD_PARTY_AREA_R));
inline constexpr double THIRD_PARTY_ONLY_FACTOR = 0.85;

// Letters G, H and J also bar the voluntary excess in take_voluntary_excess, while F does not.
inline constexpr LetterRateTable COMPREHENSIVE_LETTER_EXCESSES =
    "F,50,G,100,H,150,J,200"_letter_rates;
inline constexpr LetterRateTable ANY_COVER_LETTER_EXCESSES = "U,200,V,300,W,400"_letter_rates;

// A share of the car's value above what the premium includes.
struct ValueLoad {
    int included;
    // A fraction, not a percentage: 0.02 charges 2 pounds for each 100 above the included value.
    double share;
};

inline constexpr ValueLoad COMPREHENSIVE_VALUE_LOAD{10'000, 0.02};
inline constexpr ValueLoad OTHER_COVER_VALUE_LOAD{2000, 0.05};

inline constexpr double SELF_EMPLOYED_FACTOR = 1.25;
inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.5;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.15;
inline constexpr double LEFT_HAND_DRIVE_EXCESS = 100;

// Both ends of a range belong to it. Ages under 17 or over 75 have no row, and the lookup for them
// is given NO_RATE_FOR_DRIVER_AGE.
inline constexpr RateTable AGE_FACTORS =
    "17=18,2.5,19,2.25,20,2.0,21=22,1.75,23,1.60,24,1.50,25=27,1.333,28=29,1.2,30=31,1.1,"
    "32=35,1.0,36=49,.90,50=64,.85,65=75,.95"_rates;

// By the main driver's age.
inline constexpr RateTable SPOUSE_FACTORS = "17=24,.9,25=75,.8"_rates;
inline constexpr RateTable MAN_ONLY_FACTORS = "0=24,.9,25=75,.85"_rates;
inline constexpr RateTable WOMAN_ONLY_FACTORS = "0=24,.75,25=75,.8"_rates;

inline constexpr RateTable CAR_AGE_FACTORS = "0=3,0.0,4=5,.95,6=9,.90,10=99,.85"_rates;
// K is the one letter here that loads the premium. Only the SELECT variant reads this table.
inline constexpr LetterRateTable OCCUPATION_FACTORS = "O,.8,N,.85,L,.9,K,1.25"_letter_rates;
inline constexpr double OCCUPATION_M_OVER_55_FACTOR = 0.9;
inline constexpr double ECONOMY_FACTOR = 0.95;
inline constexpr double LOW_MILEAGE_FACTOR = 0.9;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 100, .excess = 100, .percent = 10, .cap = 50, .code = BD_VOL_XS_MAX_100},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{
    .bands = VOLUNTARY_EXCESS_BANDS, .by_share = true, .replaces_excess = true};

inline constexpr double COMPREHENSIVE_SECURITY_FACTOR = 0.95;
inline constexpr double OTHER_COVER_SECURITY_FACTOR = 0.925;
// A percentage to take off, unlike the factors around it: 40 leaves 0.6 of the premium.
inline constexpr double COMPANY_CAR_NCD = 40;
inline constexpr double COMPREHENSIVE_MINIMUM = 120;
inline constexpr double OTHER_COVER_MINIMUM = 100;
inline constexpr double COMPREHENSIVE_PROTECTED_FACTOR = 1.1;
inline constexpr double FIRE_THEFT_PROTECTED_FACTOR = 1.15;
inline constexpr double PROTECTED_EXTRA_EXCESS = 100;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 175, 175};

// Claims and convictions score points, which load the premium and raise the excess.

inline constexpr int MOST_POINTS = 14;
// Added to the age factor, not multiplied in. At MOST_POINTS the loading is 140 percent, which
// takes the factor of 2.5 at age 17 to 3.9.
inline constexpr double PERCENT_PER_POINT = 10;
// Fewer than 4 points have no row here, and fewer than 7 none in the table for other covers.
inline constexpr RateTable COMPREHENSIVE_POINTS_EXCESSES =
    "4=6,50,7=10,100,11=12,200,13=14,300"_rates;
inline constexpr RateTable OTHER_COVER_POINTS_EXCESSES = "7=10,50,11=12,100,13=14,150"_rates;

// By the main driver's age.
inline constexpr RateTable ONE_SMALL_CLAIM_POINTS =
    "17=18,6,19=20,4,21=22,3,23=24,2,25=32,1,66=75,1"_rates;
inline constexpr RateTable OTHER_CLAIMS_POINTS =
    "17=20,15,21=22,5,23=24,4,25=32,2,33=65,1,66=75,2"_rates;

inline constexpr CodeList OVERLOOKED_SINGLE_OFFENCES = "CU,PL,SP,TS"_codes;
inline constexpr CodeList SERIOUS_OFFENCES = "BA,DD,DR,IN,XX,UT"_codes;

// One row of the scoring table, with points for a recent offence and for an older one. A recent
// DR7 fits both the DR7 row and the later DR row, and so scores 10 + 5 = 15.
struct OffencePointsByAge {
    CodeList offences;
    int within_3_years;
    int older;
    CodeList except = {};
    // DR8 fits such a row, so it scores 15 there and never reaches the DR row further down.
    bool ends_scoring = false;  // the rows below it are not looked at
};

// An offence scores in every row that lists it, down to one that ends the scoring.
inline constexpr OffencePointsByAge OFFENCE_POINTS[] = {
    {"AC,BA,DD5,DD6,DD7"_codes, 15, 10},
    {"UT"_codes, 15, 12},
    {"UT"_codes, 15, 12, "UT5"_codes},
    {"UT5,NE,DD8,DR8,DR9,CD4,CD5,CD6,CD7,LC3,LC4,LC5,MS9"_codes, 15, 15, {}, true},
    {"DR7"_codes, 10, 5},
    {"MS5"_codes, 10, 10},
    {"TT"_codes, 8, 6},
    {"DR,LC,DD1,DD3,DD4"_codes, 5, 3},
    {"IN"_codes, 4, 2},
    {"MW"_codes, 3, 1},
    {"PC,PL"_codes, 2, 1},
    {"SP6,CU,CD1,CD2,CD3"_codes, 2, 0},
    {"SP4,SP5,SP7,TS2,TS3,TS5,TS6,TS7"_codes, 1, 0},
};

}  // namespace eclipse
