// Whom the SERVICE schemes accept, and the terms for a lettered group or a driving record.
#pragma once

#include "raters/service/service.hpp"

namespace service {

// Checks the letters after the car group, sets their terms and gives their loading.
std::optional<double> set_group_terms(RatingContext& rating);

void check_acceptance(RatingContext& rating, Variant variant);

// Stops the scheme, or adds the excess and the loading that the record's points call for.
void service_claims_conviction_check(RatingContext& rating, Variant variant);

}  // namespace service
