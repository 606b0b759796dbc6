// ST PAUL INTERNATIONAL prices every driver, with demerit points, and rates on the dearest.
// FIRST BASE has a grid and terms of its own in rate set A only.
#pragma once

#include "rating/kit.hpp"

namespace st_paul {

enum class Variant { STANDARD, FIRST_BASE };

void rate_st_paul(RatingContext& rating, Variant variant);

inline constexpr Variant FIRST_BASE_TERMS = by_rate_set(Variant::FIRST_BASE, Variant::STANDARD);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {86, with_variant<rate_st_paul, Variant::STANDARD>},  // ST PAUL INTERNATIONAL
    {156, with_variant<rate_st_paul, FIRST_BASE_TERMS>},  // ST PAUL INTERNATIONAL FIRST BASE
};

}  // namespace st_paul
