// Loadings and discounts are in percent.
#pragma once

#include "rating/kit.hpp"

namespace gan_minster {

// Holds the rates of the GAN MINSTER schemes as compile-time constants, so nothing here changes
// while a premium is worked out. by_rate_set takes the value for set A first and the one for set B
// second; a plain constant serves both sets. The rate strings alternate key and value, and a key
// such as 60=61 covers a range with both ends included. The ALPHA and OPTIMA steps look up their
// percentages and multipliers by group, area, age or year, while ELITE has a grid of net premiums
// and factors of its own.
inline constexpr double ALPHA_COMPREHENSIVE_BASE = by_rate_set(222, 211);
inline constexpr double ALPHA_FIRE_THEFT_BASE = by_rate_set(150, 143);
inline constexpr double ALPHA_THIRD_PARTY_BASE = by_rate_set(118, 112);
inline constexpr double OPTIMA_COMPREHENSIVE_BASE = by_rate_set(238, 226);
inline constexpr double OPTIMA_FIRE_THEFT_BASE = by_rate_set(156, 148);

// Group 1 already carries 6 per cent, so the base premiums above are not the price of the lowest
// group.
inline constexpr RateTable GROUP_LOADINGS =
    "1,6,2,13,3,19,4,27,5,30,6,38,7,43,8,51,9,60,10,70,11,75,12,86,13,92,14,103,15,116,16,129,"
    "17,143,18,158,19,173,20,181,21,199,22,207,23,226,24,236,25,256,26,267,27,290,28,301,"
    "29,326"_rates;
// Area 1 has no entry, and set_base_premium skips the lookup for it. An entry added for 1 would
// have no effect while that test stands.
inline constexpr RateTable AREA_LOADINGS =
    "2,3,3,6,4,9,5,13,6,16,7,19,8,23,9,27,10,30,11,34,12,38,13,43,14,47,15,51,16,56,17,60,18,65,"
    "19,70,20,75,21,81,22,86,23,92,24,97,25,103,26,109,27,116,28,122,29,129,30,136"_rates;

// By rating age.

inline constexpr RateTable GAN_MINSTER_AGE_LOADING_YOUNG_COMPREHENSIVE =
    by_rate_set("17,214,18,184,19,158,20,136,21,124,22,107,23, 93,24,82,25,80"_rates,
                "17,211,18,181,19,155,20,133,21,121,22,104,23,90,24,79,25,77"_rates);
// Serves fire and theft and third party cover alike. Like the comprehensive table it ends at 25,
// where the older table takes over.
inline constexpr RateTable GAN_MINSTER_AGE_LOADING_YOUNG_OTHER =
    by_rate_set("17,235,18,204,19,179,20,153,21,133,22,115,23,101,24,89,25,80"_rates,
                "17,232,18,201,19,176,20,150,21,130,22,112,23,98,24,86,25,77"_rates);
// The two sets differ from 26 to 31 and agree from 32 on, so a change to the later ages has to be
// made in both strings.
inline constexpr RateTable GAN_MINSTER_AGE_LOADING_OLDER = by_rate_set(
    "26,73,27,67,28,61,29,56,30,51,31,47,32,43,"
    "33,40,34,37,35,35,36,33,37,31,38,29,39,27,40,25,41,23,42,21,43,20,44,19,45,18,46,17,47,16,"
    "48,15,49,14,50,13,51,12,52,11,53,10,54,9,55,8,56,7,57,6,58,5,59,4,60=61,3,62=63,2,"
    "64=65,1"_rates,
    "26,70,27,64,28,59,29,54,30,50,31,46,32,43,"
    "33,40,34,37,35,35,36,33,37,31,38,29,39,27,40,25,41,23,42,21,43,20,44,19,45,18,46,17,47,16,"
    "48,15,49,14,50,13,51,12,52,11,53,10,54,9,55,8,56,7,57,6,58,5,59,4,60=61,3,62=63,2,"
    "64=65,1"_rates);
// Applied on top of the ordinary age loading for groups 16 and up. It ends at 39 to match the age
// test in apply_main_driver_loadings, so the two must be changed together.
inline constexpr RateTable HIGH_GROUP_AGE_LOADINGS =
    "17,70,18,63,19,57,20,52,21,47,22,42,23,38,24,34,25,30,26,27,27,23,28,20,29,17,30,14,31,12,"
    "32,10,33,8,34,6,35,5,36,4,37,3,38,2,39,1"_rates;
// Signed, unlike the discount tables: a negative value lowers the premium, and the 0 for 33 to 35
// leaves the step out.
inline constexpr RateTable WOMAN_LOADINGS =
    "17,-16,18,-15,19,-14,20,-13,21,-12,22,-11,23,-10,24,-9,25,-8,26,-7,27,-6,28,-5,29,-4,30,-3,"
    "31,-2,32,-1,33=35,0,36,1,37=39,2,40=70,3"_rates;
// Positive numbers that are taken off. A rating age of 30 gives a married man 5 per cent and, from
// the next table, a married woman 10.
inline constexpr RateTable MARRIED_MAN_DISCOUNTS = "17=18,8,19=21,7,22=25,6,26=70,5"_rates;
inline constexpr RateTable MARRIED_WOMAN_DISCOUNTS = "17=18,13,19=21,12,22=25,11,26=70,10"_rates;

// Looked up by the main driver's licence years, in addition to the age loading.
inline constexpr RateTable LICENCE_PERIOD_LOADINGS = "0=1,50,2,25,3,12,4,6,5,2"_rates;

// By the age of the additional driver.
struct AdditionalDriverLoadings {
    // The lowest rating age for the band, which holds until the next one starts: 35 falls in the
    // band from 30. The search depends on ascending order in the array.
    int from_rating_age;
    // The spouse tables all end at 24, while those for other drivers run to 70.
    RateTable spouse;
    RateTable other;
};

// clang-format off
inline constexpr AdditionalDriverLoadings ADDITIONAL_DRIVER_LOADINGS[] = {
    {17, "17=20,10,21=24,3"_rates,
         "17=20,20,21=24,10,25=29, 6,30=39, 5,40=49, 4,50=59,3,60=70,2"_rates},
    {21, "17=20,20,21=24,8"_rates,
         "17=20,30,21=24,15,25=29, 7,30=39, 6,40=49, 5,50=59,4,60=70,3"_rates},
    {25, by_rate_set("17=20,50,21=24,12"_rates, "17=20,30,21=24,12"_rates),
         by_rate_set("17=20,60,21=24,20,25=29, 8,30=39, 7,40=49, 6,50=59,5,60=70,4"_rates,
                     "17=20,40,21=24,20,25=29, 8,30=39, 7,40=49, 6,50=59,5,60=70,4"_rates)},
    {30, by_rate_set("17=20,70,21=24,20"_rates, "17=20,50,21=24,20"_rates),
         by_rate_set("17=20,80,21=24,30,25=29,10,30=39, 8,40=49, 7,50=59,6,60=70,5"_rates,
                     "17=20,60,21=24,30,25=29,10,30=39, 8,40=49, 7,50=59,6,60=70,5"_rates)},
    {40, by_rate_set("17=20,80,21=24,25"_rates, "17=20,60,21=24,25"_rates),
         by_rate_set("17=20,90,21=24,35,25=29,15,30=39,11,40=49, 8,50=59,7,60=70,6"_rates,
                     "17=20,70,21=24,35,25=29,15,30=39,11,40=49, 8,50=59,7,60=70,6"_rates)},
    {50, by_rate_set("17=20,85,21=24,35"_rates, "17=20,65,21=24,35"_rates),
         by_rate_set("17=20,95,21=24,45,25=29,20,30=39,13,40=49,10,50=59,8,60=70,7"_rates,
                     "17=20,75,21=24,45,25=29,20,30=39,13,40=49,10,50=59,8,60=70,7"_rates)},
    {60, by_rate_set("17=20,90,21=24,40"_rates, "17=20,70,21=24,40"_rates),
         by_rate_set("17=20,100,21=24,50,25=29,25,30=39,16,40=49,12,50=59,9,60=70,8"_rates,
                     "17=20,80,21=24,50,25=29,25,30=39,16,40=49,12,50=59,9,60=70,8"_rates)},
};
// clang-format on

// An additional driver's loading grows by this share of itself, by licence years; 1.0 adds nothing.
inline constexpr RateTable INEXPERIENCE_SHARES = "0=1,.50,2,.25,3,.12,4,.6,5,.2,6=99,1.0"_rates;
// Replaces the share by licence years for a driver without a full licence. It is more than the
// whole loading: 20 becomes 20 + 20 x 1.5 = 50.
inline constexpr double LEARNER_SHARE = 1.5;

// A multiplier, not a percentage: it takes one per cent off.
inline constexpr double COMPREHENSIVE_SOCIAL_USE_FACTOR = 0.99;
inline constexpr double CLASS_2_FACTOR = by_rate_set(1.25, 1.2);
inline constexpr double CLASS_3_FACTOR = by_rate_set(1.5, 1.4);

// By year of make.
inline constexpr RateTable COMPREHENSIVE_CAR_AGE_DISCOUNTS =
    "70=81,42,82,40,83,38,84,36,85,32,86,27,87,22,88,17,89,12,90,8,91,4,92,2"_rates;
// Keys are two-digit years, as in the tables beside it. A car of 85 has 24 here, against 32 with
// comprehensive cover and 16 with third party.
inline constexpr RateTable FIRE_THEFT_CAR_AGE_DISCOUNTS =
    "70=81,32,82,31,83,29,84,27,85,24,86,21,87,17,88,13,89,9,90,6,91,3,92,2"_rates;
inline constexpr RateTable THIRD_PARTY_CAR_AGE_DISCOUNTS =
    "70=81,22,82,21,83,20,84,18,85,16,86,14,87,12,88,9,89,6,90,4,91,2,92,1"_rates;

// Both mileage limits are inclusive and are shared by the rules of the two rate sets, so moving
// one changes both sets.
inline constexpr int LOW_MILEAGE = 6000;
inline constexpr int AVERAGE_MILEAGE = 12'000;
inline constexpr double LOW_MILEAGE_FACTOR = 0.925;
inline constexpr double HIGH_MILEAGE_FACTOR = 1.025;
// These two are percentages for set B, where the factors above are multipliers for set A.
inline constexpr double LAST_MONTHS_AVERAGE_MILEAGE_LOADING = 10;
inline constexpr double LAST_MONTHS_HIGH_MILEAGE_LOADING = 21;

// A garage and a tracker are worth more where theft is likelier. The last letter that is found in
// the code gives the weight.
inline constexpr double USUAL_THEFT_WEIGHT = 0.8;
// A letter found here replaces the usual weight, and the result is multiplied by the area's
// weight. Group letter D with area letter C gives 0.4 x 0.4 = 0.16, which cuts the 3 per cent for
// a garage to 0.48.
inline constexpr LetterRateTable GROUP_THEFT_WEIGHTS =
    "A,1.0,X,1.0,C,.6,Y,.6,D,.4,Z,.4"_letter_rates;
inline constexpr LetterRateTable AREA_THEFT_WEIGHTS = "A,1.0,B,.6,C,.4"_letter_rates;
// A car coded N still has 1 per cent before weighting; a code that is not listed has no discount.
inline constexpr LetterRateTable GARAGE_DISCOUNTS = "Y,3,N,1"_letter_rates;
inline constexpr double TRACKER_DISCOUNT = 6;

inline constexpr double NON_SMOKER_FACTOR = 0.975;
// A letter added here also brings the altered use endorsement, because the pricing step sets it
// whenever a factor is found.
inline constexpr LetterRateTable OCCUPATION_FACTORS = "X,1.25,V,1.1"_letter_rates;

// Referred for business use when its class is S.
inline constexpr std::string_view OCCUPATION_BARRED_FROM_BUSINESS_USE = "F13";

// Applied when the group code holds the letter B as well as X.
inline constexpr double LETTER_X_FACTOR = 1.25;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;

// The three scales differ for one to four years and agree from five on. One year earns 31 per cent
// below 35, 29 below 50 and 27 from 50.
inline constexpr RateTable NCD_SCALE_UNDER_35 = "1,31,2,41,3,49.5,4,55,5,58,6,59,7=9,60"_rates;
inline constexpr RateTable NCD_SCALE_UNDER_50 = "1,29,2,39,3,47.5,4,53,5,58,6,59,7=9,60"_rates;
inline constexpr RateTable NCD_SCALE_FROM_50 = "1,27,2,37,3,45.5,4,51,5,58,6,59,7=9,60"_rates;
inline constexpr double INTRO_NCD = 10;
// Multiplies the premium after the no claims discount: 200 becomes 222 here, and 236 with the
// factor for other covers.
inline constexpr double COMPREHENSIVE_PROTECTED_FACTOR = 1.11;
inline constexpr double OTHER_COVER_PROTECTED_FACTOR = 1.18;
inline constexpr double PROTECTED_EXTRA_EXCESS = 50;

// The percentage and the cap rise together from band to band. In the band from 100, 9 per cent of
// a premium of 500 would be 45, which is above the cap of 40.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 25, .excess = 25, .percent = 2, .cap = 10},
    {.from = 50, .excess = 50, .percent = 5, .cap = 20},
    {.from = 75, .excess = 75, .percent = 7, .cap = 30},
    {.from = 100, .excess = 100, .percent = 9, .cap = 40},
    {.from = 150, .excess = 150, .percent = 12, .cap = 60},
    {.from = 250, .excess = 250, .percent = 18, .cap = 100},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true,
                                                  .step = WHOLE_POUNDS,
                                                  .on_protected = ExcessOnProtected::OWN_DISCOUNT};
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{200, 100, 100};

