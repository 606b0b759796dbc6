// What the three ROYAL schemes share.
#pragma once

#include "raters/royal/rates.hpp"

namespace royal {

inline constexpr int SETUP_ROW = setup_row_of(23);

// A "*", "x" or "z" in the area code brings stricter terms for a car without a garage.
enum class AreaMarker { NONE, STAR, X, Z };

inline AreaMarker royal_area_marker(const RatingContext& rating) {
    if (area_has(rating, '*')) return AreaMarker::STAR;
    if (area_has(rating, 'x')) return AreaMarker::X;
    return area_has(rating, 'z') ? AreaMarker::Z : AreaMarker::NONE;
}

inline const SubArea* find_sub_area(const RatingContext& rating) {
    for (const SubArea& sub_area : SUB_AREAS) {
        if (area_code(rating).starts_with(sub_area.code)) return &sub_area;
    }
    return nullptr;
}

inline std::span<const DriverRecord> first_three_drivers(const Risk& risk) {
    const std::span<const DriverRecord> drivers = present_drivers(risk);
    return drivers.first(std::min<std::size_t>(drivers.size(), 3));
}

// The newcomer and the holder of the foreign licence need not be the same driver.
inline bool has_newcomer_and_foreign_licence(const Risk& risk) {
    return min_years_resident(risk) < 3 &&
           std::ranges::any_of(first_three_drivers(risk), has_non_uk_licence);
}

inline bool is_three_wheeler_or_sports_car(const Risk& risk) {
    return is_three_wheeler(risk) || is_sports_car(risk);
}

inline void apply_tracker_discount(RatingContext& rating) {
    if (is_fitted(rating, Device::TRACKER))
        apply_factor_to_both(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
}

}  // namespace royal
