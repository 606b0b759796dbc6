#pragma once

#include "rating/kit.hpp"

namespace kgm {

// Whole pounds by area (A to K, with D and E on one row) and car group (1 to 16).
using AreaRow = GridRow<16>;
using CoverGrid = PremiumGrid<10, 16>;

inline constexpr CoverGrid KGM_COMPREHENSIVE_GRID =
    estimated_evenly<10>(given(0, AreaRow{465, 480, 505, 525, 585, 630, 720, 810, 870, 930, 990,
                                          1000, 1025, 1150, 1200, 1250}),
                         given(3, AreaRow{538, 568, 598, 640, 700, 757, 845, 930, 1015, 1090, 1175,
                                          1250, 1320, 1385, 1450, 1525}),
                         given(9, AreaRow{789, 830, 903, 972, 1041, 1107, 1219, 1329, 1387, 1446,
                                          1507, 1569, 1656, 1777, 1834, 1895}));
inline constexpr CoverGrid KGM_THIRD_PARTY_GRID = estimated_evenly<10>(
    given(0,
          AreaRow{205, 215, 220, 222, 230, 245, 280, 300, 325, 355, 380, 417, 440, 458, 495, 520}),
    given(3,
          AreaRow{236, 248, 252, 256, 272, 289, 325, 357, 390, 420, 458, 495, 520, 544, 575, 610}),
    given(9,
          AreaRow{327, 344, 350, 353, 380, 403, 452, 500, 549, 597, 647, 695, 738, 781, 818, 855}));

// In the order of the variants.
inline constexpr std::array VARIANT_FACTORS{1.0, 0.95, 0.94};
inline constexpr double NON_COMPREHENSIVE_FACTOR = 1.075;

// Pounds for each started 100 of the car's value.
inline constexpr double FIRE_THEFT_RATE_TO_AREA_C = 4;
inline constexpr double FIRE_THEFT_RATE_FROM_AREA_D = 5;
inline constexpr ValueCharge COMPREHENSIVE_VALUE_CHARGE{
    .included = 5000, .unit = 500, .pounds_per_unit = 15};

inline constexpr double SOCIAL_USE_FACTOR = 0.9;
inline constexpr std::string_view OCCUPATION_WITHOUT_SOCIAL_USE_FACTOR = "B15";
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;

// Percentages by rating age.
inline constexpr RateTable COMPREHENSIVE_AGE_LOADINGS =
    "21=22,60.0,23,50.0,24,40.0,25=29,40.0,30=34,15.0"_rates;
inline constexpr RateTable OTHER_COVER_AGE_LOADINGS =
    "17,135.0,18,110.0,19,80.0,20,60.0,21=23,40.0,24,30.0,25=29,15.0"_rates;
inline constexpr double OCCUPATION_LOADING = 25;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 7.5, .cap = 50, .code = BD_VOL_XS_MAX_50},
    {.from = 75, .excess = 75, .percent = 10, .cap = 75, .code = BD_VOL_XS_MAX_75},
    {.from = 100, .excess = 100, .percent = 12.5, .cap = 100, .code = BD_VOL_XS_MAX_100},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS};

// By rating age; for a couple, by the lower of that and the spouse's age.
inline constexpr RateTable INSURED_ONLY_FACTORS = "21=34,.8,35=39,.75,40=99,.7"_rates;
inline constexpr RateTable SPOUSE_FACTORS = "21=34,.9,35=99,.85"_rates;

inline constexpr RateTable CLASSIC_CAR_FACTORS = "21=50,.75,51=999,.55"_rates;
inline constexpr double LADY_DRIVER_FACTOR = 0.85;

// By NCD years. The sedentary factor takes the place of a no-claims discount.
inline constexpr RateTable SEDENTARY_FACTORS = "0,.9,1,.7,2,.6,3,.5,4=9,.45"_rates;
inline constexpr RateTable POLICIES_NCD_SCALE = "1,20,2,30,3,40,4=9,50"_rates;
inline constexpr RateTable SCHEME_NCD_SCALE = STANDARD_NCD_SCALE;
inline constexpr double INTRO_NCD_UNDER_40 = 10;
inline constexpr double INTRO_NCD = 30;

inline constexpr double PROTECTED_BONUS_FACTOR = 1.1;
inline constexpr double COMPREHENSIVE_UNDER_21_FACTOR = 1.6;
inline constexpr double OTHER_COVER_UNDER_21_FACTOR = 1.5;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
inline constexpr double LOADED_OCCUPATION_FACTOR = 1.25;

inline constexpr LetterRateTable LETTER_EXCESSES = "D,50,E,75,F,100,G,150,H,200"_letter_rates;
inline constexpr double LEFT_HAND_DRIVE_EXCESS = 50;
inline constexpr double PROTECTED_BONUS_EXCESS = 50;
inline constexpr YoungDriverScale YOUNG_DRIVER_EXCESSES{"21=24,150"_rates, 100};

// Claims and convictions.

inline constexpr int LARGEST_CLAIM_UNDER_30 = 500;
inline constexpr int LARGEST_CLAIM = 750;

inline constexpr CodeList OFFENCES_ALLOWED_UNDER_21 = "PC,SP"_codes;
inline constexpr CodeList ALWAYS_REFERRED_OFFENCES = "NE,DD,UT,CD4,CD5,CD6,CD7,LC3,LC4,LC5"_codes;

// For how long a conviction is referred, by the age of the driver.
struct ReferredOffences {
    CodeList offences;
    int months_under_25;
    std::optional<int> months;
};

inline constexpr ReferredOffences REFERRED_OFFENCES[] = {
    {"BA,DR"_codes, 84, 84},          {"AC,XX"_codes, 60, 60},        {"CD,LC,MS"_codes, 60, 36},
    {"CU,IN,MW,PL,SP"_codes, 36, 36}, {"TS"_codes, 36, std::nullopt},
};

}  // namespace kgm