// Claims score points, which are added to the court's.

inline constexpr int THEFT_CLAIM_POINTS = 6;
inline constexpr int FAULT_CLAIM_POINTS = 4;
// Three such claims make 3 points, still short of the first entry in the loading tables, which is
// for 4.
inline constexpr int OTHER_CLAIM_POINTS = 1;
// CD offences are named singly, from CD4 to CD7, so CD1 is not on the list; the other entries are
// two letters long.
inline constexpr CodeList GAN_MINSTER_REFER_OFFENCES =
    "AC,BA,CD4,CD5,CD6,CD7,DD,DR,IN,LC,MS,XX,MW,NE,TT,UT"_codes;
inline constexpr RateTable COMPREHENSIVE_POINTS_LOADINGS =
    "4,7.50,5,15.0,6,22.5,7,30.0,8,40.0,9,50.0"_rates;
inline constexpr RateTable OTHER_COVER_POINTS_LOADINGS =
    "4,10.0,5,17.5,6,25.0,7,35.0,8,45.0,9,55.0"_rates;

// ELITE.

// Whole pounds by area (0 to 8, with one row for 4 and 5) and car group (1 to 15).
using EliteRow = GridRow<15>;
using EliteGrid = PremiumGrid<8, 15>;

// Areas 4 and 5 share the fifth row, so from area 6 on the row index is one less than the area.
// Area 6 with car group 3 is row 5, column 2, which holds 206.
inline constexpr EliteGrid ELITE_GRID_A{
    {113, 128, 133, 145, 154, 166, 179, 192, 206, 235, 264, 286, 309, 355, 381},
    {122, 139, 144, 156, 167, 179, 194, 207, 223, 254, 285, 309, 335, 384, 414},
    {132, 150, 156, 169, 180, 194, 208, 224, 242, 275, 308, 334, 363, 416, 448},
    {145, 166, 172, 186, 199, 212, 230, 246, 266, 302, 339, 368, 398, 457, 492},
    {159, 181, 188, 204, 216, 232, 251, 270, 290, 330, 370, 401, 435, 499, 536},
    {174, 199, 206, 223, 238, 255, 276, 295, 319, 363, 406, 441, 478, 548, 590},
    {196, 223, 231, 251, 267, 287, 309, 332, 358, 407, 455, 495, 536, 616, 662},
    {212, 243, 252, 273, 290, 312, 337, 362, 390, 444, 496, 538, 584, 670, 721}};
