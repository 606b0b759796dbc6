/*
 * Holds the figures that the AVON raters multiply by, look up or charge, fixed at compile time. A
 * rate table is written as text: 3=5,.95 means that ages 3 to 5, both included, get the factor
 * .95. An age outside the bands has no rate, so the ends of a table must agree with the limits in
 * the scheme's acceptance rules. The shared figures come first, and each scheme's own follow.
 */
#pragma once

#include "raters/avon/grids.hpp"
#include "rating/kit.hpp"

namespace avon {

// All four schemes.

// Every grid premium is multiplied by its cover's factor, and then by a sister scheme's own.
inline constexpr double COMPREHENSIVE_FACTOR = 1.65;
inline constexpr double FIRE_THEFT_FACTOR = 0.78;
inline constexpr double THIRD_PARTY_FACTOR = 0.71;

inline constexpr RateTable AVON_CAR_AGE_FACTORS_COMPREHENSIVE =
    "0=2,1.0,3=5,.95,6=9,.9,10=19,.85,20=29,.8"_rates;
// Serves both fire and theft and third party. The first reduction comes at 6 years, not at 3 as on
// comprehensive.
inline constexpr RateTable AVON_CAR_AGE_FACTORS_OTHER = "0=5,1.0,6=9,.95,10=15,.9,16=29,.85"_rates;
inline constexpr ValueCharge VALUE_CHARGE{.included = 20'000, .unit = 1000, .pounds_per_unit = 15};
inline constexpr double SOCIAL_USE_FACTOR = 0.95;
inline constexpr double NO_GARAGE_FACTOR = 1.05;
inline constexpr LetterRateTable ISLAND_FACTORS = "X,.95,Y,.9,S,.725,T,.85,Z,.775"_letter_rates;
inline constexpr double PROTECTED_BONUS_FACTOR = 1.125;

// AVON.

inline constexpr DistrictRange AVON_NO_GARAGE_POSTCODES[] = {
    {"NE01", "NE09"}, {"NE10", "NE12"}, {"NE16", "NE16"}, {"NE25", "NE38"}, {"SR01", "SR06"},
};
inline constexpr CodeList DECLINED_NAMED_DRIVER_OCCUPATIONS = "S34,N04"_codes;

// By rating age. Of a group's letters, the last that is listed sets the loading or the excess.
struct LetterTerms {
    char letter;
    RateTable loadings;
    RateTable excesses;
};
// The order of the rows decides. A car with the letters A and B at rating age 25 gets B's loading
// of 50 and excess of 100, not A's 25 and 75, because B is listed later. Sorting the rows by
// letter would let C win over both.
inline constexpr LetterTerms LETTER_TERMS[] = {
    {'C', "30=49,50,50=99,25"_rates, "30=99,100"_rates},
    {'A', "0=29,25,30=49,10"_rates, "0=29,75,30=49,50"_rates},
    {'B', "0=29,50,30=49,25"_rates, "0=29,100,30=49,75,50=99,50"_rates},
};
// Covers the ages below 30, for which letter C has no band in its loadings.
inline constexpr double LETTER_C_UNDER_30_LOADING = 75;  // fire and theft only

// Ages 35 to 39 are the base at 1.0. The factors do not simply fall with age: they rise again to
// 1.168 at 40 to 49. There is no band below 21.
inline constexpr RateTable AVON_AGE_FACTORS_COMPREHENSIVE =
    "21=22,2.470,23=24,2.069,25=29,1.669,30=34,1.304,35=39,1.0,40=49,1.168,50=59,1.051,"
    "60=99,1.018"_rates;
inline constexpr RateTable AVON_AGE_FACTORS_OTHER =
    "21=22,2.307,23=24,1.904,25=29,1.580,30=34,1.185,35=39,1.0,40=49,1.075,50=59,0.964,"
    "60=99,0.948"_rates;
inline constexpr int FIRMS_VEHICLE_RATING_AGE = 30;
inline constexpr double CLASS_2_FACTOR = 1.3;
inline constexpr double CLASS_3_FACTOR = 1.5;
inline constexpr double PENALTY_POINTS_FACTOR = 1.2;
inline constexpr double PENALTY_POINTS_EXCESS = 50;

// By the main driver's age.
inline constexpr RateTable YOUNG_INSURED_ONLY_FACTORS = "0=22,.625,23=24,.675"_rates;
inline constexpr RateTable AVON_LADY_DISCOUNT = "25=29,.725,30=39,.775,40=70,.8"_rates;
// Starts at 25, just after YOUNG_INSURED_ONLY_FACTORS ends at 24, so no age finds a rate in both.
inline constexpr RateTable RESTRICTED_DRIVING_FACTORS = "25=39,.9,40=99,.8"_rates;

// An excess below 50 falls in no band. Both caps are reached at a premium of 500, where 10 percent
// is 50 and 15 percent is 75.
inline constexpr ExcessBand AVON_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 10, .cap = 50, .code = BD_VOL_XS_MAX_50},
    {.from = 100, .excess = 100, .percent = 15, .cap = 75, .code = BD_VOL_XS_MAX_100},
};
inline constexpr VoluntaryExcess AVON_VOLUNTARY_EXCESS{.bands = AVON_EXCESS_BANDS,
                                                       .by_share = true};
inline constexpr double INTRO_NCD = 25;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{300, 150, 150};

