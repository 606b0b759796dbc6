// The figures of STANDARD, OPTION and CAREFUL DRIVERS, and those that FLEXPLAN shares with them.
// Percentages are added up and applied together; a negative one is a discount.
#pragma once

#include "raters/nig/grids.hpp"
#include "rating/kit.hpp"

namespace nig {

inline constexpr RateTable NIG_CAR_YEAR_FACTORS_COMPREHENSIVE =
    "60=79,.75,80=82,.775,83=85,.85,86=88,.9,89=91,1.0,92=94,1.05"_rates;
inline constexpr RateTable NIG_CAR_YEAR_FACTORS_OTHER =
    "60=81,.85,82=83,.875,84=85,.9,86=91,1.0,92=94,1.25"_rates;
inline constexpr double TRACKER_FACTOR = 0.925;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};

// Pounds for fire and theft: a table for each area, by car group.
using TpftAdditions = GridRow<7, RateTable>;

// clang-format off
inline constexpr TpftAdditions NIG_STANDARD_TPFT_ADDITIONS{
    "1=4,35,5=6,41,7=8,48,9=10,63,11=14,64,15,72"_rates,
    "1=4,37,5=6,42,7=8,54,9=10,66,11=14,68,15,90"_rates,
    "1=4,43,5=6,50,7=8,63,9=10,78,11=14,80,15,91"_rates,
    "1=4,51,5=6,62,7=8,74,9=10,93,11=14,95,15,109"_rates,
    "1=4,67,5=6,75,7=8,93,9=10,105,11=14,109,15,124"_rates,
    "1=4,74,5=6,84,7=8,99,9=10,118,11=14,122,15,138"_rates,
    "1=4,85,5=6,95,7=8,116,9=10,132,11=14,137,15,155"_rates,
};
inline constexpr TpftAdditions NIG_TPFT_ADDITIONS{
    "1=4,34,5=6,40,7=8,47,9=10,61,11=14,62,15,70"_rates,
    "1=4,36,5=6,41,7=8,53,9=10,64,11=14,66,15,88"_rates,
    "1=4,42,5=6,49,7=8,61,9=10,76,11=14,78,15,89"_rates,
    "1=4,50,5=6,60,7=8,72,9=10,91,11=14,93,15,106"_rates,
    "1=4,65,5=6,73,7=8,91,9=10,102,11=14,106,15,121"_rates,
    "1=4,72,5=6,82,7=8,97,9=10,115,11=14,119,15,135"_rates,
    "1=4,83,5=6,93,7=8,113,9=10,129,11=14,134,15,151"_rates,
};
// clang-format on

inline constexpr CodeList NIG_ACCEPTED_OFFENCES =
    "CU10,CU20,CU30,CU40,CU50,CU60,MW10,PC10,PC20,PC30,PL10,PL20,PL30,PL40,PL50,SP10,SP20,"
    "SP30,SP40,SP50,SP60,TS10,TS20,TS30,TS40,TS50,TS60,TS70"_codes;

// STANDARD and OPTION.

// The share of the grid premium that is added under the age of 40, and taken off from then on.
struct AgeFactors {
    RateTable any_group;
    RateTable groups_9_and_10;  // these two take its place at the ages that they list
    RateTable groups_from_11;
};

inline constexpr AgeFactors NIG_STANDARD_AGE_FACTORS_COMPREHENSIVE{
    .any_group =
        "17,2.27,18,1.85,19,1.58,20,1.20,21,.75,22,.73,23,.54,24,.52,25=27,.42,28=29,.30,"
        "30=34,.10,40=44,.03,45=49,.07,50=59,.12,60=69,.15"_rates,
    .groups_9_and_10 = "21,.94,22,.92,23,.58,24,.56"_rates,
    .groups_from_11 = "21,1.19,22,1.17,23,.66,24,.64"_rates,
};
inline constexpr AgeFactors NIG_OPTION_AGE_FACTORS_COMPREHENSIVE{
    .any_group =
        "17,2.46,18,2.01,19,1.73,20,1.33,21,.85,22,.83,23,.63,24,.61,25=27,.42,28=29,.30,"
        "30=34,.10,40=44,.03,45=49,.07,50=59,.14,60=69,.17"_rates,
    .groups_9_and_10 = "21,1.05,22,1.03,23,.67,24,.65"_rates,
    .groups_from_11 = "21,1.32,22,1.29,23,.76,24,.73"_rates,
};
inline constexpr AgeFactors NIG_AGE_FACTORS_OTHER{
    .any_group =
        "17,1.96,18,1.81,19,1.60,20,1.23,21,.77,22,.75,23,.56,24,.53,25=27,.39,28=29,.28,"
        "30=34,.10,40=44,.03,45=49,.07,50=59,.12,60=69,.15"_rates,
    .groups_9_and_10 = "21,1.08,22,1.06,23,.67,24,.65"_rates,
    .groups_from_11 = "21,1.47,22,1.45,23,.92,24,.90"_rates,
};

// Percentages by NCD years.
struct BonusScales {
    RateTable unprotected;
    RateTable when_protected;
};

