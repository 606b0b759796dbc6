// What CROWE/SWAN makes of the claims and convictions.
#pragma once

#include "rating/kit.hpp"

namespace crowe_swan {

// Whether a young driver or a learner has a record that cannot be accepted.
bool crowe_swan_conviction_check(const Risk& risk);

// Scores the record, and loads the premium and the excess for it.
void crowe_swan_conviction_classes(RatingContext& rating);

// A mature driver with just one claim in the last year gets a year of bonus back.
bool earns_enhanced_ncd(const Risk& risk);

// The introductory bonus, in percent.
double crowe_swan_discount_rule(const RatingContext& rating);

bool is_record_fit_for_protection(const Risk& risk);

}  // namespace crowe_swan
