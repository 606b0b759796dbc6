#pragma once

#include "rating/kit.hpp"

namespace folgate {

inline constexpr double BASE_PREMIUM = 538;
inline constexpr double FIRE_THEFT_FACTOR = 0.57;
inline constexpr double THIRD_PARTY_FACTOR = 0.5;

inline constexpr RateTable AREA_FACTORS =
    "1,.95,2,1.0,3,1.03,4,1.06,5,1.10,6,1.15,7,1.20,"
    "8,1.27,9,1.32,10,1.39,11,1.45,12,1.52,13,1.59,14,1.67"_rates;
inline constexpr RateTable COMPREHENSIVE_GROUP_FACTORS =
    "1,.90,2,1.00,3,1.08,4,1.16,5,1.27,6,1.40,7,1.58,8,1.78,9,2.01,10,2.24,"
    "11,2.53,12,2.83,13,3.20,14,3.61,15,4.08,16,4.51,17,5.09,18,5.64,19,6.37,20,7.05"_rates;
inline constexpr RateTable OTHER_COVER_GROUP_FACTORS =
    "1,.95,2,1.00,3,1.03,4,1.06,5,1.15,6,1.24,7,1.37,8,1.48,9,1.67,10,1.86,"
    "11,2.10,12,2.34,13,2.64,14,2.94,15,3.38,16,3.82,17,4.39,18,4.96,19,5.71,20,6.45"_rates;
inline constexpr RateTable MALE_AGE_FACTORS =
    "21=22,1.77,23=24,1.52,25=29,1.27,30=34,1.00,35=49,.925,50=54,.85,55=69,.8"_rates;
inline constexpr RateTable FEMALE_AGE_FACTORS =
    "21=22,1.52,23=29,1.27,30=34,1.00,35=49,.925,50=54,.85,55=69,.8"_rates;

inline constexpr double INTRO_NCD = 30;
inline constexpr double INSURED_OR_SPOUSE_FACTOR = 0.9;

inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 7.5, .cap = 40},
    {.from = 100, .excess = 100, .percent = 15, .cap = 80},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{
    .bands = VOLUNTARY_EXCESS_BANDS, .by_share = true, .shown = ExcessShown::POUNDS_AT_ANY_CAP};

inline constexpr double SOCIAL_USE_FACTOR = 0.95;
inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.5;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;

// The share of the premium that comes off, by the car's age.
inline constexpr RateTable COMPREHENSIVE_CAR_AGE_SHARES =
    "0=3,0.0,4=8,.05,9=12,.10,13=20,.15"_rates;
inline constexpr RateTable OTHER_COVER_CAR_AGE_SHARES = "0=5,0.0,6=20,.10"_rates;

inline constexpr double NO_GARAGE_FACTOR = 1.1;
inline constexpr double NO_GARAGE_EXCESS = 250;

// Where a car that is not garaged bears the loading outside the dearest areas.
inline constexpr DistrictRange FOLGATE_NO_GARAGE_POSTCODES[] = {
    {"ML01", "ML06"}, {"PA01", "PA08"}, {"G 01", "G 05"}, {"G 81", "G 81"}, {"G 11", "G 15"},
    {"G 20", "G 23"}, {"G 31", "G 34"}, {"G 40", "G 46"}, {"G 51", "G 53"}, {"G 60", "G 62"},
    {"G 64", "G 64"}, {"G 66", "G 66"}, {"G 69", "G 69"}, {"G 71", "G 78"}, {"L 01", "L 09"},
    {"L 11", "L 20"}, {"L 24", "L 28"}, {"L 32", "L 33"}, {"L 36", "L 36"}, {"B 01", "B 12"},
    {"B 16", "B 16"}, {"B 18", "B 21"}, {"B 66", "B 67"}, {"E 01", "E 18"}, {"EC01", "EC04"},
    {"N 01", "N 22"}, {"NW01", "NW11"}, {"SE01", "SE28"}, {"SW01", "SW20"}, {"W 01", "W 14"},
    {"WC01", "WC02"}, {"BR01", "BR05"}, {"BR07", "BR07"}, {"CR00", "CR02"}, {"CR04", "CR04"},
    {"DA01", "DA08"}, {"DA14", "DA18"}, {"EN01", "EN05"}, {"HA00", "HA06"}, {"IG01", "IG11"},
    {"KT01", "KT08"}, {"RM01", "RM10"}, {"RM13", "RM13"}, {"SM01", "SM06"}, {"TW01", "TW14"},
    {"UB01", "UB08"}, {"UB10", "UB10"}, {"WD01", "WD02"}, {"WD06", "WD06"},
};

