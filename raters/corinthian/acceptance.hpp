// Whom the CORINTHIAN schemes accept.
#pragma once

#include "raters/corinthian/corinthian.hpp"

namespace corinthian {

// Also sets the terms that go with the car, the occupation and the main driver.
void check_acceptance(RatingContext& rating, Variant variant);

// Stops the scheme unless the claims and convictions are acceptable. Gives whether they call for
// special terms.
bool corinthian_claims_convictions(RatingContext& rating);

}  // namespace corinthian
