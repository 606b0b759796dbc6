/*
 * Opens boxes, notices, menus and lists over whatever is on the screen, and puts it back through
 * objects that restore it when they are destroyed. Functions that wait for a key hold those
 * objects as locals, while the classes hold them as members, so a box stays up as long as its
 * object lives. The saved area takes in the shadow and is saved before anything is drawn;
 * otherwise part of the box would be left behind.
 */
#include "entry/boxes.hpp"

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/frames.hpp"
#include "lib/text/text.hpp"

namespace {

constexpr Attribute BLACK_ON_CYAN = 0x30;
constexpr Attribute MAGENTA_BACKGROUND = 0x50;
constexpr Attribute FOREGROUND_BITS = 0x0f;
constexpr std::size_t LONGEST_MESSAGE = 70;
constexpr int LIST_WINDOW_TOP = 3;

// Three rows, with a margin on both sides of the message.
Area box_around(std::string_view message, int middle_row) {
    // The six extra columns hold the frame and the margins, and callers write the message at left
    // + 3. On an 80-column screen a message of 20 characters gives left 27 and right 53, with the
    // text in columns 30 to 49.
    const int width = static_cast<int>(message.size()) + 6;
    const int left = (SCREEN_COLUMNS - width) / 2;
    return {left, middle_row - 1, left + width, middle_row + 1};
}

void draw_box(Area area, Attribute attribute) {
    // The line drawing is given no colour, so this sets it until the function ends. The fill comes
    // first, as it would wipe out the frame.
    const TextColour colour(attribute);
    con_fill(area, attribute);
    sys_draw_lines_abs(box_lines(area));
    sys_shadow(with_shadow(area));
}

ColourScheme list_colours() {
    // Works on a copy, which ListWindow::pick puts in place of the configured colours only while
    // its list is open.
    ColourScheme colours = suite_config().colours;
    colours.normal = colours.popup_frame;
    colours.bright = colours.popup_text;
    if (suite_config().is_colour()) colours.bar = BLACK_ON_CYAN;
    return colours;
}

// A frame and a blank column on either side of the list.
Area list_window_area(int width, int height) {
    // A list 40 wide and 10 high on an 80-column screen gives columns 19 to 62 and rows 3 to 14.
    // That leaves 42 columns inside the frame, the list and one blank on each side.
    const int left = (SCREEN_COLUMNS - width) / 2 - 1;
    return {left, LIST_WINDOW_TOP, left + width + 3, LIST_WINDOW_TOP + height + 1};
}

PickList list_filling_window(int width, int height) {
    const Area area = list_window_area(width, height);
    // The list's left is counted inside the window, but the place for "more" is absolute, on the
    // bottom line of the frame.
    return {.left = 2, .width = width, .height = height, .more = {area.right - 12, area.bottom}};
}

}  // namespace

Attribute on_colour(Attribute colour, Attribute monochrome) {
    return suite_config().is_colour() ? colour : monochrome;
}

// The cursor and the area beneath are saved as members before the body hides the one and draws
// over the other.
Box::Box(Area area, Attribute colour)
    : under_(with_shadow(area)), attribute_(on_colour(colour, suite_config().colours.bright)) {
    con_cursor_hide();
    draw_box(area, attribute_);
}

void Box::write(Position at, std::string_view text) const {
    con_put_cells(at, text, attribute_);
}

LoadingNotice::LoadingNotice() : box_({32, 9, 47, 11}, BLACK_ON_CYAN) {
    // The text is 14 characters, which just fills columns 33 to 46 inside the frame. No key is
    // read here, so the refresh brings it to the screen before the search begins.
    con_put_cells({33, 10}, " Loading data ", box_.attribute() | ATTRIBUTE_BLINK);
    con_refresh();
}

void show_description(std::string_view description) {
    // At 70 characters the box is at its widest, from column 2 to 78 of an 80-column screen.
    const std::string_view text = slice(description, 0, LONGEST_MESSAGE);
    const Area area = box_around(text, 13);
    const Box box(area, WHITE_ON_GREEN);
    box.write({area.left + 3, area.top + 1}, text);
    sys_get_key();
}

void show_warning(std::string_view message) {
    const ColourScheme& colours = suite_config().colours;
    // Puts the foreground of the normal text on magenta: a normal colour of 0x1e gives 0x50 |
    // 0x0e, which is 0x5e.
    const Attribute attribute =
        on_colour(MAGENTA_BACKGROUND | (colours.normal & FOREGROUND_BITS), colours.alert);
    const Area area = box_around(message, 3);
    const SavedCursor cursor;
    const SavedArea under(with_shadow(area));

    sys_buzz();
    draw_box(area, attribute);
    con_put_cells({area.left + 3, area.top + 1}, message, attribute);
    con_put_cells({35, area.bottom}, " Warning ", attribute | ATTRIBUTE_BLINK);
    sys_get_key();
    sys_beep();
}

int choose_from_popup(const PopupMenu& menu) {
    const Position corner = con_absolute({menu.column, menu.row});
    // The first item sets the width for the whole menu, so the items should be equally long, and
    // there must be at least one.
    const int width = static_cast<int>(menu.items.front().size());
    const int height = static_cast<int>(menu.items.size());
    const Area shadowed = with_shadow(
        {corner.column, corner.row, corner.column + width + 1, corner.row + height + 1});

    const SavedCursor cursor;
    const SavedArea under(shadowed);
    const MenuColours colours(WHITE_ON_GREEN);
    sys_shadow(shadowed);
    return sys_menu_popup(menu).index;
}

PopupWindow::PopupWindow(Area area)
    : window_(window_over(area, suite_config().colours.popup_fill),
              double_frame(suite_config().colours.popup_frame)),
      colour_(suite_config().colours.popup_text) {}

ListWindow::ListWindow(int width, int height)
    : list_(list_filling_window(width, height)), window_(list_window_area(width, height)) {}

Pick ListWindow::pick(const PickList& list, std::span<const std::string> items) const {
    // pick_list is passed no colours, so the configured ones are swapped for the length of this
    // call.
    const ScopedValue colours(suite_config().colours, list_colours());
    return pick_list(list, items).value();
}

int ListWindow::pick_until_chosen(std::span<const std::string> items) const {
    while (true) {
        const Pick chosen = pick(list_, items);
        if (chosen.key == KEY_ENTER) return chosen.index;
    }
}
