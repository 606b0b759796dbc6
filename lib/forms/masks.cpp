/*
 * Tests typed text against a mask or a fixed set of characters. sys_check_mask also clears the
 * error box when it succeeds and leaves it alone when it fails; the other two checks have no side
 * effect.
 */
#include "lib/forms/masks.hpp"

#include "lib/forms/error_box.hpp"
#include "lib/text/text.hpp"

namespace {

constexpr char ANY_DIGITS = 'Z';

bool fits(char character, char mask_character) {
    switch (mask_character) {
        case 'A': return is_capital(character);
        case 'N': return is_digit(character);
        case 'X': return is_capital(character) || is_digit(character);
        case '?': return true;
        case '*': return upper_case(character) == 'X';
        default: return character == mask_character;
    }
}

}  // namespace

bool sys_check_mask(std::string_view mask, std::string_view text) {
    while (!mask.empty() && !text.empty()) {
        const bool passed_over = is_one_of(text.front(), " -");
        // The digit run stays at the front of the mask while it takes digits, blanks and hyphens
        // from the text, and is dropped at the first other character. With mask "ZA" and text
        // "12B", Z takes 1 and 2, gives way at B, and A then accepts B.
        if (mask.front() == ANY_DIGITS) {
            (passed_over || is_digit(text.front()) ? text : mask).remove_prefix(1);
            continue;
        }
        if (!passed_over && !fits(text.front(), mask.front())) return false;
        text.remove_prefix(1);
        mask.remove_prefix(1);
    }
    // The text can end while Z is still waiting for more digits. Z may also stand for none, so it
    // does not count as unfilled.
    if (mask.starts_with(ANY_DIGITS)) mask.remove_prefix(1);
    if (char_at(text, 0) != ' ' || char_at(mask, 0) != ' ') return false;

    sys_clear_error();
    return true;
}

// An empty text passes, since nothing in it is out of place.
bool sys_check_digits(std::string_view text) {
    return text.find_first_not_of("0123456789 ") == text.npos;
}

bool sys_check_yn(std::string_view text) {
    return is_one_of(char_at(text, 0), "YN ");
}
