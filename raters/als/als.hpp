// ALS MOTOR POLICIES, also sold as BIIBACover, and the BIIBA scheme for young drivers.
#pragma once

#include "rating/kit.hpp"

namespace als {

enum class Variant { ALS_ECONOMY, ALS_STANDARD, BIIBA_ECONOMY, BIIBA_STANDARD };

void rate_als(RatingContext& rating, Variant variant);
void rate_biiba_young_driver(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {40, with_variant<rate_als, Variant::ALS_ECONOMY>},      // ALS MOTOR POLICIES - ECONOMY
    {72, with_variant<rate_als, Variant::ALS_STANDARD>},     // ALS MOTOR POLICIES - STANDARD
    {112, with_variant<rate_als, Variant::BIIBA_STANDARD>},  // BIIBACover - STANDARD
    {113, with_variant<rate_als, Variant::BIIBA_ECONOMY>},   // BIIBACover - ECONOMY
    {153, rate_biiba_young_driver},                          // BIIBA YOUNG DRIVER
};

}  // namespace als
