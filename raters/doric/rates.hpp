// Figures are points unless their names say otherwise. A discount is given as a positive figure.
#pragma once

#include "rating/compound_plan.hpp"

namespace doric {

inline const compound_plan::PremiumScale<100> PREMIUM_SCALE{220.6, 1.03};

// By area (1 to 5) and car group (1 to 14).
using AreaRow = GridRow<14>;
using PointsGrid = PremiumGrid<5, 14>;

// Rows count from 0, so these are areas 1 and 5, and the three between are estimated. For group 1
// the points go from 39 to 53, and an even spread puts area 3 at 46.
inline constexpr PointsGrid DORIC_COMPREHENSIVE_POINTS =
    estimated_evenly<5>(given(0, AreaRow{39, 40, 42, 43, 46, 48, 50, 52, 55, 57, 60, 62, 65, 67}),
                        given(4, AreaRow{53, 54, 56, 57, 60, 63, 65, 67, 70, 73, 74, 78, 80, 81}));
inline constexpr PointsGrid DORIC_FIRE_THEFT_POINTS =
    estimated_evenly<5>(given(0, AreaRow{15, 16, 18, 19, 22, 24, 26, 28, 31, 33, 36, 38, 41, 43}),
                        given(4, AreaRow{27, 28, 30, 31, 34, 37, 39, 41, 44, 47, 50, 52, 54, 55}));
// Both given rows run 5 points below the fire and theft rows in all 14 groups, which is a quick
// check when figures change.
inline constexpr PointsGrid DORIC_THIRD_PARTY_POINTS =
    estimated_evenly<5>(given(0, AreaRow{10, 11, 13, 14, 17, 19, 21, 23, 26, 28, 31, 33, 36, 38}),
                        given(4, AreaRow{22, 23, 25, 26, 29, 32, 34, 36, 39, 42, 45, 47, 49, 50}));

// For the covers that insure the car itself.
struct OwnDamageTerms {
    int included_value;
    int value_per_point;
    int least_voluntary_excess;
    // This table and the next need the same bands, or an excess could earn a discount from one and
    // find no row in the other.
    RateTable voluntary_excess_discounts;  // both by the voluntary excess asked for
    RateTable voluntary_excesses;
};

// The excess found can differ from the one asked for: 60 falls in 50=99, which gives 2 points off
// and an excess of 75, while 120 gives 3 points off and an excess of 100. The bands end at 500.
inline constexpr OwnDamageTerms COMPREHENSIVE_TERMS{
    .included_value = 5000,
    .value_per_point = 500,
    .least_voluntary_excess = 50,
    .voluntary_excess_discounts = "50=99,2.0,100=149,3.0,150=500,4.0"_rates,
    .voluntary_excesses = "50=99,75,100=149,100,150=500,150"_rates,
};
inline constexpr OwnDamageTerms FIRE_THEFT_TERMS{
    .included_value = 1500,
    .value_per_point = 250,
    .least_voluntary_excess = 100,
    .voluntary_excess_discounts = "100=149,2.0,150=199,3.0,200=500,4.0"_rates,
    .voluntary_excesses = "100=149,100,150=199,150,200=500,200"_rates,
};
inline constexpr double COMPREHENSIVE_EXCESS = 50;

// By rating age.
inline constexpr RateTable MALE_AGE_POINTS =
    "17,37,18,28,19,15,20,12,21,12,22,8,23,5,24,5,25=29,2,30=34,0,35=99,-2"_rates;
// Unlike the men's points, which end at their lowest, these are lowest at 25 to 29 and rise again,
// to 3 from 30 and 6 from 35.
inline constexpr RateTable FEMALE_AGE_POINTS =
    "17,24,18,14,19,9,20=24,3,25=29,0,30=34,3,35=99,6"_rates;

inline constexpr double YOUNG_MAN_POINTS = 9;
inline constexpr double MALE_LICENCE_POINTS = 9;
inline constexpr double FEMALE_LICENCE_POINTS = 8;
inline constexpr LetterRateTable OCCUPATION_POINTS = "X,7,Y,20,Z,9"_letter_rates;
inline constexpr CodeList OCCUPATIONS_REFERRED_UNDER_30 = "A09,M09"_codes;  // for any driver
inline constexpr LetterRateTable CLASS_OF_USE_POINTS = "S,-2,X,-2,2,9,3,16"_letter_rates;
// Area 1 has no row.
inline constexpr RateTable NO_GARAGE_POINTS = "2,2,3,3,4=5,4"_rates;  // by area
inline constexpr double LEFT_HAND_DRIVE_POINTS = 7;
inline constexpr double LEFT_HAND_DRIVE_EXCESS = 50;

inline constexpr double INSURED_ONLY_DISCOUNT = 4;
inline constexpr double SPOUSE_DISCOUNT = 8;
inline constexpr RateTable YEAR_OF_MAKE_DISCOUNTS = "60=79,5,80=89,3"_rates;
inline constexpr double YOUNG_STARTER_DISCOUNT = 4;

// Zero years has no row, and nor has ten or more.
inline constexpr RateTable DORIC_NCD_SCALE = "1,30,2,45,3,55,4=9,60"_rates;
inline constexpr double INTRO_NCD = 30;
inline constexpr double COMPREHENSIVE_MINIMUM_PREMIUM = 150;
inline constexpr double OTHER_COVER_MINIMUM_PREMIUM = 80;

// Claims and convictions.

inline constexpr int LARGEST_CLAIM = 2500;

// By the total cost.
inline constexpr RateTable ONE_CLAIM_POINTS = "1501=2500,4"_rates;
// Two claims score even at no cost, where a single one has no row below 1501. The top of 5000 is
// two claims of LARGEST_CLAIM.
inline constexpr RateTable TWO_CLAIMS_POINTS = "0=3000,7,3001=5000,13"_rates;

inline constexpr CodeList REFERRED_OFFENCES = "DD5,DD6,DD7,BA2,BA3,MS4,MS5,MS6,MS7,MS8"_codes;

// These still count after three years, but for less.
inline constexpr OffencePoints GRAVE_OFFENCE_POINTS[] = {{24, "UT"_codes}, {14, "DR"_codes}};
inline constexpr OffencePoints OLDER_GRAVE_OFFENCE_POINTS[] = {{18, "UT"_codes}, {5, "DR"_codes}};

// A code outside these groups, such as SP, has no points here.
inline constexpr OffencePoints OFFENCE_POINTS[] = {
    {14, "DD"_codes},
    {11, "BA"_codes},
    {7, "IN,LC,XX,AC1,CD1,CD3"_codes},
    {4, "MS1,CU1,CU2,CU3,CU5,AC2,AC3,CD2"_codes},
};
inline constexpr int LEARNER_OFFENCE_POINTS = 7;
inline constexpr int PAST_LEARNER_OFFENCE_POINTS = 4;
inline constexpr int ACCIDENT_POINTS = 3;
inline constexpr int FREE_MINOR_OFFENCES = 2;
inline constexpr int MINOR_OFFENCE_POINTS = 4;

// The last band of INCIDENT_EXCESSES ends at this figure, so the two must move together; points
// above the band would find no row.
inline constexpr int MOST_INCIDENT_POINTS = 50;
inline constexpr RateTable INCIDENT_EXCESSES =
    "1=7,50,8=13,75,14=18,100,19=24,150,25=30,200,31=50,250"_rates;

}  // namespace doric
