// GAN MINSTER: ALPHA and OPTIMA load a fixed base premium in percentages. ELITE has net premiums
// for mature drivers, and is offered only beside ALPHA.
#pragma once

#include "rating/kit.hpp"

namespace gan_minster {

enum class Variant { ALPHA, OPTIMA };

void rate_gan_minster(RatingContext& rating, Variant variant);
void rate_gan_minster_elite(RatingContext& rating);

inline constexpr int ALPHA_SCHEME = 65;

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {59, with_variant<rate_gan_minster, Variant::OPTIMA>},           // GAN MINSTER - OPTIMA
    {ALPHA_SCHEME, with_variant<rate_gan_minster, Variant::ALPHA>},  // GAN MINSTER - ALPHA
    {66, rate_gan_minster_elite},                                    // GAN MINSTER ELITE
};

}  // namespace gan_minster
