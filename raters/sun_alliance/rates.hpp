/*
 * Holds the rates and limits that the pricing steps of this family look up, first those shared by
 * both insurers, then each insurer's own, then the demerit points. The tables are text literals of
 * key and value pairs, where a key is a single number or letter, or a range such as 5=8. Shared
 * steps receive the insurer's own tables as arguments, so a change to a shared constant alters the
 * price of both insurers' schemes. Where by_rate_set appears, the value depends on the rate set in
 * use.
 */
#pragma once

#include "rating/kit.hpp"

namespace sun_alliance {

// A table of percentages by car group, for these rating ages.
struct AgeBand {
    // The bands of one table must not overlap, as the first that holds the rating age is used. An
    // age in none of them gets 0.
    KeyRange<int> ages;
    RateTable by_group;
};

// A voluntary excess, which is also the most that it saves, and its discount by car group.
struct ExcessRate {
    // The least excess that earns this row. One between two rows earns the lower row.
    int excess;
    RateTable by_group;
};

// Lowest first.
using ExcessRates = std::span<const ExcessRate>;

// What sets one scheme of a family apart from the others.
struct SchemeRates {
    // Empty where the scheme leaves the comprehensive premium as it is.
    std::optional<double> comprehensive_factor;
    // Stands in for a smaller voluntary excess when the discount is looked up.
    int least_voluntary_excess;
};

// Both insurers.

// By the digit of the area code. 0 stands for no factor.
inline constexpr LetterRateTable BP_CAR_AREA_FACTORS =
    "0,0.0,1,1.02,3,1.04,4,1.05,5,1.06,6,1.08,7,1.10,8,1.12,9,1.15"_letter_rates;
// For comprehensive cover, by the main driver's age, with 30 and 60 both included.
inline constexpr double AGED_30_TO_60_FACTOR = 0.95;
// Last month both insurers took a firm's vehicle, rated as for a driver of FIRMS_RATING_AGE.
inline constexpr bool TAKES_FIRMS_VEHICLES = by_rate_set(false, true);
// Replaces whatever age the drivers would have given.
inline constexpr int FIRMS_RATING_AGE = 25;
// Also charged in class of use 1 when a driver's occupation is of class 2.
inline constexpr double BUSINESS_USE_FACTOR = 1.5;

// Read as group range, then percent: group 8 lies in 7=10 and pays 10. SUN ALLIANCE uses this
// table too, for its STANDARD_PLUS variant and for an older driver with a young one.
inline constexpr RateTable BP_CAR_OPEN_DRIVING_LOADS =
    "1=4,5,5=6,7,7=10,10,11=12,12,13=20,15"_rates;

// The lighter loads for open driving: of SUN ALLIANCE ECONOMY, and last month of B.P. CAR.
inline constexpr RateTable OPEN_DRIVING_LOADS_UNDER_45 = "1=12,0,13=16,4,17=20,7"_rates;
// For car groups 13 and up only. Lower groups pay nothing from 45.
inline constexpr double OPEN_DRIVING_LOAD_FROM_45 = 4;
inline constexpr double OPEN_DRIVING_LOAD_UNDER_25 = 7;

// By the youngest driver's age.
struct YoungDriverFactors {
    RateTable comprehensive;
    // Serves both fire and theft and third party only.
    RateTable other;
};

// The ages run from 17 to 24. A driver of 18 on comprehensive cover costs 1.20 here and 1.40 in
// the two-car table.
inline constexpr YoungDriverFactors YOUNG_DRIVER_ONE_CAR{
    "17,1.25,18=19,1.20,20,1.15,21,1.13,22,1.12,23,1.11,24,1.10"_rates,
    "17=20,1.30,21=22,1.20,23=24,1.15"_rates};
inline constexpr YoungDriverFactors YOUNG_DRIVER_TWO_CARS{
    "17,1.50,18=19,1.40,20,1.35,21=22,1.25,23=24,1.20"_rates,
    "17=20,1.60,21=22,1.40,23=24,1.30"_rates};

// Must stay below the factor for class B, which apply_occupations sets without comparing the two.
inline constexpr double OCCUPATION_A_FACTOR = 1.1;
inline constexpr double OCCUPATION_B_FACTOR = 1.2;
// Applied once to the premium, however many drivers are new residents.
inline constexpr double NEW_RESIDENT_FACTOR = 1.15;

// Stops the quotation for whichever driver has this code.
inline constexpr int DECLINED_DISABILITY = 99;
// Takes the heavy factor even with no claims and a long-standing disability.
inline constexpr int ALWAYS_HEAVY_DISABILITY = 29;
inline constexpr double LIGHT_DISABILITY_FACTOR = 1.15;
// Must stay above the light factor, because apply_disabilities keeps the larger of the two when a
// listed code is found.
inline constexpr double HEAVY_DISABILITY_FACTOR = 1.2;

// There is no entry for zero years. From five years to nine the discount stays at 65 percent.
inline constexpr RateTable NCD_SCALE = "1,30,2,40,3,50,4,60,5=9,65"_rates;
inline constexpr double INTRO_NCD = 25;
// Applies when the proposer is a woman and no spouse is insured with her. Other drivers need to be
// 30 under either rate set.
inline constexpr int INTRO_AGE_OF_A_WOMAN = by_rate_set(23, 30);
// Dearer than the ordinary price after five years. On 400 pounds gross, protection costs 160,
// against 140 after 65 percent off.
inline constexpr double PROTECTED_SHARE_OF_GROSS = 0.4;

inline constexpr double COMPREHENSIVE_MINIMUM = 120;
inline constexpr double FIRE_THEFT_MINIMUM = 80;
inline constexpr double THIRD_PARTY_MINIMUM = 60;

// By the excess letter of the group code, in pounds, so "09 C" means 100.
inline constexpr LetterRateTable COMPULSORY_EXCESSES =
    "A,25,B,50,C,100,D,150,E,200,F,250,G,300,H,350,I,400,J,450,K,500"_letter_rates;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};
