// The words for the numbers that the engine hands over. A code without words gives an empty text.
#pragma once

#include <string_view>

#include "records/breakdown_code.hpp"
#include "records/scheme_status.hpp"

// Why a scheme refers or declines.
std::string_view reason_text(SchemeStatus status);

std::string_view breakdown_label(BreakdownCode code);

// Codes from 10 up have no words: they tell which of an insurer's schemes was used.
std::string_view restriction_text(int restriction_code);

std::string_view endorsement_text(int endorsement_code);
