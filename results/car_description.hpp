// A car's make and model from the car group database, as a letter would write them.
#pragma once

#include <string>
#include <string_view>

// "Ford Escort"; the reference itself when the database does not hold it.
std::string lookup_car_description(std::string_view car_ref);