// Reset to zero in quote_protected_bonus when the cover is not comprehensive.
inline constexpr double PROTECTED_EXTRA_EXCESS = 50;

// B.P. CAR.

// In the order of BpCar.
inline constexpr SchemeRates BP_CAR_SCHEME_RATES[] = {
    {.comprehensive_factor = std::nullopt, .least_voluntary_excess = 100},
    {.comprehensive_factor = 1.05, .least_voluntary_excess = 50},
    {.comprehensive_factor = 1.10, .least_voluntary_excess = 0},
    {.comprehensive_factor = by_rate_set<std::optional<double>>(0.90, std::nullopt),
     .least_voluntary_excess = by_rate_set(150, 0)},
};

// Discounts are written as positive percentages throughout these tables. The code that applies
// them turns the sign.
inline constexpr AgeBand BP_CAR_TWO_DRIVER_DISCOUNTS[] = {
    {{17, 24}, "1=10,5,11=16,3,17=20,2"_rates},
    {{25, 37}, "1=10,5,11=16,4,17=20,2"_rates},
    {{38, 49}, "1=16,5,17=20,2"_rates},
    {{50, 89}, "1=8,10,9=10,7,11=16,5,17=20,2"_rates},
};
// Starts at 25, so a younger rating age finds no band and gets no discount.
inline constexpr AgeBand BP_CAR_THREE_FOUR_DRIVER_DISCOUNTS[] = {
    {{25, 49}, "1=8,5,9=12,4,13=20,0"_rates},
    {{50, 89}, "1=8,7,9=12,5,13=20,0"_rates},
};
inline constexpr AgeBand BP_CAR_THREE_FOUR_DRIVER_DISCOUNTS_OTHER_COVER[] = {
    {{25, 49}, "1=8,3,9=12,2,13=20,0"_rates},
    {{50, 89}, "1=8,5,9=12,3,13=20,0"_rates},
};

inline constexpr double BP_CAR_SOCIAL_USE_FACTOR = 0.88;
inline constexpr double BP_CAR_SOCIAL_USE_FACTOR_OTHER_COVER = 0.91;
inline constexpr double BP_CAR_RETIRED_FACTOR = 0.93;
inline constexpr NumberList BP_CAR_LOADED_DISABILITIES = "28,32,23,24,26"_numbers;

