/*
 * Calls the console functions against a scripted screen and reads the resulting cells, attributes
 * and cursor back from it. Text goes in through con_puts and con_put_cells at a shared cursor with
 * a shared attribute. A Window takes over that state while it is in scope and gives back the
 * screen, attribute and cursor when it ends, which is why the window tests use inner blocks.
 */
#include "lib/console/console.hpp"

#include "lib/console/window.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using Console = ConsoleTest;

TEST_F(Console, WrapsAndScrollsAboveTheBottomRow) {
    con_init();
    con_put_cells({1, 25}, "still", ATTRIBUTE_PLAIN);
    con_puts(std::string(80, 'a') + "b");
    EXPECT_EQ(console.row(2), "b");

    // The line feed on row 24 scrolls rows 1 to 24 up by one: "b" goes from row 2 to 1 and "last"
    // from 24 to 23. Row 25 takes no part.
    con_goto(1, 24);
    con_puts("last\r\nnew");
    EXPECT_EQ(console.row(1), "b");
    EXPECT_EQ(console.row(23), "last");
    EXPECT_EQ(console.row(24), "new");
    EXPECT_EQ(console.row(25), "still");
}

TEST_F(Console, AbsoluteTextRunsOnWithoutScrolling) {
    con_goto_abs(80, 24);
    // After an absolute move the line feed is stored as a cell of its own, and text beyond the
    // last cell must not scroll the "a" away.
    con_puts("a\nb" + std::string(200, 'c'));
    EXPECT_EQ(console.text_at(80, 24, 1), "a");
    EXPECT_EQ(console.text_at(1, 25, 3), "\nbc");
}

TEST_F(Console, BrightensBetweenParentheses) {
    con_set_attr(0);
    con_puts("a(b)c");
    for (int column = 1; column <= 5; ++column) {
        EXPECT_EQ(console.attribute_at(column, 1), column == 3 ? 15 : 7) << column;
    }
}

TEST_F(Console, AWindowHoldsItsTextAndLeavesNoTrace) {
    con_puts(std::string(400, 'x'));
    const std::string before = console.text();
    {
        // A window 5 wide and 4 high has 3 by 2 cells inside its frame. "abcdef" fills them
        // exactly without scrolling; the scroll waits for the next character.
        const Window window({3, 2, 5, 4, 112}, double_frame(48));
        con_set_attr(113);
        con_puts("abcdef");
        EXPECT_EQ(console.text_at(2, 3, 7),
                  "x\xba"
                  "abc\xbax");
        con_puts("g");
        EXPECT_EQ(console.text_at(4, 3, 3), "def");
        EXPECT_EQ(console.text_at(4, 4, 3), "g  ");
        EXPECT_EQ(console.text_at(3, 5, 5), "\xc8\xcd\xcd\xcd\xbc");
        EXPECT_EQ(console.attribute_at(3, 2), 48);
        // The blank cell opened by the scroll has the window's own 112, not the 113 set for text.
        EXPECT_EQ(console.attribute_at(6, 4), 112);
    }
    EXPECT_EQ(console.text(), before);
    EXPECT_EQ(console.attribute_at(4, 3), 23);
    EXPECT_EQ(con_get_attr(), 23);
    // 400 characters are five full rows, so the cursor goes back to the start of row 6.
    EXPECT_EQ(console.cursor(), (Position{1, 6}));
}

TEST_F(Console, AWindowMovesAndChangesSizeWithinItsLimits) {
    con_puts(std::string(1999, 'x'));
    const std::string before = console.text();
    {
        const Window window({10, 10, 6, 5}, single_frame(7));
        con_puts("ab");
        console.type("{End}{Ctrl-End}{Ctrl-Left}{Up}{Esc}");
        con_window_move_keys();
        // The "c" lands right after "ab", so the cursor travels with the window.
        con_puts("c");
        EXPECT_EQ(console.text_at(66, 20, 6),
                  "\xb3"
                  "abc \xb3");

        con_window_shrink(Direction::Left);
        con_window_shrink(Direction::Left);
        con_window_grow(Direction::Down);
        con_window_grow(Direction::Down);
        // The first shrink takes the width from 6 to 5 and the second is refused. Growing stops
        // with the frame on row 24.
        EXPECT_EQ(console.text_at(65, 24, 7), "x\xc0\xc4\xc4\xc4\xd9x");
    }
    EXPECT_EQ(console.text(), before);
}

}  // namespace
