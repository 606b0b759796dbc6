// What WHITE ROSE adds for the drivers, their record, the car's value and its use.
#pragma once

#include "rating/kit.hpp"

namespace white_rose {

// Lists the percentages one by one and applies their sum, or stops the rating.
void white_rose_loadings(RatingContext& rating);

}  // namespace white_rose
