// The stages that have files of their own.
#pragma once

#include "raters/independent/independent.hpp"
#include "raters/independent/rates.hpp"

namespace independent {

// Also settles the rating age and the terms that come with the car group and the occupation.
void check_acceptance(RatingContext& rating, Variant variant);

// PRIVATE CAR: loads the premium and the excess for the claims and convictions.
void independent_incident_points(RatingContext& rating);

// MOTOR BY DESIGN: the same for the whole risk. A poor record also costs the protected bonus.
void independent_design_points_loading(RatingContext& rating);

}  // namespace independent
