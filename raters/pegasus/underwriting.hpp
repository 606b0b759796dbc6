// Which risks the PEGASUS schemes take, and what they charge for claims and convictions.
#pragma once

#include "raters/pegasus/pegasus.hpp"
#include "raters/pegasus/rates.hpp"

namespace pegasus {

// Sets the status, and the excess and terms on which the risk is accepted.
void check_acceptance(RatingContext& rating, Variant variant);

// Loads the premium and the excess, or stops the rating.
void pegasus_claims_convictions(RatingContext& rating);

inline bool main_driver_is_unemployed(const Risk& risk) {
    return risk.main_occupation.starts_with(UNEMPLOYED_OCCUPATION);
}

}  // namespace pegasus
