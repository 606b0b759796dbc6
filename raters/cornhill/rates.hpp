/*
 * Supplies the factors, charges, excesses and offence lists by which the two schemes turn a base
 * premium from grids.hpp into a quote. Factors multiply the premium, while charges and excesses
 * are in pounds. A table is text that pairs a key, or a range with both ends included, with its
 * rate. The no-claims scale and the protected bonus factor serve both schemes, so a change to
 * either moves both.
 */
#pragma once

#include "raters/cornhill/grids.hpp"
#include "rating/kit.hpp"

namespace cornhill {

// Percentages off. There is no entry for 0 years: the standard scheme skips the discount then, and
// PREMIUM SAVER refuses the risk.
inline constexpr RateTable CORNHILL_NCD_SCALE = "1,30,2,40,3,50,4,60,5=9,65"_rates;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.1;

// The standard scheme.

// By year of make.
inline constexpr RateTable CORNHILL_CAR_AGE_COMPREHENSIVE =
    "60=84,.75,85=87,.8,88=90,.85,91=92,.95,93=94,1.0"_rates;
// Ends at 94, like the comprehensive table. A later year of make has no rate, and apply_car_age
// reports NO_RATE_FOR_CAR_AGE.
inline constexpr RateTable CORNHILL_CAR_AGE_OTHER = "60=84,.8,85=87,.85,88=94,1.0"_rates;

inline constexpr RateTable CORNHILL_DRIVER_AGE =
    "17=18,2.5,19=20,2,21=22,1.5,23=24,1.30,25=29,1.25,30=34,1.10,35=49,1,50=60,.9,61=74,.8"_rates;

// A car worth 27,000 is two units over and is charged 50 pounds.
inline constexpr ValueCharge VALUE_CHARGE{.included = 25'000, .unit = 1000, .pounds_per_unit = 25};

inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;

// By the number of young additional drivers.
inline constexpr RateTable YOUNG_DRIVERS_FACTORS_TO_GROUP_9 = "1,1.3,2,1.6"_rates;
inline constexpr RateTable YOUNG_DRIVERS_FACTORS_FROM_GROUP_10 = "1,1.6,2,2.2"_rates;

// One offence of the first list is loaded, and so are two of the second. Any other is referred.
inline constexpr CodeList CORNHILL_OFFENCES_A =
    "CD10,CD20,CD30,PC10,PC20,PC30,TS10,TS20,TS30,TS40,TS50,TS60,TS70"_codes;
inline constexpr CodeList CORNHILL_OFFENCES_B =
    "MS10,MS20,MS30,MW10,PL40,SP10,SP20,SP30,SP40,SP50,SP60"_codes;
// Applied once, not for each conviction: two offences still make 1.1.
inline constexpr double CONVICTIONS_FACTOR = 1.1;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 7.5, .cap = 50, .code = BD_VOL_XS_MAX_50},
    {.from = 75, .excess = 75, .percent = 10, .cap = 75, .code = BD_VOL_XS_MAX_75},
    {.from = 100, .excess = 100, .percent = 15, .cap = 100, .code = BD_VOL_XS_MAX_100},
    {.from = 250, .excess = 250, .percent = 22.5, .cap = 250},
};
// A band's code is shown only when its cap bites.
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .code = ExcessCode::BAND_WHEN_CAPPED};

inline constexpr double INSURED_ONLY_FACTOR = 0.825;
inline constexpr double ADVANCED_INSURED_ONLY_FACTOR = 0.775;
inline constexpr double BUSINESS_INSURED_ONLY_FACTOR = 0.85;
inline constexpr double TWO_DRIVERS_FACTOR = 0.85;
inline constexpr double ADVANCED_MOTORIST_FACTOR = 0.8;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
inline constexpr double TRACKER_FACTOR = 0.975;
inline constexpr double WINDSCREEN_CHARGE = 15;

// A and X have no entry, so they give an excess of 0.
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "B,25,G,25,C,50,F,50"_letter_rates;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};
// Differs from the table above only in its middle figure.
inline constexpr YoungDriverExcesses YOUNG_NOVICE_EXCESSES{250, 250, 150};

// By the car's value, in groups with the letter X or F.
inline constexpr RateTable HIGH_VALUE_EXCESSES =
    "20001=25000,250,25001=50000,500,50001=75000,750,75001=100000,1000"_rates;

// PREMIUM SAVER.

inline constexpr double SAVER_INSURED_ONLY_FACTOR = by_rate_set(0.67, 0.69);
inline constexpr double SAVER_TWO_DRIVERS_FACTOR = by_rate_set(0.69, 0.71);
inline constexpr double SAVER_THREE_DRIVERS_FACTOR = by_rate_set(0.76, 0.78);
// Drivers of 35 to 49 have no entry and are rated at 1.0.
inline constexpr RateTable SAVER_MATURE_DRIVER_FACTORS = "50=60,.9,61=74,.8"_rates;
inline constexpr RateTable PREMIUM_SAVER_CAR_AGE =
    "60=83,.75,84=86,.8,87=89,.875,90=91,.975,92=94,1.0"_rates;
inline constexpr double SAVER_EXCESS = 100;

}  // namespace cornhill
