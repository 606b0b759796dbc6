/*
 * Supplies the figures that turn a driver and a car into a premium, first those common to both
 * schemes and then each scheme's own. A CoverRates bundles a grid with its area and car age
 * factors, so that grid_premium gets all three for one cover in a single argument. Factors
 * multiply the premium, while points become a loading or a factor through a table. Where
 * by_rate_set gives two figures, the choice is fixed when the program is built.
 */
#pragma once

#include "raters/drake/grids.hpp"

namespace drake {

// What makes up the base premium of one scheme, on comprehensive cover or on the others.
struct CoverRates {
    // A reference, so the 240 figures are not copied. The grid must outlive the struct, as the
    // namespace-level grids do; the two tables are held by value.
    const AgeGrid& grid;
    LetterRateTable area_factors;
    RateTable car_age_factors;
};

// Both schemes.

inline constexpr RateTable DRAKE_AGE_BANDS =
    "17,0,18,1,19,2,20,3,21,4,22,5,23,6,24,7,25=29,8,30=39,9,40=54,10,55=70,11"_rates;
inline constexpr RateTable DRAKE_CAR_AGE_FACTORS_COMPREHENSIVE =
    "0=2,1.0,3=5,.9,6=9,.8,10=35,.7"_rates;
// The 0.0 for 40 to 70 is not an ordinary factor, as multiplying by it would wipe out the premium;
// apply_steering_and_sex passes it through optional_factor.
inline constexpr RateTable DRAKE_LADY_FACTORS = "17=29,.8,30=39,.9,40=70,0.0"_rates;
inline constexpr RateTable DRAKE_NCD_SCALE = "1,35,2,40,3,50,4=9,60"_rates;
// Ends at two because claim_points stops the rating above that.
inline constexpr RateTable DRAKE_FAULT_CLAIM_POINTS = "1,2,2,4"_rates;
inline constexpr LetterRateTable OCCUPATION_FACTORS = "A,1.25,Z,.9"_letter_rates;

inline constexpr double THIRD_PARTY_FACTOR = 0.8;
inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.5;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
inline constexpr double TRACKER_FACTOR = by_rate_set(0.925, 0.95);
inline constexpr int INCLUDED_VALUE = 16'000;
inline constexpr double EXTRA_VALUE_SHARE = 0.01;
inline constexpr double WINDSCREEN_CHARGE = 15;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{300, 200, 200};

// DRAKE STANDARD.

inline constexpr LetterRateTable DRAKE_STANDARD_AREA_FACTORS_COMPREHENSIVE =
    "A,.72,B,.75,C,.81,D,0.95,E,1.01,F,1.03,G,1.15,H,1.27"_letter_rates;
// Area C leaves the grid premium as it is, and so does a letter not listed, which grid_premium
// takes as 1.0.
inline constexpr LetterRateTable DRAKE_STANDARD_AREA_FACTORS_OTHER =
    "A,.92,B,.95,C,1.0,D,1.24,E,1.28,F,1.41,G,1.58,H,1.66"_letter_rates;
inline constexpr RateTable DRAKE_STANDARD_CAR_AGE_FACTORS_OTHER =
    "0=4,1.0,5=7,.9,8=9,.85,10=35,.75"_rates;

// The grids share one type, so the wrong one here would still compile. The car age table also
// serves DRAKE, and a change to it moves both schemes.
inline constexpr CoverRates STANDARD_COMPREHENSIVE_RATES{DRAKE_STANDARD_COMPREHENSIVE_GRID,
                                                         DRAKE_STANDARD_AREA_FACTORS_COMPREHENSIVE,
                                                         DRAKE_CAR_AGE_FACTORS_COMPREHENSIVE};
inline constexpr CoverRates STANDARD_OTHER_RATES{DRAKE_STANDARD_OTHER_GRID,
                                                 DRAKE_STANDARD_AREA_FACTORS_OTHER,
                                                 DRAKE_STANDARD_CAR_AGE_FACTORS_OTHER};

inline constexpr double STANDARD_INSURED_ONLY_FACTOR = by_rate_set(0.85, 0.87);
inline constexpr double STANDARD_INSURED_AND_SPOUSE_FACTOR = by_rate_set(0.775, 0.8);
inline constexpr double COMPREHENSIVE_YOUNG_DRIVER_FACTOR = 1.25;
inline constexpr double OTHER_YOUNG_DRIVER_FACTOR = 1.5;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.125;

inline constexpr LetterRateTable GROUP_LETTER_EXCESSES =
    "B,50,C,75,D,100,E,125,F,150,G,250,H,250,J,350,K,500,X,100"_letter_rates;
inline constexpr double FIRMS_VEHICLE_EXCESS = 100;
inline constexpr double PROTECTED_EXTRA_EXCESS = 50;
// The percentages are 10 above those DRAKE gives for the same excess. The bands rise by .from, so
// 120 belongs to the one from 100, and the upper three leave .code at its default.
inline constexpr ExcessBand STANDARD_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 12.5, .cap = 50, .code = BD_VOL_XS_MAX_50},
    {.from = 75, .excess = 75, .percent = 15, .cap = 75, .code = BD_VOL_XS_MAX_75},
    {.from = 100, .excess = 100, .percent = 17.5, .cap = 100, .code = BD_VOL_XS_MAX_100},
    {.from = 150, .excess = 150, .percent = 20, .cap = 150},
    {.from = 200, .excess = 200, .percent = 22.5, .cap = 200},
    {.from = 250, .excess = 250, .percent = 25, .cap = 250},
};
inline constexpr VoluntaryExcess STANDARD_VOLUNTARY_EXCESS{.bands = STANDARD_EXCESS_BANDS,
                                                           .by_share = true};

