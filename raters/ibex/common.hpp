// What the files of the IBEX rater share.
#pragma once

#include "raters/ibex/ibex.hpp"
#include "raters/ibex/rates.hpp"

namespace ibex {

constexpr bool is_cathedral(Variant variant) {
    return variant >= Variant::CATHEDRAL_1;
}

inline bool has_more_than_minor_offence(const Risk& risk) {
    return !std::ranges::all_of(convictions(risk), offence_begins(IBEX_MINOR_OFFENCES));
}

// Also sets the excess and the terms that the car group and the drivers call for.
void check_acceptance(RatingContext& rating, Variant variant);

// Refers the risk, or loads its premium and excess. Gives the minimum premium that a drink-driving
// conviction brings, or 0.
double ibex_claims_convictions(RatingContext& rating);

// BECKETT and NON-SMOKERS, from the base premium to the protected bonus.
void price_beckett(RatingContext& rating);
void price_non_smokers(RatingContext& rating);

}  // namespace ibex
