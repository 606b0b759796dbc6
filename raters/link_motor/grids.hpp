// The factors on the base premiums.
#pragma once

#include "rating/kit.hpp"

namespace link_motor {

// The column of the grids. There are no areas I and O; an area that the table lacks is priced in
// the column of area B.
inline constexpr LetterRateTable AREA_COLUMNS =
    "A,0,B,1,C,2,D,3,E,4,F,5,G,6,H,7,J,8,K,9,L,10,M,11,N,12,P,13,Q,14,R,15,S,16,T,17"_letter_rates;
inline constexpr int UNLISTED_AREA_COLUMN = 1;

// SCHEME 60, by car group (1 to 18) and area. Areas R to T have comprehensive cover only.
using AreaRow = GridRow<18, double>;

inline constexpr PremiumGrid<18, 18, double> LINK_COMP_GRID =
    estimated_along(estimated_rise<18>(8),
                    given(0, AreaRow{0.905, 0.93, 0.945, 0.968, 0.99, 1.025, 1.06, 1.09, 1.13, 1.17,
                                     1.215, 1.26, 1.305, 1.355, 1.4, 1.445, 1.49, 1.535}),
                    given(9, AreaRow{1.955, 1.98, 2.03, 2.08, 2.13, 2.195, 2.26, 2.33, 2.415, 2.5,
                                     2.6, 2.7, 2.8, 2.895, 2.995, 3.095, 3.195, 3.295}),
                    given(17, AreaRow{3.435, 3.46, 3.55, 3.635, 3.725, 3.845, 3.96, 4.08, 4.225,
                                      4.37, 4.545, 4.72, 4.89, 5.065, 5.24, 5.42, 5.6, 5.78}));
inline constexpr PremiumGrid<18, 18, double> LINK_NON_COMP_GRID =
    estimated_along(estimated_rise<18>(7),
                    given(0, AreaRow{0.96, 0.985, 1.005, 1.025, 1.05, 1.095, 1.14, 1.19, 1.275,
                                     1.36, 1.395, 1.43, 1.465, 1.5, 1.535, 0, 0, 0}),
                    given(9, AreaRow{1.705, 1.73, 1.77, 1.795, 1.82, 1.89, 1.96, 2.03, 2.175, 2.325,
                                     2.385, 2.445, 2.5, 2.56, 2.615, 0, 0, 0}),
                    given(17, AreaRow{3.005, 3.03, 3.1, 3.145, 3.19, 3.31, 3.43, 3.555, 3.81, 4.07,
                                      4.175, 4.275, 4.375, 4.48, 4.58, 0, 0, 0}));

// LINK LOVES LADY, by car group (1 to 10) and area (A to Q).
using LadyAreaRow = GridRow<15, double>;

inline constexpr PremiumGrid<10, 15, double> LADY_COMP_GRID =
    estimated_along(estimated_rise<10>(7),
                    given(0, LadyAreaRow{0.91, 0.935, 0.955, 0.98, 1.005, 1.035, 1.065, 1.095,
                                         1.135, 1.175, 1.205, 1.235, 1.26, 1.29, 1.315}),
                    given(4, LadyAreaRow{1.08, 1.105, 1.135, 1.165, 1.195, 1.23, 1.265, 1.305,
                                         1.355, 1.405, 1.44, 1.475, 1.505, 1.54, 1.57}),
                    given(9, LadyAreaRow{1.715, 1.74, 1.785, 1.83, 1.88, 1.94, 1.995, 2.055, 2.13,
                                         2.205, 2.26, 2.315, 2.37, 2.425, 2.48}));
inline constexpr PremiumGrid<10, 15, double> LADY_NON_COMP_GRID =
    estimated_along(estimated_rise<10>(7),
                    given(0, LadyAreaRow{0.96, 0.98, 1, 1.02, 1.04, 1.085, 1.13, 1.175, 1.225, 1.28,
                                         1.31, 1.34, 1.37, 1.4, 1.43}),
                    given(4, LadyAreaRow{1.09, 1.11, 1.135, 1.155, 1.175, 1.23, 1.28, 1.335, 1.385,
                                         1.44, 1.48, 1.515, 1.55, 1.59, 1.625}),
                    given(9, LadyAreaRow{1.825, 1.845, 1.89, 1.925, 1.96, 2.045, 2.13, 2.22, 2.31,
                                         2.405, 2.465, 2.525, 2.585, 2.645, 2.705}));

// By age band and car group. A 0 is a group that the band may not drive.
inline constexpr RateTable LADY_AGE_BANDS = "17=18,0,19=20,1,21=22,2,23=24,3,25=27,4,28=65,5"_rates;
// clang-format off
inline constexpr PremiumGrid<6, 10, double> LADY_COMP_AGE_FACTORS{
    {2.105, 2.085, 2.085, 2.085, 2.065, 2.04, 2.17, 2.295, 0, 0},
    {1.795, 1.78, 1.78, 1.78, 1.765, 1.75, 1.85, 1.95, 2.05, 2.15},
    {1.39, 1.38, 1.38, 1.38, 1.37, 1.36, 1.445, 1.525, 1.605, 1.68},
    {1.315, 1.305, 1.305, 1.305, 1.295, 1.28, 1.265, 1.25, 1.335, 1.415},
    {1.23, 1.22, 1.22, 1.22, 1.21, 1.2, 1.185, 1.165, 1.225, 1.28},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};
inline constexpr PremiumGrid<6, 10, double> LADY_NON_COMP_AGE_FACTORS{
    {2.247, 2.247, 2.247, 2.241, 2.215, 2.182, 2.215, 2.247, 2.215, 2.177},
    {1.774, 1.768, 1.763, 1.758, 1.758, 1.752, 1.822, 1.892, 1.871, 1.844},
    {1.607, 1.602, 1.596, 1.591, 1.591, 1.591, 1.607, 1.618, 1.596, 1.57},
    {1.355, 1.355, 1.355, 1.349, 1.349, 1.344, 1.371, 1.398, 1.387, 1.376},
    {1.15, 1.15, 1.15, 1.145, 1.135, 1.125, 1.14, 1.15, 1.155, 1.16},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};
// clang-format on

}  // namespace link_motor
