// Which risks the HOLDSURE schemes take.
#pragma once

#include "raters/holdsure/holdsure.hpp"

namespace holdsure {

// Last month the 250 POLICY had no terms of its own.
constexpr bool has_250_policy_terms(Variant variant) {
    return variant == Variant::POLICY_250 && !IS_RATE_SET_B;
}

// From 25 on, B RATES quotes as the SUPER B SCHEME.
inline bool has_super_b_terms(const Risk& risk, Variant variant) {
    return variant == Variant::B_RATES && risk.main_driver_age >= 25;
}

// Sets the status, and the excess and restriction on which the risk is accepted.
void check_acceptance(RatingContext& rating, Variant variant);

}  // namespace holdsure
