// PEGASUS: four schemes on one grid. Their premiums are not rounded.
#pragma once

#include "rating/kit.hpp"

namespace pegasus {

enum class Variant { ECONOMY, STANDARD, CIVIL_SERVANT, CAREFUL_MOTORIST };

void rate_pegasus(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {52, with_variant<rate_pegasus, Variant::ECONOMY>},           // PEGASUS ECONOMY
    {53, with_variant<rate_pegasus, Variant::STANDARD>},          // PEGASUS STANDARD
    {54, with_variant<rate_pegasus, Variant::CIVIL_SERVANT>},     // PEGASUS CIVIL SERVANT
    {82, with_variant<rate_pegasus, Variant::CAREFUL_MOTORIST>},  // PEGASUS CAREFUL MOTORIST
};

}  // namespace pegasus
