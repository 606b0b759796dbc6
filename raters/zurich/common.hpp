// What the two ZURICH schemes share.
#pragma once

#include "raters/zurich/rates.hpp"

namespace zurich {

inline constexpr int SETUP_ROW = setup_row_of(36);

// The excess of the letters D to F and X to Z, and the restriction of G.
void set_group_letter_terms(RatingContext& rating);

// The record that a group with the letter A needs, and the one for B, C or T.
void check_record_for_letter_a(RatingContext& rating);
void check_record_for_letters_b_c_t(RatingContext& rating);

// Windscreen claims are not counted against the allowance.
void zurich_claims_convictions(RatingContext& rating, int claims_allowed);

// The grid's premium with the factor for the age of the car.
double zurich_base_premium(RatingContext& rating);

void apply_group_letter_loads(RatingContext& rating);
bool has_claim_against_bonus(const Risk& risk);

}  // namespace zurich
