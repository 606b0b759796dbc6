// Whom the LION schemes accept, and what bonus they allow.
#pragma once

#include "raters/lion/lion.hpp"

namespace lion {

// Also sets the terms that go with the car group and the drivers.
void check_acceptance(RatingContext& rating, Variant variant);

// Whether a mature driver who lost the maximum bonus to one recent claim gets it back.
bool has_reinstated_bonus(const Risk& risk);

// For a proposal without NCD. Sets the endorsement whether or not it grants any.
double lion_intro_ncd_percent(RatingContext& rating);

}  // namespace lion
