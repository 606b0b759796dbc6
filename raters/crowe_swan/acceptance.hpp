// Which risks CROWE/SWAN takes.
#pragma once

#include "raters/crowe_swan/crowe_swan.hpp"

namespace crowe_swan {

// On the way it settles the rating age, the car group that is rated on and the compulsory excess.
void check_acceptance(RatingContext& rating, Variant variant);

}  // namespace crowe_swan
