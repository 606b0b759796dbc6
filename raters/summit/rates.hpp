/*
 * Supplies the base premiums, factors, discounts, excesses and demerit points of the scheme as
 * compile-time constants. Each cover has a grid by area and car group, built from the rows for the
 * first and last areas with those between estimated. Many factors depend on two numbers: a band is
 * found by the first, such as the main driver's age, and its own table is then read by the second,
 * such as the car group. Comprehensive cover has its own age factors and driver discounts, and the
 * other two covers share theirs.
 */
#pragma once

#include "rating/kit.hpp"

namespace summit {

// Whole pounds by area (1 to 11) and car group (1 to 29).
using AreaRow = GridRow<29>;
using CoverGrid = PremiumGrid<11, 29>;

// The columns are car groups 1 to 29 in order. Some neighbouring groups cost the same, such as 15
// to 17 at 2,073.
inline constexpr AreaRow COMPREHENSIVE_AREA_1{
    546,  579,  613,  650,  720,  763,  901,  955,  1043, 1106, 1330, 1410, 1728, 1832, 2073,
    2073, 2073, 2197, 2332, 2332, 2332, 2332, 2592, 2748, 3456, 3456, 3663, 4320, 4320};
// The eleventh area is the one lettered B, after nine numbered areas and A.
inline constexpr AreaRow COMPREHENSIVE_AREA_11{
    1080, 1148, 1214, 1290, 1428, 1509, 1784, 1892, 2065, 2190, 2633, 2793, 3422, 3626, 4104,
    4104, 4104, 4349, 4617, 4617, 4617, 4617, 5133, 5439, 6844, 6844, 7254, 8555, 8555};
inline constexpr AreaRow FIRE_THEFT_AREA_1{
    311,  329,  339,  360,  374,  397,  411,  436,  509,  540,  600,  636,  854,  904, 1024,
    1024, 1024, 1086, 1151, 1151, 1220, 1279, 1279, 1355, 1706, 1706, 1810, 2132, 2132};
inline constexpr AreaRow FIRE_THEFT_AREA_11{
    616,  651,  672,  712,  740,  784,  817,  862,  1009, 1069, 1186, 1260, 1689, 1790, 2028,
    2028, 2028, 2151, 2279, 2279, 2412, 2531, 2531, 2686, 3380, 3380, 3578, 4222, 4222};
// Figures before THIRD_PARTY_INCREASES, which are applied when the base premium is read.
inline constexpr AreaRow THIRD_PARTY_AREA_1{194, 206, 211, 216, 224, 237, 256, 271,  274, 290,
                                            309, 328, 401, 425, 481, 481, 481, 510,  541, 541,
                                            573, 601, 601, 637, 802, 802, 850, 1001, 1001};
inline constexpr AreaRow THIRD_PARTY_AREA_11{
    384, 410, 420,  431,  443,  468,  532,  537,  542,  579,  612,  648,  794,  840, 952,
    952, 952, 1012, 1071, 1071, 1134, 1190, 1190, 1262, 1587, 1587, 1684, 1983, 1983};

// Ten rises of 7 % lead from the first area to the last.
constexpr CoverGrid estimated_cover(const AreaRow& area_1, const AreaRow& area_11) {
    // Positions count from 0, so 0 and 10 are areas 1 and 11. For comprehensive group 1, 546 x
    // 1.07^10 is about 1,074, close to the 1,080 given.
    return estimated_along(estimated_rise<11>(7), given(0, area_1), given(10, area_11));
}

inline constexpr CoverGrid COMPREHENSIVE_GRID =
    estimated_cover(COMPREHENSIVE_AREA_1, COMPREHENSIVE_AREA_11);
inline constexpr CoverGrid FIRE_THEFT_GRID = estimated_cover(FIRE_THEFT_AREA_1, FIRE_THEFT_AREA_11);
inline constexpr CoverGrid THIRD_PARTY_GRID =
    estimated_cover(THIRD_PARTY_AREA_1, THIRD_PARTY_AREA_11);

// Applied one after the other, each to whole pounds.
inline constexpr double THIRD_PARTY_INCREASES[] = {1.1, 1.1};

// A car worth 12,000 is 4 units of 500 above the amount included and costs 60 more. Charged on
// comprehensive cover alone.
inline constexpr ValueCharge VALUE_CHARGE{.included = 10'000, .unit = 500, .pounds_per_unit = 15};
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
// Keyed by the class of use letter. An occupation led by U does not use this table and takes the
// factor below instead.
inline constexpr LetterRateTable CLASS_OF_USE_FACTORS = "S,.9,X,.9,2,1.3,3,1.6"_letter_rates;
inline constexpr double OCCUPATION_U_USE_FACTOR = 1.3;

inline constexpr CodeList DECLINED_OCCUPATIONS = "S34,F13"_codes;

// A table of factors for each band of some number. A number outside the bands has no factor.
struct FactorBand {
    // Both ends belong to the range, so {21, 21} is a single age. Ranges in one list should not
    // overlap, because the search stops at the first that holds the number.
    KeyRange<int> range;
    // Read by a second number, which for the age and car age factors is the car group.
    RateTable factors;
};

using FactorBands = std::span<const FactorBand>;

// By the main driver's age, then by car group.
inline constexpr FactorBand COMPREHENSIVE_AGE_FACTORS[] = {
    {{21, 21}, "1=30,1.7"_rates},
    {{22, 22}, "1=30,1.6"_rates},
    {{23, 23}, "1=6,1.5,7=30,1.75"_rates},
    {{24, 24}, "1=6,1.4,7=30,1.5"_rates},
    {{25, 27}, "1=6,1.300,7=16,1.50"_rates},
    {{28, 29}, "1=6,1.200,7=8,1.25,9=16,1.40"_rates},
    {{30, 34}, "1=6,1.075,7=20,1.10,21=30,1.15"_rates},
    {{35, 40}, "1=30,1.05"_rates},
    {{72, 75}, "9=30,1.1"_rates},
};
// Shared by fire and theft and third party cover. A main driver of 26 in group 9 takes 1.4 here
// and 1.50 on comprehensive cover. Neither list has a band for ages 41 to 71.
inline constexpr FactorBand OTHER_COVER_AGE_FACTORS[] = {
    {{21, 21}, "1=30,1.7"_rates},
    {{22, 22}, "1=30,1.6"_rates},
    {{23, 23}, "1=6,1.5,7=30,1.7"_rates},
    {{24, 24}, "1=6,1.4,7=30,1.6"_rates},
    {{25, 27}, "1=6,1.3,7=30,1.4"_rates},
    {{28, 29}, "1=6,1.200,7=12,1.30,13=14,1.40"_rates},
    {{30, 34}, "1=6,1.075,7=12,1.10,13=30,1.15"_rates},
    {{35, 40}, "1=30,1.05"_rates},
    {{72, 75}, "1=4,2.5,5=30,1.1"_rates},  // the guide's opening 2.5 stands up to group 4
};

// By the car's age, then by car group.
inline constexpr FactorBand CAR_AGE_FACTORS[] = {
    {{5, 7}, "1=8,.90,9=30,.85"_rates},
    {{8, 10}, "1=8,.85,9=30,.80"_rates},
    {{11, 15}, "1=30,.8"_rates},
    {{16, 199}, "1=30,.75"_rates},
};

// By the youngest driver's age, then by the main driver's. Comprehensive cover is loaded only for a
// driver under 30.
inline constexpr FactorBand ADDITIONAL_DRIVER_FACTORS[] = {
    {{21, 24}, "17=20,1.05,21=24,1.1,25=29,1.30,30=40,1.5,41=59,1.75,60=71,2.0,72=75,2.5"_rates},
    {{25, 29}, "17=24,1.05,25=34,1.1,35=49,1.15,50=71,1.2,72=75,1.25"_rates},
    {{30, 34}, "35=49,1.05,50=75,1.1"_rates},
    {{35, 40}, "50=59,1.10,60=71,1.05"_rates},
};

// By the main driver's age.
struct DriverDiscounts {
    // Read when the driving restriction is 1.
    RateTable insured_only;
    // Read when the driving restriction is S.
    RateTable with_spouse;
    // Read when the driving restriction is 2.
    RateTable two_drivers;
};

inline constexpr DriverDiscounts COMPREHENSIVE_MALE_DISCOUNTS{
    .insured_only = "19=29,0.0,30=34,.850,35=40,.75,41=71,.65,72=75,.8"_rates,
    .with_spouse = "19=29,0.0,30=34,.875,35=40,.80,41=49,.70,50=59,.65,60=71,.7,72=75,.8"_rates,
    .two_drivers = "19=29,0.0,30=34,.900,35=40,.85,41=49,.75,50=59,.70,60=71,.8,72=75,.9"_rates,
};
// Chosen by the proposer's sex but read by the main driver's age. At 30, driving alone, the factor
// is .70 here against .850 in the male table.
inline constexpr DriverDiscounts COMPREHENSIVE_FEMALE_DISCOUNTS{
    .insured_only = "19=20,.85,21=34,.70,35=71,.65,72=75,.80"_rates,
    .with_spouse = "19=20,0.0,21=24,.90,25=29,.85,30=34,.800,35=40,.70,41=71,.65,72=75,.8"_rates,
    .two_drivers =
        "19=20,0.0,21=24,.95,25=29,.90,30=34,.875,35=40,.80,"
        "41=49,.75,50=59,.70,60=71,.80,72=75,.9"_rates,
};
// For fire and theft and third party cover alike. Unlike the comprehensive tables, these discount
// drivers of 25 to 29 who are insured alone or with a spouse.
inline constexpr DriverDiscounts OTHER_COVER_MALE_DISCOUNTS{
    .insured_only =
        "18=24,0.0,25=29,.925,30=34,.850,35=40,.75,41=49,.70,50=59,.65,60=71,.7,72=75,.8"_rates,
    .with_spouse =
        "18=24,0.0,25=29,.950,30=34,.875,35=40,.80,41=49,.70,50=59,.65,60=71,.7,72=75,.8"_rates,
    .two_drivers = "18=29,0.0,30=34,.900,35=40,.850,41=49,.80,50=59,.70,60=71,.80,72=75,.9"_rates,
};
inline constexpr DriverDiscounts OTHER_COVER_FEMALE_DISCOUNTS{
    .insured_only = "18=29,.85,30=34,.80,35=40,.700,41=59,.65,60=71,.70,72=75,.8"_rates,
    .with_spouse =
        "18=24,0.0,25=29,.90,30=34,.850,35=40,.75,41=49,.70,50=59,.65,60=71,.7,72=75,.8"_rates,
    .two_drivers = "18=24,0.0,25=29,.95,30=34,.875,35=49,.80,50=59,.70,60=71,.80,72=75,.9"_rates,
};
// Used on comprehensive cover when the restriction tables give a woman no factor.
inline constexpr double WOMAN_UNDER_30_FACTOR = 0.9;

// Occupation classes.
inline constexpr double OCCUPATION_A_FACTOR = 0.9;
// Takes the same conditions as class A: no driver under 25 and no class of use S. An occupation
// holding both letters gets both factors, 0.9 x 0.85 = 0.765.
inline constexpr double OCCUPATION_B_FACTOR = 0.85;
// Given whatever the drivers' ages or the class of use.
inline constexpr double OCCUPATION_P_FACTOR = 0.8;
// Needs T as the leading letter and S as the class of use.
inline constexpr double OCCUPATION_T_COMMUTING_FACTOR = 1.25;
inline constexpr double RESTRICTED_MILEAGE_FACTOR = 0.85;
// Read by the leading letter of the occupation class, so at most one of these applies.
inline constexpr LetterRateTable OCCUPATION_LOAD_FACTORS =
    "E,1.1,F,1.15,G,1.2,H,1.25,I,1.3,J,1.35,K,1.5"_letter_rates;
// Added to the group excess: group 14 with a leading W comes to 150 + 50 = 200. Third party only
// cover pays this one without the group excess.
inline constexpr LetterRateTable OCCUPATION_EXCESSES = "W,50,X,100,Y,150,Z,250"_letter_rates;

inline constexpr RateTable GROUP_EXCESSES = "7=12,100,13=16,150,17=22,250,23=30,500"_rates;
// Added after the premium is settled, by the main driver's age.
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 200, 125};
// The caps are reached at higher premiums as the excess grows: 10 % comes to 75 at a premium of
// 750, and 12.5 % comes to 100 at 800.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 7.5, .cap = 50, .code = BD_VOL_XS_MAX_50},
    {.from = 75, .excess = 75, .percent = 10, .cap = 75, .code = BD_VOL_XS_MAX_75},
    {.from = 100, .excess = 100, .percent = 12.5, .cap = 100, .code = BD_VOL_XS_MAX_100},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{
    .bands = VOLUNTARY_EXCESS_BANDS, .by_share = true, .shown = ExcessShown::POUNDS_AT_ANY_CAP};

inline constexpr double INTRO_NCD = 35;
// Multiplies the premium after the no claims discount and before the loading for additional
// drivers.
inline constexpr double PROTECTED_BONUS_FACTOR = 1.1;
inline constexpr double PROTECTED_EXTRA_EXCESS = 50;

// The three minimums are applied after the factors and loadings, one for each cover.
inline constexpr double COMPREHENSIVE_MINIMUM = 99;
inline constexpr double FIRE_THEFT_MINIMUM = 70;
inline constexpr double THIRD_PARTY_MINIMUM = 60;

// Demerit points.

inline constexpr RateTable GROUP_POINTS = "7=10,2,11=12,3,13=30,5"_rates;

inline constexpr NumberList ACCEPTED_DISABILITIES = "2,14,16,44,46,72,74"_numbers;
inline constexpr int DISABILITY_POINTS = 5;

enum class ClaimKind { FAULT, NON_FAULT, WINDSCREEN, THEFT, FIRE, FAULT_INJURY, NON_FAULT_INJURY };

// The claims of one kind are scored together by their number, not at a fixed rate per claim.
struct ClaimPoints {
    ClaimKind kind;
    // Keyed by the number of claims of the kind. One fault claim reads 5, two read 6 and three
    // read 10, so the points do not rise in proportion.
    RateTable by_number;
    // Kinds that give no figure keep the general maximum. Where one is given, it equals the last
    // number in the kind's table, so raising it means extending the table too.
    int most_accepted = MAX_CLAIMS;
};

inline constexpr ClaimPoints CLAIM_POINTS[] = {
    {ClaimKind::FAULT, "1,5,2,6,3,10,4,15,5,20"_rates},
    {ClaimKind::NON_FAULT, "2,2,3,4,4,6,5,10"_rates},
    {ClaimKind::WINDSCREEN, "1,2,2,2,3,3,4,5,5,10"_rates},
    {ClaimKind::THEFT, "1,5,2,6,3,10"_rates, 3},
    {ClaimKind::FIRE, "1=2,5"_rates, 2},
    {ClaimKind::FAULT_INJURY, "1,35"_rates, 1},
    {ClaimKind::NON_FAULT_INJURY, "1,3,2,10,3,25"_rates, 3},
};

// A group of offence codes that share a score and a limit on their number.
struct OffenceClass {
    CodeList offences;
    // Points for one conviction, unlike the claim tables, which are read by number.
    int each;
    // Classes that give no figure keep the general maximum, as from CD and CU5 down.
    int most_accepted = MAX_CONVICTIONS;
};

inline constexpr CodeList REFERRED_OFFENCES = "BA,UT"_codes;
inline constexpr OffenceClass OFFENCE_POINTS[] = {
    {"AC"_codes, 35, 2},
    {"DD"_codes, 35, 3},
    {"DR"_codes, 35, 2},
    {"MS4,MS5"_codes, 35, 2},
    {"TT"_codes, 35, 1},
    {"XX"_codes, 35, 1},
    {"IN"_codes, 16, 3},
    {"LC"_codes, 16, 3},
    {"CD,CU5"_codes, 10},
    {"CU1,CU2,CU6"_codes, 7},
    {"CU3,CU4,MW,PL,MS1,MS2,MS3"_codes, 5},
    {"SP,TS"_codes, 4},
    {"PC"_codes, 3},
};

// A total of 35, the score of a single DR offence, falls in 31=40 and doubles the premium.
inline constexpr RateTable DEMERIT_FACTORS = "10=20,1.25,21=30,1.5,31=40,2.00,41=50,2.5"_rates;
// Starts later than the factors: 10 to 20 points load the premium by 1.25 but add no excess. Both
// tables end at 50, so a change to the top band concerns the two together.
inline constexpr RateTable DEMERIT_EXCESSES = "21=30,50,31=40,100,41=50,250"_rates;

inline constexpr int LARGEST_UNLOADED_CLAIMS_COST = 5000;
inline constexpr double CLAIMS_COST_FACTOR = 1.25;
inline constexpr double CLAIMS_COST_EXCESS = 100;

}  // namespace summit
