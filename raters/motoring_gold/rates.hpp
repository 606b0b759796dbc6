/*
 * Holds MOTORING GOLD's premiums by area and car group for three covers, with its value loads,
 * discounts, excesses and conviction points. The grids are worked out at compile time from the
 * rows for areas 1, 2 and 11. Convictions are sorted by three code lists, two of which have a
 * points table by months since the offence.
 */
#pragma once

#include "rating/kit.hpp"

namespace motoring_gold {

// Whole pounds by area (1 to 11) and car group (1 to 20).
using AreaRow = GridRow<20>;
using CoverGrid = PremiumGrid<11, 20>;

// Row positions count from 0, so 0, 1 and 10 are areas 1, 2 and 11, and the eight rows between are
// estimated. For group 1 comprehensive, the nine steps from 94 at area 2 to 193 at area 11 come to
// 11 pounds each if equal.
constexpr CoverGrid estimated_areas(const AreaRow& areas_1_and_2, const AreaRow& area_11) {
    return estimated_evenly<11>(given(0, areas_1_and_2), given(1, areas_1_and_2),
                                given(10, area_11));
}

// clang-format off
inline constexpr CoverGrid MOTORING_GOLD_COMPREHENSIVE_GRID = estimated_areas(
    { 94, 105, 109, 121, 132, 143, 155, 157, 168, 171,
     175, 192, 221, 232, 261, 298, 340, 378, 412, 435},
    {193, 215, 218, 240, 265, 287, 314, 343, 376, 381,
     427, 469, 470, 493, 562, 642, 705, 785, 853, 900});
// Groups 18 to 20 share one premium here and in the third party grid, unlike comprehensive cover.
inline constexpr CoverGrid MOTORING_GOLD_TPFT_GRID = estimated_areas(
    { 61,  64,  71,  73,  76,  85,  88,  98, 109, 115,
     118, 132, 136, 146, 159, 173, 186, 208, 208, 208},
    {142, 151, 166, 171, 174, 192, 203, 228, 259, 276,
     291, 330, 342, 368, 392, 429, 451, 504, 504, 504});
inline constexpr CoverGrid MOTORING_GOLD_THIRD_PARTY_GRID = estimated_areas(
    { 50,  53,  58,  61,  63,  69,  70,  78,  87,  90,
      94, 106, 106, 111, 118, 126, 137, 157, 157, 157},
    {107, 116, 131, 136, 136, 149, 155, 175, 199, 208,
     216, 248, 249, 263, 274, 297, 314, 362, 362, 362});

// For each unit of value above that included in comprehensive cover.
inline constexpr CoverGrid MOTORING_GOLD_VALUE_LOAD_GRID = estimated_areas(
    {  9,  11,  11,  12,  13,  14,  16,  17,  19,  19,
      19,  21,  22,  23,  26,  30,  34,  36,  38,  38},
    { 19,  22,  22,  24,  27,  29,  31,  34,  38,  38,
      43,  47,  47,  49,  56,  64,  71,  76,  78,  78});
// clang-format on
inline constexpr int COMPREHENSIVE_VALUE_INCLUDED = 50'000;
inline constexpr int COMPREHENSIVE_VALUE_UNIT = 2500;

// The same for fire and theft, by area.
inline constexpr RateTable TPFT_VALUE_LOADS = "1=2,9,3=4,10,5=7,18,8,28,9,30,10=11,32"_rates;
// A car worth 10,000 in area 3 is 3 units over, at 10 pounds each, so the load is 30.
inline constexpr int TPFT_VALUE_INCLUDED = 7000;
inline constexpr int TPFT_VALUE_UNIT = 1000;

inline constexpr double SECURITY_FACTOR = 0.9;
inline constexpr Device DISCOUNTED_DEVICES[] = {Device::ANTI_THEFT_BS6803, Device::OTHER_ALARM,
                                                Device::IMMOBILISER, Device::APPROVED_ALARM,
                                                Device::TRACKER};
// Cars under eight years old have no entry, so the lookup must allow for none.
inline constexpr RateTable CAR_AGE_FACTORS = "8=12,.85,13=999,.8"_rates;

// This is reported as the bonus and is not taken off again, because the grids are already net of
// it.
inline constexpr double INCLUDED_NCD = 60;
inline constexpr double COMPREHENSIVE_EXCESS = 50;
inline constexpr double NOVICE_EXCESS = 150;

// Convictions. Their points go by the months since.

inline constexpr int MOST_POINTS = 15;
inline constexpr RateTable MINOR_OFFENCE_POINTS = "0=12,10,13=24,5"_rates;
inline constexpr RateTable MAJOR_OFFENCE_POINTS = "0=12,20,13=24,10,25=36,5"_rates;

inline constexpr CodeList MOTORING_GOLD_REFER_OFFENCES =
    "DD10,DD20,DD30,DD40,DD50,DD60,DD70,DR10,DR20,DR30,DR40,DR50,DR60,DR70,MS50,MS60,BA10,"
    "BA30,XX99,TT99"_codes;
// The codes are given in full because families are split: BA20 is minor while BA10 and BA30 refer,
// so a shortened BA would mix the two.
inline constexpr CodeList MOTORING_GOLD_MINOR_OFFENCES =
    "BA20,AC10,AC20,AC30,CU10,CU20,CU30,CU40,CU50,CU60,IN10,LC10,LC20,MS10,MS20,MS30,MS40,"
    "MS70,MS80,MW10,PC10,PC20,PC30,PL10,PL20,PL30,PL40,PL50,SP10,SP20,SP30,SP40,SP50,SP60"_codes;
inline constexpr CodeList MOTORING_GOLD_MAJOR_OFFENCES =
    "CD10,CD20,CD30,TS10,TS20,TS30,TS40,TS50,TS60,TS70,UT10,UT20,UT30,UT40"_codes;

}  // namespace motoring_gold
