/*
 * Turns bytes of the code page into UTF-8 glyphs through two tables, and finds the byte for a
 * character by searching the upper one.
 */
#include "platform/code_page.hpp"

#include <string_view>

namespace platform {
namespace {

constexpr std::u32string_view CONTROL_GLYPHS = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char32_t DELETE_GLYPH = U'⌂';
constexpr std::u32string_view HIGH_GLYPHS =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
constexpr unsigned FIRST_HIGH = 128;
// A byte is used directly as an index, so the tables must hold exactly 32 and 128 glyphs.
static_assert(CONTROL_GLYPHS.size() == ' ' && HIGH_GLYPHS.size() == FIRST_HIGH);

}  // namespace

// Makes one to three bytes, enough up to U+FFFF. U+00E9 gives C3 A9: its upper bits, 3, go into
// the first byte and its lower six into the second.
std::string to_utf8(char32_t code_point) {
    const auto six_bits = [&](int shift) {
        return static_cast<char>(0x80 | (code_point >> shift & 0x3f));
    };
    if (code_point < 0x80) return {static_cast<char>(code_point)};
    if (code_point < 0x800) return {static_cast<char>(0xc0 | code_point >> 6), six_bits(0)};
    return {static_cast<char>(0xe0 | code_point >> 12), six_bits(6), six_bits(0)};
}

std::string glyph_of(char byte) {
    // Without the cast, a byte above 127 could turn negative and miss its table.
    const unsigned code = static_cast<unsigned char>(byte);
    if (code < CONTROL_GLYPHS.size()) return to_utf8(CONTROL_GLYPHS[code]);
    if (code >= FIRST_HIGH) return to_utf8(HIGH_GLYPHS[code - FIRST_HIGH]);
    return to_utf8(code == FIRST_HIGH - 1 ? DELETE_GLYPH : code);
}

std::optional<char> high_byte_of(char32_t code_point) {
    const std::size_t index = HIGH_GLYPHS.find(code_point);
    // Characters below 128 are refused even if the table holds one. For é, index 2, the byte is
    // 130.
    if (code_point < FIRST_HIGH || index == HIGH_GLYPHS.npos) return std::nullopt;
    return static_cast<char>(FIRST_HIGH + index);
}

}  // namespace platform
