// Loadings and discounts are fractions of the premium. They are added up and applied together.
#pragma once

#include "raters/gre/grids.hpp"
#include "rating/kit.hpp"

namespace gre {

inline constexpr double LAST_MONTH_BUSINESS_FIRE_THEFT_FACTOR = 1.1;

// By the value of a car in the top group.
inline constexpr int TOP_GROUP = 18;
inline constexpr RateTable TOP_GROUP_VALUE_FACTORS =
    "30000=35000,1.05,35001=40000,1.10,40001=45000,1.15,45001=49999,1.20"_rates;

// By rating age, for groups 1 to 8, 9 and 10, and the rest.
inline constexpr RateTable GRE_AGE_FACTORS_LOW_GROUPS =
    "17=18,.80,19,.60,20=21,.30,22=24,.20,25=29,.10,30=74,.00"_rates;
inline constexpr RateTable GRE_AGE_FACTORS_MID_GROUPS =
    "17=18,1.5,19,1.25,20,1.0,21,.75,22=24,.35,25=29,.25,30=34,.10,35=74,.00"_rates;
inline constexpr RateTable GRE_AGE_FACTORS_HIGH_GROUPS = "25=29,.35,30=34,.25,35=74,.00"_rates;

// By occupation class.
inline constexpr LetterRateTable OCCUPATION_LOADINGS = "X,.25,Y,.5,Z,1.0"_letter_rates;
inline constexpr double CLASS_W_UNDER_25_LOADING = 0.25;
inline constexpr CodeList GRE_REFUSED_OCCUPATIONS = "A05,E24,B14,C01,E03,E11,D15,TT4"_codes;

// For young additional drivers, by the age of the youngest.
struct YoungDriverLoadings {
    double under_21;
    double from_21;
};

inline constexpr YoungDriverLoadings ONE_YOUNG_DRIVER{0.2, 0.1};
inline constexpr YoungDriverLoadings ONE_YOUNG_DRIVER_HIGH_GROUP{0.5, 0.25};
inline constexpr YoungDriverLoadings MORE_YOUNG_DRIVERS{0.5, 0.25};
inline constexpr YoungDriverLoadings MORE_YOUNG_DRIVERS_HIGH_GROUP{0.75, 0.5};

inline constexpr double LAST_MONTH_YOUNG_DRIVERS_LOADING = 0.25;
inline constexpr double LAST_MONTH_SON_OR_DAUGHTER_LOADING = 0.15;
inline constexpr double LAST_MONTH_HIGH_GROUP_LOADING = 0.3;

inline constexpr RateTable MATURE_DRIVER_DISCOUNTS = "50=54,.025,55=59,.05,60=74,.125"_rates;
inline constexpr double COMPREHENSIVE_DRIVER_DISCOUNT = 0.15;
inline constexpr double FIRE_THEFT_DRIVER_DISCOUNT = by_rate_set(0.225, 0.15);

// By the voluntary excess asked for: the one given, and by that the pounds off.
inline constexpr RateTable VOLUNTARY_EXCESSES = "50=99,50,100=249,100,250=999,250"_rates;
inline constexpr RateTable VOLUNTARY_EXCESS_POUNDS = "50,30,100,70,250,120"_rates;

inline constexpr RateTable GRE_NCD_PERCENT = "1,30,2,40,3,50,4,60,5=9,65"_rates;
inline constexpr RateTable GRE_COMPANY_CAR_NCD_PERCENT = "1,30,2,40,3=9,50"_rates;
inline constexpr double INTRO_NCD = 30;
inline constexpr double PROTECTED_SHARE = 0.4;  // of the premium before NCD

// The last letter that the group code holds gives the excess.
inline constexpr LetterRateTable GROUP_LETTER_EXCESS =
    "A,100,B,100,G,100,C,200,D,200,H,200"_letter_rates;
inline constexpr double MARKED_GROUP_EXTRA_EXCESS = 300;
inline constexpr double MARKED_AREA_LEAST_EXCESS = 200;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};

// Convictions. Their loadings are in percent.

inline constexpr CodeList REFUSED_OFFENCES = "DD,DR,UT,NE,XX,MS5,MS6,AC1,BA1,BA3"_codes;
inline constexpr CodeList GRE_SERIOUS_OFFENCES =
    "AC20,AC30,IN10,CD10,CD20,CD30,CD40,CD50,CD60,CD70"_codes;
// As the insurer lists them, with MS70 and MS80 twice.
inline constexpr CodeList GRE_MINOR_OFFENCES =
    "BA20,CU10,CU20,CU30,CU40,CU50,CU60,MS10,MS20,MS30,MS40,MS70,MS80,MS90,LC10,LC20,"
    "LC30,LC40,LC50,MW10,PC10,PC20,PC30,PL10,PL20,PL30,PL40,PL50,SP10,SP20,SP30,SP40,"
    "SP50,SP60,TS10,TS20,TS30,TS40,TS50,TS60,TS70,MS70,MS80"_codes;
inline constexpr double TWO_MINOR_OFFENCES_PERCENT = 20;
inline constexpr double ONE_SERIOUS_OFFENCE_PERCENT = 10;
inline constexpr double SERIOUS_AND_ANOTHER_PERCENT = 25;

}  // namespace gre
