/*
 * Holds the figures by which both schemes price, load, score and limit a risk. A rate string lists
 * keys and values in turn, and a key such as 5=9 covers 5 to 9 with both ends included. The basic
 * factors come in one set for each kind of cover and are multiplied together before the base
 * amount makes pounds of them. Incident points are picked by kind of incident, by the driver's age
 * and by months, and their total leads to a second table with the loading and the excess. Several
 * tables end where the acceptance or points code draws its limit, so the two have to be changed
 * together.
 */
#pragma once

#include "rating/kit.hpp"

namespace independent {

// One set for each kind of cover. The tables hold bare factors, and base_amount is the one figure
// in pounds.
struct CoverFactors {
    RateTable area;
    RateTable group;
    RateTable age;
    RateTable car_age;
    double base_amount;
};

// The age rows are wider than what check_ages lets through, 22 to 75, so that range can be widened
// a little without new rows. The group and car age rows end exactly at the highest limits in
// acceptance.
inline constexpr CoverFactors COMPREHENSIVE_FACTORS{
    .area =
        "1,.745,2,.760,3,.804,4,.820,5,.870,6,.887,7,.911,8,.930,9,1.020,10,1.120,11,1.130,"
        "12,.745,13,.760,14,.820,15,.820,16,.870,17,.930,18,.930,19,.930,20,.820"_rates,
    .group =
        "1,.66,2,.68,3,.73,4,.78,5,.84,6,.90,7,.960,8,1.02,9,1.12,10,1.23,11,1.35,12,1.47,"
        "13,1.70,14,1.95,15,2.193,16,2.444,17,2.583,18,2.773,19,2.925,20,3.120"_rates,
    .age =
        "17=18,2.45,19=21,2.05,22=24,1.5,25=26,1.31,27=28,1.28,29,1.197,30,1.08,31=33,1.05,"
        "34=36,.98,37=38,.97,39=40,.960,41=42,.950,43=48,.943,49,.896,50=51,.861,52=54,.835,"
        "55=60,.802,61=65,.794,66=90,.82"_rates,
    .car_age = "0=2,1.0,3=4,.93,5,.83,6,.78,7,.73,8,.70,9=20,.68"_rates,
    .base_amount = 852,
};

// The base amount is higher than the comprehensive one, but the cover factor more than makes up
// for it. Before the other factors, 852 x 1.48 is 1260.96, against 980 x 0.704 = 689.92 with fire
// and theft and 980 x 0.569 = 557.62 without.
inline constexpr CoverFactors OTHER_COVER_FACTORS{
    .area =
        "1,.741,2,.756,3,.800,4,.816,5,.866,6,.883,7,.906,8,.925,9,1.000,10,1.100,11,1.330,"
        "12,.756,13,.816,14,.866,15,.883,16,.883,17,.925,18,1.90,19,1.10,20,.925"_rates,
    .group =
        "1,.65,2,.67,3,.72,4,.77,5,.82,6,.88,7,.946,8,1.01,9,1.10,10,1.20,11,1.32,12,1.44,"
        "13,1.68,14,1.94,15,2.193,16,2.444,17,2.583,18,2.773,19,2.925,20,3.120"_rates,
    .age =
        "17=18,2.45,19=21,2.05,22=24,1.5,25=26,1.29,27=28,1.26,29,1.178,30,1.04,31=33,1.02,"
        "34=36,.97,37=38,.96,39=40,.951,41=42,.940,43=48,.913,49,.887,50=51,.871,52=54,.845,"
        "55=60,.822,61=65,.814,66=90,.84"_rates,
    .car_age = "0=2,1.0,3=4,.95,5,.90,6,.86,7,.77,8,.77,9=20,.73"_rates,
    .base_amount = 980,
};

// The insurer counts its areas 1 to 9, A, B.
inline constexpr LetterRateTable LETTERED_AREA_NUMBERS = "A,10,B,11"_letter_rates;

inline constexpr double COMPREHENSIVE_FACTOR = 1.48;
inline constexpr double FIRE_THEFT_FACTOR = 0.704;
inline constexpr double THIRD_PARTY_FACTOR = 0.569;
inline constexpr double FIRM_AGE_FACTOR = 0.98;

// This table prices the bonus and the next one is what gets shown, so they have to agree: 2 years
// pay 0.56 and show 44 percent off.
inline constexpr RateTable NCD_FACTORS = "1,.7,2,.56,3,.44,4,.4,5=9,.35"_rates;
inline constexpr RateTable NCD_PERCENTS = "1,30,2,44,3,56,4,60,5=9,65"_rates;
inline constexpr int NEW_DRIVER_NCD_YEARS = 1;
// Used in place of 0.35, since protection asks for 5 years or more. It makes the protected premium
// about 17 percent dearer.
inline constexpr double PROTECTED_NCD_FACTOR = 0.41;

// The caps are in pounds. In the first band 10 percent reaches its cap of 40 at a premium of 400,
// and in the last 25 percent reaches 350 at 1400.
inline constexpr ExcessBand VOLUNTARY_EXCESS_BANDS[] = {
    {.from = 50, .excess = 50, .percent = 10, .cap = 40},
    {.from = 100, .excess = 100, .percent = 12.5, .cap = 75},
    {.from = 150, .excess = 150, .percent = 15, .cap = 100},
    {.from = 250, .excess = 250, .percent = 20, .cap = 175},
    {.from = 500, .excess = 500, .percent = 25, .cap = 350},
};
inline constexpr VoluntaryExcess VOLUNTARY_EXCESS{.bands = VOLUNTARY_EXCESS_BANDS,
                                                  .by_share = true,
                                                  .on_protected = ExcessOnProtected::OWN_DISCOUNT};

// By the main driver's age; 0 is no discount.
inline constexpr RateTable INDEPENDENT_DISCOUNT_RESTRICTED =
    "17=24,0.0,25=34,.85,35=49,.8,50=75,.85"_rates;
// Lower than the restricted table from 35 to 49, where 0.9 stands against 0.8, and it starts at 35
// instead of 25.
inline constexpr RateTable INDEPENDENT_DISCOUNT_NAMED = "17=34,0.0,35=49,.9,50=75,.85"_rates;
inline constexpr double MATURE_INSURED_ONLY_FACTOR = 0.8;
inline constexpr double YOUNG_WOMAN_FACTOR = 0.75;

inline constexpr double TRACKER_FACTOR = 0.9;
inline constexpr double CLASS_2_FACTOR = 1.25;
inline constexpr double CLASS_3_FACTOR = 1.4;
inline constexpr double SELF_EMPLOYED_FACTOR = 1.25;
inline constexpr double LEFT_HAND_DRIVE_FACTOR = 1.25;
inline constexpr double NO_GARAGE_FACTOR = 1.1;
// In pounds, so it can be compared with the premium only after the base amount has gone in.
inline constexpr double MINIMUM_PREMIUM = 100;

// By the youngest driver's age.
inline constexpr RateTable ONE_CAR_YOUNG_DRIVER_FACTORS = "0=21,1.5,22=24,1.25"_rates;
// Starts at 22 because with several cars a younger driver becomes the rating age, and check_ages
// refuses that below 22.
inline constexpr RateTable SEVERAL_CARS_YOUNG_DRIVER_FACTORS = "22=24,1.5"_rates;

// The last of these letters that the group has gives the excess.
inline constexpr LetterRateTable GROUP_LETTER_EXCESSES =
    "B,50,C,50,D,50,K,250,E,100,F,100,G,250,H,350,J,500"_letter_rates;
// Added to the group letter's excess on comprehensive cover, not used as a floor under it.
inline constexpr double COMPULSORY_EXCESS = 50;
inline constexpr double PROTECTED_BONUS_EXCESS = 100;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 200, 150};

