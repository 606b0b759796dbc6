#pragma once

#include "raters/abbey/grids.hpp"
#include "rating/kit.hpp"

namespace abbey {

inline constexpr double ECONOMY_FACTOR = 0.93;
inline constexpr double ROUNDING_ALLOWANCE = 0.49;  // pounds, added before a premium is rounded

inline constexpr double LETTER_X_FACTOR = 1.25;
inline constexpr RateTable HIGH_GROUP_EXCESSES = "12=13,150,14=16,200"_rates;
inline constexpr RateTable FIRE_THEFT_VALUE_CHARGES = "2001=2500,25,2501=3000,50"_rates;
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;

// These join the young-driver factor and the loading for claims and convictions in one factor.
inline constexpr double DISABILITY_SHARE = 0.25;
inline constexpr double LEFT_HAND_DRIVE_SHARE = 0.25;
inline constexpr double LEFT_HAND_DRIVE_YOUNG_SHARE = 1.25;
inline constexpr double LEFT_HAND_DRIVE_EXCESS = 50;
inline constexpr NumberList ABBEY_ACCEPTED_DISABILITIES = "4,28,29,44,46,72,74"_numbers;

// By car group.
struct YoungDriverFactors {
    KeyRange<int> ages;
    RateTable comprehensive;
    RateTable other_covers;
};

inline constexpr YoungDriverFactors YOUNG_DRIVER_FACTORS[] = {
    {{17, 17}, "1=16,2.7"_rates, "1=16,3.0"_rates},
    {{18, 18}, "1=7,2.10,8=11,2.00,12=16,2.30"_rates, "1=7,1.90,8=11,2.10,12=16,2.40"_rates},
    {{19, 19}, "1=7,1.85,8=11,1.75,12=16,2.00"_rates, "1=7,1.70,8=11,1.90,12=16,2.10"_rates},
    {{20, 20}, "1=7,1.70,8=11,1.50,12=16,2.00"_rates, "1=7,1.60,8=11,1.70,12=16,2.10"_rates},
    {{21, 22}, "1=7,1.40,8=11,1.25,12=16,1.50"_rates, "1=7,1.40,8=11,1.50,12=16,1.75"_rates},
    {{23, 24}, "1=7,1.20,8=11,1.10,12=16,1.25"_rates, "1=7,1.20,8=11,1.30,12=16,1.50"_rates},
    {{25, 29}, "1=7,1.15"_rates, {}},
};

inline constexpr double OCCUPATION_B_FACTOR = by_rate_set(1.15, 1.2);
inline constexpr double HIGH_RISK_OCCUPATION_FACTOR = 1.25;
inline constexpr LetterRateTable OCCUPATION_DISCOUNT_FACTORS = "O,.9,J,.8"_letter_rates;

inline constexpr RateTable CAR_AGE_FACTORS = "5=8,.95,9=999,.85"_rates;

// By rating age.
inline constexpr RateTable DRIVER_DISCOUNT_FACTORS = "25=34,.9,35=75,.8"_rates;
inline constexpr RateTable MATURE_DRIVER_FACTORS = "30=39,.9,40=49,.85,50=59,.8,60=69,.75"_rates;

inline constexpr ExcessBand COMPREHENSIVE_EXCESS_BANDS[] = {
    {.from = 100, .excess = 100, .percent = 10, .cap = 60},
    {.from = 150, .excess = 150, .percent = 15, .cap = 90},
};
inline constexpr ExcessBand FIRE_THEFT_EXCESS_BANDS[] = {
    {.from = 1, .excess = 150, .percent = 10, .cap = 60},
};
// On comprehensive cover a discount that comes to either band's cap is shown in pounds, without a
// sign. Fire and theft cover has a band of its own, and third party only none.
inline constexpr VoluntaryExcess COMPREHENSIVE_VOLUNTARY_EXCESS{
    .bands = COMPREHENSIVE_EXCESS_BANDS,
    .by_share = true,
    .shown = ExcessShown::POUNDS_AT_ANY_CAP,
    .pounds_unsigned = true};
inline constexpr VoluntaryExcess FIRE_THEFT_VOLUNTARY_EXCESS{
    .bands = FIRE_THEFT_EXCESS_BANDS, .by_share = true, .every_cover = true};
inline constexpr VoluntaryExcess NO_VOLUNTARY_EXCESS{};

inline constexpr RateTable NCD_SCALE = "1,35,2,40,3,50,4=9,60"_rates;
inline constexpr double INTRO_NCD = 25;
inline constexpr bool PROTECTS_BONUS = by_rate_set(true, false);
inline constexpr double PROTECTED_BONUS_FACTOR = 1.1;
inline constexpr double PROTECTED_EXTRA_EXCESS = 75;

// For a car without a garage.
inline constexpr double SURCHARGE = 20;
inline constexpr CodeList ABBEY_SURCHARGE_AREAS = "BL,BS,DH,NE,HD,HX,G ,OL,LS,SK,M ,SR,ML,TS"_codes;
inline constexpr CodeList SURCHARGE_DISTRICTS = "CF06,M 04,M 38,M 90"_codes;

inline constexpr double COMPREHENSIVE_MINIMUM = 125;
inline constexpr double OTHER_COVER_MINIMUM = 75;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 100};

// Claims and convictions.

struct Terms {
    double percent = 0;
    double excess = 0;
};

inline constexpr Terms CLAIM_TERMS{25, 50};
inline constexpr Terms LARGE_CLAIM_TERMS{50, 75};

inline constexpr CodeList REFERRED_OFFENCES = "DD,UT"_codes;
inline constexpr CodeList OFFENCES_DECLINED_WITH_BAN = "XX,TT"_codes;
inline constexpr CodeList MINOR_OFFENCES = "CU,PC,MS,PL4,SP,TS,MW"_codes;
inline constexpr double MINOR_OFFENCE_PERCENT = 10;  // for each, when there is more than one
inline constexpr double SPEEDING_BAN_PERCENT = 25;

struct OffenceTerms {
    CodeList offences;
    int least_ban_months;
    Terms within_3_years;
    Terms older;
};

// The first that fits applies.
inline constexpr OffenceTerms OFFENCE_TERMS[] = {
    {"DR"_codes, 13, {75, 150}, {50, 100}},
    {"DR,BA,MS5"_codes, 0, {50, 100}, {25, 50}},
    {"CD,MS1,PL1,PL2,PL3,PL5,AC1,AC3"_codes, 0, {25, 50}, {}},
    {"IN1,AC2,LC"_codes, 0, {25, 0}, {}},
};

}  // namespace abbey