inline constexpr EliteRow ELITE_AREA_0_B{119, 135, 140, 153, 162, 175, 188, 202,
                                         217, 248, 278, 301, 326, 373, 401};
// The whole of grid A is scaled first and row 0 is then replaced by its own figures, so the order
// matters: scaling afterwards would alter the listed row. For area 0 and group 1, 113 x 1.053 is
// 118.989, and the listed figure is 119.
inline constexpr EliteGrid ELITE_GRID_B = [] {
    EliteGrid grid = estimated_in_proportion(ELITE_GRID_A, 1.053);
    grid[0] = ELITE_AREA_0_B;
    return grid;
}();
inline constexpr EliteGrid ELITE_GRID = by_rate_set(ELITE_GRID_A, ELITE_GRID_B);

// By the main driver's age, from 30 to 70.
inline constexpr int ELITE_LEAST_AGE = 30;
using EliteAgeFactors = GridRow<41, double>;

// Position 0 is age 30, so an age is turned into a position by taking ELITE_LEAST_AGE off. At 40,
// position 10, the factor is 1.39 here and 1.27 in the married table. It falls to 1.0 at 65, and
// for the married at 64.
inline constexpr EliteAgeFactors ELITE_SINGLE_AGE_FACTORS{
    1.66, 1.62, 1.58, 1.55, 1.53, 1.5,  1.47, 1.45, 1.43, 1.41, 1.39, 1.36, 1.34, 1.31,
    1.29, 1.27, 1.25, 1.24, 1.22, 1.2,  1.19, 1.17, 1.16, 1.14, 1.13, 1.12, 1.11, 1.1,
    1.09, 1.07, 1.06, 1.05, 1.03, 1.02, 1.01, 1.0,  1.0,  1.0,  1.0,  1.0,  1.0};
