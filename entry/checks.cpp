/*
 * Judges one typed answer at a time, giving nothing for an accepted answer and the error box's
 * wording for a refused one. The plain checks only read their text, but the two date checks also
 * rewrite an accepted date in place, so they need the stored field itself.
 */
#include "entry/checks.hpp"

#include <algorithm>

#include "entry/messages.hpp"
#include "lib/forms/masks.hpp"
#include "lib/text/numbers.hpp"

namespace {

constexpr int YOUNGEST_TYPED_AGE = 16;

bool has_slashes(std::string_view date) {
    return char_at(date, 2) == '/' && char_at(date, 5) == '/';
}

// Day 00 passes: it stands for a day that nobody remembers.
bool is_calendar_date(std::string_view field) {
    std::string digits = sys_rtrim(field);
    // A date shown with its slashes may have been typed over, so it is checked too.
    if (has_slashes(digits)) std::erase(digits, '/');
    if (digits.size() != 6 || !std::ranges::all_of(digits, is_digit)) return false;

    // Day 00 is raised to 1 in this copy alone, so 000785 is judged as 01/07/85 and the field is
    // not touched here.
    Date date = unchecked_date(digits);
    date.day = std::max(date.day, 1);
    return is_valid(date);
}

}  // namespace

Problem problem_unless(bool acceptable, std::string_view message) {
    if (acceptable) return std::nullopt;
    return std::string(message);
}

bool begins_with_one_of(std::string_view text, std::string_view characters) {
    return is_one_of(char_at(text, 0), characters);
}

bool is_number_between(std::string_view text, int lowest, int highest) {
    // check_number comes first, so a blank or a letter is refused before its value is compared.
    return !check_number(text) && to_int(text) >= lowest && to_int(text) <= highest;
}

Problem check_yes_no(std::string_view text) {
    return problem_unless(sys_check_yn(text), ERROR_YES_OR_NO);
}

Problem check_digits(std::string_view text) {
    return problem_unless(sys_check_digits(text), ERROR_NUMERIC);
}

Problem check_number(std::string_view text) {
    return problem_unless(sys_check_digits(text) && !is_blank(text), ERROR_NUMERIC);
}

Problem check_status(std::string_view text) {
    return problem_unless(begins_with_one_of(text, "MS") && is_one_of(char_at(text, 1), "MF"),
                          ERROR_STATUS);
}

Problem check_date_ddmmyy(std::string& field) {
    if (field.starts_with(' ')) return std::nullopt;
    if (!is_calendar_date(field)) return ERROR_DATE;
    field = sys_pad(to_dd_mm_yy(field), field.size());
    return std::nullopt;
}

Problem check_age_or_date(std::string& field, Date now) {
    if (field.starts_with(' ')) return ERROR_DATE;

    // Two characters are tried as an age: "45" becomes today's date 45 years back. "15" is under
    // the range, so it goes on to the date check, which refuses it for not having six digits.
    if (sys_rtrim(field).size() == 2 && is_number_between(field, YOUNGEST_TYPED_AGE, 99)) {
        field = dd_mm_yy(add_years(now, -to_int(field)));
        return std::nullopt;
    }
    return check_date_ddmmyy(field);
}

std::string at_least_two_letters(std::string_view typed) {
    std::string text = sys_rtrim(typed);
    if (text.size() == 1) text += 'A';
    return text;
}
