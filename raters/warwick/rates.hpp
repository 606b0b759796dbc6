/*
 * Holds the figures with which warwick.cpp prices a risk: two sets of base premium and factor
 * tables, one for comprehensive cover and one for the rest, then the discounts, charges, excesses
 * and loadings that stand outside those sets. Values named as factors multiply the premium, while
 * the no-claims scale and the claim and conviction loadings are percentages. In the tables a key
 * or a range of keys comes before its value, so 21=22,2.660 gives 2.66 at ages 21 and 22.
 */
#pragma once

#include "rating/kit.hpp"

namespace warwick {

// Group, car age and rating age are looked up with required_rate, so a new limit on any of them
// needs bands to match. A letter missing from area_factors counts as 1.0.
struct CoverRates {
    double base_premium;
    LetterRateTable area_factors;
    RateTable group_factors;
    RateTable car_age_factors;
    RateTable age_factors;
};

inline constexpr CoverRates COMPREHENSIVE_RATES{
    .base_premium = 546.0,
    .area_factors =
        "A,.88,B,.94,C,1.0,D,1.06,E,1.12,F,1.18,G,1.28,H,1.38,J,1.56,K,1.75"_letter_rates,
    .group_factors =
        "1,.88,2,.90,3,.95,4,1.0,5,1.08,6,1.18,7,1.29,8,1.4,9,1.52,10,1.65,11,1.8,"
        "12,2.0,13,2.5,14,2.8,15,3.2"_rates,
    .car_age_factors = "0,1.45,1=4,1.21,5=6,1.0,7=8,.85,9=10,.76,11=40,.69"_rates,
    .age_factors =
        "21=22,2.660,23=24,1.890,25=26,1.575,27=29,1.40,30=34,1.22,35=39,1.14,"
        "40=49,1.04,50=54,.97,55=59,.9,60=64,.87,65=80,.92"_rates,
};

inline constexpr CoverRates NON_COMPREHENSIVE_RATES{
    .base_premium = 259.08,
    .area_factors =
        "A,.90,B,.95,C,1.0,D,1.10,E,1.15,F,1.20,G,1.33,H,1.45,J,1.69,K,1.95"_letter_rates,
    .group_factors =
        "1,.88,2,.90,3,.95,4,1.0,5,1.05,6,1.1,7,1.19,8,1.3,9,1.43,10,1.58,11,1.72,"
        "12,1.88,13,2.25,14,2.45,15,2.8"_rates,
    .car_age_factors = "0,1.38,1=4,1.25,5=6,1.12,7=8,1.0,9=10,.92,11=40,.85"_rates,
    .age_factors =
        "21=22,2.565,23=24,1.823,25=26,1.519,27=29,1.35,30=34,1.14,35=39,1.09,"
        "40=49,1.00,50=54,.96,55=59,.9,60=64,.88,65=80,.95"_rates,
};

// Stands apart because neither area table has an X, which would otherwise be rated at 1.0.
inline constexpr double AREA_X_FACTOR = 0.9;
// Replaces a rating age above 25 on a firm's vehicle, so 26 and 60 alike take the factor for 30,
// which is 1.22 on comprehensive cover.
inline constexpr int FIRMS_VEHICLE_RATING_AGE = 30;
inline constexpr double INSURED_ONLY_FACTOR = 0.88;
inline constexpr double INSURED_AND_SPOUSE_FACTOR = 0.8;

inline constexpr RateTable NCD_SCALE = "1,25,2,35,3,50,4=9,60"_rates;
inline constexpr double INTRO_NCD = 25;
// Leaves 45% of the premium before discount, against the 40% left by the top of NCD_SCALE.
inline constexpr double PROTECTED_SHARE_OF_GROSS = 0.45;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 6, .cap = 25},
    {.from = 100, .excess = 100, .percent = 10, .cap = 50},
    {.from = 150, .excess = 150, .percent = 12.5, .cap = 75},
    {.from = 250, .excess = 250, .percent = 15, .cap = 125},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true,
                                                  .shown = ExcessShown::POUNDS_WHEN_CAPPED,
                                                  .on_protected = ExcessOnProtected::OWN_DISCOUNT};

