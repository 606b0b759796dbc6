// IRON TRADES builds its premiums from factors, and has no grid. IRON TRADES 2 is for couples.
#pragma once

#include "rating/kit.hpp"

namespace iron_trades {

void rate_iron_trades_drive_it(RatingContext& rating);
void rate_iron_trades_2(RatingContext& rating);

inline constexpr SchemeDispatchEntry SCHEMES[] = {
    {35, rate_iron_trades_drive_it},  // IRON TRADES - DRIVE IT
    {81, rate_iron_trades_2},         // IRON TRADES 2
};

}  // namespace iron_trades
