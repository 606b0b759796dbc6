// Which risks RENOWN and PELLOWBY SENIOR take, and on what terms.
#pragma once

#include "raters/renown/rates.hpp"

namespace renown {

void check_acceptance(RatingContext& rating);

// On top of the above.
void check_senior_acceptance(RatingContext& rating);

// The excess for the car and its district, and the restriction to named drivers.
void set_compulsory_terms(RatingContext& rating);

void renown_conviction_classes(RatingContext& rating);

// The introductory bonus, in percent.
double renown_discount_rule(const RatingContext& rating);

}  // namespace renown
