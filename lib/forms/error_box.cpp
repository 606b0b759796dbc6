/*
 * Shows one error box at a time and keeps a copy of the screen beneath it in under_the_box. That
 * copy doubles as the flag for a box being shown, which error_shown reports. Clearing puts the
 * copy back and then drops it; forgetting only drops it.
 */
#include "lib/forms/error_box.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "lib/config/config.hpp"
#include "lib/forms/frames.hpp"
#include "platform/terminal.hpp"

namespace {

constexpr int TOP_ROW = 2;
constexpr int MESSAGE_ROW = 3;
constexpr int BOTTOM_ROW = 4;
constexpr Position LABEL_POSITION{36, BOTTOM_ROW};
constexpr int MARGINS = 6;
// A message this long makes a box from column 1 to SCREEN_COLUMNS, as its frame and blanks take
// seven columns.
constexpr std::size_t LONGEST_MESSAGE = SCREEN_COLUMNS - MARGINS - 1;

std::optional<AreaCopy> under_the_box;

Attribute box_attribute() {
    const ColourScheme& colours = suite_config().colours;
    return suite_config().is_colour() ? colours.normal_on_alert() : colours.alert;
}

}  // namespace

void sys_show_error(std::string_view message) {
    sys_buzz();
    message = message.substr(0, LONGEST_MESSAGE);
    const int width = static_cast<int>(message.size()) + MARGINS;
    const int left = std::max((SCREEN_COLUMNS - width) / 2, 1);
    const Area box{left, TOP_ROW, left + width, BOTTOM_ROW};

    // The old box has to go before the new copy is taken, or that copy would contain it.
    if (under_the_box) under_the_box->put_back();
    under_the_box.emplace(with_shadow(box));
    sys_shadow(with_shadow(box));

    const TextColour colour(box_attribute());
    con_put_cells({left + 1, MESSAGE_ROW}, "  " + std::string(message) + "   ", box_attribute());
    sys_draw_lines_abs(box_lines(box));
    // Drawn last, because it lies on the bottom line of the frame.
    con_put_cells(LABEL_POSITION, " Error ", box_attribute() ^ ATTRIBUTE_BLINK);
}

void sys_clear_error() {
    if (!under_the_box) return;
    sys_beep();
    under_the_box->put_back();
    forget_error();
}

bool error_shown() {
    return under_the_box.has_value();
}

void forget_error() {
    under_the_box.reset();
}

void show_error_and_wait(std::string_view message) {
    const SavedCursor cursor;
    con_cursor_hide();
    sys_show_error(message);
    platform::discard_typed_ahead();
    con_wait_key();
    sys_clear_error();
}

void sys_beep() {
    platform::ring_bell();
}

// A terminal has only the one tone.
void sys_buzz() {
    sys_beep();
}
