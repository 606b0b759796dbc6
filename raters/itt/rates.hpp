/*
 * Holds the tariff of both schemes as compile-time constants, with no logic of its own. The two
 * cover records have the same shape, so the rating steps choose one by cover and read all their
 * figures from it. Number tables are written as key and value pairs, where a key such as 22=24
 * spans both ends; letter tables use a single letter as key. Several tables double as rules,
 * because a key that is not listed means a refusal, no discount or an unchanged excess, depending
 * on the step that looks it up.
 */
#pragma once

#include "rating/kit.hpp"

namespace itt {

inline constexpr NumberList DECLINED_DISABILITIES = "18,48,60,62,99"_numbers;
inline constexpr int FIRE_THEFT_VALUE_LIMIT = by_rate_set(4000, 3000);

// Pounds for each incident, by NCD years.
struct IncidentCharges {
    RateTable major;
    RateTable minor;
};

// What differs between comprehensive and the other covers.
struct CoverRates {
    // Multiplied by the grid and car-age factors before the fixed addition goes on.
    double base_premium;
    RateTable age_bands;  // the column of the grid, by rating age
    RateTable car_age_factors;
    RateTable fixed_additions;  // by area
    // Of these four factors just one is applied, chosen by who may drive.
    double insured_only_factor;
    double insured_and_spouse_factor;
    double with_under_25s_factor;
    double without_under_25s_factor;
    RateTable lady_driver_factors;  // by the main driver's age
    RateTable ncd_scale;
    // For those under 35 outside the sports groups; from 35 a common rate is used in place of it.
    double intro_ncd;
    double sports_group_intro_ncd;
    double new_driver_charge;  // in a sports group, before NCD
    IncidentCharges one_or_two_incidents;
    IncidentCharges more_incidents;
};

// The age bands run backwards, from 15 for the youngest to 0 for the oldest, to match the 16
// columns of the grid: age 23 falls in 22=24 and takes column 14. A band outside 0 to 15 would
// index past the row.
inline constexpr CoverRates COMPREHENSIVE_RATES{
    .base_premium = by_rate_set(700.653, 707.73),
    .age_bands =
        "17=21,15,22=24,14,25=26,13,27=28,12,29,11,30,10,31=35,9,36=40,8,41=45,7,46=50,6,"
        "51=55,5,56=60,4,61=65,3,66=70,2,71=80,1,81=99,0"_rates,
    .car_age_factors =
        "0,1.47,1,1.40,2,1.35,3,1.30,4,1.21,5,1.10,6,1.01,7,.91,8,.81,9,.72,10,.65,"
        "11=50,.57"_rates,
    .fixed_additions = by_rate_set("1=11,98.383"_rates, "1=11,99.377"_rates),
    .insured_only_factor = 0.94,
    .insured_and_spouse_factor = 0.779,
    .with_under_25s_factor = 1.21,
    .without_under_25s_factor = 0.99,
    .lady_driver_factors = "17=30,.788,31=60,.930,61=90,1.0"_rates,
    .ncd_scale = "1,30,2,40,3,50,4=9,62.5"_rates,
    .intro_ncd = 30,
    .sports_group_intro_ncd = 25,
    .new_driver_charge = 237,
    .one_or_two_incidents = {"0,79.0,1,55.0,2,47.0,3,40.0,4=9,30.0"_rates,
                             "0,35.0,1,25.0,2,21.0,3,18.0,4=9,13.0"_rates},
    .more_incidents = {"0,171.0,1,120.0,2,103.0,3,86.0,4=9,65.0"_rates,
                       "0,72.0,1,50.0,2,43.0,3,36.0,4=9,27.0"_rates},
};

// Here the fixed addition varies with the area, and the lady driver discount stops after 30, since
// a factor of 1.0 has no effect.
inline constexpr CoverRates OTHER_COVER_RATES{
    .base_premium = by_rate_set(357.781, 362.493),
    .age_bands =
        "17=20,15,21=22,14,23=24,13,25,12,26,11,27,10,28=29,9,30,8,31=35,7,36=40,6,"
        "41=50,5,51=55,4,56=60,3,61=70,2,71=80,1,81=99,0"_rates,
    .car_age_factors = "0=3,1.55,4,1.50,5,1.32,6,1.17,7,1.12,8,1.00,9,.960,10,.93,11=50,.79"_rates,
    .fixed_additions =
        by_rate_set("1=3,80.45,4=7,90.32,8,93.02,9,133.3,10,139.68,11,133.3"_rates,
                    "1=3,81.51,4=7,91.51,8,94.25,9,135.06,10,141.52,11,135.06"_rates),
    .insured_only_factor = 0.86,
    .insured_and_spouse_factor = 0.804,
    .with_under_25s_factor = 1.331,
    .without_under_25s_factor = 1.089,
    .lady_driver_factors = "17=30,.867,31=90,1.0"_rates,
    .ncd_scale = "1,25,2,40,3,50,4=9,57.5"_rates,
    .intro_ncd = 25,
    .sports_group_intro_ncd = 20,
    .new_driver_charge = 96,
    .one_or_two_incidents = {"0,79.0,1,59.0,2,47.0,3,40.0,4=9,33.0"_rates,
                             "0,35.0,1,26.0,2,21.0,3,18.0,4=9,15.0"_rates},
    .more_incidents = {"0,119.0,1,89.0,2,71.0,3,60.0,4=9,50.0"_rates,
                       "0,50.0,1,38.0,2,30.0,3,25.0,4=9,21.0"_rates},
};

// Added to the grid factor of group 20.
inline constexpr double GROUP_21_ADDITION = 0.3;

inline constexpr double INTRO_NCD_FROM_35 = 40;
// The same on either cover, and given whatever the rating age, since it is tested before the age
// of 35.
inline constexpr double SECOND_CAR_NCD = 50;

// X has no factor here, although the main scheme rates X, Y and Z alike as area 1.
inline constexpr LetterRateTable ISLAND_FACTORS = "Y,0.8,Z,0.7"_letter_rates;
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.1;
inline constexpr double TRACKER_FACTOR = 0.95;
inline constexpr double OCCUPATION_DISCOUNT_FACTOR = 0.85;
inline constexpr double OCCUPATION_LOAD_FACTOR = 1.1;
inline constexpr double LETTER_Y_FACTOR = 1.3;
inline constexpr double LETTER_X_FACTOR = 1.6;
inline constexpr double OLDER_NOVICE_FACTOR = 1.25;

// By area.
inline constexpr RateTable THIRD_PARTY_DEDUCTIONS = "1=3,19.0,4=8,26.0,9=11,53.0"_rates;
inline constexpr double WINDSCREEN_CHARGE = 15;
inline constexpr double FIRE_THEFT_EXCESS_DELETION_PRICE = 10;

// Each percentage is held to its cap in pounds: an excess of 100 on a premium of 1,600 would earn
// 7.5%, or 120, but gives 100.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 2.5, .cap = 50, .code = BD_VOL_XS_MAX_50},
    {.from = 75, .excess = 75, .percent = 5, .cap = 75, .code = BD_VOL_XS_MAX_75},
    {.from = 100, .excess = 100, .percent = 7.5, .cap = 100, .code = BD_VOL_XS_MAX_100},
    {.from = 150, .excess = 150, .percent = 10, .cap = 150},
    {.from = 250, .excess = 250, .percent = 15, .cap = 250},
};
// A discount that comes to the cap of any band is shown in pounds, under the general code.
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true,
                                                  .step = WHOLE_POUNDS,
                                                  .shown = ExcessShown::POUNDS_AT_ANY_CAP,
                                                  .code = ExcessCode::BAND_WITH_PERCENT};
