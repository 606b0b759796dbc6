// A page of coloured pixels in memory. Whatever is drawn beyond its edges is left out.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

// The normal font is the small one drawn twice as wide.
enum class Font { SMALL, NORMAL };

int text_width(std::string_view text, Font font);

// The points of a straight line, both ends included.
std::vector<Point> points_between(Point from, Point to);

class PixelPage {
public:
    using Colour = std::uint8_t;
    static constexpr Colour BACKGROUND = 0;

    PixelPage(int width, int height);

    void clear();
    Colour pixel(Point at) const;
    void put_pixel(Point at, Colour colour);
    void line(Point from, Point to, Colour colour);
    void text(Point top_left, std::string_view text, Font font, Colour colour);

private:
    bool holds(Point at) const;

    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace platform
