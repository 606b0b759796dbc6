// Which risks RENOWN and PELLOWBY SENIOR take, and on what terms.
#pragma once

#include "raters/renown/rates.hpp"

namespace renown {

// Sets the status, and the excess and restriction on which the risk is accepted.
void check_acceptance(RatingContext& rating);

// On top of the above.
void check_senior_acceptance(RatingContext& rating);

void renown_conviction_classes(RatingContext& rating);

// The introductory bonus, in percent.
double renown_discount_rule(const RatingContext& rating);

}  // namespace renown
