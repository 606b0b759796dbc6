/*
 * Holds the premium grids, factors, bands and code lists that the IBEX schemes are rated by. Only
 * the rows for areas 1 and 8 are given, and the six areas between are estimated at compile time.
 * Several factors serve more than one scheme, and some tables have to agree with the limits in the
 * acceptance checks.
 */
#pragma once

#include "rating/kit.hpp"

namespace ibex {

// Whole pounds by area (1 to 8) and car group (1 to 18).
using AreaRow = GridRow<18>;
using CoverGrid = PremiumGrid<8, 18>;

inline constexpr AreaRow COMPREHENSIVE_AREA_1{620,  620,  660,  700,  750,  800,  878,  955,  1033,
                                              1110, 1210, 1310, 1433, 1555, 1640, 1725, 1803, 1880};
inline constexpr AreaRow COMPREHENSIVE_AREA_8{1170, 1170, 1228, 1285, 1375, 1465, 1660, 1855, 2005,
                                              2155, 2278, 2400, 2598, 2795, 2915, 3035, 3175, 3315};
inline constexpr AreaRow FIRE_THEFT_AREA_1{305, 305, 305, 305, 338, 370, 385, 400, 435,
                                           470, 508, 545, 580, 615, 648, 680, 705, 730};
inline constexpr AreaRow FIRE_THEFT_AREA_8{760,  760,  760,  760,  810,  860,  900,  940,  988,
                                           1035, 1080, 1125, 1173, 1220, 1265, 1310, 1368, 1425};
inline constexpr AreaRow THIRD_PARTY_AREA_1{265, 265, 265, 265, 285, 305, 333, 360, 390,
                                            420, 448, 475, 520, 565, 588, 610, 640, 670};
inline constexpr AreaRow THIRD_PARTY_AREA_8{650, 650, 650,  650,  705,  760,  795,  830,  878,
                                            925, 968, 1010, 1063, 1115, 1155, 1195, 1253, 1310};

// The index counts from 0, so 0 is area 1 and 7 is area 8. For group 1 the premium climbs from 620
// to 1,170 in seven even steps of about 78.57, which puts area 2 near 699.
inline constexpr CoverGrid COMPREHENSIVE_GRID =
    estimated_evenly<8>(given(0, COMPREHENSIVE_AREA_1), given(7, COMPREHENSIVE_AREA_8));
inline constexpr CoverGrid FIRE_THEFT_GRID =
    estimated_evenly<8>(given(0, FIRE_THEFT_AREA_1), given(7, FIRE_THEFT_AREA_8));
inline constexpr CoverGrid THIRD_PARTY_GRID =
    estimated_evenly<8>(given(0, THIRD_PARTY_AREA_1), given(7, THIRD_PARTY_AREA_8));

// Two rate increases on the grid, each rounded to whole pounds.
inline constexpr double COMPREHENSIVE_INCREASE = 1.06;
// Used for both third party covers. With the general increase it comes to 1.1 x 1.05 = 1.155,
// against 1.113 for comprehensive.
inline constexpr double NON_COMPREHENSIVE_INCREASE = 1.1;
inline constexpr double GENERAL_INCREASE = 1.05;

// The lowest band is compulsory, and the only one on BECKETT and NON-SMOKERS.
inline constexpr ExcessBand COMPULSORY_EXCESS{
    .from = 0, .excess = 100, .percent = 15, .cap = 100, .code = BD_COMPULSORY_EXCESS};
// The bands are in rising order of the excess asked for, and the first starts at 0, so a client
// who asks for none still falls in it. The cap limits what a dear car saves: 20 per cent reaches
// 200 at a premium of 1,000.
inline constexpr ExcessBand EXCESS_BANDS[] = {
    COMPULSORY_EXCESS,
    {.from = 150, .excess = 150, .percent = 17.5, .cap = 150},
    {.from = 200, .excess = 200, .percent = 20, .cap = 200},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = EXCESS_BANDS, .by_share = true};
inline constexpr double LETTER_C_EXCESS = 100;
inline constexpr double NOVICE_EXCESS = 150;

// Serves both the standard driver discount and NON-SMOKERS, so a change reprices both. It starts
// at 30, the age below which neither gives it.
inline constexpr RateTable ONE_OR_TWO_DRIVERS_FACTORS =
    "30=34,.8,35=39,.75,40=49,.7,50=80,.65"_rates;
inline constexpr double MORE_DRIVERS_FACTOR = 0.9;
inline constexpr double LADY_DRIVERS_FACTOR = 0.95;
// BECKETT, NON-SMOKERS and the standard path share this one, but only the standard path has a
// lower factor for cars before 1988.
inline constexpr double BEFORE_1991_FACTOR = 0.85;

inline constexpr double PROTECTION_PERCENT = 10;
// The least charge in pounds. It outweighs the 10 per cent on premiums below 150, and its
// counterpart for the other covers does so below 100.
inline constexpr double COMPREHENSIVE_LEAST_PROTECTION = 15;
inline constexpr double NON_COMPREHENSIVE_LEAST_PROTECTION = 10;
// Applies to all the schemes at the end of rating. The CATHEDRAL minimums by area start higher, at
// 200.
inline constexpr double COMPREHENSIVE_MINIMUM = 125;
inline constexpr double NON_COMPREHENSIVE_MINIMUM = 75;

// Compared with the start of the occupation code, so longer codes that begin with it are caught
// too.
inline constexpr std::string_view OCCUPATION_REFERRED_UNDER_50 = "U03";
inline constexpr std::string_view OCCUPATION_REFERRED_UNDER_35 = "F14";

inline constexpr NumberList DISABILITIES_WITH_QUESTIONNAIRE = "6,37"_numbers;
inline constexpr int DISABILITY_WITH_CERTIFICATE = 38;
// An equals sign marks a range with both ends included: 20 to 26.
inline constexpr NumberList ACCEPTED_DISABILITIES = "2,20=26,38,44"_numbers;

// IBEX and CATHEDRAL.

inline constexpr ValueCharge VALUE_CHARGE{.included = 15'000, .unit = 500, .pounds_per_unit = 10};
inline constexpr double BEFORE_1988_FACTOR = 0.8;
// Covers exactly the ages that reach it: acceptance refuses a main driver under 25, and
// price_standard uses it only below 30.
inline constexpr RateTable YOUNG_MAIN_DRIVER_FACTORS = "25=26,1.2,27=29,1.1"_rates;
inline constexpr double OCCUPATION_A_FACTOR = 1.2;
inline constexpr double OCCUPATION_DISCOUNT_FACTOR = 0.825;
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;
inline constexpr double YOUNG_DRIVER_CHARGE = 100;

inline constexpr RateTable INTRO_NCD_BY_CLAIMS = "0,25,1,15"_rates;
inline constexpr double SECOND_CAR_NCD = 50;
// What is left after a 60 per cent bonus.
inline constexpr double PROTECTED_SHARE_OF_GROSS = 0.4;

// The minimum premiums are by area. Area 8 has none.
struct CathedralRates {
    // Multiplies the premium after the no-claims bonus, and the protected premium as well. Both
    // are then held to the same area minimum.
    double factor;
    RateTable comprehensive_minimums;
    RateTable non_comprehensive_minimums;
};

inline constexpr CathedralRates CATHEDRAL_1_RATES{0.925,
                                                  "1=3,200.0,4=5,225.0,6=7,280.0,9,300.0"_rates,
                                                  "1=3,150.0,4=5,175.0,6=7,225.0,9,250.0"_rates};
inline constexpr CathedralRates CATHEDRAL_2_RATES{0.875,
                                                  "1=3,280.0,4=5,340.0,6=7,425.0,9,490.0"_rates,
                                                  "1=3,210.0,4=5,250.0,6=7,320.0,9,352.0"_rates};
inline constexpr CathedralRates CATHEDRAL_3_RATES{0.825,
                                                  "1=3,450.0,4=5,550.0,6=7,650.0,9,750.0"_rates,
                                                  "1=3,340.0,4=5,375.0,6=7,450.0,9,525.0"_rates};

// BECKETT and NON-SMOKERS.

inline constexpr double BECKETT_FACTOR = 0.94;
// Must span the ages that check_beckett accepts, 40 to 70.
inline constexpr RateTable BECKETT_AGE_FACTORS = "40=49,.7,50=70,.65"_rates;
inline constexpr double BECKETT_NCD = 60;
// Belongs with BECKETT_NCD: 1 - 60 / 100 = 0.4. Change them together, or the bonus shown will not
// match the price.
inline constexpr double BECKETT_NET_FACTOR = 0.4;
inline constexpr double NON_SMOKERS_FACTOR = 0.875;

// Claims and convictions. The loadings are percentages.

inline constexpr CodeList IBEX_MINOR_OFFENCES = "CU,MW,PC,PL,SP,TS"_codes;
// Has MS, which IBEX_MINOR_OFFENCES lacks. An MS offence may therefore be accepted with a count
// here, yet still rule out bonus protection and the introductory bonus.
inline constexpr CodeList IBEX_COUNTED_MINOR_OFFENCES = "CU,MS,MW,PC,PL,SP,TS"_codes;
// Tested whatever the age of the conviction. The CD codes listed are referred before the careless
// driving count is judged.
inline constexpr CodeList IBEX_REFER_OFFENCES =
    "DD,UT,XX,IN,NE,AC,DR2,DR5,DR8,DR9,BA1,BA2,CD4,CD5,CD6,CD7,LC3,LC4,LC5,MS5,MS6,MS9"_codes;

inline constexpr double TWO_CLAIMS_LOADING = 25;
inline constexpr double TWO_CLAIMS_EXCESS = 100;
inline constexpr double CARELESS_DRIVING_LOADING = 25;

// The loading is a percentage, the rest pounds. The excess adds to any already there, while the
// minimum replaces a lower premium.
struct DrinkDrivingTerms {
    double loading;
    double excess;
    double comprehensive_minimum;
    double non_comprehensive_minimum;
};

inline constexpr DrinkDrivingTerms DRINK_DRIVING_WITHIN_3_YEARS{75, 100, 300, 225};
inline constexpr DrinkDrivingTerms OLDER_DRINK_DRIVING{50, 100, 250, 200};

}  // namespace ibex
