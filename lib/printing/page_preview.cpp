/*
 * Draws a print page as pixels and as character cells side by side, and can send the pixels to a
 * matrix printer. Lines arrive in coordinates of a 720 by 348 page: pv_scale fits them to the
 * display's pixels, while cell_under turns the unscaled points into cells. Text arrives by print
 * column and row, and its cells use that position directly. The current font is kept between calls
 * and affects where pixel text lands.
 */
#include "lib/printing/page_preview.hpp"

#include <algorithm>

#include "lib/config/config.hpp"
#include "lib/printing/ports.hpp"
#include "lib/printing/print_device.hpp"
#include "lib/text/numbers.hpp"
#include "platform/failure.hpp"
#include "platform/small_font.hpp"

using platform::PixelPage;
using platform::Point;

namespace {

// Its scales of 1 and shift of 0 leave coordinates unchanged, so it also serves as the reference
// page in cell_under.
constexpr PreviewSettings HERCULES{720, 348, 1, 1, 0, 0, 255};
constexpr PreviewSettings CGA{640, 200, 0.88874, 0.5735, 0, 7, 0};
constexpr PreviewSettings EGA{640, 350, 0.88874, 1, 6, 8, 7};

constexpr int ROW_HEIGHT = 14;
constexpr int CLEARED_COLUMN_WIDTH = 9;
constexpr int POUND_DROP = 2;
constexpr int STEP_BACK = 14;

constexpr char DOT = '\xfa';
constexpr Attribute FOREGROUND = 0x0f;

constexpr int DUMP_CENTRE = 440;
constexpr int BAND_HEIGHT = 8;
constexpr std::string_view NEXT_BAND = "\r\033J\030";
constexpr std::string_view GRAPHICS_COLUMNS = "\033L";

int scaled(int coordinate, double scale) {
    // The fraction is cut off, not rounded: 720 * 0.88874 is 639.89 and gives 639, still inside a
    // width of 640.
    return static_cast<int>(static_cast<float>(coordinate * scale));
}

bool is_pound_sign(std::string_view text) {
    return text.size() == 1 && text.front() == static_cast<char>(to_int(suite_config().pound_code));
}

Position cell_under(Point point) {
    // Multiplies before dividing, as integer division would otherwise lose the column. Point x = 1
    // gives column 1, and x = 720 gives 1 + 719 * 125 / 720 = 125, the last one.
    return {1 + (point.x - 1) * PREVIEW_COLUMNS / HERCULES.max_x, point.y / ROW_HEIGHT};
}

// Slanted lines and single points have no line character and become dots.
char line_character(Point from, Point to) {
    const auto single = frame_chars_of(FrameStyle::SINGLE);
    if (from.y == to.y && from.x != to.x) return single.horizontal;
    if (from.x == to.x && from.y != to.y) return single.vertical;
    return DOT;
}

// The top pixel is the highest bit.
char band_column(const PixelPage& pixels, Point top) {
    int byte = 0;
    // Each step shifts the earlier pixels up one bit: a pixel in the top row alone gives 128, one
    // in the bottom row alone gives 1.
    for (int y = top.y; y < top.y + BAND_HEIGHT; ++y) {
        byte = byte << 1 | (pixels.pixel({top.x, y}) != PixelPage::BACKGROUND);
    }
    return static_cast<char>(byte);
}

std::string matrix_graphics(const PixelPage& pixels, const PreviewSettings& settings) {
    // Centres the page on the paper: a width of 720 gets 440 - 360 = 80 empty columns on the left,
    // a width of 640 gets 120.
    const int margin = std::max(DUMP_CENTRE - settings.max_x / 2, 0);
    const int columns = margin + settings.max_x;
    std::string bytes(PRINT_LINE_END);
    for (int top = 0; top < settings.max_y; top += BAND_HEIGHT) {
        bytes.append(NEXT_BAND).append(GRAPHICS_COLUMNS);
        // The column count goes out low byte first: 800 is sent as 32 and 3. It must equal the
        // margin and pixel bytes that follow, or the printer would lose track of where the
        // graphics end.
        bytes += {static_cast<char>(columns % 256), static_cast<char>(columns / 256)};
        bytes.append(margin, '\0');
        for (int x = 0; x < settings.max_x; ++x) bytes += band_column(pixels, {x, top});
    }
    return bytes.append(PRINT_FORM_FEED);
}

}  // namespace

PreviewSettings pv_init() {
    const int display = suite_config().display_type;
    // The comparisons rely on the display types being numbered in ascending order; whatever lies
    // above CGA gets the EGA settings.
    if (display <= DISPLAY_MONOCHROME) return HERCULES;
    return display <= DISPLAY_CGA ? CGA : EGA;
}

