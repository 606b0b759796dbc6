// F.G.I. takes car groups 1 to 8 and nearly clean records, on any cover but third party only.
#pragma once

#include "rating/kit.hpp"

namespace fgi {

void rate_fgi(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {105, rate_fgi},  // F.G.I.
};

}  // namespace fgi
