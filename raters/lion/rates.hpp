// A negative percentage is a discount.
#pragma once

#include "rating/kit.hpp"

namespace lion {

inline constexpr double BASE_PREMIUM = 532.7;
// Comprehensive cover has no letter here and keeps the full base premium.
inline constexpr LetterRateTable COVER_PERCENTS = "T,-52.6,P,-58.6"_letter_rates;
inline constexpr RateTable AREA_PERCENTS =
    "0,-23.00,1,-15.00,2,-10.00,3,0.00,4,13.53,5,28.5,6=7,54.69,8,-23.0"_rates;

// Does not rise throughout: group 25 carries 286.70 and group 26 only 175.98. Look up the exact
// group and do not assume that a higher one costs more.
inline constexpr RateTable GROUP_PERCENTS =
    "1,-5.0,2,0.0,3,7.5,4,13.62,5,19.0,6,25.0,7,31.0,8,36.37,9,44.0,10,54.0,11,64.0,12,71.98,"
    "13,80.0,14,90.0,15,100.0,16,109.09,17,120.0,18,130.0,19,140.0,20,150.89,"
    "21,166.00,22,173.50,23,188.60,24,226.35,25,286.70,26,175.98,27,188.52,28,213.61,29,276.34,"
    "30,376.69"_rates;
// Applies to covers other than comprehensive, so a group 2 car is charged 13.62 percent there
// instead of nothing.
inline constexpr int LOWEST_OTHER_COVER_GROUP = 4;

// By the main driver's age. This month 42 has no discount.
inline constexpr RateTable AGE_PERCENTS = by_rate_set(
    "17,275,18,235,19=20,200,21,104,22,99,23,80,24,75,25,40,26,35,27,30,28,25,29,20,30=31,10,"
    "32,8,33,6,34,4,35,3,36,2.5,37,2,38,1,39,0,"
    "40,-1,41,-2,43,-4,44,-5,45=46,-6,47=49,-7,50=51,-8,52=53,-9,54,-10,55=56,-12,57,-13,58,-14,"
    "59,-15,60=65,-16,66=69,-12"_rates,
    "17=20,200.00,21=24,80.00,25=29,28.50,30=34,7.10,35=45,0.0,46=54,-2.85,55=99,-12.00"_rates);

inline constexpr double INSURED_ONLY_PERCENT = -1.5;
inline constexpr double OTHER_DRIVERS_PERCENT = 10.8;
// For a main driver under 21 without an insured-only restriction this applies by age alone. From
// 21 it needs the young driver flag.
inline constexpr double YOUNG_DRIVERS_PERCENT = 46.55;

inline constexpr double OPTION_FACTOR = 0.87;
// Comes on top of the 23 percent that area 0 already takes off in AREA_PERCENTS.
inline constexpr double OPTION_AREA_0_FACTOR = 0.91;

// OPTION always carries one of these.
struct OptionExcess {
    // In pounds, and added to whatever excess the rating already holds.
    int excess;
    double factor;
};
inline constexpr OptionExcess OPTION_LOWER_EXCESS{50, 0.915};
// The excess here is also the threshold that chooses between the two sets of terms, so changing it
// moves both.
inline constexpr OptionExcess OPTION_HIGHER_EXCESS{100, 0.875};

// The two lists belong to different rate sets. A car age missing from the list in force gets no
// step at all: that means ages 0 to 2 in the first list and 0 to 4 in the second.
inline constexpr RateTable CAR_AGE_PERCENTS = by_rate_set(
    "3,-2.0,4,-4.0,5,-9.0,6,-11.0,7,-13.0,8,-14.0,9,-15.0,10,-16.0,11,-17.0,12,-18.0,13,-19.0,"
    "14=99,-20.0"_rates,
    "5=8,-10,9=99,-15"_rates);

// This month a voluntary excess between two bands is raised to the higher.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS_A[] = {
    {.from = 50, .excess = 50, .percent = 8.5},
    {.from = 51, .excess = 100, .percent = 12.5},
    {.from = 101, .excess = 175, .percent = 15},
    {.from = 176, .excess = 250, .percent = 17.5},
};
// An excess between two bands counts as the lower one here: 60 earns the terms for 50, where the
// other rate set raises it to 100.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS_B[] = {
    {.from = 50, .excess = 50, .percent = 8.5},
    {.from = 100, .excess = 100, .percent = 12.5},
};
inline constexpr ExcessBands VOLUNTARY_EXCESS_BANDS =
    by_rate_set<ExcessBands>(VOLUNTARY_EXCESS_BANDS_A, VOLUNTARY_EXCESS_BANDS_B);
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS};
// Letter G loses the discount in one rate set only.
inline constexpr std::string_view LETTERS_WITHOUT_EXCESS_DISCOUNT =
    by_rate_set<std::string_view>("CDG", "CD");
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES = "C,50,D,75"_letter_rates;

