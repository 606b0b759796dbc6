// Figures are points unless their names say otherwise. A discount is given as a positive figure.
#pragma once

#include "rating/compound_plan.hpp"

namespace corinthian {

inline const compound_plan::PremiumScale<113> PREMIUM_SCALE{187.2, 1.0257};

// By area (1 to 8) and car group (1 to 14).
using AreaRow = GridRow<14>;
using PointsGrid = PremiumGrid<8, 14>;

inline constexpr PointsGrid CORINTHIAN_COMPREHENSIVE_POINTS = estimated_evenly<8>(
    given(0, AreaRow{44, 46, 49, 52, 55, 58, 62, 66, 69, 72, 75, 78, 81, 84}),
    given(4, AreaRow{70, 72, 75, 78, 81, 84, 88, 92, 95, 98, 101, 104, 107, 110}),
    given(7, AreaRow{64, 66, 69, 72, 75, 78, 82, 86, 89, 92, 95, 98, 101, 104}));
inline constexpr PointsGrid CORINTHIAN_OTHER_COVER_POINTS =
    estimated_evenly<8>(given(0, AreaRow{18, 20, 23, 26, 29, 32, 36, 40, 43, 46, 49, 52, 55, 58}),
                        given(4, AreaRow{44, 46, 49, 52, 55, 58, 62, 66, 69, 72, 75, 78, 81, 84}),
                        given(7, AreaRow{38, 40, 43, 46, 49, 52, 56, 60, 63, 66, 69, 72, 75, 78}));
inline constexpr double FEMALE_PLAN_COMPREHENSIVE_POINTS = 2;

// An island is rated as a mainland area, with points on or off.
inline constexpr LetterRateTable ISLAND_AREAS = "X,6,Y,2"_letter_rates;
inline constexpr LetterRateTable ISLAND_POINTS = "X,2,Y,-4"_letter_rates;

inline constexpr int INCLUDED_VALUE = 10'000;
inline constexpr double POINTS_PER_THOUSAND = 2;
inline constexpr double THIRD_PARTY_DISCOUNT = 8;

// By rating age. They are a loading under 40, and a discount from then on.
inline constexpr RateTable AGE_POINTS = "17=18,24.0,19=20,22.0,21=24,8.0,25=34,5.0,35=65,0.0"_rates;
inline constexpr RateTable MATURE_AGE_POINTS = "40=49,10.0,50=65,14.0"_rates;
inline constexpr RateTable OVERDRIVE_AGE_POINTS = "25=34,5,40=70,10"_rates;
inline constexpr RateTable FEMALE_PLAN_AGE_POINTS = "21=24,12,25=34,6,40=49,10,50=74,10"_rates;
inline constexpr double RETIREMENT_AGE_POINTS = 12;

inline constexpr double CLASS_2_POINTS = 10;
inline constexpr double CLASS_3_POINTS = 18;
inline constexpr double UNGARAGED_POINTS = 2;
inline constexpr double ROADSIDE_POINTS = 4;
inline constexpr RateTable ADDITIONAL_DRIVER_POINTS = "0=20,6,21=99,3"_rates;
inline constexpr double OCCUPATION_DISCOUNT = 6;

inline constexpr CodeList DECLINED_OCCUPATIONS = "F01,S34"_codes;
// Earns the introductory bonus of a second car, when only the insured and spouse drive.
inline constexpr std::string_view SECOND_CAR_BONUS_OCCUPATION = "F13";

inline constexpr double OVERDRIVE_DISCOUNT = 14;

// For careless driving, and for left-hand drive: an excess on comprehensive cover, else points.
inline constexpr double SPECIAL_TERMS_EXCESS = 50;
inline constexpr double SPECIAL_TERMS_POINTS = 8;

// Driver discounts, by the main driver's age.
inline constexpr RateTable TWO_DRIVERS_DISCOUNTS = "25=39,4.0,40=70,6.0"_rates;
inline constexpr RateTable SINGLE_INSURED_DISCOUNTS = "25=39,2.0,40=70,8.0"_rates;
inline constexpr RateTable MARRIED_INSURED_DISCOUNTS = "25=39,4.0,40=70,8.0"_rates;
inline constexpr RateTable SPOUSE_DISCOUNTS = "25=39,6.0,40=70,8.0"_rates;
inline constexpr double GOOD_BONUS_DISCOUNT = 2;
inline constexpr LetterRateTable RETIREMENT_DRIVER_DISCOUNTS = "1,22,2,20,S,14"_letter_rates;
// For a restriction that the table lacks.
inline constexpr double RETIREMENT_OTHER_RESTRICTION_DISCOUNT = 1;
inline constexpr RateTable OVERDRIVE_DRIVER_DISCOUNTS = MARRIED_INSURED_DISCOUNTS;
inline constexpr RateTable FEMALE_PLAN_INSURED_DISCOUNTS = "17=39,12.0,40=70,16.0"_rates;
inline constexpr RateTable FEMALE_PLAN_FAMILY_DISCOUNTS = "25=39,12.0,40=70,14.0"_rates;
inline constexpr double FEMALE_PLAN_GOOD_BONUS_DISCOUNT = 4;

// By the voluntary excess asked for.
inline constexpr RateTable VOLUNTARY_EXCESS_DISCOUNTS = "75=124,2.0,125=249,4.0,250=500,8.0"_rates;
inline constexpr RateTable VOLUNTARY_EXCESSES = "75=124,50,125=249,100,250=500,250"_rates;

inline constexpr RateTable YEAR_OF_MAKE_DISCOUNTS = "60=83,12.0,84=85,8,86=88,4.0"_rates;
inline constexpr double LOW_VALUE_DISCOUNT = 4;
inline constexpr RateTable BROKER_GROUP_DISCOUNTS = "25=37,2,38=49,3,50=99,4"_rates;

inline constexpr RateTable INTRO_NCD_SCALE = "1,30,2,40,3=9,50"_rates;
inline constexpr double COMPREHENSIVE_MINIMUM_PREMIUM = 100;
inline constexpr double OTHER_COVER_MINIMUM_PREMIUM = 75;

inline constexpr double PROTECTED_BONUS_POINTS = 4;
inline constexpr double PROTECTED_NCD_FACTOR = 0.4;
inline constexpr double PROTECTED_MINIMUM_PREMIUM = 100;
inline constexpr double PROTECTED_EXTRA_EXCESS = 50;

// On comprehensive cover they take the place of the car group's excess.
inline constexpr RateTable YOUNG_DRIVER_BASIC_EXCESSES = "0=20,150,21=24,100"_rates;
inline constexpr double NOVICE_BASIC_EXCESS = 75;

inline constexpr int LARGEST_CLAIM = 500;
inline constexpr CodeList MINOR_OFFENCES = "CU1,CU2,CU3,CU4,MS1,MS2,MS3,PL3,PL4,PL5,PC,SP,TS"_codes;

}  // namespace corinthian
