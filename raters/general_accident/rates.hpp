// The no-claims discount is in the points. Its percentage is only shown.
#pragma once

#include "rating/kit.hpp"

namespace general_accident {

// In pounds.
struct Tariff {
    // Kept apart from flat_charge because the growth by points belongs to this amount alone.
    double at_no_points;
    double flat_charge;
};

// Points compound: 26 of them make a factor of about 1.30 and 92 make about 2.50.
inline constexpr double GROWTH_PER_POINT = 1.01;
inline constexpr double BUSINESS_USE_POINTS = 26;

// DRIVERS CLUB.

inline constexpr Tariff DRIVERS_CLUB_TARIFF{.at_no_points = 30.243, .flat_charge = 25};
inline constexpr double DRIVERS_CLUB_BASE_POINTS = 114;
inline constexpr double DRIVERS_CLUB_EXCESS = 50;
// by_rate_set takes this month's value first and last month's second, so the limit is one claim
// this month and was none last month.
inline constexpr int DRIVERS_CLUB_MOST_RECENT_CLAIMS = by_rate_set(1, 0);  // in three years
inline constexpr int DRIVERS_CLUB_TOP_GROUP = by_rate_set(18, 13);
// When others than the insured and spouse may drive.
inline constexpr int DRIVERS_CLUB_TOP_GROUP_FOR_OTHERS = by_rate_set(13, 10);

// Pairs of area and points, rising by six an area: area 5 has (5 - 1) x 6 = 24.
inline constexpr RateTable DRIVERS_CLUB_AREA_POINTS =
    "1,0,2,6,3,12,4,18,5,24,6,30,7,36,8,42,9,48,10,54,11,60,12,66,13,72,14,78,15,84,16,90,17,96,"
    "18,102,19,108,20,114"_rates;
// Eight points a group up to 12, then sixteen: group 12 has 88 and group 13 has 104.
inline constexpr RateTable DRIVERS_CLUB_GROUP_POINTS =
    "1,0,2,8,3,16,4,24,5,32,6,40,7,48,8,56,9,64,10,72,11,80,12,88,13,104,14,120,15,136,16,152,"
    "17,168,18,184,19,200,20,216"_rates;
// Keyed by two-digit year, not by age, with both ends of a range included: 85=87 covers 1985 to
// 1987. Newer cars have more points.
inline constexpr RateTable DRIVERS_CLUB_CAR_AGE_POINTS =
    "60=84,0,85=87,7,88=90,14,91=92,21,93=94,28"_rates;

// By the main driver's age.
inline constexpr RateTable DRIVERS_CLUB_AGE_POINTS =
    "25=29,37,30=39,22,40=49,22,50=59,12,60=99,0"_rates;
// These carry their own minus sign, while the discounts under MOTOR OPTIONS are positive numbers
// to take off. A value moved from one to the other needs its sign changed.
inline constexpr RateTable DRIVERS_CLUB_RESTRICTION_POINTS =
    "25=29,-5,30=39,-10,40=59,-22,60=99,-16"_rates;
inline constexpr RateTable DRIVERS_CLUB_OPEN_DRIVING_POINTS = "25=39,10,40=59,30,60=99,10"_rates;

// The points charge for missing years. Four years have 92 fewer than none, and 1.01 to the power
// -92 is about 0.40, which agrees with the 60 percent shown. A change to one table needs a
// matching change to the other.
inline constexpr RateTable DRIVERS_CLUB_NCD_POINTS = "0,92,1,52,2,41,3,22,4=9,0"_rates;
inline constexpr RateTable DRIVERS_CLUB_NCD_PERCENT = "1,33.33,2,40,3,50,4=9,60"_rates;

// MOTOR OPTIONS.

inline constexpr Tariff GA_OPTIONS_TARIFF{.at_no_points = 31.527, .flat_charge = 50};
inline constexpr double COMPREHENSIVE_BASE_POINTS = 86;
inline constexpr double FIRE_THEFT_BASE_POINTS = 49;
inline constexpr double THIRD_PARTY_BASE_POINTS = 15;

// An edit to the club's table changes this scheme too.
inline constexpr RateTable GA_OPTIONS_AREA_POINTS = DRIVERS_CLUB_AREA_POINTS;
inline constexpr RateTable GA_OPTIONS_GROUP_POINTS =
    "1,0,2,6,3,12,4,18,5,24,6,30,7,36,8,42,9,48,10,54,11,60,12,66,13,82,14,102,15,120,16,138,"
    "17,156,18,174,19,192,20,210"_rates;
inline constexpr RateTable GA_OPTIONS_CAR_YEAR_POINTS = "60=85,0,86=92,12,93=94,24"_rates;

// By the main driver's age. The discounts are points taken off.
inline constexpr RateTable GA_OPTIONS_AGE_POINTS_MALE =
    "17=18,140,19=20,130,21=22,120,23=24,110,25=29,100,30=34,75,35=39,65,40=44,55,45=49,45,"
    "50=54,45,55=59,35,60=75,25"_rates;
inline constexpr RateTable GA_OPTIONS_AGE_POINTS_FEMALE =
    "17=18,125,19=20,115,21=22,105,23=24, 95,25=29, 85,30=34,75,35=39,65,40=44,65,45=49,55,"
    "50=54,35,55=75,25"_rates;
// A man of 55 has 35 points for his age and 35 off here, which leaves none.
inline constexpr RateTable GA_OPTIONS_RESTRICTED_DISCOUNT_MALE = "23=49,25,50=59,35,60=75,25"_rates;
inline constexpr RateTable GA_OPTIONS_RESTRICTED_DISCOUNT_FEMALE =
    "23=39,25,40=49,35,50=75,25"_rates;
inline constexpr RateTable GA_OPTIONS_NAMED_DISCOUNT_MALE = "30=49,15,50=59,25,60=75,15"_rates;
inline constexpr RateTable GA_OPTIONS_NAMED_DISCOUNT_FEMALE = "30=39,15,40=49,25,50=75,15"_rates;

struct Bonus {
    double percent;
    // On the scale of the NCD points, where fewer is better: 0 is the best score, not a missing
    // bonus.
    double points;
};

inline constexpr RateTable GA_OPTIONS_NCD_POINTS = "0,106,1,70,2,54,3,36,4=9,13"_rates;
inline constexpr RateTable GA_OPTIONS_NCD_PERCENT = "1,30,2,40,3,50,4=9,60"_rates;
inline constexpr Bonus FIVE_CLEAN_YEARS_BONUS{.percent = 65, .points = 0};
inline constexpr Bonus INTRO_BONUS{.percent = 25, .points = 83};
// The same percent and points as one year's NCD above. OTHER_CAR_BONUS matches two years.
inline constexpr Bonus ONE_COMPANY_CAR_YEAR_BONUS{.percent = 30, .points = 70};
inline constexpr Bonus OTHER_CAR_BONUS{.percent = 40, .points = 54};

// What the claims and convictions add.
struct RecordTerms {
    // Both start at nought, so a record that sets neither adds nothing.
    double points = 0;
    double excess = 0;
};

inline constexpr double POOR_RECORD_POINTS = 22;
inline constexpr double BAD_RECORD_POINTS = 41;
inline constexpr double LETTER_A_CONVICTION_EXCESS = 100;
inline constexpr double LETTER_A_POOR_RECORD_EXCESS = 200;

inline constexpr int STANDARD_EXCESS = 100;
inline constexpr double LETTERED_GROUP_EXCESS = 100;
inline constexpr YoungDriverExcesses YOUNG_DRIVER_EXCESSES{250, 150, 150};

// Pounds on the premium and on the excess, by a voluntary excess other than the standard one.
inline constexpr RateTable VOLUNTARY_EXCESS_CHARGES =
    "0,36,50=99,18,150=199,-12,200=249,-24,250=999,-36"_rates;
// Taken with the standard excess of 100, these give the low end of the band: 75 asked for comes to
// 100 - 50 = 50, and 999 to 100 + 150 = 250. Neither table has an entry for 100 to 149.
inline constexpr RateTable VOLUNTARY_EXCESS_CHANGES =
    "0,-100,50=99,-50,150=199,50,200=249,100,250=999,150"_rates;

}  // namespace general_accident
