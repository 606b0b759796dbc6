// The pixel page's font: printable ASCII and the pound sign, four pixels by seven.
#pragma once

namespace platform {

inline constexpr int GLYPH_WIDTH = 4;
inline constexpr int GLYPH_HEIGHT = 7;

// Counted from the glyph's top left. A character that the font lacks is an empty box.
bool glyph_has_pixel(char character, int x, int y);

}  // namespace platform
