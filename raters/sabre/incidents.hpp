// What SABRE makes of claims and convictions.
#pragma once

#include "rating/kit.hpp"

namespace sabre {

// One driver's load in percent. Stops the rating when their record is referred.
int sabre_conviction_loading(RatingContext& rating, const DriverRecord& driver);

// Whether the record of all the drivers is good enough for the introductory bonus.
bool has_clean_record(const Risk& risk);

}  // namespace sabre