// On both schemes, for a main driver under 35 without comprehensive cover.
inline constexpr BonusScales YOUNGER_OTHER_COVER_BONUS{
    .unprotected = "1,30,2,40,3,50,4=6,60,7=9,63"_rates,
    .when_protected = "4=6,56,7=9,57"_rates,
};
inline constexpr double HIGHEST_NCD_SHOWN = 60;

// By the age of a main driver who has no bonus.
inline constexpr RateTable NIG_STARTER_NCD_COMPREHENSIVE =
    "17=18,0,19=20,10,21=24,15,25=99,30"_rates;
inline constexpr RateTable NIG_STARTER_NCD_OTHER =
    "17=18,0,19=20,5,21=24,10,25=29,25,30=99,30"_rates;

struct SchemeRates {
    const CoverGrid& comprehensive_grid;
    const CoverGrid& other_grid;
    const AgeFactors& comprehensive_ages;
    const TpftAdditions& tpft_additions;
    BonusScales bonus;

    // On comprehensive cover.
    double compulsory_excess;
    double protected_excess;
    double lettered_protected_excess;  // in the groups that carry an excess
};

inline constexpr SchemeRates STANDARD_RATES{
    .comprehensive_grid = NIG_STANDARD_GRID_COMPREHENSIVE,
    .other_grid = NIG_STANDARD_GRID_OTHER,
    .comprehensive_ages = NIG_STANDARD_AGE_FACTORS_COMPREHENSIVE,
    .tpft_additions = NIG_STANDARD_TPFT_ADDITIONS,
    .bonus = {.unprotected = "1,30,2,40,3,50,4=6,61,7=9,63"_rates,
              .when_protected = "4=6,60,7=9,61"_rates},
    .compulsory_excess = 0,
    .protected_excess = 75,
    .lettered_protected_excess = 100,
};
inline constexpr SchemeRates OPTION_RATES{
    .comprehensive_grid = NIG_OPTION_GRID_COMPREHENSIVE,
    .other_grid = NIG_OPTION_GRID_OTHER,
    .comprehensive_ages = NIG_OPTION_AGE_FACTORS_COMPREHENSIVE,
    .tpft_additions = NIG_TPFT_ADDITIONS,
    .bonus = {.unprotected = "1,30,2,40,3,50,4=6,62,7=9,65"_rates,
              .when_protected = "4=6,58,7=9,59"_rates},
    .compulsory_excess = 50,
    .protected_excess = 100,
    .lettered_protected_excess = 125,
};

inline constexpr double LETTERS_B_C_EXCESS = 50;

inline constexpr double WOMAN_UNDER_30_ONLY_PERCENT = -25;
inline constexpr double WOMAN_ONLY_PERCENT = -20;
inline constexpr double WOMEN_DRIVERS_PERCENT = -15;  // also a woman and her husband
inline constexpr double MAN_ONLY_PERCENT = -10;
inline constexpr double MAN_AND_SPOUSE_PERCENT = -12.5;
inline constexpr double ALL_OVER_25_PERCENT = -5;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 10},
    {.from = 75, .excess = 75, .percent = 12.5},
    {.from = 100, .excess = 100, .percent = 15},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .also_protected_excess = true};

inline constexpr double PREFERRED_OCCUPATION_PERCENT = -5;
inline constexpr std::string_view YOUNG_LOADED_OCCUPATION = "F13";
inline constexpr double YOUNG_OCCUPATION_PERCENT = 25;
inline constexpr double CLASS_2_PERCENT = 30;
inline constexpr double CLASS_3_PERCENT = 60;

// For each additional driver, by age.
inline constexpr RateTable YOUNG_DRIVER_PERCENTS_COMPREHENSIVE = "0=20,50,21=24,25"_rates;
inline constexpr RateTable YOUNG_DRIVER_PERCENTS_OTHER = "0=20,75,21=24,50"_rates;

// CAREFUL DRIVERS.

inline constexpr RateTable NIG_CAREFUL_AGE_DISCOUNT_COMPREHENSIVE =
    "35=39,0.0,40=44,7.3,45=49,11.1,50=59,15.9,60=69,18.8"_rates;
inline constexpr RateTable NIG_CAREFUL_AGE_DISCOUNT_OTHER =
    "35=39,0.0,40=44,3.0,45=49,7.0,50=59,12.0,60=75,15.0"_rates;

// What is left after the bonus, of all but the first pound.
inline constexpr double CAREFUL_NET_FACTOR = 0.36;
inline constexpr double CAREFUL_RESTRICTED_DRIVING_PERCENT = -15;
inline constexpr double CAREFUL_RETIRED_PERCENT = -5;

// By area; doubled for fire and theft.
inline constexpr RateTable NIG_CAREFUL_NO_GARAGE_LOAD = "4,5,5=7,10"_rates;
inline constexpr double CAREFUL_PROTECTED_PERCENT_COMPREHENSIVE = 15;
inline constexpr double CAREFUL_PROTECTED_PERCENT_OTHER = 10;
inline constexpr double CAREFUL_EXCESS = 75;
inline constexpr CodeList CAREFUL_ACCEPTED_PREFIXES = "CU,MW,PC,PL,SP,TS"_codes;

}  // namespace nig
