/*
 * Supplies the factors, excesses, bonus scales and offence codes that the schemes multiply by, add
 * or look up. All are compile-time constants, so rating a risk cannot alter them. The rate strings
 * list keys and values in turn, and a key such as 2=3 covers a range with both ends included. The
 * ends of the tables go with the limits in the acceptance checks: the car age factors stop at 29,
 * and a car over 29 is referred before they are read.
 */
#pragma once

#include "raters/provincial/grids.hpp"
#include "rating/kit.hpp"

namespace provincial {

// All three schemes.

inline constexpr RateTable PROVINCIAL_CAR_AGE_FACTORS =
    "0=1,1.0,2=3,.875,4=6,.775,7=10,.7,11=29,.675"_rates;
inline constexpr double STARRED_AREA_FACTOR = 1.1;
inline constexpr double NO_GARAGE_FACTOR = 1.1;
inline constexpr double RETIRED_FACTOR = 0.9;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.1;

// The standard scheme.

inline constexpr RateTable PROVINCIAL_AGE_FACTORS =
    "17=18,2.75,19=20,2.50,21=22,1.75,23=24,1.4,25=29,1.2,30=49,1,50=59,.9,60=75,.85"_rates;
inline constexpr double BUSINESS_USE_FACTOR = 1.3;

// By the main driver's age.
inline constexpr RateTable LETTER_C_FACTORS = "0=20,2.0,21=24,1.5,25=29,1.25"_rates;
// This table and the factors above stop at 29, in step with the test for under 30 that guards both
// lookups.
inline constexpr RateTable LETTER_C_EXCESSES = "0=24,250,25=29,100"_rates;

// The standard scheme sets this as the whole excess, while PREMIER 35 adds it to its own.
inline constexpr double LETTER_D_EXCESS = 50;
// Takes the place of the 50 above and is not added to it.
inline constexpr double LETTER_D_UNDER_30_EXCESS = 150;
inline constexpr double LETTER_D_UNDER_30_FACTOR = 1.25;

inline constexpr double OCCUPATION_W_FACTOR = 1.25;
inline constexpr double OCCUPATION_X_FACTOR = 1.25;
inline constexpr double OCCUPATION_Y_FACTOR = 1.5;

inline constexpr double WOMAN_ONLY_FACTOR = 0.825;
inline constexpr double MAN_ONLY_FACTOR = 0.875;
inline constexpr double SPOUSE_FACTOR = 0.85;
inline constexpr double TWO_OR_THREE_DRIVERS_FACTOR = 0.9;
inline constexpr double ANY_DRIVER_FACTOR = 1.15;

// By the voluntary excess asked for.
inline constexpr RateTable VOLUNTARY_EXCESS_FACTORS = "50=99,.925,100=999,.875"_rates;
// Keep the bands equal to those of the factors above, or a discount could be given with no excess
// to match.
inline constexpr RateTable VOLUNTARY_EXCESSES = "50=99,50,100=999,100"_rates;

inline constexpr RateTable PROVINCIAL_NCD_SCALE = "1,33.3,2,40,3,50,4=9,60"_rates;
inline constexpr double INTRO_NCD = 10;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};

// A fraction of the premium, by the number of incidents that are loaded.
inline constexpr RateTable PROVINCIAL_INCIDENT_LOADING = "0=1,0.0,2,.25,3,.50"_rates;
// Matched as beginnings, so DR covers every code that starts with it. Codes in MS2 or MS3 are not
// listed: they do not refer here, but are counted and loaded.
inline constexpr CodeList PROVINCIAL_REFER_OFFENCES =
    "AC,BA,DD,DR,IN,UT,LC,MW,CD,MS1,MS4,MS5,MS6,MS7,MS8,MS9"_codes;

// PREMIER 35.

inline constexpr double PREMIER_NCD = 60;
inline constexpr RateTable PREMIER_AGE_FACTORS = "50=59,.9,60=75,.85"_rates;
inline constexpr double PREMIER_INSURED_ONLY_FACTOR = 0.875;
inline constexpr CodeList PREMIER_SOCIAL_USE_OCCUPATIONS = "L06,C21"_codes;
inline constexpr double PREMIER_EXCESS = 75;
inline constexpr double PREMIER_STARRED_GROUP_EXCESS = 150;
// Added after the letter D excess, and only when any driver is allowed.
inline constexpr double PREMIER_LETTER_D_ANY_DRIVER_EXCESS = 75;

// VALUE 30.

inline constexpr double VALUE_30_NCD_FACTOR = 0.4;
inline constexpr RateTable PROVINCIAL_VALUE_30_AGE_FACTORS = "50=59,.9,60=75,.85"_rates;
inline constexpr double VALUE_30_INSURED_ONLY_FACTOR = 0.975;
inline constexpr double VALUE_30_THREE_OR_FOUR_DRIVERS_FACTOR = 1.025;
inline constexpr double VALUE_30_EXCESS = 150;

}  // namespace provincial
