/*
 * Keeps a page as one array of colours, row after row, and draws points, lines and text on it.
 * Lines and text are both drawn through put_pixel, whose check with holds() drops the points that
 * lie off the page.
 */
#include "platform/pixel_page.hpp"

#include <algorithm>
#include <cmath>

#include "platform/small_font.hpp"

namespace platform {
namespace {

int stretch(Font font) {
    return font == Font::NORMAL ? 2 : 1;
}

int character_width(Font font) {
    // The added column is the gap between characters; it is not stretched.
    return GLYPH_WIDTH * stretch(font) + 1;
}

}  // namespace

int text_width(std::string_view text, Font font) {
    return static_cast<int>(text.size()) * character_width(font);
}

std::vector<Point> points_between(Point from, Point to) {
    // One step per pixel of the longer axis leaves no gaps: (0,0) to (4,2) gives (1,1), (2,1),
    // (3,2) and (4,2) after the start. Equal ends give 0 steps, so the loop with its division is
    // skipped.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    std::vector<Point> points{from};
    for (int step = 1; step <= steps; ++step) {
        const double part = static_cast<double>(step) / steps;
        points.push_back({static_cast<int>(std::lround(std::lerp(from.x, to.x, part))),
                          static_cast<int>(std::lround(std::lerp(from.y, to.y, part)))});
    }
    return points;
}

PixelPage::PixelPage(int width, int height)
    : width_(width), height_(height), pixels_(width * height, BACKGROUND) {}

void PixelPage::clear() {
    std::ranges::fill(pixels_, BACKGROUND);
}

PixelPage::Colour PixelPage::pixel(Point at) const {
    return holds(at) ? pixels_[at.y * width_ + at.x] : BACKGROUND;
}

void PixelPage::put_pixel(Point at, Colour colour) {
    if (holds(at)) pixels_[at.y * width_ + at.x] = colour;
}

void PixelPage::line(Point from, Point to, Colour colour) {
    for (const Point point : points_between(from, to)) put_pixel(point, colour);
}

void PixelPage::text(Point top_left, std::string_view text, Font font, Colour colour) {
    for (const char character : text) {
        for (int y = 0; y < GLYPH_HEIGHT; ++y) {
            for (int x = 0; x < GLYPH_WIDTH * stretch(font); ++x) {
                // In the normal font, columns 0 and 1 both show glyph column 0. Pixels that the
                // glyph lacks keep their old colour.
                if (!glyph_has_pixel(character, x / stretch(font), y)) continue;
                put_pixel({top_left.x + x, top_left.y + y}, colour);
            }
        }
        top_left.x += character_width(font);
    }
}

bool PixelPage::holds(Point at) const {
    return at.x >= 0 && at.x < width_ && at.y >= 0 && at.y < height_;
}

}  // namespace platform
