#pragma once

#include "rating/kit.hpp"

namespace pegasus {

// Whole pounds by area (A, B, C, D, F, G, H, J, K) and car group (1 to 16). The last three areas
// cost the same.
using AreaRow = GridRow<16>;
using CoverGrid = PremiumGrid<9, 16>;

inline constexpr GridRow<9> ESTIMATED_AREA_PROFILE{60, 70, 80, 90, 100, 110, 120, 120, 120};

inline constexpr CoverGrid PEGASUS_COMPREHENSIVE_GRID =
    estimated_along(ESTIMATED_AREA_PROFILE,
                    given(0, AreaRow{685, 691, 725, 758, 800, 841, 926, 1011, 1095, 1178, 1332,
                                     1486, 1635, 1783, 2006, 2229}),
                    given(4, AreaRow{1236, 1248, 1313, 1377, 1479, 1581, 1724, 1866, 2037, 2208,
                                     2367, 2525, 2734, 2942, 3310, 3678}));
inline constexpr CoverGrid PEGASUS_THIRD_PARTY_GRID = estimated_along(
    ESTIMATED_AREA_PROFILE,
    given(0,
          AreaRow{418, 422, 431, 439, 449, 468, 501, 544, 595, 646, 716, 784, 813, 843, 911, 980}),
    given(4, AreaRow{703, 709, 724, 738, 779, 835, 901, 983, 1057, 1131, 1229, 1326, 1376, 1426,
                     1543, 1658}));

// The areas that do not take the row of their place in the alphabet. X is the islands.
inline constexpr LetterRateTable LATER_AREA_ROWS = "X,0,H,6,J,7,K,8"_letter_rates;

// In the order of the variants.
inline constexpr std::array VARIANT_FACTORS{1.0, 1.075, 0.875, 0.925};

inline constexpr double ISLAND_FACTOR = 0.9;
inline constexpr LetterRateTable THIRD_PARTY_FACTORS = "A,.85,B=C,.825,D=Z,.8"_letter_rates;
inline constexpr ValueCharge COMPREHENSIVE_VALUE_CHARGE{
    .included = 10'000, .unit = 500, .pounds_per_unit = 10};
inline constexpr ValueCharge FIRE_THEFT_VALUE_CHARGE{
    .included = 1500, .unit = 500, .pounds_per_unit = 10};
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;

inline constexpr double SELF_EMPLOYED_FACTOR = 1.2;
inline constexpr double LOADED_OCCUPATION_FACTOR = 1.25;
inline constexpr double LOADED_OCCUPATION_EXCESS = 75;
inline constexpr double PREFERRED_OCCUPATION_FACTOR = 0.95;

// The unemployed: declined for a main driver under 60 on the careful motorist scheme, and never
// given the discount of occupation class E.
inline constexpr std::string_view UNEMPLOYED_OCCUPATION = "U03";

struct AgeTerms {
    KeyRange<int> ages;
    std::string_view covers;
    KeyRange<int> groups;
    double factor;
    double factor_with_ncd;
    double excess;
};

// The last line that fits gives the factor, and every line that fits adds its excess.
// clang-format off
inline constexpr AgeTerms YOUNG_DRIVER_TERMS[] = {
    // ages    covers groups   factor NCD   excess
    {{17, 17}, "CTP", {1, 16}, 2.0,   2.0,    0},
    {{18, 18}, "CTP", {1,  8}, 1.6,   1.5,    0},
    {{18, 18}, "CTP", {9, 16}, 1.8,   1.65, 100},
    {{19, 19}, "CTP", {1,  8}, 1.5,   1.35,   0},
    {{19, 19}, "CTP", {9, 16}, 1.75,  1.65, 100},
    {{20, 20}, "CTP", {1,  8}, 1.5,   1.25,   0},
    {{20, 20}, "CTP", {9, 16}, 1.75,  1.65,   0},
    {{21, 22}, "CTP", {1,  8}, 1.25,  1.2,    0},
    {{21, 22}, "CTP", {9, 16}, 1.5,   1.35, 100},
    {{23, 24}, "CTP", {1,  8}, 1.25,  1.1,    0},
    {{23, 24}, "CTP", {9, 16}, 1.5,   1.25, 100},
    {{18, 20}, "C",   {1, 16}, 1.65,  1.55, 250},
    {{21, 22}, "C",   {1, 16}, 1.5,   1.25,   0},
    {{23, 24}, "C",   {1, 16}, 1.333, 1.2,    0},
    {{25, 30}, "C",   {1, 16}, 1.1,   1.1,    0},
};
// clang-format on

inline constexpr double YOUNG_ADDITIONAL_DRIVER_FACTOR = 1.25;
inline constexpr double HIGH_GROUP_UNDER_21_FACTOR = 1.35;
inline constexpr double HIGH_GROUP_UNDER_21_EXCESS = 100;
inline constexpr double OLDER_LEARNER_FACTOR = 1.25;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
inline constexpr double LEFT_HAND_DRIVE_EXCESS = 50;

// By rating age.
inline constexpr RateTable INSURED_OR_SPOUSE_FACTORS = "0=30,.9,31=44,.75,45=59,.65,60=99,.6"_rates;
inline constexpr double YOUNG_COUPLE_FACTOR = 0.85;
inline constexpr double LADY_DRIVER_FACTOR = 0.9;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 100, .excess = 100, .percent = 7.5, .cap = 50},
    {.from = 150, .excess = 150, .percent = 10, .cap = 75},
    {.from = 250, .excess = 250, .percent = 12.5, .cap = 125},
};
// The breakdown shows 10 per cent, whatever the band.
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{
    .bands = VOLUNTARY_EXCESS_BANDS, .by_share = true, .shown_percent = 10};

