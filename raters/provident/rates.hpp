/*
 * Holds the figures that the PROVIDENT schemes look up: rate tables, excess bands, offence lists
 * and fixed charges, as compile-time constants. The literals ending in _rates alternate a key and
 * a value, and a key such as 34=38 covers 34 to 38. Some figures are multipliers and others
 * percentages: .385 and 61.5 express the same no-claims discount. Several schemes share the tables
 * near the top and the points for claims, so a change there moves more than one scheme at once.
 */
#pragma once

#include "raters/provident/grids.hpp"

namespace provident {

// All schemes but YOUNG LADY DRIVER.

inline constexpr RateTable COMPREHENSIVE_AGE_FACTORS =
    "21,2.20,22,2.10,23,2.00,24,1.90,25,1.85,26,1.80,27,1.75,28,1.65,29,1.60,30,1.55,31,1.50,"
    "32,1.45,33,1.40,34=38,1.33,39=43,1.21,44=48,1.15,49=53,1.05,54=58,.98,59=75,.94"_rates;
inline constexpr RateTable TPFT_AGE_FACTORS =
    "21,2.05,22,1.95,23,1.80,24,1.70,25,1.55,26,1.48,27,1.44,28,1.40,29,1.36,30,1.33,31,1.27,"
    "32,1.24,33,1.18,34=38,1.10,39=43,1.02,44=48,1.00,49=53,0.95,54=58,.93,59=75,.92"_rates;
// From age 32 up the entries equal those of TPFT_AGE_FACTORS; only ages 21 to 31 differ.
inline constexpr RateTable THIRD_PARTY_AGE_FACTORS =
    "21,2.26,22,2.15,23,1.98,24,1.87,25,1.66,26,1.63,27,1.58,28,1.54,29,1.50,30,1.46,31,1.40,"
    "32,1.24,33,1.18,34=38,1.10,39=43,1.02,44=48,1.00,49=53,0.95,54=58,.93,59=75,.92"_rates;

inline constexpr RateTable COMPREHENSIVE_YEAR_FACTORS =
    "74=82,.57,83,.61,84,.61,85,.70,86,.75,87,.78,88,0.93,89,0.96,90,0.98,91=94,1.13"_rates;
inline constexpr RateTable TPFT_YEAR_FACTORS =
    "74=82,.77,83,.81,84,.84,85,.87,86,.89,87,.94,88,1.13,89,1.21,90,1.26,91=94,1.42"_rates;

inline constexpr int LEFT_HAND_DRIVE_GROUPS = 2;
inline constexpr double GROUP_10_EXCESS = 50;
inline constexpr double GROUP_14_EXCESS = 100;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{300, 200, 150};

// Of the premium before the no-claims discount.
inline constexpr double COMPREHENSIVE_PROTECTED_FACTOR = 0.433;
inline constexpr double OTHER_PROTECTED_FACTOR = 0.424;
inline constexpr double PROTECTED_EXTRA_EXCESS = 50;

// In each band percent is the discount on the premium and cap its limit in pounds. With EXCESS_150
// a premium of 400 earns 64, while 500 would earn 80 and is held to 75.
inline constexpr ExcessBand EXCESS_50{.from = 50, .excess = 50, .percent = 10, .cap = 25};
inline constexpr ExcessBand EXCESS_100{.from = 100, .excess = 100, .percent = 15, .cap = 50};
inline constexpr ExcessBand EXCESS_150{.from = 150, .excess = 150, .percent = 16, .cap = 75};
inline constexpr ExcessBand EXCESS_200{.from = 200, .excess = 200, .percent = 17, .cap = 100};
inline constexpr ExcessBand EXCESS_250{.from = 250, .excess = 250, .percent = 18, .cap = 125};
inline constexpr ExcessBand EXCESS_500{.from = 500, .excess = 500, .percent = 20, .cap = 150};
// In rising order of from. An excess between two bands belongs to the lower one, so 120 counts as
// 100.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {EXCESS_50,  EXCESS_100, EXCESS_150,
                                                        EXCESS_200, EXCESS_250, EXCESS_500};
// TOP CHOICE shows a voluntary excess of 50 to 99 as a step, but takes nothing for it.
inline constexpr ExcessBand TOP_CHOICE_EXCESS_50{.from = 50, .excess = 0, .percent = 0};
inline constexpr ExcessBand TOP_CHOICE_EXCESS_BANDS[] = {
    TOP_CHOICE_EXCESS_50, EXCESS_100, EXCESS_150, EXCESS_200, EXCESS_250, EXCESS_500};

inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true,
                                                  .on_protected = ExcessOnProtected::OWN_DISCOUNT};
inline constexpr VoluntaryExcess TOP_CHOICE_VOLUNTARY_EXCESS{
    .bands = TOP_CHOICE_EXCESS_BANDS,
    .by_share = true,
    .on_protected = ExcessOnProtected::OWN_DISCOUNT};
// SQUARE DEAL always has an excess of 100 at least, and SECOND CAR one of 50.
inline constexpr VoluntaryExcess SQUARE_DEAL_VOLUNTARY_EXCESS{
    .bands = VOLUNTARY_EXCESS_BANDS,
    .least = &EXCESS_100,
    .by_share = true,
    .on_protected = ExcessOnProtected::OWN_DISCOUNT};
// least holds an address, and a constexpr object may point only to something with static storage,
// which the named band constants have.
inline constexpr VoluntaryExcess SECOND_CAR_VOLUNTARY_EXCESS{
    .bands = VOLUNTARY_EXCESS_BANDS,
    .least = &EXCESS_50,
    .by_share = true,
    .on_protected = ExcessOnProtected::OWN_DISCOUNT};
// Names no on_protected treatment: apply_chosen_excess lowers the protected premium itself.
inline constexpr VoluntaryExcess LADY_DRIVA_VOLUNTARY_EXCESS{
    .bands = VOLUNTARY_EXCESS_BANDS, .by_share = true, .step = PENNY};

inline constexpr int COMPREHENSIVE_VALUE_INCLUDED = 15'000;
inline constexpr int TPFT_VALUE_INCLUDED = 3000;
inline constexpr int VALUE_UNIT = 1000;
// Charged on value above the included sum. A comprehensive car worth 18,000 is 3 units over 15,000
// and costs 75 pounds, or 60 at the SECOND CAR rate.
inline constexpr double POUNDS_PER_VALUE_UNIT = 25;

inline constexpr double YOUNG_DRIVER_LOADING = 25;
inline constexpr double FIRE_THEFT_EXCESS_WAIVER = 10;

// Claims and convictions.

// For an incident of the last three years, and for one of the two years before.
struct IncidentPoints {
    int recent;
    int older;
};

inline constexpr IncidentPoints CLAIM_POINTS{15, 8};
inline constexpr IncidentPoints MAJOR_OFFENCE_POINTS{20, 8};
inline constexpr IncidentPoints MINOR_OFFENCE_POINTS{10, 5};
// A recent claim and a recent minor offence make 25 points, for 25 percent; two recent major
// offences make 40, for 50 percent; three make 60, past the last band.
inline constexpr RateTable LOADINGS_BY_POINTS = "17=29,25,30=44,50,45=50,75,51=59,100"_rates;

inline constexpr CodeList PROVIDENT_REFER_OFFENCES =
    "MS5,CD4,CD5,CD6,CD7,AC,IN,DR,DD,XX,TT,NE,UT,BA"_codes;
inline constexpr CodeList PROVIDENT_MAJOR_OFFENCES = "MS4,LC,CD1,CD2,CD3"_codes;
inline constexpr CodeList PROVIDENT_MINOR_OFFENCES = "CU,TS,PC,MS,MW,PL,SP"_codes;
// Each entry is also on PROVIDENT_REFER_OFFENCES. The list still matters for SECOND CAR, which
// asks for the introductory discount without scoring offences.
inline constexpr CodeList PROVIDENT_INTRO_BAR_OFFENCES = "AC,IN,DD,DR,XX,MS5"_codes;
inline constexpr NumberList ACCEPTED_DISABILITIES = "2,20,22"_numbers;

// PROVIDENT, SQUARE DEAL and TOP CHOICE.

inline constexpr LetterRateTable SQUARE_DEAL_COVER_FACTORS = "C,.90,T,.90,P,.94"_letter_rates;
inline constexpr LetterRateTable TOP_CHOICE_COVER_FACTORS = "C,.925,T,.95,P,.97"_letter_rates;
inline constexpr double SPOUSE_FACTOR = 0.95;
inline constexpr double WIDER_DRIVING_FACTOR = 1.25;
// Has no entry for 0 years. PROVIDENT_LADY_NCD_SCALE gives the same discounts as percentages, from
// 30 to 61.5.
inline constexpr RateTable NCD_FACTORS = "1,.7,2,.6,3,.5,4,.45,5=9,.385"_rates;
inline constexpr double INTRO_NCD_FACTOR = 0.7;
inline constexpr RateTable LADY_DRIVER_FACTORS = "17=20,1.0,21=33,.85,34=58,.925,59=70,1.0"_rates;
inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.5;
inline constexpr double SQUARE_DEAL_TPFT_EXCESS = 200;
inline constexpr double SQUARE_DEAL_WINDSCREEN_CHARGE = 20;
inline constexpr std::string_view PROVIDENT_OCCUPATION_REFERRED_UNDER_25 = "310";

