/*
 * Gives the two schemes their rates as compile-time constants, with the shared ones first and then
 * those of each scheme. The premium grids are built from a few given area rows, with the other
 * areas estimated from them. The rate strings pair a value or a band of values with its rate, and
 * the pricing code looks up a car's or driver's age in them.
 */
#pragma once

#include "rating/kit.hpp"

namespace zurich {

// Both schemes.

// Pounds and pence by area (1 to 20) and car group (1 to 15).
using AreaRow = GridRow<15, double>;
using MakeGrid = PremiumGrid<20, 15, double>;

inline constexpr AreaRow STANDARD_AREA_1{411.24, 424.65,  473.82,  518.52,  567.69,
                                         625.80, 683.91,  733.08,  795.66,  858.24,
                                         934.23, 1032.57, 1184.55, 1318.65, 1475.10};
inline constexpr AreaRow STANDARD_AREA_20{934.72,  965.20,  1076.96, 1178.56, 1290.32,
                                          1422.40, 1554.48, 1666.24, 1808.48, 1950.72,
                                          2123.44, 2346.96, 2692.40, 2997.20, 3352.80};
inline constexpr AreaRow FORD_AREA_1{407.56, 420.85,  469.58,  513.88,  562.61,
                                     620.20, 677.79,  726.52,  788.54,  850.56,
                                     925.87, 1023.33, 1173.95, 1306.85, 1461.90};
inline constexpr AreaRow FORD_AREA_20{925.52,  955.70,  1066.36, 1166.96, 1277.62,
                                      1408.40, 1539.18, 1649.84, 1760.68, 1931.52,
                                      2102.54, 2323.88, 2665.90, 2967.70, 3319.80};

// Rows are numbered from 0, so row 0 is area 1 and row 19 is area 20. Areas 2 to 19 are estimated
// from those two.
inline constexpr MakeGrid ZURICH_PREMIUM_GRID_STANDARD =
    estimated_evenly<20>(given(0, STANDARD_AREA_1), given(19, STANDARD_AREA_20));

// Group 9 of Ford's area 20 is out of sequence, so the areas below it follow the standard grid.
inline constexpr AreaRow FORD_AREA_19 =
    estimated_like(FORD_AREA_1, STANDARD_AREA_1, ZURICH_PREMIUM_GRID_STANDARD[18]);
// Area 19 is fixed as well, so areas 2 to 18 are estimated between areas 1 and 19, and the given
// figures for area 20 affect only area 20.
inline constexpr MakeGrid ZURICH_PREMIUM_GRID_FORD =
    estimated_evenly<20>(given(0, FORD_AREA_1), given(18, FORD_AREA_19), given(19, FORD_AREA_20));

// A band is written from=to and then its rate, so a car of 2 or 3 years takes .96 and one of 4
// years takes .92. The bands must cover every age that acceptance lets through, which is up to 25.
inline constexpr RateTable ZURICH_CAR_AGE_FACTORS =
    "0=1,1.0,2=3,.96,4,.92,5,.87,6=7,.83,8=9,.8,10=30,.76"_rates;
// Pounds by letter: D and X carry 50, E and Y 100, F and Z 250.
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES =
    "D,50,X,50,E,100,Y,100,F,250,Z,250"_letter_rates;
inline constexpr double LETTER_H_FACTOR = 1.25;
inline constexpr double LETTER_I_FACTOR = 1.5;
// Protection costs 7.5 percent more than the ordinary premium.
inline constexpr double PROTECTED_BONUS_FACTOR = 1.075;

// ZURICH.

inline constexpr RateTable ZURICH_AGE_FACTORS =
    "17=18,2.75,19=20,2.25,21=22,1.75,23=24,1.5,25=26,1.3,27=29,1.25,30=34,1.15,35=49,1.0,"
    "50=54,.85,55=59,.8,60=70,.75"_rates;
inline constexpr int FIRMS_VEHICLE_RATING_AGE = 35;
inline constexpr double CLASS_2_FACTOR = 1.333;
inline constexpr double CLASS_3_FACTOR = 1.666;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;

// By the youngest driver's age.
inline constexpr RateTable ZURICH_YOUNG_DRIVER_FACTORS_ONE_CAR =
    "17=18,1.40,19=20,1.30,21=22,1.2,23=24,1.15"_rates;
// Used from the second family car on, and dearer at each age: a driver of 17 takes 2.00 here
// against 1.40 with one car.
inline constexpr RateTable ZURICH_YOUNG_DRIVER_FACTORS_MORE_CARS =
    "17=18,2.00,19=20,1.75,21=22,1.5,23=24,1.30"_rates;

inline constexpr double FULL_DRIVER_DISCOUNT_FACTOR = 0.85;
inline constexpr double LESSER_DRIVER_DISCOUNT_FACTOR = 0.9;
// A percentage, unlike the factors around it.
inline constexpr double INTRO_NCD = 30;
inline constexpr double NO_GARAGE_FACTOR = 1.1;

// Pounds off the premium for a voluntary excess.
struct ExcessAllowance {
    double excess;
    double pounds;
};
// The excess here is the amount added to the policy, not the amount asked for: a request for 75
// adds 50 and takes 15 pounds off.
inline constexpr ExcessAllowance LOWER_ALLOWANCE{.excess = 50, .pounds = 15};
inline constexpr ExcessAllowance HIGHER_ALLOWANCE{.excess = 100, .pounds = 25};

inline constexpr YoungDriverScale ZURICH_YOUNG_EXCESS{
    "17=18,250,19=20,250,21=22,150,23=24,100"_rates, 100};

// FIFTY PLUS.

inline constexpr RateTable ZURICH_FIFTY_PLUS_AGE_FACTORS = "50=54,.85,55=59,.8,60=70,.75"_rates;
// The scheme, use and bonus factors multiply together, to .32175 of the aged base premium for
// class 1 and .30525 for other use.
inline constexpr double FIFTY_PLUS_FACTOR = 0.825;
inline constexpr double FIFTY_PLUS_CLASS_1_FACTOR = 0.975;
inline constexpr double FIFTY_PLUS_SOCIAL_USE_FACTOR = 0.925;
inline constexpr double FIFTY_PLUS_NCD = 60;
// What is left after the 60 percent above. The percentage is recorded and this factor is charged,
// so the two must change together.
inline constexpr double FIFTY_PLUS_NCD_FACTOR = 0.4;
inline constexpr double FIFTY_PLUS_DEDUCTION = 17.5;
inline constexpr double FIFTY_PLUS_ADDITION = 8.5;
inline constexpr double FIFTY_PLUS_EXCESS = 50;

}  // namespace zurich