// From 300 pounds up the percentages no longer change and only the cap grows. In group 1, 27
// percent of 1,500 pounds is 405, of which the 300 row allows 300, the 400 row 400 and the 500 row
// all of it.
inline constexpr ExcessRate BP_CAR_VOLUNTARY_EXCESS_DISCOUNTS[] = {
    {50, "1=4,10,5=8,9,9=12,8,13=16,7,17=20,6,21=25,5"_rates},
    {100, "1=4,18,5=8,17,9=12,16,13=16,15,17=20,14,21=25,13"_rates},
    {150, "1=4,21,5=8,20,9=12,19,13=16,18,17=20,17,21=25,16"_rates},
    {200, "1=4,24,5=8,23,9=12,22,13=16,21,17=20,20,21=25,19"_rates},
    {250, "1=4,27,5=8,26,9=12,25,13=16,24,17=20,23,21=25,22"_rates},
    {300, "1=4,27,5=8,26,9=12,25,13=16,25,17=20,25,21=25,25"_rates},
    {400, "1=4,27,5=8,26,9=12,25,13=16,25,17=20,25,21=25,25"_rates},
    {500, "1=4,27,5=8,26,9=12,25,13=16,25,17=20,25,21=25,25"_rates},
};

// Holds the same percentages as the 150 row of the full table. With this row alone, a higher
// excess earns no more than 150 does.
inline constexpr ExcessRate BP_CAR_PRIMARY_EXCESS_DISCOUNTS[] = {
    {150, "1=4,21,5=8,20,9=12,19,13=16,18,17=20,17,21=25,16"_rates},
};
inline constexpr double BP_CAR_PRIMARY_MINIMUM = 80;

// SUN ALLIANCE.

// In the order of Variant.
inline constexpr SchemeRates SUN_ALLIANCE_SCHEME_RATES[] = {
    {.comprehensive_factor = std::nullopt, .least_voluntary_excess = 50},
    {.comprehensive_factor = 1.04, .least_voluntary_excess = 50},
    {.comprehensive_factor = 1.10, .least_voluntary_excess = 0},
};

inline constexpr AgeBand SUN_ALLIANCE_NAMED_DRIVER_DISCOUNTS[] = {
    {{25, 49}, "1=8,4,9=12,3,13=20,0"_rates},
    {{50, 89}, "1=8,6,9=12,4,13=20,0"_rates},
};
inline constexpr AgeBand SUN_ALLIANCE_NAMED_DRIVER_DISCOUNTS_OTHER_COVER[] = {
    {{25, 49}, "1=8,2,9=12,1,13=20,0"_rates},
    {{50, 89}, "1=8,4,9=12,2,13=20,0"_rates},
};
// Starts at 35, the least age that check_open_driving accepts for the STANDARD variant.
inline constexpr AgeBand SUN_ALLIANCE_STANDARD_OPEN_DRIVING_LOADS[] = {
    {{35, 37}, "1=4,10,5=8,7,9=10,5,11=16,4,17=20,2"_rates},
    {{38, 49}, "1=4,10,5=8,7,9=12,5,13=16,4,17=20,2"_rates},
    {{50, 61}, "1=8,10,9=10,7,11=16,5,17=20,2"_rates},
    {{62, 89}, "1=8,10,9=12,7,13=16,5,17=20,2"_rates},
};

// By class of use.
inline constexpr LetterRateTable SUN_ALLIANCE_SOCIAL_USE_FACTORS = "X,.86,S,.93"_letter_rates;
inline constexpr LetterRateTable SUN_ALLIANCE_SOCIAL_USE_FACTORS_OTHER_COVER =
    "X,.89,S,.94"_letter_rates;
inline constexpr double SUN_ALLIANCE_RETIRED_FACTOR = 0.95;
inline constexpr NumberList SUN_ALLIANCE_LOADED_DISABILITIES = "28"_numbers;

