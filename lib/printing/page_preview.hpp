// One page of the on-screen preview.
//
// Everything is drawn twice: in pixels, at the size of the display type's graphics mode, which is
// what pv_dump_page prints; and in character cells, which is what the terminal can show.
#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "platform/pixel_page.hpp"
#include "platform/screen.hpp"

// The print columns that fit across the page in the small font.
inline constexpr int PREVIEW_COLUMNS = 125;

struct PreviewSettings {
    int max_x;
    int max_y;
    double x_scale;
    double y_scale;
    int y_shift;
    int colour_offset;
    int colour_mask;
};

// For the configured display type.
PreviewSettings pv_init();

// Lines and pixels are placed on a page of 720 by 348, whatever the display type.
platform::Point pv_scale(const PreviewSettings& settings, platform::Point point);

class PreviewPage {
public:
    void pv_clear();

    // Text is placed by print column and row.
    void pv_text(Position at, std::string_view text, Attribute colour);
    void pv_text_normal(Position at, std::string_view text, Attribute colour);
    void pv_text_clear(Position at, std::string_view text, Attribute colour);
    void pv_small_text() { font_ = platform::Font::SMALL; }

    void pv_line(platform::Point from, platform::Point to, Attribute colour);
    void pv_unline(platform::Point from, platform::Point to);
    void pv_pixel(platform::Point at, Attribute colour) { pv_line(at, at, colour); }
    void pv_unpixel(platform::Point at) { pv_unline(at, at); }

    // Prints the pixels on the matrix printer, if it is ready.
    void pv_dump_page() const;

    const platform::PixelPage& pixels() const { return pixels_; }
    platform::Cell cell(Position at) const;

private:
    using Colour = platform::PixelPage::Colour;

    Colour drawing_colour(Attribute colour) const;
    void put_cells(Position at, std::string_view text, Colour colour);
    void draw_line(platform::Point from, platform::Point to, Colour colour);

    PreviewSettings settings_ = pv_init();
    platform::Font font_ = platform::Font::NORMAL;
    platform::PixelPage pixels_{settings_.max_x, settings_.max_y};
    std::map<std::pair<int, int>, platform::Cell> cells_;  // by row and column
};
