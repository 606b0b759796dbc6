/*
 * Plays keys into run_menu and looks at which program it starts, what the screen shows and which
 * files it leaves. The console records the program in started instead of running it, while FORMAT
 * and ERASE are real stub programs that note their arguments. run() returns true when the menu
 * itself has ended, and false when the keys ran out while it was still waiting.
 */
#include <gtest/gtest.h>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "menu/main_menu.hpp"
#include "records/work_files.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using Menus = ConsoleTest;

TEST_F(Menus, EachItemStartsItsProgram) {
    const struct {
        const char* keys;
        StartedProgram program;
    } cases[] = {
        {"1", {"GJOURN.EXE", {""}}},        {"{Enter}{Enter}", {"QENT.EXE", {""}}},
        {"22", {"HEST.EXE", {""}}},         {"23", {"HAULQ.EXE", {""}}},
        {"24", {"RBQ.EXE", {""}}},          {"31", {"QENTR.EXE", {""}}},
        {"32", {"HSREN.EXE", {""}}},        {"33", {"HLREN.EXE", {""}}},
        {"4", {"KEDRIX.EXE", {""}}},        {"5", {"ABUREX.EXE", {"OK"}}},
        {"6", {"OKEDRIX.EXE", {""}}},       {"931", {"MTOGGLE.EXE", {""}}},
        {"932", {"HTOGGLE.EXE", {""}}},     {"933", {"TTOGGLE.EXE", {""}}},
        {"95", {"CLTRMS.EXE", {""}}},       {"9{Enter}2", {"STOWGE.EXE", {""}}},
        {"97", {"VCATS.EXE", {""}}},        {"99", {"REFRSH.EXE", {""}}},
        {"9{Home}", {"OBUREX.EXE", {"Y"}}},
    };
    for (const auto& [keys, program] : cases) {
        // Without this, keys that start nothing would be compared with the program of the case
        // before.
        console.started.reset();
        console.type(keys).run(run_menu);
        EXPECT_EQ(console.started, program) << keys;
    }
}

TEST_F(Menus, TheseRoadsLeadBackToTheMainMenu) {
    for (const char* keys : {"2Q", "34", "3Q", "7", "8", "9Q", "934", "96Q", "961 ", "94{Esc}"}) {
        EXPECT_FALSE(console.type(keys).run(run_menu)) << keys;
        EXPECT_TRUE(console.shows(" Q. Exit to DOS prompt")) << keys;
        EXPECT_FALSE(console.shows("Exit to Main Menu")) << keys;
        // The submenus and screens may set this name for themselves, so it must be back in place
        // once the main menu shows.
        EXPECT_EQ(key_reader().current_program, MAIN_MENU) << keys;
    }
    EXPECT_FALSE(console.started);
    EXPECT_TRUE(console.type("Q").run(run_menu));
}

TEST_F(Menus, ADiscIsFormattedOrErasedOnlyOnEnterOrItsDigit) {
    for (const char* name : {"FORMAT", "ERASE"}) write_stub_program(office, name);
    // From item 6 five steps up reach the disc format and four the erasing. Leaving from there, or
    // pressing a key that means nothing, must not touch the disc.
    for (const char* keys : {"9{Up*5}{Esc}", "9{Up*5}x", "9{Up*4}{Esc}", "9{Up*4}{Right}"}) {
        console.type(keys).run(run_menu);
        EXPECT_FALSE(office.has("FORMAT.ARGS") || office.has("ERASE.ARGS")) << keys;
    }
    console.type("9{Up*5}{Enter}").run(run_menu);
    console.type("92").run(run_menu);
    EXPECT_EQ(office.read("FORMAT.ARGS"), "A:\n");
    // The pattern arrives as it stands, not expanded into file names.
    EXPECT_EQ(office.read("ERASE.ARGS"), "A:*.*\n");
}

TEST_F(Menus, AProgramThatIsMissingLeavesItsMenuShowing) {
    console.starts_fail = true;
    // 1 fails to start from the main menu, 2 opens the submenu and 1 fails there, so started holds
    // the last attempt and the submenu is still on the screen.
    console.type("121").run(run_menu);

    EXPECT_EQ(console.started->name, "QENT.EXE");
    EXPECT_TRUE(console.shows(" 2. Hestovane"));
    EXPECT_TRUE(console.shows("Memory Available:"));
    EXPECT_FALSE(console.shows("I M P O R T A N T"));
}

TEST_F(Menus, TheConversionFlagComesBeforeTheMenu) {
    office.write("XLATSET.FLG", "");
    console.run(run_menu);
    EXPECT_EQ(console.started, (StartedProgram{"XLATSET.EXE", {}}));
    EXPECT_FALSE(console.shows("Main Diary"));

    // If the conversion cannot be started, the menu comes up after all, although the flag is still
    // there.
    console.starts_fail = true;
    console.run(run_menu);
    EXPECT_TRUE(console.shows("Main Diary"));
}

TEST_F(Menus, ColoursAreTheMenusOwnOnlyOnAColourDisplay) {
    console.run(run_menu);
    EXPECT_EQ(console.attribute_at(25, 7), 0x2F);
    EXPECT_EQ(console.attribute_at(25, 8), 0x70);
    // The menu draws in its own colours without changing the shared scheme, which other screens go
    // on using.
    EXPECT_EQ(suite_config().colours.menu, COLOUR_SCHEME.menu);
    console.type("9").run(run_menu);
    EXPECT_EQ(console.attribute_at(21, 8), 0x70);
    // Items begin at row 8, so row 13 is item 6, where the bar starts.
    EXPECT_EQ(console.attribute_at(21, 13), 0x30);

    suite_config().display_type = DISPLAY_MONOCHROME;
    suite_config().colours = MONOCHROME_SCHEME;
    console.run(run_menu);
    EXPECT_EQ(console.attribute_at(25, 7), 0x07);
    EXPECT_EQ(console.attribute_at(25, 8), 0x70);
}

TEST_F(Menus, AStationsAbandonedRenewalsRunIsTidiedAway) {
    suite_config().mode = "M1";
    office.write(renewal_state_file_name(), "ours");
    // Its ending is that of a state file but its name is not this station's. Tidying by the ending
    // alone would destroy a run that another station may still need.
    office.write("ZZZZ2222.$$$", "another station's");
    console.run(run_menu);

    EXPECT_FALSE(office.has(renewal_state_file_name()));
    EXPECT_TRUE(office.has("ZZZZ2222.$$$"));
}

}  // namespace
