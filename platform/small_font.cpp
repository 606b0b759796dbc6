#include "platform/small_font.hpp"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// A hexadecimal digit for each row, from the top; its highest bit is the leftmost pixel.
using Glyph = std::uint32_t;

constexpr std::array<Glyph, 95> ASCII_GLYPHS{
    0x0000000, 0x4444040, 0xAA00000, 0x5F55F50, 0x27C3E40, 0x9124890,  // blank ! " # $ %
    0x4A4BA50, 0x4400000, 0x2444420, 0x4222240, 0x0A4E4A0, 0x044E440,  // & ' ( ) * +
    0x0000448, 0x000F000, 0x0000040, 0x1224480, 0x69BD960, 0x2622270,  // , - . / 0 1
    0x69124F0, 0xE1611E0, 0x26AF220, 0xF8E11E0, 0x68E9960, 0xF122440,  // 2 3 4 5 6 7
    0x6969960, 0x6997160, 0x0040040, 0x0040448, 0x0248420, 0x00F0F00,  // 8 9 : ; < =
    0x0842480, 0x6912020, 0x69BB860, 0x699F990, 0xE9E99E0, 0x6988960,  // > ? @ A B C
    0xE9999E0, 0xF8E88F0, 0xF8E8880, 0x698B970, 0x99F9990, 0xE4444E0,  // D E F G H I
    0x1111960, 0x9ACCA90, 0x88888F0, 0x9FF9990, 0x9DDBB90, 0x6999960,  // J K L M N O
    0xE99E880, 0x6999B61, 0xE99EA90, 0x78611E0, 0xE444440, 0x9999960,  // P Q R S T U
    0x9999660, 0x999FF90, 0x9966990, 0xAAA4440, 0xF1248F0, 0x6444460,  // V W X Y Z [
    0x8442210, 0x6222260, 0x4A00000, 0x000000F, 0x4200000, 0x0079B50,  // \ ] ^ _ ` a
    0x88E99E0, 0x0078870, 0x1179970, 0x006F870, 0x34E4440, 0x007971E,  // b c d e f g
    0x88E9990, 0x40C44E0, 0x202222C, 0x88ACA90, 0xC4444E0, 0x00EF990,  // h i j k l m
    0x00E9990, 0x0069960, 0x00E9E88, 0x0079711, 0x00BC880, 0x007C3E0,  // n o p q r s
    0x44E4430, 0x0099970, 0x0099660, 0x0099F60, 0x0096690, 0x009971E,  // t u v w x y
    0x00F24F0, 0x34C4430, 0x4444440, 0xC2322C0, 0x05A0000,             // z { | } ~
};
constexpr char POUND = '\x9c';
constexpr Glyph POUND_GLYPH = 0x34E44F0;
constexpr Glyph EMPTY_BOX = 0xF9999F0;

Glyph glyph_of(char character) {
    if (character >= ' ' && character <= '~') return ASCII_GLYPHS[character - ' '];
    return character == POUND ? POUND_GLYPH : EMPTY_BOX;
}

}  // namespace

bool glyph_has_pixel(char character, int x, int y) {
    const int last_bit = GLYPH_WIDTH * GLYPH_HEIGHT - 1;
    return (glyph_of(character) >> (last_bit - y * GLYPH_WIDTH - x) & 1) != 0;
}

}  // namespace platform