// The limit itself is included: a car worth 1500 pays nothing extra, and one worth 1501 takes the
// factor on its whole premium.
inline constexpr int INCLUDED_FIRE_THEFT_VALUE = 1500;
inline constexpr double FIRE_THEFT_VALUE_FACTOR = 1.1;
inline constexpr double LOW_USE_FACTOR = 0.95;
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.6;
inline constexpr double LETTER_X_FACTOR = 1.5;

// The bonus. From this age the introductory bonus is higher, and protection costs nothing.
inline constexpr int MATURE_AGE = 46;
// Also works as a marker: an introductory bonus equal to this figure is recorded as the company
// car step.
inline constexpr double MAXIMUM_NCD = 60;
inline constexpr double STEPPED_BACK_NCD = 40;
inline constexpr double INTRO_NCD = 30;
inline constexpr double MATURE_INTRO_NCD = 40;
inline constexpr double SHORT_COMPANY_CAR_NCD = 50;

inline constexpr double PROTECTED_BONUS_FACTOR = 1.1;
inline constexpr double PROTECTED_EXTRA_EXCESS = 35;
inline constexpr double OPTIONAL_PROTECTED_EXCESS = 50;
// Below 1, so a client who takes the extra excess pays less for the protected policy than for the
// ordinary one.
inline constexpr double OPTIONAL_PROTECTED_EXCESS_FACTOR = 0.915;

inline constexpr double LIVERPOOL_THEFT_CHARGE = 12.5;
inline constexpr double WINDSCREEN_CHARGE = 15;
// Set against the ordinary and the protected premium separately, after the flat charges.
inline constexpr double MINIMUM_PREMIUM = 55;

// Consulted only when neither the novice nor the occupation excess applies.
inline constexpr RateTable YOUNG_DRIVER_EXCESSES = "0=20,250,21=24,150"_rates;
inline constexpr double NOVICE_EXCESS = 100;
// Matched against the start of the main occupation's code.
inline constexpr CodeList EXCESS_OCCUPATIONS = "S35,F14,F13,S34"_codes;
inline constexpr double OCCUPATION_EXCESS = 250;

// Claims and convictions.

inline constexpr CodeList REFERRED_OFFENCES =
    "DR,BA,NE,UT,XX,CD4,CD5,CD6,CD7,MS5,DD4,DD5,DD6,DD7"_codes;
// MS codes are split by their digit: MS5 is referred, MS4, MS6, MS7 and MS8 are serious, and MS1
// to MS3 are in the reinstatement list. DD1 to DD3 are serious, while DD4 to DD7 are referred.
inline constexpr CodeList SERIOUS_OFFENCES = "AC,IN,LC,DD1,DD2,DD3,MS4,MS6,MS7,MS8"_codes;
inline constexpr CodeList REINSTATEMENT_OFFENCES = "CD,CU,MW,PC,PL,SP,TS,MS1,MS2,MS3"_codes;
// All three prefixes are also in the reinstatement list, so this is the narrower test.
inline constexpr CodeList INTRO_NCD_OFFENCES = "SP,TS,PC"_codes;

// Of one driver.
struct DrivingRecord {
    int not_at_fault_claims = 0;
    int at_fault_claims = 0;
    int serious_convictions = 0;
    int minor_convictions = 0;

    // Compares all four counts, so a record matches a list only exactly. Two claims not at fault
    // are accepted, but adding one at fault gives a combination that needs an entry of its own.
    bool operator==(const DrivingRecord&) const = default;
};

// The counts are in the order above. Any other record is referred.
inline constexpr DrivingRecord ACCEPTED_RECORDS[] = {
    {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {0, 1, 0, 0},
    {1, 1, 0, 0}, {0, 0, 0, 1}, {1, 0, 0, 1},
};
// Only this list takes a serious conviction: one, with at most one claim not at fault and nothing
// else.
inline constexpr DrivingRecord RECORDS_ACCEPTED_WITH_NOTE[] = {
    {0, 1, 0, 1}, {1, 1, 0, 1}, {0, 0, 0, 2}, {0, 0, 1, 0}, {1, 0, 1, 0},
};
// Not simply a stricter list: it takes one fault claim with one minor conviction, which otherwise
// needs a note, but leaves out a claim not at fault with a minor conviction.
inline constexpr DrivingRecord OPTION_ACCEPTED_RECORDS[] = {
    {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {0, 1, 0, 0},
    {1, 1, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 1},
};

}  // namespace lion