// The districts in which a car should be garaged.
inline constexpr DistrictRange INDEPENDENT_GARAGE_POSTCODES[] = {
    {"B 32", "B 32"}, {"B 62", "B 62"}, {"B 92", "B 92"}, {"BD11", "BD12"}, {"BL00", "BL09"},
    {"BL10", "BL99"}, {"BS09", "BS09"}, {"BS10", "BS11"}, {"BS13", "BS14"}, {"BS16", "BS16"},
    {"NE13", "NE13"}, {"NE16", "NE17"}, {"NE21", "NE21"}, {"NE30", "NE30"}, {"NE39", "NE40"},
    {"OL13", "OL15"}, {"SK06", "SK07"}, {"WN02", "WN07"},
};
// Matched as the start of the postcode, so WN takes in the whole of that area, where the list
// above names WN02 to WN07 only.
inline constexpr CodeList DESIGN_GARAGE_POSTCODES = "WN,NW,SE,SW,WC"_codes;

// Claims and convictions.

inline constexpr int LEAST_REFERRED_CLAIM = 5000;

// No code stands on two of the three lists, so the order in which they are searched does not
// affect the points. A code moved between them should be taken off its old list.
inline constexpr CodeList INDEPENDENT_OFFENCES_MINOR =
    "MS10,MS20,MS30,MS60,MW10,SP10,SP20,SP30,SP40,SP50,SP60"_codes;
inline constexpr CodeList INDEPENDENT_OFFENCES_MAJOR =
    "TS70,CD10,CD20,CD30,CU10,CU20,CU30,CU40,CU50,CD60,TS50,TS60,MS40,MS70,MS80,PC10,PC20,PC30,"
    "TS10,TS20,TS30,TS40"_codes;
inline constexpr CodeList INDEPENDENT_OFFENCES_LICENCE = "LC10,LC20,PL10,PL20,PL30,PL40,PL50"_codes;

// By months ago, for the age of the incident's driver.
struct IncidentPoints {
    // The age limit of 25 itself sits in points_for; a driver of exactly 25 uses from_25. The
    // order of the two fields matters, as the scales below fill them by position.
    RateTable under_25;
    RateTable from_25;
};

