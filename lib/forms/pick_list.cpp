/*
 * Shows a page of a longer list and lets keys move a bar through it. ListView holds the state:
 * first_ is the item in the top row and current_ the one under the bar, which must stay within the
 * rows shown. Keys change only these two numbers, and pick_redraw then paints all rows again from
 * them. Both entry points turn away an empty list before building a view, because the clamping and
 * the modulo need at least one item.
 */
#include "lib/forms/pick_list.hpp"

#include <algorithm>

#include "lib/config/config.hpp"
#include "lib/text/text.hpp"

namespace {

constexpr char ARROW_UP = 24;
constexpr char ARROW_DOWN = 25;
constexpr char ARROW_BOTH_WAYS = 18;

constexpr char WARNING_MARK = '>';
constexpr char MAGENTA_MARK = '~';
constexpr char WHITE_MARK = '\xaa';
constexpr Attribute LIGHT_RED_ON_BLACK = 12;
constexpr Attribute MAGENTA_ON_BLUE = 29;
constexpr Attribute WHITE_ON_BLUE = 31;

// Marks are looked for anywhere in the text as shown, so one among the skipped characters has no
// effect. With several marks on a colour display, white wins over magenta and magenta over the
// warning; on monochrome only the warning counts.
Attribute marked_attribute(std::string_view shown) {
    const Attribute bright = suite_config().colours.bright;
    if (!suite_config().is_colour()) {
        return is_one_of(WARNING_MARK, shown) ? bright | ATTRIBUTE_BLINK : bright;
    }
    if (is_one_of(WHITE_MARK, shown)) return WHITE_ON_BLUE;
    if (is_one_of(MAGENTA_MARK, shown)) return MAGENTA_ON_BLUE;
    return is_one_of(WARNING_MARK, shown) ? LIGHT_RED_ON_BLACK : bright;
}

class ListView {
public:
    // The view keeps a reference and a span, not copies, so the list and its items must outlive
    // it.
    ListView(const PickList& list, std::span<const std::string> items)
        : list_(list), items_(items), count_(static_cast<int>(items.size())) {}

    int current() const { return current_; }

    void pick_redraw(bool with_bar) const {
        const SavedCursor cursor;
        for (int row = 0; row < list_.height; ++row) {
            pick_draw_item(row, with_bar && first_ + row == current_);
        }
        pick_show_more();
    }

    void apply(KeyEvent key) {
        switch (key) {
            case KEY_UP: return move_to(current_ - 1);
            case KEY_DOWN: return move_to(current_ + 1);
            case KEY_HOME: return move_to(0);
            // With 25 items and 10 rows, the last page starts at item 15 and the bar goes to 15 +
            // 9 = 24. With 4 items the page starts at 0 and turn_to holds the bar at 3.
            case KEY_END: return turn_to(last_page(), list_.height - 1);
            case KEY_PAGE_UP: return turn_to(std::max(first_ - list_.height, 0), bar_row());
            case KEY_PAGE_DOWN: return page_down();
            default:
                // The typed letter is raised to upper case but the items are compared as they
                // stand, so a match must begin with a capital.
                if (!is_extended(key)) pick_jump_letter(upper_case(character_of(key)));
        }
    }

private:
    int bar_row() const { return current_ - first_; }
    int last_page() const { return std::max(count_ - list_.height, 0); }

    // Once the last page is in view, PgDn can only take the bar to the last item.
    void page_down() {
        // With 25 items, 10 rows and the bar on row 3, repeated presses take the bar from item 3
        // to 13, 18 and then 24.
        if (first_ >= last_page()) return move_to(count_ - 1);
        turn_to(std::min(first_ + list_.height, last_page()), bar_row());
    }

    // Scrolls no further than is needed to show the item.
    void move_to(int item) {
        current_ = std::clamp(item, 0, count_ - 1);
        // The inner max scrolls down just far enough, the outer min up. With 10 rows starting at
        // item 0, moving to item 10 makes item 1 the first.
        first_ = std::min(std::max(first_, current_ - list_.height + 1), current_);
    }

    void turn_to(int first, int row) {
        first_ = first;
        current_ = std::min(first + row, count_ - 1);
    }

    void pick_jump_letter(char letter) {
        // Starts after the current item and wraps round to it last, so pressing a letter again
        // walks through its items. A match goes to the top row, even if that leaves empty rows
        // below the end of the list.
        for (int ahead = 1; ahead <= count_; ++ahead) {
            const int item = (current_ + ahead) % count_;
            if (slice(items_[item], list_.skip).starts_with(letter)) return turn_to(item, 0);
        }
    }

    void pick_draw_item(int row, bool as_bar) const {
        std::string shown(list_.indent, ' ');
        // Rows past the last item are still written, as blanks, to cover what an earlier page left
        // there.
        if (first_ + row < count_) shown += slice(items_[first_ + row], list_.skip);
        shown = sys_pad(shown, list_.width);

        const TextColour colour(as_bar ? suite_config().colours.bar : marked_attribute(shown));
        // The list's corner counts from the current window and is converted here; the position of
        // the "More" indicator is already absolute.
        const Position at = con_absolute({list_.left, list_.top + row});
        con_goto_abs(at.column, at.row);
        con_puts(shown);
    }

    void pick_show_more() const {
        // Column 0 means the list has no indicator.
        if (list_.more.column == 0) return;
        const bool above = first_ > 0;
        const bool below = first_ + list_.height < count_;
        const char arrow = above && below ? ARROW_BOTH_WAYS : above ? ARROW_UP : ARROW_DOWN;
        con_put_cells(list_.more, above || below ? format_text(" More %c ", arrow) : " No More ",
                      suite_config().colours.normal);
    }

    const PickList& list_;
    std::span<const std::string> items_;
    int count_;
    int first_ = 0;  // the item in the first row
    int current_ = 0;
};

}  // namespace

std::optional<Pick> pick_list(const PickList& list, std::span<const std::string> items) {
    if (items.empty()) return std::nullopt;

    con_cursor_hide();
    ListView view(list, items);
    KeyEvent key = KEY_NONE;
    while (key != KEY_ENTER && key != KEY_ESC) {
        // The first pass has no key yet and just draws. Enter and Esc end the loop before they
        // could reach apply.
        if (key != KEY_NONE) view.apply(key);
        view.pick_redraw(true);
        key = con_wait_key();
    }
    // Takes the bar off, so the chosen item is left in its own colour.
    view.pick_redraw(false);
    return Pick{view.current(), key};
}

void pick_display_only(const PickList& list, std::span<const std::string> items) {
    if (!items.empty()) ListView(list, items).pick_redraw(false);
}
