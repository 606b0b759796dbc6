#pragma once

#include "raters/axa/grids.hpp"
#include "rating/kit.hpp"

namespace axa {

inline constexpr RateTable AXA_NCD_SCALE = "1,35,2,45,3,50,4,55,5=9,65"_rates;
inline constexpr RateTable AXA_CAR_AGE_FACTORS = "5=6,.95,7=8,.9,9=99,.85"_rates;
inline constexpr double ISLE_OF_MAN_FACTOR = 0.95;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.15;

// Disabilities. Any that is not listed is declined.

inline constexpr NumberList HARMLESS_DISABILITIES = "20,22"_numbers;
inline constexpr NumberList AXA_ACCEPTED_DISABILITIES = "14,16,44"_numbers;  // after ten years
inline constexpr int DISABILITY_ACCEPTED_WITH_BONUS = 32;                    // after three
inline constexpr NumberList LOADED_DISABILITIES = "23,24,26"_numbers;
inline constexpr double DISABILITY_FACTOR = 1.25;

// The two classes of offence: whole families, and single codes.

inline constexpr CodeList FIRST_CLASS_PREFIXES = "LC,PL,SP"_codes;
inline constexpr CodeList FIRST_CLASS_EXCEPTIONS = "PL5,SP6"_codes;
inline constexpr CodeList AXA_CONVICTION_CODES_FIRST = "MS10,MS20,MS30,PC30,TS20,TS30"_codes;
inline constexpr CodeList SECOND_CLASS_PREFIXES = "CD,CU,MW,PC"_codes;
inline constexpr CodeList AXA_CONVICTION_CODES_SECOND = "PL50,SP60,TS10,TS40,TS50,TS60"_codes;

// AXA and WESTWAY.

// The last of the age band's three grid columns, by the main driver's age.
inline constexpr RateTable AXA_AGE_COLUMNS =
    "25=29,2,30=34,5,35=39,8,40=44,11,45=54,14,55=69,17"_rates;
inline constexpr LetterRateTable COLUMNS_BEFORE_LAST = "1,2,S,1"_letter_rates;  // by who may drive
inline constexpr int FIRMS_CAR_COLUMN = 11;

// One figure for drivers of 21 to 24, and one for those under 21.
struct YoungDriverFactors {
    double under_25;
    double under_21;
};
inline constexpr YoungDriverFactors FAMILY_DRIVER_FACTORS{0, 1.5};
inline constexpr YoungDriverFactors OUTSIDE_DRIVER_FACTORS{1.5, 2.0};
inline constexpr YoungDriverFactors SEVERAL_CARS_FACTORS{2.0, 3.0};

inline constexpr double PROTECTED_BONUS_EXTRA_EXCESS = 25;
inline constexpr double WESTWAY_EXCESS = 60;

// AXA alone.

inline constexpr double INTRO_NCD = 25;
inline constexpr double CLASS_2_FACTOR = 1.333;

// Rated as class 2 for social, commuting and class 1 use on scheme 28.
inline constexpr std::string_view CLASS_2_OCCUPATION = "B15";

inline constexpr double CLASS_3_FACTOR = 1.666;
inline constexpr double NOVICE_EXCESS = 50;

inline constexpr RateTable AXA_GROUP_CLASSES = "1=2,0,3,1,4,2,5,3,6,4,7,5,8,6,9,7,10=18,8"_rates;

// By the voluntary excess asked for: the band of the discounts, and what the client bears.
inline constexpr RateTable EXCESS_DISCOUNT_BANDS = "35=49,0,50=74,1,75=999,2"_rates;
inline constexpr RateTable AXA_VOLUNTARY_EXCESS = "35=49,35,50=74,50,75=500,75"_rates;

// SEVERN.

inline constexpr double SEVERN_CLASS_1_FACTOR = 1.1;
inline constexpr double SEVERN_EXCESS = 100;
inline constexpr double SEVERN_NOVICE_EXCESS = 100;

// By the voluntary excess asked for: the pounds off, and what is added to the excess.
inline constexpr RateTable SEVERN_EXCESS_DISCOUNTS = "101=150,5,151=200,10,201=999,15"_rates;
inline constexpr RateTable SEVERN_ADDED_EXCESSES = "101=150,50,151=200,100,201=999,150"_rates;

}  // namespace axa