// Read for comprehensive cover only.
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "A,25,B,50,C,75,D,150"_letter_rates;
// Values up to 25,000 are left out on purpose of the lookup: finding nothing keeps the excess
// already set.
inline constexpr RateTable CAR_VALUE_EXCESSES = "25001=30000,300,30001=40000,500"_rates;
inline constexpr double LEFT_HAND_DRIVE_EXCESS = 50;
inline constexpr double OCCUPATION_EXCESS = 50;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{300, 200, 150};

// The add-ons, in pounds before NCD.
inline constexpr RateTable CAR_VALUE_CHARGES = "25001=30000,530,30001=40000,795"_rates;
inline constexpr double NEW_RESIDENT_CHARGE = 65;
inline constexpr double OCCUPATION_CHARGE = 57;

inline constexpr CodeList REFERRED_OFFENCES = "UT3,UT2"_codes;
inline constexpr CodeList MAJOR_OFFENCES = "IN1,AC1,DD,DR,BA1,BA3,UT1,UT4"_codes;
// Matched by the start of the code, so IN covers every code that begins with it. These bar the
// introductory bonus for 60 months instead of 36.
inline constexpr CodeList NO_INTRO_NCD_OFFENCES = "UT4,UT1,AC1,DD,DR,BA1,BA3,IN"_codes;
// Also matched by prefix. One such conviction in 60 months rules out protection, even where the
// limit of one in 36 months is met.
inline constexpr CodeList NO_PROTECTION_OFFENCES = "UT,AC1,DD,BA1,BA3,DR,XX,IN"_codes;

