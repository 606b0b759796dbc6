/*
 * Runs menus, fields, forms, the error box and masks on a scripted console, and checks both what
 * they return and the cells they draw. Menus and forms report a position together with the key
 * that ended them. An error box still on the screen holds a form at its field, so the order of
 * showing, checking and stepping matters in those tests.
 */
#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/window.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/masks.hpp"
#include "lib/forms/menus.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using Forms = ConsoleTest;

struct MenuCase {
    const char* keys;
    int index;
    int last_key;
};

TEST_F(Forms, MenuBar) {
    // New and Next share a letter. Starting from Vary at index 1, "n" goes on to Next and not back
    // to New.
    const FormItemList items{{5, 23, "New"}, {12, 23, "Vary"}, {20, 23, "Next"}};
    // The bar stops at its ends instead of wrapping round. A letter that no item has still ends
    // the menu, with the index unchanged and the key in upper case.
    const MenuCase cases[] = {{"{Left*3}{Enter}", 0, KEY_ENTER},
                              {"{Right*3}{F1}", 2, KEY_F1},
                              {"n", 2, 'N'},
                              {"k", 1, 'K'},
                              {"{Esc}", 1, KEY_ESC}};
    for (const MenuCase& c : cases) {
        console.type(c.keys);
        const MenuChoice choice = sys_menu_bar(items, 1);
        EXPECT_EQ(choice.index, c.index) << c.keys;
        EXPECT_EQ(choice.key, c.last_key) << c.keys;
        for (int index = 0; index < 3; ++index) {
            const int column = items[index].column;
            EXPECT_EQ(console.attribute_at(column, 23), index == c.index ? 112 : 23);
            EXPECT_EQ(console.attribute_at(column + 1, 23), index == c.index ? 112 : 27);
        }
    }
}

TEST_F(Forms, PopupMenu) {
    // Here P finds Post at index 0 although the bar starts below it, so the popup searches from
    // the top, unlike the menu bar.
    const PopupMenu menu{20, 5, {" Post     ", " Hold     ", " Print    "}};
    // F1 does not end a popup, so the first case needs Enter as well, but Left does and is handed
    // back to the caller.
    const MenuCase cases[] = {{"{Down*5}{F1}{Enter}", 2, KEY_ENTER},
                              {"{Up*5}{Esc}", 0, KEY_ESC},
                              {"{Down}{Left}", 2, KEY_LEFT},
                              {"p", 0, 'P'},
                              {"m", 1, 'M'}};
    for (const MenuCase& c : cases) {
        console.type(c.keys);
        const MenuChoice choice = sys_menu_popup(menu, 1);
        EXPECT_EQ(choice.index, c.index) << c.keys;
        EXPECT_EQ(choice.key, c.last_key) << c.keys;
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(console.attribute_at(22, 6 + index), index == c.index ? 112 : 23);
        }
    }
    EXPECT_EQ(console.text_at(20, 5, 12), "\xc9" + std::string(10, '\xcd') + "\xbb");
    EXPECT_EQ(console.text_at(20, 8, 12), "\xba Print    \xba");
    EXPECT_EQ(console.text_at(31, 9, 2), "\xbc ");
}

TEST_F(Forms, LinesFollowTheWindowAndTheFrameStyle) {
    const Window window({10, 10, 8, 5});
    cfg_set_frame_style(FrameStyle::SINGLE);
    // Positions count from the window's corner, so 1, 1 is cell 10, 10 of the screen. The divider
    // ends in tees on rows 1 and 3, while the vertical line leaves out both end rows and draws row
    // 2 alone.
    sys_draw_lines({horizontal_line(1, 1, 4), divider(2, 1, 3), vertical_line(4, 1, 3)});
    EXPECT_EQ(console.text_at(10, 10, 5), "\xc4\xc2\xc4\xc4 ");
    EXPECT_EQ(console.text_at(10, 11, 5), " \xb3 \xb3 ");
    EXPECT_EQ(console.text_at(10, 12, 5), " \xc1   ");
}

TEST_F(Forms, FieldEditing) {
    struct Case {
        const char* keys;
        const char* text;
        int tones = 0;
    };
    // Typing replaces characters until Insert is pressed, after which the last one is pushed out
    // of the field. Backspace on the first character deletes that character. After nine Rights the
    // cursor is past the E, so Del does nothing and Backspace takes the E.
    const Case cases[] = {{"x", "XBCDE"},
                          {"123456", "12345", 1},
                          {"\x9cx", "XBCDE", 1},
                          {"{Right}{Insert}x", "AXBCD"},
                          {"{Right}{Del}", "ACDE "},
                          {"{Left}{Backspace}", "BCDE "},
                          {"{Right*9}{Del}{Backspace}", "ABCD "},
                          {"{Right*3}{F2}z", "Z    "}};
    for (const Case& c : cases) {
        // The reader is shared, so a fresh one keeps the state left by one case's keys out of the
        // next.
        key_reader() = {.insert_indicator = {70, 1}};
        // The field takes up the last five cells of the bottom row, where a careless write could
        // wrap or scroll.
        FormItem field{76, 25, "ABCDE"};
        console.tones = 0;
        console.type(c.keys).type("{Tab}");
        EXPECT_EQ(sys_field_edit(field), KEY_TAB);
        EXPECT_EQ(field.text, c.text) << c.keys;
        EXPECT_EQ(console.text_at(76, 25, 5), c.text) << c.keys;
        EXPECT_EQ(console.tones, c.tones) << c.keys;
    }
}

