/*
 * Shows a scheme's notes on fixed page layouts. read_scheme_notes turns one database record into a
 * flat list of items, and show_page puts a page's share of them at the places in PAGES. An item's
 * position in the record alone decides where it appears, so the layout and the record must keep
 * the same order. A scheme without notes gets a message box instead.
 */
#include "results/letters/underwriting_notes.hpp"

#include <array>
#include <optional>
#include <vector>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/window.hpp"
#include "lib/database/database.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/menus.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/text.hpp"
#include "results/screen_parts.hpp"

namespace {

// Two pages of 16 use up the record's 32 items, and item 16, counted from 0, opens the second
// page.
constexpr std::size_t ITEMS_PER_PAGE = 16;
constexpr Position PAGE_NUMBER{70, 1};

// Screen columns and rows count from 1, and width is the most characters shown: {24, 3, 55} fills
// columns 24 to 78 of row 3.
struct ItemPlace {
    int column;
    int row;
    std::size_t width;
};

// The places are in the record's order and are not tied to the labels, so moving a label does not
// move its item. An item may have no label of its own, as where a text runs over two rows.
struct Page {
    std::vector<int> ruled_rows;
    FormItemList labels;
    std::array<ItemPlace, ITEMS_PER_PAGE> items;
};

// clang-format off
const std::array<Page, 2> PAGES{{
    {{2, 5, 9, 14, 19, 22, 24},
     {{3, 3, "Young Driver Excess:"},
      {3, 6, "Windscreen Excess:"}, {3, 7, "Limit:"}, {3, 8, "Repairers:"},
      {3, 10, "Personal Effects:"}, {3, 11, "Radio Etc. Cover:"}, {3, 13, "Fire/Theft Excess:"},
      {3, 15, "NCD Claim Scale:"}, {3, 16, "NCD Protection:"}, {3, 17, "Protected Transfer:"},
      {3, 18, "Overseas NCD:"},
      {3, 20, "Cert. Insurance:"}, {51, 20, std::string("Duplicate: ") + POUND_SIGN},
      {3, 21, "Spouse Bus. Use:"}},
     {{{24, 3, 55}, {3, 4, 74},
       {24, 6, 55}, {10, 7, 66}, {12, 8, 66},
       {24, 10, 55}, {24, 11, 55}, {3, 12, 74}, {24, 13, 55},
       {24, 15, 55}, {24, 16, 55}, {24, 17, 55}, {24, 18, 55},
       {24, 20, 12}, {63, 20, 10}, {24, 21, 55}}}},

    {{2, 6, 19, 22, 24},
     {{3, 3, "Temp. Substitution/Additional Driver Charges:"},
      {3, 7, "Green Cards:"}, {41, 7, "Spanish Bail Bond:"}, {3, 8, "Countries:"},
      {3, 11, "Periods:"}, {3, 13, "Charges:"}, {3, 16, "Information:"},
      {3, 20, "Cancel Pol:"}},
     {{{3, 4, 74}, {3, 5, 74},
       {60, 7, 15}, {14, 8, 65}, {3, 9, 74}, {3, 10, 74}, {14, 11, 65}, {14, 12, 65},
       {14, 13, 65}, {14, 14, 65}, {14, 15, 65}, {14, 16, 65}, {14, 17, 65}, {14, 18, 65},
       {14, 20, 65}, {3, 21, 74}}}},
}};
// clang-format on

enum BarItem { OTHER_PAGE, EXIT };

std::optional<std::vector<std::string>> read_scheme_notes(int scheme_no) {
    std::optional<Database> notes = db_open({suite_config().data_dir + "MISCDATA"});
    // A database that cannot be opened and a scheme without a record give the same answer, so the
    // operator sees the same box for both.
    if (!notes || !notes->db_find_exact(format_text("#%03d", scheme_no))) return std::nullopt;
    std::vector<std::string> items = split(notes->db_read(), '\t');
    // Brings the list to exactly 32: empty items fill up a short record, and anything after the
    // last item's TAB is dropped. show_page steps through the list without checking its end, so it
    // needs this size.
    items.resize(PAGES.size() * ITEMS_PER_PAGE);
    return items;
}

void show_title(const std::string& title, std::size_t page_index) {
    const TextColour colour(suite_config().colours.normal);
    show_centred(1, title);
    sys_show_text(
        text_at(PAGE_NUMBER, format_text(" Page: %zu/%zu", page_index + 1, PAGES.size())));
}

void show_no_notes_box() {
    constexpr Area BOX{20, 11, 62, 16};
    con_cursor_hide();
    sys_draw_lines(box_lines(BOX));
    sys_shadow(with_shadow(BOX));
    sys_show_texts({{21, 13, "   There are currently no Underwriting   "},
                    {21, 14, "   Notes available for this contract.    "}});
    sys_buzz();
    sys_buzz();
    // Holds the box on the screen until a key is pressed, since the caller returns straight
    // afterwards.
    sys_get_key();
}

void show_page(const std::string& title, std::size_t page_index,
               const std::vector<std::string>& items) {
    const ColourScheme& colours = suite_config().colours;
    const Page& page = PAGES[page_index];
    sys_new_screen();
    sys_show_text(text_at(DATE_POSITION, today()), colours.bright);
    show_title(title, page_index);
    sys_draw_lines(screen_frame(page.ruled_rows));
    sys_show_texts(page.labels, colours.normal);

    // Page 0 starts at item 0 and page 1 at item 16; the loop then takes one item for each place.
    auto item = items.begin() + static_cast<std::ptrdiff_t>(page_index * ITEMS_PER_PAGE);
    for (const auto& [column, row, width] : page.items) {
        // Text longer than its place is cut, so that it cannot run into the frame or a neighbour.
        con_put_cells({column, row}, sys_rtrim(slice(*item++, 0, width)), colours.bright);
    }
}

}  // namespace

// Expects the name in capitals and lowers every letter it visits. A blank or a dot makes it jump
// over the next character, which so keeps its capital: in "NORWICH UNION" the blank at 7 spares
// the "U" at 8.
std::string underwriting_title(std::string_view scheme_name) {
    std::string title = std::string(scheme_name) + " Underwriting Notes";
    for (std::size_t at = 1; at < title.size(); ++at) {
        if (is_one_of(title[at], " .")) {
            ++at;
        } else {
            title[at] = lower_case(title[at]);
        }
    }
    return title;
}

void show_underwriting_notes(const Quotation& quotation) {
    const std::string title = underwriting_title(quotation.name);
    // Read before the window opens, so a damaged database fails with the earlier screen still in
    // place.
    const auto items = read_scheme_notes(quotation.row.scheme_no);
    const Window window(full_screen(suite_config().colours.normal));
    const ScopedValue no_indicator(key_reader().insert_indicator, NOWHERE);
    if (!items) {
        show_title(title, 0);
        show_no_notes_box();
        return;
    }
    // The page number wraps, 0 to 1 and back to 0, so with two pages one item serves for both
    // previous and next.
    for (std::size_t page_index = 0;; page_index = (page_index + 1) % PAGES.size()) {
        show_page(title, page_index, *items);
        // The bar starts on the first item again for each page, so Enter alone keeps turning
        // pages.
        const MenuChoice choice =
            sys_menu_bar({{32, 23, "Prev/Next"}, {45, 23, "Exit"}}, OTHER_PAGE);
        if (choice.index == EXIT || choice.key == KEY_ESC) return;
    }
}