// VIGILANT. Its premium is net of the full bonus.

inline constexpr double VIGILANT_BASE_PREMIUM = by_rate_set(59.59, 60.29);
// One entry for each age from 40 to 75, the same span that the acceptance check allows the first
// driver. Widening that check needs new entries here.
inline constexpr RateTable VIGILANT_AGE_FACTORS =
    "40,1.34,41,1.33,42,1.32,43,1.31,44,1.3,45,1.28,46,1.26,47,1.25,48,1.24,49,1.23,"
    "50,1.15,51,1.14,52,1.13,53,1.12,54,1.11,55,1.1,56,1.09,57,1.08,58,1.07,59,1.06,"
    "60,0.97,61,0.94,62,0.95,63,0.96,64,0.97,65,0.97,66,0.97,67,0.97,68,0.99,69,1.01,"
    "70,1.12,71,1.15,72,1.18,73,1.2,74,1.22,75,1.25"_rates;
// Turns the car's age into a grid row, counting down: a new car is row 12, a car of five is row 7,
// and 12 years or more share row 0.
inline constexpr RateTable VIGILANT_CAR_AGE_COLUMNS =
    "0,12,1,11,2,10,3,9,4,8,5,7,6,6,7,5,8,4,9,3,10,2,11,1,12=99,0"_rates;
// Being listed here is also what makes an area an island for this scheme. A new letter would
// therefore be accepted and rated as area 1, as well as getting its factor.
inline constexpr LetterRateTable VIGILANT_ISLAND_FACTORS = "X,0.9,Y,0.8"_letter_rates;
inline constexpr double VIGILANT_RETIRED_FACTOR = 0.95;
inline constexpr double VIGILANT_3_YEARS_NCD_FACTOR = 1.25;
// Added after all the factors, so none of them scales it.
inline constexpr double VIGILANT_FIXED_ADDITION = 13.5;
inline constexpr double VIGILANT_MINIMUM_PREMIUM = 45;
inline constexpr double VIGILANT_PROTECTED_BONUS_FACTOR = 1.1;
inline constexpr double VIGILANT_TRACKER_FACTOR = 0.9;
inline constexpr double VIGILANT_EXCESS = 75;
// Prefixes again: DD matches every code that starts with it, while IN1 is narrower than the IN
// used for the main scheme.
inline constexpr CodeList VIGILANT_REFUSED_CONVICTIONS = "IN1,AC1,DD,DR,UT,BA1,BA3"_codes;

}  // namespace itt
