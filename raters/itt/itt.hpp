// ITT LONDON & EDINBURGH: a standard premium from one large grid, with anything non-standard added
// in pounds; and VIGILANT, a net premium for mature couples.
#pragma once

#include "rating/kit.hpp"

namespace itt {

void rate_itt(RatingContext& rating);
void rate_itt_vigilant(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {49, rate_itt},            // ITT LONDON & EDINBURGH
    {126, rate_itt_vigilant},  // ITT LONDON & EDINBURGH - VIGILANT
};

}  // namespace itt
