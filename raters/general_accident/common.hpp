// What the two GENERAL ACCIDENT schemes share.
#pragma once

#include <cmath>

#include "raters/general_accident/rates.hpp"

namespace general_accident {

inline constexpr int SETUP_ROW = setup_row_of(10);

// Some occupations are rated as business use, whatever use was asked for.
inline void add_use_points(RatingContext& rating, RunningTotal& points, bool business_occupation) {
    if (is_one_of(rating.class_of_use, "23")) {
        points.add(BD_CLASS_OF_USE, BUSINESS_USE_POINTS);
    } else if (business_occupation) {
        points.add(BD_OCCUPATION, BUSINESS_USE_POINTS);
        rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
    }
}

inline void price_points(RatingContext& rating, const RunningTotal& points, const Tariff& tariff) {
    const double premium =
        std::pow(GROWTH_PER_POINT, points.value()) * tariff.at_no_points + tariff.flat_charge;
    rating.premium = round_to_step(premium, WHOLE_POUNDS);
    record_step(rating, BD_TOTAL, points.value());
}

}  // namespace general_accident
