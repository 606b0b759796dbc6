// CITY OF WESTMINSTER: a points scheme for up to three drivers aged 21 to 74.
#pragma once

#include "rating/kit.hpp"

namespace city_of_westminster {

void rate_city_of_westminster_plus(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {26, rate_city_of_westminster_plus},  // CITY OF WESTMINSTER PLUS
};

}  // namespace city_of_westminster
