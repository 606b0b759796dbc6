/*
 * Lets the user choose a help topic from one or two popup menus, cuts that topic's lines out of
 * the help file and shows them in a scrolling list. Each menu entry carries the letter of its
 * section, and that letter is what passes from choose_topic through load_section to help_section.
 * An empty optional means that the user backed out with Esc, and then no section is loaded.
 */
#include "lib/editor/editor_help.hpp"

#include <optional>
#include <span>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/window.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/menus.hpp"
#include "lib/forms/pick_list.hpp"
#include "lib/text/text.hpp"
#include "platform/files.hpp"

namespace {

constexpr std::size_t LONGEST_LINE = 198;
// The length is given because the first character is a NUL, where a plain literal would end.
constexpr std::string_view NOT_TEXT{"\0\xff", 2};

struct Topic {
    std::string_view title;
    char section;
};

// Stands for the second menu instead of a section; edit_help tests for it before anything is
// loaded.
constexpr char KEYWORD_MENU = '*';
constexpr Topic HELP_TOPICS[]{
    {"Editor Keys", 'W'}, {"Function Keys", 'U'}, {"Keywords", KEYWORD_MENU}};
constexpr Topic KEYWORD_TOPICS[]{
    {"Using Keywords", 'K'}, {"Standard", 'T'},     {"Motor", 'M'},    {"Motor Cycle", 'C'},
    {"Household", 'H'},      {"General", 'G'},      {"Fleet", 'P'},    {"Shop/Office", 'F'},
    {"Comm. Vehicle", 'V'},  {"Horse & Pony", 'R'}, {"Marine", 'Y'},   {"Personal Health", 'S'},
    {"Commercial", 'B'},     {"Life", 'L'},         {"Mortgage", 'D'}, {"Instalment", 'E'},
    {"Companies", 'Z'},
};

constexpr Position HELP_MENU_AT{31, 9};
constexpr Position KEYWORD_MENU_AT{31, 5};
constexpr int ITEM_WIDTH = 18;
constexpr Area LOADING_BOX{33, 11, 48, 13};
constexpr Area HELP_WINDOW{7, 4, 73, 23};
constexpr PickList HELP_LIST{.left = 2, .top = 1, .width = 63, .height = 18};

constexpr std::uint8_t WHITE_ON_GREEN = 0x2f;
constexpr std::uint8_t BLACK_ON_GREY = 0x70;
constexpr std::uint8_t BLACK_ON_CYAN = 0x30;

// Nothing at the end of the text.
std::optional<std::string_view> edit_read_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The text is tested, not the line: a blank line in the middle is a valid, empty line, and
    // only an empty rest means the end.
    if (text.empty() || line.size() > LONGEST_LINE || line.find_first_of(NOT_TEXT) != line.npos) {
        return std::nullopt;
    }
    // Moves the caller's view past the line and its line feed, so that the next call gives the
    // next line.
    text = slice(text, line.size() + 1);
    return line;
}

std::optional<char> choose_topic(Position corner, std::span<const Topic> topics) {
    PopupMenu menu{corner.column, corner.row};
    for (const Topic& topic : topics)
        menu.items.push_back(" " + sys_pad(topic.title, ITEM_WIDTH - 1));
    const Area covered = with_shadow({corner.column, corner.row, corner.column + ITEM_WIDTH + 1,
                                      corner.row + static_cast<int>(topics.size()) + 1});

    const SavedArea under(covered);
    const MenuColours colours(WHITE_ON_GREEN, BLACK_ON_GREY);
    sys_shadow(covered);
    const MenuChoice choice = sys_menu_popup(menu);
    if (choice.key == KEY_ESC) return std::nullopt;
    return topics[choice.index].section;
}

std::optional<char> edit_keyword_menu() {
    return choose_topic(KEYWORD_MENU_AT, KEYWORD_TOPICS);
}

std::vector<std::string> load_section(char letter) {
    const SavedArea under(LOADING_BOX);
    const TextColour colour(suite_config().colours.popup_frame);
    sys_draw_lines_abs(box_lines(LOADING_BOX));
    con_goto_abs(LOADING_BOX.left + 1, LOADING_BOX.top + 1);
    con_puts(" Loading Help ");
    con_refresh();
    // The file's text lives only until this statement ends, which is why help_section returns
    // copies of the lines and not views.
    return help_section(platform::read_text_file("\\MBUREX\\KEYHELP.DAT").value_or(""), letter);
}

void show_section(const std::vector<std::string>& lines) {
    ColourScheme colours = suite_config().colours;
    const SavedArea under(with_shadow(HELP_WINDOW));
    const Window window({HELP_WINDOW.left, HELP_WINDOW.top, HELP_WINDOW.width(),
                         HELP_WINDOW.height(), colours.popup_fill, CursorKind::Hidden},
                        double_frame(colours.popup_frame));
    sys_shadow(with_shadow(HELP_WINDOW));

    // The list draws with the configured colours, so a changed copy of them takes their place
    // while it is open. Esc does not close the help: the loop opens the list again.
    colours.bright = colours.popup_text;
    if (suite_config().is_colour()) colours.bar = BLACK_ON_CYAN;
    const ScopedValue list_colours(suite_config().colours, colours);
    while (pick_list(HELP_LIST, lines).value_or(Pick{}).key == KEY_ESC) continue;
}

}  // namespace

void edit_help() {
    // The letter editor turns no_caps on so that typed letters keep their case; the menus need it
    // off.
    const ScopedValue hot_letters_in_either_case(key_reader().no_caps, false);
    const SavedCursor cursor;
    const TextColour colour(con_get_attr());
    std::optional<char> section = choose_topic(HELP_MENU_AT, HELP_TOPICS);
    // Esc in the second menu empties the section again, so nothing is shown.
    if (section == KEYWORD_MENU) section = edit_keyword_menu();
    if (section) show_section(load_section(*section));
}

std::vector<std::string> help_section(std::string_view file_text, char letter) {
    const std::string heading{letter, '/'};
    std::vector<std::string> lines;
    bool inside = false;
    while (const std::optional<std::string_view> line = edit_read_line(file_text)) {
        // The order of the three steps keeps both the heading and the closing line out of the
        // result. For 'K', the lines "K/", "one", "two", "/" give "one" and "two". Before the
        // heading, a line that begins with "/" is passed over.
        if (inside && line->starts_with('/')) break;
        if (inside) lines.emplace_back(*line);
        inside = inside || line->starts_with(heading);
    }
    return lines;
}
