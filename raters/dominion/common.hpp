// What the two DOMINION schemes share.
#pragma once

#include "raters/dominion/rates.hpp"

namespace dominion {

// DOMINION reads its codes without regard to case.
inline std::string offence_of(const Conviction& conviction) {
    return upper_case(conviction.offence_code);
}

inline bool is_ordinary_speeding(const Conviction& conviction) {
    return offence_of(conviction).starts_with("SP3");
}

// Stops the scheme at anything beyond one small claim and one minor conviction.
void dominion_conviction_classes(RatingContext& rating);

}  // namespace dominion
