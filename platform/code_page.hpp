// Code page 437 and UTF-8. Every byte has a glyph, so none can act as a control code.
#pragma once

#include <optional>
#include <string>

namespace platform {

std::string to_utf8(char32_t code_point);
std::string glyph_of(char byte);

// The byte above 127 that stands for the character, if there is one.
std::optional<char> high_byte_of(char32_t code_point);

}  // namespace platform
