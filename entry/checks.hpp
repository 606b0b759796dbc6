// The checks of a typed answer that more than one screen makes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/text/dates.hpp"

// What is wrong with an answer, in the words of the error box; nothing when it is accepted.
using Problem = std::optional<std::string>;

Problem problem_unless(bool acceptable, std::string_view message);

// Whether a field begins with one of the characters.
bool begins_with_one_of(std::string_view text, std::string_view characters);

// Digits that are not all blank, with a value in the range.
bool is_number_between(std::string_view text, int lowest, int highest);

// These two accept a blank.
Problem check_yes_no(std::string_view text);
Problem check_digits(std::string_view text);

Problem check_number(std::string_view text);

// Marital status and sex.
Problem check_status(std::string_view text);

// Both take DDMMYY or DD/MM/YY, and leave an accepted field as DD/MM/YY. The first accepts a blank;
// the second also takes an age, which it makes a birthday that falls today.
Problem check_date_ddmmyy(std::string& field);
Problem check_age_or_date(std::string& field, Date now = current_date());

// A name to search for, without trailing blanks. Searches go by the first two letters, so a single
// one is followed by "A".
std::string at_least_two_letters(std::string_view typed);
