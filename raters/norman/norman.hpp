// NORMAN: a standard scheme for the over-30s, the same with a fixed excess, a net-premium scheme
// for experienced drivers, and one for young women who drive alone.
#pragma once

#include "rating/kit.hpp"

namespace norman {

enum class Variant { STANDARD, VALUE_100 };

void rate_norman(RatingContext& rating, Variant variant);
void rate_norman_master_motorist(RatingContext& rating);
void rate_norman_ladycar(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {11, with_variant<rate_norman, Variant::VALUE_100>},  // NORMAN VALUE 100
    {14, with_variant<rate_norman, Variant::STANDARD>},   // NORMAN
    {122, rate_norman_master_motorist},                   // NORMAN MASTER MOTORIST
    {123, rate_norman_ladycar},                           // NORMAN LADYCAR 1
};

}  // namespace norman