// As for B.P. CAR, the rows from 300 up differ only in their cap. They must stay in ascending
// order for the search in apply_scheme_rates.
inline constexpr ExcessRate SUN_ALLIANCE_VOLUNTARY_EXCESS_DISCOUNTS[] = {
    {50, "1=4,14,5=8,13,9=12,12,13=16,11,17=20,10,21=25,9"_rates},
    {100, "1=4,22,5=8,21,9=12,20,13=16,19,17=20,18,21=25,17"_rates},
    {150, "1=4,25,5=8,24,9=12,23,13=16,22,17=20,21,21=25,20"_rates},
    {200, "1=4,28,5=8,27,9=12,26,13=16,25,17=20,24,21=25,23"_rates},
    {250, "1=4,31,5=8,30,9=12,29,13=16,28,17=20,27,21=25,26"_rates},
    {300, "1=4,31,5=8,30,9=12,29,13=16,28,17=20,28,21=25,28"_rates},
    {400, "1=4,31,5=8,30,9=12,29,13=16,28,17=20,28,21=25,28"_rates},
    {500, "1=4,31,5=8,30,9=12,29,13=16,28,17=20,28,21=25,28"_rates},
};

// Demerit points of both insurers, by months since the claim or conviction.

inline constexpr RateTable BP_CAR_CLAIM_POINTS = "0=24,15,25=36,10,37=60,0"_rates;
inline constexpr CodeList BP_CAR_SERIOUS_OFFENCES =
    "AC1,BA1,BA3,CD4,CD5,CD6,CD7,DD,DR,IN,LC3,LC4,LC5,MS5,MS9"_codes;

struct OffenceDemerits {
    CodeList offences;
    RateTable by_months;
};

// No code stands in two rows, and a new one should keep to that. A DR offence is worth 55 points
// at 20 months, 50 at 30 and 45 at 40.
inline constexpr OffenceDemerits BP_CAR_OFFENCE_POINTS[] = {
    {"DR"_codes, "0=24,55,25=36,50,37=60,45"_rates},
    {"CD4,CD5,CD6,CD7"_codes, "0=24,45,25=48,40,49=60,35"_rates},
    {"DD5,DD6,DD7,DD8"_codes, "0=24,45,25=36,40,37=60,35"_rates},
    {"DD1,DD2,DD3,DD4"_codes, "0=24,40,25=48,35,49=60,25"_rates},
    {"MS5"_codes, "0=24,35,25=36,30,37=60,25"_rates},
    {"MS9"_codes, "0=24,35,25=48,30,49=60,25"_rates},
    {"AC1,BA1,BA3"_codes, "0=24,30,25=48,25,49=60,20"_rates},
    {"BA2"_codes, "0=24,30,25=48,25,49=60,0"_rates},
    {"IN1"_codes, "0=24,20,25=36,15,37=48,10,49=60,0"_rates},
    {"LC5"_codes, "0=24,20,25=48,15,49=60,0"_rates},
    {"AC2,AC3"_codes, "0=36,15,37=48,10,49=60,0"_rates},
    {"CD1,CD2,CD3"_codes, "0=24,15,25=36,10,37=48,5,49=60,0"_rates},
    {"LC3,LC4"_codes, "0=24,15,25=36,6,37=48,5,49=60,0"_rates},
    {"PL,SP"_codes, "0=24,10,25=36,6,37=48,5,49=60,0"_rates},
    {"LC1,LC2,CU,PC"_codes, "0=36,6,37=48,5,49=60,0"_rates},
    {"MW,MS1,MS2,MS3,MS4,MS6,MS7,MS8,TS"_codes, "0=36,6,37=60,0"_rates},
};

// For a ban, on top of the points for the offence. These offences never take those of a long ban.
inline constexpr int BAN_POINTS = 10;
inline constexpr int LONG_BAN_POINTS = 15;
inline constexpr CodeList LONG_BAN_EXPECTED = "TT,CD4,CD5,CD6,CD7,DR"_codes;
inline constexpr RateTable XX_BAN_POINTS = "0=36,20"_rates;

inline constexpr int NCD_POINT_CREDIT = 5;
// The table is in steps, so a single point can matter: 20 points give 1.20 and 21 give 1.30. It
// has no entry for zero or for more than 85.
inline constexpr RateTable BP_CAR_POINTS_FACTORS =
    "1=10,1.10,11=15,1.15,16=20,1.20,21=25,1.30,26=30,1.40,31=35,1.50,36=40,1.60,41=45,1.70,"
    "46=50,1.80,51=55,1.90,56=60,2.0,61=65,2.10,66=70,2.20,71=75,2.30,76=80,2.40,81=85,2.50"_rates;

}  // namespace sun_alliance
