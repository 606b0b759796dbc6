// CORINTHIAN: a points scheme, and three plans on the same points for the retired, the professions
// and women.
#pragma once

#include "rating/kit.hpp"

namespace corinthian {

enum class Variant { STANDARD, RETIREMENT, OVERDRIVE, FEMALE };

void rate_corinthian(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {87, with_variant<rate_corinthian, Variant::STANDARD>},     // CORINTHIAN
    {132, with_variant<rate_corinthian, Variant::RETIREMENT>},  // CORINTHIAN RETIREMENT PLAN
    {133, with_variant<rate_corinthian, Variant::OVERDRIVE>},   // CORINTHIAN OVERDRIVE
    {134, with_variant<rate_corinthian, Variant::FEMALE>},      // CORINTHIAN FEMALE PLAN
};

}  // namespace corinthian
