// ZENITH GOLD, and SILVER, which is GOLD at a discount for comprehensive cover only.
#pragma once

#include "rating/kit.hpp"

namespace zenith {

enum class Variant { GOLD, SILVER };

void rate_zenith(RatingContext& rating, Variant variant);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {116, with_variant<rate_zenith, Variant::GOLD>},    // ZENITH GOLD
    {117, with_variant<rate_zenith, Variant::SILVER>},  // ZENITH SILVER
};

}  // namespace zenith