inline constexpr double OCCUPATION_J_FACTOR = 0.85;
inline constexpr double OCCUPATION_K_FACTOR = 0.95;
inline constexpr std::string_view LOADED_OCCUPATION = "F13";
inline constexpr double LOADED_OCCUPATION_FACTOR = 1.3;
inline constexpr double DRIVER_UNDER_21_FACTOR = 1.5;
inline constexpr double DRIVER_UNDER_25_FACTOR = 1.125;
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.5;
inline constexpr double LADY_UNDER_30_FACTOR = 0.75;
inline constexpr double LADY_UNDER_40_FACTOR = 0.85;
inline constexpr double NO_GARAGE_FACTOR = 1.1;
inline constexpr double TRACKER_FACTOR = 0.95;
inline constexpr double TRACKER_AND_DEVICE_FACTOR = 0.9;

// A comprehensive car worth 15,000 is three units above the included value, which makes 27 pounds.
inline constexpr ValueCharge COMPREHENSIVE_VALUE_CHARGE{
    .included = 12'000, .unit = 1000, .pounds_per_unit = 9};
inline constexpr ValueCharge FIRE_THEFT_CHARGE{.included = 0, .unit = 1000, .pounds_per_unit = 9};
inline constexpr double WINDSCREEN_CHARGE = 25;
inline constexpr double DELETE_THEFT_EXCESS_UP_TO_AREA_4 = 8;
inline constexpr double DELETE_THEFT_EXCESS_FROM_AREA_5 = 12;

inline constexpr double LETTER_P_EXCESS = 50;
inline constexpr double LETTERS_Q_AND_S_EXCESS = 100;
inline constexpr double LETTER_R_EXCESS = 150;
inline constexpr double LEAST_PROTECTED_EXCESS = 50;
inline constexpr YoungDriverScale YOUNG_DRIVER_EXCESSES{"0=20,300,21=22,200,23=24,150"_rates, 100};

// Claims and convictions. The loadings are percentages, those of convictions by months ago.

inline constexpr double CLAIM_UNDER_2_YEARS_LOADING = 20;
inline constexpr double OLDER_CLAIM_LOADING = 15;

// Entries are beginnings of offence codes. DR8 and DR9 also fall under DR in SERIOUS_OFFENCES, but
// are stopped before any loading is looked up.
inline constexpr CodeList REFERRED_OFFENCES = "UT,NE,DR8,DR9"_codes;
inline constexpr CodeList CARELESS_OFFENCES = "CD1,CD2,CD3,IN"_codes;
inline constexpr CodeList SERIOUS_OFFENCES =
    "AC1,BA,CD4,CD5,CD6,CD7,LC3,LC4,LC5,DD,DR,XX,MS5"_codes;
// Wider than the loading lists: CD covers CD1 to CD7 at once, and MS more than MS5.
inline constexpr CodeList UNPROTECTABLE_OFFENCES = "CD,IN,AC,BA,DD,DR,XX,MS"_codes;

inline constexpr RateTable CARELESS_LOADINGS = "0=24,40.0,25=36,30.0,37=48,20.0,49=60,15.0"_rates;
inline constexpr RateTable SERIOUS_LOADINGS = "0=24,80.0,25=36,60.0,37=48,40.0,49=60,20.0"_rates;
inline constexpr RateTable OTHER_OFFENCE_LOADINGS = "0=24,10.0,25=48,5.0,49=60,0.0"_rates;

// Ends at 130, the largest total that warwick_conviction_loading accepts, so the two limits have
// to move together.
inline constexpr RateTable EXCESS_BY_LOADING = "20,50,30,50,31=130,100"_rates;

}  // namespace warwick