Point pv_scale(const PreviewSettings& settings, Point point) {
    return {scaled(point.x, settings.x_scale),
            scaled(point.y, settings.y_scale) + settings.y_shift};
}

void PreviewPage::pv_clear() {
    pixels_.clear();
    cells_.clear();
}

void PreviewPage::pv_text(Position at, std::string_view text, Attribute colour) {
    // A text that would cross the right edge is moved left 14 pixels at a time: one 40 wide at x =
    // 700 on a page of 720 ends up at 672. Its cells keep the column asked for.
    Point start{at.column * platform::text_width("a", font_), at.row * ROW_HEIGHT};
    if (is_pound_sign(text)) start.y += POUND_DROP;
    while (start.x + platform::text_width(text, font_) > settings_.max_x) start.x -= STEP_BACK;
    pixels_.text(start, text, font_, drawing_colour(colour));
    put_cells(at, text, drawing_colour(colour));
}

void PreviewPage::pv_text_normal(Position at, std::string_view text, Attribute colour) {
    font_ = platform::Font::NORMAL;
    pv_text(at, text, colour);
    // The small font is in force afterwards, whichever one was set before the call.
    pv_small_text();
}

void PreviewPage::pv_text_clear(Position at, std::string_view text, Attribute colour) {
    const Point start =
        pv_scale(settings_, {at.column * CLEARED_COLUMN_WIDTH, at.row * ROW_HEIGHT});
    // The last pixel column is inclusive, hence the - 1. The background is wiped to the height of
    // a glyph before the text is drawn, so nothing shows through between the letters.
    const int right = start.x + platform::text_width(text, font_) - 1;
    for (int y = start.y; y < start.y + platform::GLYPH_HEIGHT; ++y) {
        pixels_.line({start.x, y}, {right, y}, PixelPage::BACKGROUND);
    }
    pixels_.text(start, text, font_, drawing_colour(colour));
    put_cells(at, text, drawing_colour(colour));
}

void PreviewPage::pv_line(Point from, Point to, Attribute colour) {
    draw_line(from, to, drawing_colour(colour));
}

void PreviewPage::pv_unline(Point from, Point to) {
    draw_line(from, to, PixelPage::BACKGROUND);
}

void PreviewPage::pv_dump_page() const {
    const PortAddress address = port_of(suite_config().matrix_codes);
    // Only a parallel port is asked for its status. A printer that is not ready, or a port that
    // cannot be opened, ends the call silently, while a failure during sending throws.
    if (address.channel == Channel::PARALLEL &&
        con_printer_status(address.number) != PrinterStatus::READY) {
        return;
    }
    std::optional<PrinterPort> printer = con_printer_open(address);
    if (!printer) return;
    for (const char byte : matrix_graphics(pixels_, settings_)) {
        if (!con_printer_putc(*printer, byte)) {
            throw Failure("Cannot print to", printer->port.destination());
        }
    }
    printer->port.close();
}

platform::Cell PreviewPage::cell(Position at) const {
    const auto found = cells_.find({at.row, at.column});
    // A place where nothing was drawn gives a default cell. Of the stored colour only the low four
    // bits are kept, and the shadow colour is combined with them.
    platform::Cell shown = found != cells_.end() ? found->second : platform::Cell{};
    shown.attribute = suite_config().colours.shadow | (shown.attribute & FOREGROUND);
    return shown;
}

PreviewPage::Colour PreviewPage::drawing_colour(Attribute colour) const {
    // The mask is applied before the offset. With the CGA settings every colour becomes 7; with
    // the EGA ones colour 1 becomes 9 and colour 12 becomes 4 + 8 = 12.
    return static_cast<Colour>((colour & settings_.colour_mask) + settings_.colour_offset);
}

void PreviewPage::put_cells(Position at, std::string_view text, Colour colour) {
    // The position is the function's own copy, so advancing its column does not move the caller's.
    for (const char character : text) cells_[{at.row, at.column++}] = {character, colour};
}

void PreviewPage::draw_line(Point from, Point to, Colour colour) {
    pixels_.line(pv_scale(settings_, from), pv_scale(settings_, to), colour);
    // Drawing in the background colour means erasing, so the cells receive blanks. This also
    // removes any text that shared those cells.
    const char character = colour == PixelPage::BACKGROUND ? ' ' : line_character(from, to);
    // Uses the unscaled ends, since cell_under expects the 720 by 348 page. Neighbouring points
    // often share a cell, which is then simply written again with the same character.
    for (const Point point : platform::points_between(from, to)) {
        put_cells(cell_under(point), {&character, 1}, colour);
    }
}