// Comprehensive cover pays for a protected bonus with its excess, the others with their premium.
inline constexpr double PROTECTED_EXTRA_EXCESS = 75;
inline constexpr double PROTECTED_BONUS_SHARE = 0.2;
inline constexpr double LEAST_PROTECTED_BONUS_CHARGE = 20;

inline constexpr RateTable WINDSCREEN_CHARGES = "1=10,6,11=20,10"_rates;  // by car group
inline constexpr RateTable YOUNG_DRIVER_EXCESSES = "21=24,100,25=29,25"_rates;
inline constexpr double NOVICE_EXCESS = 100;

// Letters after the car group. A load is a share of the premium; "young" is under 30.

inline constexpr double LETTER_D_EXCESS = 100;
inline constexpr double LETTER_D_YOUNG_MAIN_DRIVER_LOAD = 0.3;
inline constexpr double LETTER_D_YOUNG_NAMED_DRIVER_LOAD = 0.25;
inline constexpr double LETTER_E_EXCESS = 50;
inline constexpr double LETTER_E_LOAD = 0.5;
inline constexpr double LETTER_F_EXCESS = 75;
inline constexpr double LETTERS_E_F_YOUNG_EXCESS = 150;
inline constexpr double LETTERS_G_H_EXCESS = 350;
inline constexpr double LETTER_G_LOAD = 0.25;
inline constexpr double LETTER_H_LOAD = 0.5;
inline constexpr double LETTER_I_EXCESS = 250;
inline constexpr double LETTER_X_LOAD = 1.15;

// Claims and convictions.

// An offence on both lists is class A.
inline constexpr CodeList CLASS_A_OFFENCES = "MS2,MS3,PC3,PL3,TS1,SP"_codes;
inline constexpr CodeList CLASS_B_OFFENCES = "AC3,CD,CU,PC,TS,MS1,MS6,PL4,PL5,MW1"_codes;

// A recent claim or conviction is up to 36 months old, and an older one up to 60.
enum class ClassB { NONE, RECENT, OLDER };

struct DrivingRecord {
    ClassB conviction = ClassB::NONE;
    int recent_fault_claims = 0;
    int older_fault_claims = 0;

    bool operator==(const DrivingRecord&) const = default;
};

struct Terms {
    double factor = 1;
    double excess = 0;
    bool referred = false;
};

inline constexpr Terms REFER{.referred = true};

struct TermsByCover {
    Terms comprehensive;
    Terms other;
};

struct RecordTerms {
    DrivingRecord record;
    TermsByCover under_30;
    TermsByCover from_30;
};

// For under three years' NCD. A record that is not listed has no terms.
// clang-format off
inline constexpr RecordTerms RECORD_TERMS[] = {
    // class B, claims        under 30                30 and over
    {{ClassB::NONE,   1, 0},  {{},          {1.15}},  {{},          {1.1}}},
    {{ClassB::NONE,   1, 1},  {{1, 75},     {1.15}},  {{1, 50},     {1.1}}},
    {{ClassB::NONE,   2, 0},  {{1.2, 100},  {1.5}},   {{1.1, 100},  {1.35}}},
    {{ClassB::RECENT, 1, 0},  {{1, 75},     {1.25}},  {{1, 50},     {1.2}}},
    {{ClassB::RECENT, 1, 1},  {{1.2, 100},  {1.35}},  {{1.1, 75},   {1.25}}},
    {{ClassB::RECENT, 2, 0},  {{1.35, 100}, REFER},   {{1.25, 100}, REFER}},
    {{ClassB::OLDER,  0, 0},  {{1.1, 50},   {1.3}},   {{1.1},       {1.2}}},
    {{ClassB::OLDER,  0, 1},  {{1.1, 50},   {1.3}},   {{1.1},       {1.2}}},
    {{ClassB::OLDER,  0, 2},  {{1.15, 75},  {1.5}},   {{1.1, 50},   {1.25}}},
    {{ClassB::OLDER,  1, 0},  {{1.2, 100},  {1.75}},  {{1.15, 75},  {1.5}}},
    {{ClassB::OLDER,  1, 1},  {{1.35, 150}, REFER},   {{1.25, 100}, REFER}},
    {{ClassB::OLDER,  2, 0},  {REFER,       REFER},   {REFER,       REFER}},
};
// clang-format on

}  // namespace folgate
