/*
 * Feeds scripted keys to sys_get_key and checks both the codes it returns and what it does by
 * itself while reading: starting programs, switching insert mode and drawing the clock. Its
 * settings live in the shared key_reader() object, so a test fills that in before it reads.
 * Program starts are recorded in console.started.
 */
#include "lib/console/key_reader.hpp"

#include "lib/config/config.hpp"
#include "lib/text/numbers.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using Keys = ConsoleTest;

TEST_F(Keys, ComeAsCapitalsAfterThePushedKey) {
    key_reader().pushed_key = KEY_HOME;
    console.type("q>q");
    EXPECT_EQ(sys_get_key(), KEY_HOME);
    EXPECT_EQ(sys_get_key(), 'Q');
    EXPECT_EQ(sys_get_key(), '>');
    const ScopedValue lower_case(key_reader().no_caps, true);
    EXPECT_EQ(sys_get_key(), 'q');
}

TEST_F(Keys, HomeAndEndLeaveTheProgram) {
    struct Case {
        const char* program;
        const char* key;
        std::optional<StartedProgram> started;
        bool hook_runs;
    };
    // Home starts the current program again with "Y", and End starts OBUREX.EXE with one empty
    // argument. The last two names start nothing.
    const Case cases[] = {{"QENT.EXE", "{Home}", {{"QENT.EXE", {"Y"}}}, false},
                          {"QENTR.EXE", "{End}", {{"OBUREX.EXE", {""}}}, false},
                          {"KEDRIX", "{End}", {{"OBUREX.EXE", {""}}}, true},
                          {"ABUREX", "{Home}", {{"ABUREX", {"Y"}}}, true},
                          {"OBU", "{Home}", {}, false},
                          {NO_ABORT, "{End}", {}, false}};
    // A failed start makes sys_get_key return the key itself, which lets the loop carry on with
    // the next case.
    console.starts_fail = true;
    for (const Case& c : cases) {
        bool hook_ran = false;
        key_reader() = {.current_program = c.program,
                        .sys_client_return_hook = [&] { hook_ran = true; }};
        console.started.reset();
        console.type(c.key);
        EXPECT_TRUE(is_extended(sys_get_key()));
        EXPECT_EQ(console.started, c.started) << c.program;
        EXPECT_EQ(hook_ran, c.hook_runs) << c.program;
    }
}

TEST_F(Keys, InsertAndThePrinterKeysToggleInsertModeWhereItIsShown) {
    // Without an indicator position Insert is swallowed: the read goes on to "a" and the mode
    // stays off.
    console.type("{Insert}a");
    EXPECT_EQ(sys_get_key(), 'A');
    EXPECT_FALSE(key_reader().insert_mode);

    key_reader().insert_indicator = {70, 1};
    // The check runs between Insert and F4, while the same sys_get_key call is still waiting for a
    // key to return. F4 then switches the mode off again.
    console.type("{Insert}").then([&] { EXPECT_EQ(console.text_at(70, 1, 10), "Insert on "); });
    console.type("{F4}a");
    EXPECT_EQ(sys_get_key(), 'A');
    EXPECT_EQ(console.text_at(70, 1, 10), "Insert off");

    // In this mode the printer keys come back as ordinary keys and no longer toggle anything.
    suite_config().mode = "$";
    console.type("{F4}{Shift-F10}");
    EXPECT_EQ(sys_get_key(), KEY_F4);
    EXPECT_EQ(sys_get_key(), KEY_SHIFT_F10);
}

TEST_F(Keys, IdleActionsLeaveTheCursorAlone) {
    key_reader() = {.current_program = MAIN_MENU, .idle_clock = {71, 5}};
    console.type("a");
    sys_get_key();
    // The clock starts at column 71, so two digits of the hour put its colon at 73.
    EXPECT_EQ(console.text_at(73, 5, 1), ":");
    EXPECT_GT(to_int(console.text_at(65, 23, 14)), 0);
    // Both idle displays were drawn elsewhere, yet the cursor must be back where the program left
    // it.
    EXPECT_EQ(console.cursor(), (Position{1, 1}));
}

}  // namespace