TEST_F(Forms, RightMayStopOnTheLastCharacter) {
    FormItem field{5, 5, "ABC"};
    console.type("{Right*3}x{Enter}");
    // By default the cursor could go past the C, and the x would be refused.
    sys_field_edit(field, RightLimit::LastCharacter);
    EXPECT_EQ(field.text, "ABX");
}

TEST_F(Forms, AFormEndsPastItsLastFieldOrOnAKey) {
    FormItemList fields{blank_field(5, 5, 2), blank_field(5, 6, 2)};
    // Enter and Down go to the next field, while Tab and PgDn leave the form where it is. Going
    // past the second field gives index 2, one more than the last valid one, so a caller must
    // check it before using it.
    const MenuCase cases[] = {{"{Enter}{Tab}{PgDn}{Down}", 2, KEY_DOWN},
                              {"{Down}{Up}{Up}", 0, KEY_UP},
                              {"{Down}{Esc}", 1, KEY_ESC},
                              {"{F1}", 0, KEY_F1},
                              {"{Ctrl-F1}", 0, KEY_CTRL_F1}};
    for (const MenuCase& c : cases) {
        console.type(c.keys);
        const FormExit exit = sys_form_edit(fields);
        EXPECT_EQ(exit.field_index, c.index) << c.keys;
        EXPECT_EQ(exit.key, c.last_key) << c.keys;
    }

    console.type("a{Enter}1{Enter}2{Enter}");
    // The refused "a" keeps the form on field 0, where the 1 then overwrites it.
    sys_form_edit(fields, {.accept = [&](int index, KeyEvent) {
                      return sys_check_digits(fields[index].text);
                  }});
    EXPECT_EQ(fields[0].text + fields[1].text, "1 2 ");
}

TEST_F(Forms, TheErrorBoxHoldsTheFormUntilItIsCleared) {
    con_puts(std::string(480, 'x'));
    const std::string before = console.text();
    sys_show_error(std::string(100, 'w'));
    // The second box replaces the wider first one, and the x on either side shows that the cells
    // under the first were put back.
    sys_show_error("Twenty characters...");

    EXPECT_EQ(console.text_at(26, 3, 29), "x\xba  Twenty characters...   \xbax");
    EXPECT_EQ(console.text_at(36, 4, 7), " Error ");
    EXPECT_EQ(console.attribute_at(30, 3), 0x47);
    EXPECT_EQ(console.attribute_at(37, 4), 0xc7);
    // The box covers columns 27 to 53. Its shadow lies a row lower and two columns to the right,
    // from 29 to 55, so 28 and 56 keep their colour.
    EXPECT_EQ(console.attribute_at(55, 5), 7);
    EXPECT_EQ(console.attribute_at(28, 5), 23);
    EXPECT_EQ(console.attribute_at(56, 5), 23);
    EXPECT_EQ(sys_form_step(3, KEY_ENTER), 3);

    EXPECT_TRUE(sys_check_mask("N", "1"));
    EXPECT_EQ(console.text(), before);
    EXPECT_EQ(sys_form_step(3, KEY_ENTER), 4);
    EXPECT_EQ(sys_form_step(0, KEY_UP), 0);
}

TEST_F(Forms, AnErrorLeftShowingDoesNotBringBackTheScreenBefore) {
    con_puts(std::string(480, 'x'));
    sys_show_error("Wrong");
    // A new screen must also discard the cells saved under the box, or clearing the error
    // afterwards would draw the old ones over it.
    sys_new_screen();
    sys_clear_error();
    EXPECT_FALSE(console.shows("x"));
}

TEST_F(Forms, Masks) {
    // Z takes a run of any length: nothing in "12", four digits in "123456", and "1-2" before the
    // B. A dash in the mask accepts a dash or a space. A takes capitals only, and text left over
    // after the mask fails.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"NNZ", "12", true},      {"NNZ", "123456", true},  {"NNZ", "12 ", true},
        {"NNZ", "1A", false},     {"NNZ", "1", false},      {"ZA", "1-2B", true},
        {"AN-NA", "B1-2C", true}, {"AN-NA", "B1 2C", true}, {"AN/NA", "B1.2C", false},
        {"A", "b", false},        {"A", "BC", false},       {"**", "xX", true},
        {"*", "Y", false},        {"XX?", "B1%", true},     {"X", "%", false}};
    for (const auto& [mask, text, fits] : cases) {
        EXPECT_EQ(sys_check_mask(mask, text), fits) << mask << " " << text;
    }
}

}  // namespace