// Any other offence is referred.
inline constexpr OffencePoints STANDARD_OFFENCE_POINTS[] = {
    {3, "CU"_codes},
    {2, "SP,PL,TS"_codes},
    {4, "LC,MW,CD"_codes},
};
inline constexpr int POINTS_OFF_FOR_NCD = 3;
inline constexpr RateTable DRAKE_STANDARD_POINTS_FACTORS = "4=7,1.25,8=10,1.5"_rates;

// DRAKE.

inline constexpr LetterRateTable DRAKE_AREA_FACTORS_COMPREHENSIVE =
    "A,.90,B,.93,C,1.03,D,1.12,E,1.19,F,1.26,G,1.33,H,1.50"_letter_rates;
inline constexpr LetterRateTable DRAKE_AREA_FACTORS_OTHER =
    "A,.90,B,.95,C,1.00,D,1.15,E,1.19,F,1.22,G,1.30,H,1.40"_letter_rates;
inline constexpr RateTable DRAKE_CAR_AGE_FACTORS_OTHER = "0=4,1.0,5=7,.9,8=9,.85,10=35,.80"_rates;

inline constexpr CoverRates DRAKE_COMPREHENSIVE_RATES{DRAKE_COMPREHENSIVE_GRID,
                                                      DRAKE_AREA_FACTORS_COMPREHENSIVE,
                                                      DRAKE_CAR_AGE_FACTORS_COMPREHENSIVE};
inline constexpr CoverRates DRAKE_OTHER_RATES{DRAKE_OTHER_GRID, DRAKE_AREA_FACTORS_OTHER,
                                              DRAKE_CAR_AGE_FACTORS_OTHER};

// Read letter by letter, so "1S" means code 1 or code S. It pairs by position with the next
// figure: one rate set gives both codes 0.925, the other gives S alone 0.8.
inline constexpr std::string_view DISCOUNTED_RESTRICTIONS =
    by_rate_set<std::string_view>("1S", "S");
inline constexpr double RESTRICTED_DRIVING_FACTOR = by_rate_set(0.925, 0.8);

// Groups below 9 have no row, and check_acceptance refuses those above 20.
inline constexpr RateTable DRAKE_GROUP_EXCESS =
    "9=10,75,11=12,100,13=14,125,15=16,150,17=18,250,19,350,20,500"_rates;
inline constexpr ExcessBand DRAKE_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 2.5, .cap = 50, .code = BD_VOL_XS_MAX_50},
    {.from = 75, .excess = 75, .percent = 5, .cap = 75, .code = BD_VOL_XS_MAX_75},
    {.from = 100, .excess = 100, .percent = 7.5, .cap = 100, .code = BD_VOL_XS_MAX_100},
    {.from = 150, .excess = 150, .percent = 10, .cap = 150},
    {.from = 200, .excess = 200, .percent = 12.5, .cap = 200},
    {.from = 250, .excess = 250, .percent = 15, .cap = 250},
};
inline constexpr VoluntaryExcess DRAKE_VOLUNTARY_EXCESS{.bands = DRAKE_EXCESS_BANDS,
                                                        .by_share = true};

inline constexpr int NON_UK_LICENCE_POINTS = 6;
inline constexpr int LEARNER_POINTS = 3;
inline constexpr int NEW_RESIDENT_POINTS = 6;
// UT or NE reaches 15 points alone, at which conviction_points stops the rating. CD4 to CD7 stand
// ahead of plain CD; a search from the front relies on that to give 8 points and not 4.
inline constexpr OffencePoints DRAKE_OFFENCE_POINTS[] = {
    {15, "UT,NE"_codes},     {7, "DR"_codes},    {8, "XX,CD4,CD5,CD6,CD7"_codes},
    {7, "DD,AC1,MS5"_codes}, {6, "BA,IN"_codes}, {4, "AC2,AC3,MS4,MS7,MS8,MS9,MW,CD,LC"_codes},
    {3, "CU"_codes},
};
// One such offence gives no loading by itself, as the table below starts at 3 points.
inline constexpr int OTHER_OFFENCE_POINTS = 2;
inline constexpr RateTable DRAKE_POINTS_LOADINGS =
    "3,10,4=5,15,6=7,25,8=10,35,11=12,50,13=15,70"_rates;

}  // namespace drake
