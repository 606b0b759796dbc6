/*
 * Shows menu items, moves a highlight bar over them and reports the item and key that ended the
 * menu, leaving the caller to act on them. Both menus run the same loop: move_bar repaints the
 * item left and the item reached, then the next key is read. After the loop a character key is
 * looked up among the items and may move the bar once more.
 */
#include "lib/forms/menus.hpp"

#include <algorithm>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/frames.hpp"
#include "lib/text/text.hpp"

namespace {

void put_text(std::string_view text, Attribute attribute) {
    const TextColour colour(attribute);
    con_puts(text);
}

// The bar covers the item in a single attribute, so the hot letter is marked only while the bar is
// elsewhere.
void show_item(const FormItem& item, bool under_bar) {
    if (under_bar) return sys_show_text(item, suite_config().colours.bar);
    sys_goto(item.column, item.row);
    sys_show_hot_item(item.text);
}

// The list must not be empty, or the upper bound would be -1, below the lower one. Both menus
// return early in that case.
int within(const FormItemList& items, int index) {
    return std::clamp(index, 0, static_cast<int>(items.size()) - 1);
}

// Both places are clamped, so the bar stops at the ends and does not wrap. The old item is painted
// first: when from and to are the same, the bar has to be what remains.
int move_bar(const FormItemList& items, int from, int to) {
    to = within(items, to);
    show_item(items[within(items, from)], false);
    show_item(items[to], true);
    return to;
}

// Items sit inside the frame: for a corner at column 10, row 3, the first is placed at 11, 4.
FormItemList placed_items(const PopupMenu& menu) {
    FormItemList items;
    int row = menu.row;
    for (const std::string& text : menu.items) items.push_back({menu.column + 1, ++row, text});
    return items;
}

// With its frame.
Area area_of(const PopupMenu& menu) {
    // With the corner at column 10 and a longest item of 8 characters, the right side falls on 10
    // + 8 + 1 = 19, leaving columns 11 to 18 for the text.
    std::size_t longest = 0;
    for (const std::string& text : menu.items) longest = std::max(longest, text.size());
    return {menu.column, menu.row, menu.column + static_cast<int>(longest) + 1,
            menu.row + static_cast<int>(menu.items.size()) + 1};
}

}  // namespace

void sys_show_hot_item(std::string_view text) {
    const SuiteConfig& config = suite_config();
    const ColourScheme& colours = config.colours;
    // A text of blanks alone has no hot letter; the search then gives npos, which min turns into
    // the text's length.
    const std::size_t hot = std::min(text.find_first_not_of(' '), text.size());
    put_text(text.substr(0, hot), colours.menu);
    put_text(slice(text, hot, 1), config.is_colour() ? colours.normal : colours.bright);
    put_text(slice(text, hot + 1), config.is_colour() ? colours.menu : colours.normal);
}

void sys_show_menu_items(const FormItemList& items) {
    for (const FormItem& item : items) show_item(item, false);
}

int sys_menu_bar_step(const FormItemList& items, int menu_bar_index, KeyEvent key) {
    // Gives 1 for Right, -1 for Left and 0 for any other key, which just redraws the bar where it
    // is. The first pass of sys_menu_bar relies on this with KEY_NONE.
    const int step = (key == KEY_RIGHT) - (key == KEY_LEFT);
    return move_bar(items, menu_bar_index, menu_bar_index + step);
}

MenuChoice sys_menu_bar(const FormItemList& items, int menu_bar_index) {
    if (items.empty()) return {0, KEY_ESC};

    con_cursor_hide();
    sys_show_menu_items(items);
    KeyEvent key = KEY_NONE;
    do {
        menu_bar_index = sys_menu_bar_step(items, menu_bar_index, key);
        key = sys_get_key();
    } while (key == KEY_LEFT || key == KEY_RIGHT);
    if (is_extended(key) || key == KEY_ENTER) return {menu_bar_index, key};

    // The match is exact in case and starts at the item's first character, blanks included. The
    // search goes on after a match, so of several matching items the last keeps the bar.
    for (int index = 0; index < std::ssize(items); ++index) {
        if (items[index].text.starts_with(character_of(key))) {
            menu_bar_index = move_bar(items, menu_bar_index, index);
        }
    }
    sys_show_insert_state();
    return {menu_bar_index, key};
}

MenuChoice sys_menu_popup(const PopupMenu& menu, int popup_index) {
    const FormItemList items = placed_items(menu);
    if (items.empty()) return {0, KEY_ESC};

    con_cursor_hide();
    sys_show_menu_items(items);
    const TextColour colour(suite_config().colours.menu);
    sys_draw_lines(box_lines(area_of(menu)));

    KeyEvent key = KEY_NONE;
    // Left and Right return at once, with no search for a hot letter. Other extended keys, such as
    // Up and Down, keep the menu open.
    do {
        const int step = (key == KEY_DOWN) - (key == KEY_UP);
        popup_index = move_bar(items, popup_index, popup_index + step);
        key = sys_get_key();
        if (key == KEY_LEFT || key == KEY_RIGHT) return {popup_index, key};
    } while (is_extended(key));

    // Leading blanks are trimmed before comparing, and the first match wins. Without a match the
    // bar stays put and the key is still reported.
    const auto chosen = std::ranges::find_if(items, [&](const FormItem& item) {
        return trimmed(item.text).starts_with(character_of(key));
    });
    if (chosen == items.end()) return {popup_index, key};
    return {move_bar(items, popup_index, static_cast<int>(chosen - items.begin())), key};
}

void sys_blank_popup_line(const PopupMenu& menu) {
    sys_show_text({menu.column, menu.row + 1, std::string(area_of(menu).width(), ' ')});
}

// The scheme is first set to its own value, so a monochrome display keeps its colours when the
// body returns early.
MenuColours::MenuColours(Attribute text, Attribute bar)
    : scheme_(suite_config().colours, suite_config().colours) {
    if (!suite_config().is_colour()) return;
    ColourScheme& colours = suite_config().colours;
    // On a colour display sys_show_hot_item uses normal for the hot letter and menu for the rest,
    // so giving both the same value makes the letter look like its neighbours.
    colours.normal = colours.menu = static_cast<std::uint8_t>(text);
    colours.bar = static_cast<std::uint8_t>(bar);
}
