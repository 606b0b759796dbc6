// Which risks ZENITH takes, and on what terms.
#pragma once

#include "rating/kit.hpp"

namespace zenith {

// Needs the rating age. Also sets the restriction, endorsement and excess that the car and the
// drivers call for.
void underwrite(RatingContext& rating);

bool has_loaded_disability(const Risk& risk);

// Scores the claims and convictions, and applies the loading and excess or stops the rating.
void zenith_incident_points(RatingContext& rating);

}  // namespace zenith
