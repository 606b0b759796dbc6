// SUN ALLIANCE's own schemes and those of B.P. CAR, which follow one procedure on one set-up row.
//
// The row's codes are read by position. A group code is two digits, a terms letter and an excess
// letter ("09 C"). An area code is a letter and a digit for each of the three covers ("C0D1D0").
#pragma once

#include "rating/kit.hpp"

namespace sun_alliance {

enum class BpCar { ONE, TWO, THREE, PRIMARY };
enum class Variant { ECONOMY, STANDARD, STANDARD_PLUS };

void rate_bp_car(RatingContext& rating, BpCar variant);
void rate_sun_alliance(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {139, with_variant<rate_bp_car, BpCar::ONE>},                    // B.P. CAR 1
    {140, with_variant<rate_bp_car, BpCar::TWO>},                    // B.P. CAR 2
    {141, with_variant<rate_bp_car, BpCar::THREE>},                  // B.P. CAR 3
    {154, with_variant<rate_bp_car, BpCar::PRIMARY>},                // B.P. CAR PRIMARY
    {142, with_variant<rate_sun_alliance, Variant::ECONOMY>},        // SUN ALLIANCE ECONOMY
    {143, with_variant<rate_sun_alliance, Variant::STANDARD>},       // SUN ALLIANCE STANDARD
    {144, with_variant<rate_sun_alliance, Variant::STANDARD_PLUS>},  // SUN ALLIANCE STANDARD PLUS
};

}  // namespace sun_alliance
