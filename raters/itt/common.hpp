// What the ITT schemes, and the stages of the main one, share.
#pragma once

#include <span>

#include "raters/itt/rates.hpp"

namespace itt {

inline constexpr int SETUP_ROW = setup_row_of(49);

inline const CoverRates& cover_rates(const Risk& risk) {
    return by_cover(risk, COMPREHENSIVE_RATES, OTHER_COVER_RATES);
}

inline bool is_sports_group(const RatingContext& rating) {
    return group_has_any(rating, "CD");
}

// The occupation classes that are numbers.
inline constexpr int CHARGED_OCCUPATION = 2;
inline constexpr int OWN_CAR_ONLY_OCCUPATION = 3;
inline constexpr int NO_BUSINESS_USE_OCCUPATION = 4;  // and own car only
inline constexpr int DISCOUNTED_OCCUPATION = 8;

inline int occupation_number(const RatingContext& rating) {
    return to_int(first_occupation_class(rating).text);
}

inline bool is_young_or_inexperienced(const DriverRecord& driver) {
    return driver.age < 25 || lacks_year_of_full_licence(driver);
}

inline bool has_long_gap_in_insurance(const Risk& risk) {
    return risk.previous_insurance == 'Y' && risk.years_since_insured > 3;
}

inline void check_disabilities(RatingContext& rating, std::span<const DriverRecord> drivers) {
    for (const DriverRecord& driver : drivers) {
        if (driver.disability == 0) continue;
        refuse_if(rating,
                  number_in_list(driver.disability, DECLINED_DISABILITIES) ||
                      driver.disability_years < 1 || lacks_year_of_full_licence(driver),
                  STATUS_DECLINE_DISABILITY);
    }
}

// Lists the charges for a non-standard risk and gives their total. A driver with a record may
// become the one who is rated on.
double itt_add_on_premiums(RatingContext& rating);

// The discount for those who have no bonus yet, with its terms. Gives 0 when there is none.
double itt_intro_ncd_percent(RatingContext& rating, bool has_add_ons);

}  // namespace itt
