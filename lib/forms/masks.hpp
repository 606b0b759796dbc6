// Checks of what was typed into a field. Each is true when the text is acceptable.
#pragma once

#include <string_view>

// In a mask, A is a capital, N a digit, X either, Z any number of digits, ? any character and * the
// letter X in either case; anything else stands for itself. A blank or a hyphen in the text passes
// for anything. A text that fits takes the error box away.
[[nodiscard]] bool sys_check_mask(std::string_view mask, std::string_view text);

// Only digits and blanks.
[[nodiscard]] bool sys_check_digits(std::string_view text);

// Begins with Y, N or a blank.
[[nodiscard]] bool sys_check_yn(std::string_view text);