// SECOND CAR.

inline constexpr double SECOND_CAR_FACTOR = 0.7;  // not on third party only
inline constexpr RateTable SECOND_CAR_NCD_FACTORS = "1,.7,2,.6,3,.55,4,.45,5=9,.385"_rates;
inline constexpr double SECOND_CAR_COMPREHENSIVE_INTRO_FACTOR = 0.55;
// Better than the .55 that SECOND_CAR_NCD_FACTORS gives for three years, so SECOND CAR puts it in
// place of that entry on covers other than comprehensive.
inline constexpr double SECOND_CAR_OTHER_INTRO_FACTOR = 0.52;
inline constexpr double SECOND_CAR_POUNDS_PER_VALUE_UNIT = 20;

// LADY DRIVA.

inline constexpr RateTable PROVIDENT_LADY_NCD_SCALE = "1,30,2,40,3,50,4,55,5=9,61.5"_rates;
inline constexpr double LADY_INTRO_NCD = 30;
inline constexpr RateTable PROVIDENT_LADY_RESTRICTION_FACTORS =
    "21=33,.8,34=58,.90,59=69,1.0"_rates;
inline constexpr double LADY_NAMED_DRIVERS_FACTOR = 1.1;
inline constexpr double LADY_CLASS_1_FACTOR = 1.05;
inline constexpr int LADY_MILEAGE_INCLUDED = 5000;
inline constexpr double LADY_COMPREHENSIVE_MILEAGE_CHARGE = 10;
inline constexpr double LADY_OTHER_MILEAGE_CHARGE = 5;
inline constexpr YoungDriverExcesses LADY_YOUNG_DRIVER_EXCESSES{150, 150, 100};

// YOUNG LADY DRIVER.

inline constexpr int YOUNG_LADY_AREA_OF_J = 8;
// Covers ages 17 to 20, below the 21 at which the age tables above begin.
inline constexpr RateTable YOUNG_LADY_COMPREHENSIVE_AGE_FACTORS =
    "17,3.40,18,2.99,19,2.57,20,2.5"_rates;
inline constexpr RateTable YOUNG_LADY_OTHER_AGE_FACTORS = "17,2.96,18,2.66,19,2.38,20,2.16"_rates;
inline constexpr RateTable YOUNG_LADY_COMPREHENSIVE_YEAR_FACTORS =
    "73=84,.73,85=87,.80,88=90,.90,91=94,1.05"_rates;
inline constexpr RateTable YOUNG_LADY_OTHER_YEAR_FACTORS =
    "73=84,.87,85=87,.90,88=90,1.0,91=94,1.16"_rates;
inline constexpr RateTable YOUNG_LADY_NCD_FACTORS = "1,.7,2,.6,3,.5"_rates;
// Repeats YOUNG_LADY_NCD_FACTORS as percentages, so the two change together: .7 is 30 off. The
// introductory pair below, 0.9 and 10, matches in the same way.
inline constexpr RateTable YOUNG_LADY_NCD_SCALE = "1,30,2,40,3,50"_rates;
inline constexpr double YOUNG_LADY_INTRO_FACTOR = 0.9;
inline constexpr double YOUNG_LADY_INTRO_NCD = 10;
// A single band from one pound upwards, with a fixed excess of 125. The 5 percent discount meets
// its cap of 70 at a premium of 1,400.
inline constexpr ExcessBand YOUNG_LADY_EXCESS_BANDS[] = {
    {.from = 1, .excess = 125, .percent = 5, .cap = 70},
};
inline constexpr VoluntaryExcess YOUNG_LADY_VOLUNTARY_EXCESS{.bands = YOUNG_LADY_EXCESS_BANDS,
                                                             .by_share = true};
inline constexpr double YOUNG_LADY_COMPREHENSIVE_EXCESS = 300;
inline constexpr double YOUNG_LADY_TPFT_EXCESS = 200;
// Shorter than PROVIDENT_MINOR_OFFENCES by MS and MW.
inline constexpr CodeList YOUNG_LADY_DRIVER_MINOR_OFFENCES = "CU,TS,PC,PL,SP"_codes;
inline constexpr CodeList STUDENT_OCCUPATIONS = "S34,S35"_codes;

}  // namespace provident