// AVON 35 and AVON SELECT, which both need the full bonus.

inline constexpr double FULL_NCD = 60;

inline constexpr double AVON_35_COMPREHENSIVE_FACTOR = 1.24;
inline constexpr double AVON_35_FIRE_THEFT_FACTOR = 1.16;
inline constexpr RateTable AVON_35_AGE_FACTORS_COMPREHENSIVE =
    "35=39,1.0,40=44,.94,45=49,.91,50=59,.85,60=99,.79"_rates;
inline constexpr RateTable AVON_35_AGE_FACTORS_OTHER =
    "35=39,1.0,40=44,.93,45=49,.91,50=54,.84,55=99,.78"_rates;
inline constexpr RateTable AVON_35_GROUP_LETTER_FACTORS = "25=29,1.25,30=39,1.1,40=99,0.0"_rates;
inline constexpr RateTable AVON_35_WOMAN_ONLY_FACTORS = "35=39,.775,40=99,.75"_rates;
inline constexpr RateTable AVON_35_MAN_ONLY_FACTORS = "35=39,.8,40=99,.75"_rates;
inline constexpr double AVON_35_TWO_DRIVERS_FACTOR = 0.8;
// The first band starts at 0, so even a request for no excess falls in it. Its cap of 50 is
// reached at a premium of 400, the second band's 75 at 500.
inline constexpr ExcessBand AVON_35_EXCESS_BANDS[] = {
    {.from = 0, .excess = 50, .percent = 12.5, .cap = 50, .code = BD_VOL_XS_MAX_50},
    {.from = 100, .excess = 100, .percent = 15, .cap = 75, .code = BD_VOL_XS_MAX_100},
};
inline constexpr VoluntaryExcess AVON_35_VOLUNTARY_EXCESS{.bands = AVON_35_EXCESS_BANDS,
                                                          .by_share = true};
// What the full bonus leaves: 1 - 60 / 100. It must change together with FULL_NCD.
inline constexpr double AVON_35_NCD_FACTOR = 0.4;
inline constexpr double AVON_35_PROTECTED_BONUS_FACTOR = 1.2;
inline constexpr double AVON_35_PROTECTED_BONUS_EXCESS = 50;

inline constexpr double AVON_SELECT_COMPREHENSIVE_FACTOR = 1.16;
inline constexpr double AVON_SELECT_FIRE_THEFT_FACTOR = 1.08;
inline constexpr ExcessBand AVON_SELECT_EXCESS{.from = 0, .excess = 100, .percent = 14, .cap = 40};
inline constexpr RateTable AVON_SELECT_AGE_FACTORS_COMPREHENSIVE =
    "40=44,1.0,45=49,.975,50=59,.91,60=99,.88"_rates;
inline constexpr RateTable AVON_SELECT_AGE_FACTORS_OTHER =
    "40=44,1.0,45=49,.975,50=54,.90,55=99,.87"_rates;
inline constexpr double AVON_SELECT_INSURED_ONLY_FACTOR = 0.95;

// AVON 5+.

inline constexpr double AVON_5_PLUS_COMPREHENSIVE_FACTOR = 1.573;
inline constexpr double AVON_5_PLUS_FIRE_THEFT_FACTOR = 1.487;
inline constexpr RateTable AVON_5_PLUS_AGE_FACTORS_COMPREHENSIVE =
    "25=29,1.0,30=34,.74,35=39,.71,40=49,.58,50=59,.54,60=99,.52"_rates;
inline constexpr RateTable AVON_5_PLUS_AGE_FACTORS_OTHER =
    "25=29,1.0,30=34,.71,35=39,.70,40=49,.57,50=54,.52,55=99,.50"_rates;
// Runs from 5 to 20 years, the same limits that the scheme's check_acceptance sets. Widening those
// alone would let in cars without a factor.
inline constexpr RateTable AVON_5_PLUS_CAR_AGE_FACTORS_COMPREHENSIVE = "5=9,1.0,10=20,.95"_rates;
inline constexpr RateTable AVON_5_PLUS_CAR_AGE_FACTORS_OTHER = "5=9,1.0,10=14,.9,15=20,.825"_rates;
// The band of 1.0 is needed: the table is read with required_rate, so leaving out the ages from 40
// would mean a missing rate instead of no discount.
inline constexpr RateTable AVON_5_PLUS_LADY_DISCOUNT = "25=29,.8,30=39,.85,40=99,1.0"_rates;
inline constexpr ExcessBand AVON_5_PLUS_EXCESS_BANDS[] = {
    {.from = 0, .excess = 50, .percent = 12.5, .cap = 50, .code = BD_VOL_XS_MAX_50},
    {.from = 100, .excess = 100, .percent = 15, .cap = 100, .code = BD_VOL_XS_MAX_100},
};
inline constexpr VoluntaryExcess AVON_5_PLUS_VOLUNTARY_EXCESS{.bands = AVON_5_PLUS_EXCESS_BANDS,
                                                              .by_share = true};
// A percentage, unlike AVON_35_NCD_FACTOR: 40 takes off 40 percent and leaves 60.
inline constexpr double AVON_5_PLUS_SECOND_CAR_NCD = 40;
inline constexpr double AVON_5_PLUS_WINDSCREEN_CHARGE = 25;

}  // namespace avon