inline constexpr EliteAgeFactors ELITE_MARRIED_AGE_FACTORS{
    1.54, 1.51, 1.48, 1.45, 1.43, 1.4,  1.37, 1.34, 1.32, 1.29, 1.27, 1.25, 1.24, 1.22,
    1.2,  1.19, 1.17, 1.16, 1.15, 1.14, 1.13, 1.12, 1.11, 1.1,  1.09, 1.08, 1.07, 1.06,
    1.05, 1.04, 1.03, 1.02, 1.01, 1.01, 1.0,  1.0,  1.0,  1.0,  1.0,  1.0,  1.0};

inline constexpr RateTable ELITE_YEAR_OF_MAKE_FACTORS =
    "73=81,.55,82,.57,83,.60,84,.64,85,.68,86,.73,87,.78,88,.83,89,.88,90,.92,91,.96,92,.98,"
    "93=94,0.0"_rates;
inline constexpr double ELITE_TRACKER_FACTOR = 0.95;
inline constexpr double ELITE_OCCUPATION_A_FACTOR = 1.1;
inline constexpr double ELITE_OCCUPATION_B_FACTOR = 1.2;
inline constexpr double ELITE_INCLUDED_NCD = 60;
// Covers groups 1 to 15, the same range as the columns of the premium grid.
inline constexpr RateTable ELITE_EXCESSES = "1=9,50,10=15,100"_rates;  // by car group

}  // namespace gan_minster
