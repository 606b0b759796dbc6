/*
 * Supplies the numbers that turn a grid premium into a quote for the standard scheme and the three
 * ECONOMY DRIVE variants. Both share the car age, garage and driver discount tables, while age
 * factors, no claims discount and protected bonus are separate. Further tables give the points for
 * incidents and the terms for lettered car groups. The range of a table is often a rule in itself:
 * where the pricing code uses required_rate, it names a status for a key that has no entry.
 */
#pragma once

#include "raters/service/grids.hpp"
#include "rating/kit.hpp"

namespace service {

// The grid premium takes the first factor and then the second, and is rounded after each.
inline constexpr double COMPREHENSIVE_GRID_FACTOR = by_rate_set(1.0, 1.025);
// Shared by both lesser covers, each of which then takes its own factor from the two below.
inline constexpr double OTHER_COVER_GRID_FACTOR = 1.035;
inline constexpr double FIRE_THEFT_FACTOR = 1.1;
inline constexpr double THIRD_PARTY_FACTOR = 1.05;

// The table ends at 30 years. Beyond that, apply_car_age has no rate for the car.
inline constexpr RateTable SERVICE_CAR_AGE_FACTORS =
    "0=2,1.0,3=4,.925,5=6,.875,7=8,.85,9=10,.825,11=30,.8"_rates;
inline constexpr RateTable SERVICE_INSURED_ONLY_DISCOUNT = "21=34,.9,35=70,.85"_rates;
// Looked up by the youngest driver's age, where the insured only table goes by the main driver's.
inline constexpr RateTable SERVICE_INSURED_SPOUSE_DISCOUNT = "21=34,.925,35=70,.875"_rates;
inline constexpr double NO_GARAGE_FACTOR = 1.15;

// Both bands reach their cap at a premium of 800: 5 percent is 40 here, and 10 percent is 80 in
// the next.
inline constexpr ExcessBand EXCESS_50{
    .from = 50, .excess = 50, .percent = 5, .cap = 40, .code = BD_VOL_XS_50};
inline constexpr ExcessBand EXCESS_100{
    .from = 100, .excess = 100, .percent = 10, .cap = 80, .code = BD_ADDITIONAL_VOL_EXCESS};
// The standard scheme has no band for 50, so a discount for that excess exists under ECONOMY DRIVE
// only.
inline constexpr ExcessBand STANDARD_EXCESS_BANDS[] = {EXCESS_100};
inline constexpr ExcessBand ECONOMY_EXCESS_BANDS[] = {EXCESS_50, EXCESS_100};
// A voluntary excess replaces that of the group letters and the driving record.
inline constexpr VoluntaryExcess STANDARD_VOLUNTARY_EXCESS{
    .bands = STANDARD_EXCESS_BANDS, .by_share = true, .replaces_excess = true};
inline constexpr VoluntaryExcess ECONOMY_VOLUNTARY_EXCESS{
    .bands = ECONOMY_EXCESS_BANDS, .by_share = true, .replaces_excess = true};

inline constexpr double PROTECTED_BONUS_EXTRA_EXCESS = 50;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{300, 200, 150};

// The standard scheme.

inline constexpr RateTable SERVICE_AGE_FACTORS =
    "21=29,1.23,30=34,1.03,35=39,.9,40=49,.85,50=54,.8,55=69,.75,70=74,.85,75=79,.95,"
    "80=100,1.0"_rates;
// Multiplied with SERVICE_AGE_FACTORS, not used instead of it: age 22 takes 1.23 x 1.35 = 1.6605.
inline constexpr RateTable SERVICE_YOUNG_AGE_FACTORS = "21=22,1.35,23=24,1.25"_rates;
// Used with the factor for age 25, so 1.23 x 1.15 = 1.4145 in place of 1.6605 at age 22.
inline constexpr double YOUNG_LADY_FACTOR = 1.15;
inline constexpr LetterRateTable CLASS_OF_USE_FACTORS = "S,.95,X,.95,2,1.3,3,1.6"_letter_rates;
inline constexpr RateTable SERVICE_NCD_PERCENT = "1,30,2,40,3,50,4=9,60"_rates;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.1;

// Each table goes by the youngest driver's age.
struct YoungDriverFactors {
    // Selects the band. A main driver under 25 matches none and takes no loading from this table.
    KeyRange<int> main_driver_ages;
    RateTable comprehensive;
    RateTable other_cover;
};
// With a main driver of 40 and a youngest driver of 19, comprehensive cover takes 1.25 and the
// others 1.50. The bands must not overlap, or the loading would be applied twice.
inline constexpr YoungDriverFactors SERVICE_YOUNG_DRIVER_FACTORS[] = {
    {{25, 34}, "17=20,1.25,21=24,1.15"_rates, "17=20,1.50,21=24,1.25"_rates},
    {{35, 49}, "17=20,1.25,21=24,1.15"_rates, "17=20,1.50,21=24,1.35"_rates},
    {{50, 99}, "17=20,1.5,21=24,1.3"_rates, "17=20,2.0,21=24,1.5"_rates},
};

// ECONOMY DRIVE.

inline constexpr double ECONOMY_NCD = 60;
// The same 60 percent as ECONOMY_NCD, written as a factor. One is multiplied in and the other is
// stored, so change both together.
inline constexpr double ECONOMY_NCD_FACTOR = 0.4;
inline constexpr double ECONOMY_SOCIAL_USE_FACTOR = 0.95;

struct EconomyRates {
    // Also sets who may have the variant, since set_economy_base_premium requires a rate for the
    // main driver's age.
    RateTable age_factors;
    double scheme_factor;
    double protected_bonus_factor;
};
inline constexpr EconomyRates DRIVE_25_RATES{"25=27,1.26,28=29,1.21,30=34,1.03"_rates, 0.8, 1.15};
inline constexpr EconomyRates DRIVE_35_RATES{"35=39,0.90,40=49,0.85,50=54,0.80,55=69,0.75"_rates,
                                             0.78, 1.125};
// Overlaps with DRIVE_35 from 55 to 69. At 60, this one gives 0.72 x 0.77 = 0.5544 and DRIVE_35
// gives 0.75 x 0.78 = 0.585, before the factors they share.
inline constexpr EconomyRates DRIVE_55_RATES{"55=59,0.75,60=64,0.72,65=69,0.70"_rates, 0.77, 1.1};

// Claims and convictions score points for five years, and are recent for three.

struct IncidentPoints {
    int recent;
    int older;
};
// A recent claim and an older major offence make 8 + 4 = 12 points.
inline constexpr IncidentPoints CLAIM_POINTS{8, 3};
inline constexpr IncidentPoints MINOR_OFFENCE_POINTS{2, 2};
inline constexpr IncidentPoints MAJOR_OFFENCE_POINTS{9, 4};

// The minor list is tried first.
inline constexpr CodeList SERVICE_MINOR_OFFENCES = "MS2,MS3,PC3,PL3,TS1,SP"_codes;
// TS1 is in the minor list and TS in this one, so the order of the search is what keeps TS1 at the
// lower points.
inline constexpr CodeList SERVICE_MAJOR_OFFENCES =
    "AC3,CD1,CD2,CD3,MS1,MS6,PC1,PC2,PL4,PL5,TS,MW,CU"_codes;

// Not taken for any driver.
inline constexpr std::string_view UNACCEPTABLE_OCCUPATION = "U03";

// A total of 12 points means 100 here but 150 in the table for under 30s, which also ends sooner,
// at 19 points instead of 21.
inline constexpr RateTable SERVICE_POINTS_EXCESS_30_PLUS =
    "0=11,0,12=16,100,17=19,150,20=21,200"_rates;
inline constexpr RateTable SERVICE_POINTS_EXCESS_UNDER_30 =
    "0=5,0,6=11,100,12=16,150,17=19,200"_rates;
inline constexpr RateTable SERVICE_POINTS_LOAD_COMPREHENSIVE =
    "0=12,0.00,13=17,1.10,18=19,1.25,20=21,1.35"_rates;
inline constexpr RateTable SERVICE_POINTS_LOAD_OTHER =
    "0=15,1.20,16=17,1.25,18=19,1.50,20=21,1.75"_rates;

// Group letters. X, Y and Z name a class of car, and A to D the terms within that class.

struct LetterTerms {
    // Members that a row leaves out keep the defaults below, so a row needs to name only its
    // letter and what differs: no excess, no factor, no refusal and no restriction otherwise.
    char letter;
    double excess = 0;  // on comprehensive cover
    double comprehensive_factor = 0;
    double other_cover_factor = 0;
    SchemeStatus other_cover_refusal = STATUS_QUOTED;
    bool named_drivers = false;
    bool under_30s_may_drive = false;
    bool referred = false;
};

// A class is found by the main driver's age and the letter together, as X has different terms in
// each of three age ranges. Below 30 there is a row for X only; Y and Z begin at 30.
struct CarClass {
    KeyRange<int> main_driver_ages;
    char letter;
    // Class Z asks for 4 years from 30 to 49 and 3 from 50 on, while its licence requirement stays
    // at 4.
    int ncd_years;  // the least accepted
    int licence_years;
    // One entry for each of A to D, in that order in all the rows.
    LetterTerms terms[4];
};

// clang-format off
inline constexpr CarClass CAR_CLASSES[] = {
    {{0, 29}, 'X', 2, 2, {
        {.letter = 'A', .excess = 100, .other_cover_factor = 1.25, .under_30s_may_drive = true},
        {.letter = 'B', .excess = 150, .other_cover_factor = 1.5, .under_30s_may_drive = true},
        {.letter = 'C', .excess = 200, .other_cover_refusal = STATUS_REFER_COVER_TYPE,
         .named_drivers = true},
        {.letter = 'D', .excess = 100, .other_cover_refusal = STATUS_REFER_COVER_TYPE,
         .named_drivers = true}}},

    {{30, 49}, 'X', 1, 2, {
        {.letter = 'A', .excess = 100, .other_cover_factor = 1.2, .under_30s_may_drive = true},
        {.letter = 'B', .excess = 50, .other_cover_factor = 1.4, .under_30s_may_drive = true},
        {.letter = 'C', .excess = 100, .other_cover_refusal = STATUS_REFER_COVER_TYPE},
        {.letter = 'D', .excess = 100, .other_cover_refusal = STATUS_REFER_COVER_TYPE,
         .named_drivers = true}}},
    {{30, 49}, 'Y', 2, 3, {
        {.letter = 'A', .excess = 75, .other_cover_factor = 1.3},
        {.letter = 'B', .excess = 100, .other_cover_factor = 1.6},
        {.letter = 'C', .excess = 100, .comprehensive_factor = 1.25,
         .other_cover_refusal = STATUS_REFER_COVER_TYPE, .named_drivers = true},
        {.letter = 'D', .excess = 100, .other_cover_refusal = STATUS_REFER_COVER_TYPE,
         .named_drivers = true}}},
    {{30, 49}, 'Z', 4, 4, {
        {.letter = 'A', .excess = 100, .comprehensive_factor = 1.25,
         .other_cover_refusal = STATUS_REFER_AGE_CAR_GROUP},
        {.letter = 'B', .referred = true},
        {.letter = 'C', .referred = true},
        {.letter = 'D', .excess = 100, .other_cover_refusal = STATUS_REFER_COVER_TYPE,
         .named_drivers = true}}},

    {{50, 99}, 'X', 1, 2, {
        {.letter = 'A', .under_30s_may_drive = true},
        {.letter = 'B', .excess = 150, .other_cover_factor = 1.25},
        {.letter = 'C', .excess = 50, .other_cover_factor = 1.1},
        {.letter = 'D', .named_drivers = true}}},
    {{50, 99}, 'Y', 2, 2, {
        {.letter = 'A', .excess = 50, .other_cover_factor = 1.1},
        {.letter = 'B', .excess = 75, .other_cover_factor = 1.35},
        {.letter = 'C', .excess = 100, .comprehensive_factor = 1.25, .other_cover_factor = 1.5},
        {.letter = 'D', .excess = 50, .other_cover_factor = 1.2, .named_drivers = true}}},
    {{50, 99}, 'Z', 3, 4, {
        {.letter = 'A', .excess = 100, .comprehensive_factor = 1.25,
         .other_cover_refusal = STATUS_REFER_AGE_CAR_GROUP},
        {.letter = 'B', .referred = true},
        {.letter = 'C', .referred = true},
        {.letter = 'D', .excess = 75, .other_cover_refusal = STATUS_REFER_COVER_TYPE,
         .named_drivers = true}}},
};
// clang-format on

}  // namespace service