struct ClaimPoints {
    IncidentPoints fault;
    IncidentPoints no_fault;
};

struct ConvictionPoints {
    IncidentPoints minor;
    IncidentPoints major;
    IncidentPoints licence;
    IncidentPoints other;
};

// Points taken off, by years of NCD.
inline constexpr RateTable NCD_POINTS_CREDITS = "3,1,4=9,2"_rates;

// PRIVATE CAR.

inline constexpr ClaimPoints PRIVATE_CAR_CLAIM_POINTS{
    .fault = {"0=12,5,13=36,4"_rates, "0=12,4,13=36,3"_rates},
    .no_fault = {"0=12,3,13=36,2"_rates, "0=12,2,13=36,1"_rates},
};
// Minor offences have bands up to 36 months, the other two listed kinds up to 60.
inline constexpr ConvictionPoints PRIVATE_CAR_CONVICTION_POINTS{
    .minor = {"0=12,3,13=36,2"_rates, "0=12,2,13=36,1"_rates},
    .major = {"0=12,5,13=60,4"_rates, "0=12,4,13=60,3"_rates},
    .licence = {"0=12,7,13=60,6"_rates, "0=12,6,13=60,5"_rates},
    .other = {},  // referred
};
// Starts at 5, so a total of 4 or less is not loaded. It ends at 12, the highest total that
// independent_incident_points lets through, and the excess table has to cover the same totals.
inline constexpr RateTable PRIVATE_CAR_POINTS_FACTORS = "5=8,1.25,9=12,1.5"_rates;
inline constexpr RateTable PRIVATE_CAR_POINTS_EXCESS = "5=8,50,9=12,75"_rates;

// MOTOR BY DESIGN.

inline constexpr ClaimPoints DESIGN_CLAIM_POINTS{
    .fault = {"0=11,5,12=36,4"_rates, "0=11,4,12=36,3"_rates},
    .no_fault = {"0=11,3,12=36,2"_rates, "0=11,2,12=36,1"_rates},
};
// The first band ends at 11 months here and at 12 for PRIVATE CAR. A major offence exactly 12
// months ago by a driver of 30 therefore scores 3 here and 4 there. Minor offences keep a row of 0
// from 36 to 60 months.
inline constexpr ConvictionPoints DESIGN_CONVICTION_POINTS{
    .minor = {"0=11,3,12=35,2,36=60,0"_rates, "0=11,2,12=35,1,36=60,0"_rates},
    .major = {"0=11,5,12=35,4,36=60,3"_rates, "0=11,4,12=35,3,36=60,2"_rates},
    .licence = {"0=11,7,12=35,6,36=60,5"_rates, "0=11,6,12=35,5,36=60,4"_rates},
    .other = {"0=11,17,12=35,16,36=60,12"_rates, "0=11,14,12=35,13,36=60,8"_rates},
};

// By occupation class. A scores only under 25.
inline constexpr LetterRateTable DESIGN_OCCUPATION_POINTS = "A,5,E,5,F,9,G,20"_letter_rates;

// Each code on the three lists below also has to be on this one, because a code that is missing
// here is declined before it is scored.
inline constexpr NumberList DESIGN_ACCEPTED_DISABILITIES =
    "2,12,20,22,23=26,36,44,46,72,74"_numbers;
inline constexpr NumberList LASTING_DISABILITIES = "23,24,26"_numbers;
inline constexpr NumberList SETTLED_AFTER_3_YEARS = "44,46,72,74"_numbers;
inline constexpr NumberList SETTLED_AFTER_5_YEARS = "2,12,36"_numbers;
inline constexpr int DISABILITY_POINTS = 5;
inline constexpr int SETTLED_DISABILITY_POINTS = 3;

// Less than the 9 for a recent resident because it is given only to holders of a full licence;
// without one, under 3 years is refused.
inline constexpr int NEW_RESIDENT_POINTS = 5;
inline constexpr int RECENT_RESIDENT_WITHOUT_LICENCE_POINTS = 9;
inline constexpr int LEFT_HAND_DRIVE_POINTS = 5;
// Ends at 35000, the highest value that MOTOR BY DESIGN takes on comprehensive cover.
inline constexpr RateTable DESIGN_VALUE_POINTS = "20000=25000,3,25001=30000,5,30001=35000,9"_rates;

// The loading in percent, and the excess that it adds.
inline constexpr RateTable DESIGN_POINTS_LOAD =
    "0=4,0,5=8,25,9=12,50,13=15,60,16=17,70,18=19,80,20=21,100"_rates;
// The steps differ from those of the loading: 12 and 14 points both add 75 to the excess, but are
// loaded by 50 and 60 percent. Both tables have to cover 0 to 21 without a gap.
inline constexpr RateTable DESIGN_POINTS_EXCESS =
    "0=4,0,5=8,50,9=15,75,16=17,100,18=19,150,20=21,200"_rates;

}  // namespace independent