inline constexpr double BEFORE_1986_FACTOR = 0.85;
inline constexpr double BEFORE_1991_FACTOR = 0.9;
inline constexpr double BROKER_GROUP_NCD = 65;

// By area letter.
inline constexpr LetterRateTable COMPREHENSIVE_MINIMUMS =
    "X,100,A=B,100,C=D,110,F=H,120,J=K,120"_letter_rates;
inline constexpr LetterRateTable FIRE_THEFT_MINIMUMS =
    "X,70,A=B,70,C=D,75,F=H,85,J=K,85"_letter_rates;
inline constexpr LetterRateTable THIRD_PARTY_MINIMUMS =
    "X,65,A=B,65,C=D,70,F=H,75,J=K,75"_letter_rates;

inline constexpr double PROTECTED_BONUS_LOAD = 0.1;
inline constexpr double LEAST_PROTECTED_BONUS_CHARGE = 10;
inline constexpr double PROTECTED_BONUS_EXCESS = 75;

inline constexpr LetterRateTable LETTER_EXCESSES = "X,35,Y,50,Z,75,V,100"_letter_rates;
inline constexpr double LETTER_W_EXCESS = 150;
inline constexpr double CAREFUL_MOTORIST_EXCESS = 75;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};

struct DisabilityTerms {
    NumberList disabilities;
    int least_years;
    EndorsementCode endorsement;
    double excess = 0;
};

// The first line that fits gives the terms. Any other disability is declined.
inline constexpr DisabilityTerms DISABILITY_TERMS[] = {
    {"20,22,44,46,72,74"_numbers, 1, ENDORSEMENT_NO_DRIVING_OTHER_CARS},
    {"2,6,8,10,12,40"_numbers, 0, ENDORSEMENT_FITNESS_CERTIFICATE},
    {"36,66,68"_numbers, 3, ENDORSEMENT_FITNESS_CERTIFICATE},
    {"36"_numbers, 1, ENDORSEMENT_FITNESS_CERTIFICATE, 50},
};

// Claims and convictions. Loads are shares of the premium.

inline constexpr int LARGEST_CLAIMS_TOTAL = 3000;

struct ClaimsTerms {
    bool has_ncd;
    int cost_above;
    double load;
    double excess;
};

// The first line that fits gives the terms.
inline constexpr ClaimsTerms CLAIMS_TERMS[] = {
    {false, 2500, 0.5, 75},
    {false, 2000, 0.3333, 50},
    {true, 2500, 0.3333, 50},
    {true, 2000, 0.25, 50},
};

inline constexpr CodeList REFERRED_OFFENCES = "BA,AC,UT,XX,MS5,DD50,DD60,MS40"_codes;
inline constexpr CodeList CAREFUL_MOTORIST_OFFENCES = "SP,TS"_codes;

struct OffenceTerms {
    CodeList offences;
    int most_allowed;
    RateTable loads;  // by the number of convictions
    double excess;    // only with a load
};

inline constexpr OffenceTerms OFFENCE_TERMS[] = {
    {"DD"_codes, 1, "1,.5"_rates, 100},
    {"CD,IN,TS,LC"_codes, 2, "1,.25,2,.5"_rates, 75},
    {"CU,MW,PC,PL,SP,MS"_codes, 3, "2,.25,3,.33"_rates, 75},
};

// By the months since the ban ended.
inline constexpr RateTable DRINK_DRIVING_LOADS = "0=11,.5,12=23,.3333,24=35,.25"_rates;
inline constexpr double DRINK_DRIVING_EXCESS = 75;
inline constexpr double FIRMS_VEHICLE_CONVICTION_LOAD = 0.25;

}  // namespace pegasus
