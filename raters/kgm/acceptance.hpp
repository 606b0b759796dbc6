// Which risks the K.G.M. schemes take. Claims and convictions are either accepted or referred:
// none is loaded.
#pragma once

#include "raters/kgm/kgm.hpp"

namespace kgm {

// Sets the status, and the excess and terms on which the risk is accepted.
void check_acceptance(RatingContext& rating, Variant variant);

}  // namespace kgm
