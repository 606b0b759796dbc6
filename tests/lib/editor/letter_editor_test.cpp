/*
 * Drives the letter editor with scripted keys and compares the lines it leaves. The letters are 12
 * characters wide, so wrapping and justifying show in short strings. Keys and checks are queued
 * first and worked through while the editor runs, so a check sees the screen as it stands between
 * two keys.
 */
#include "lib/editor/letter_editor.hpp"

#include <gmock/gmock.h>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using Lines = std::vector<std::string>;

class LetterEditor : public ConsoleTest {
protected:
    Lines edited(const Lines& lines, const std::string& keys) {
        key_reader().current_program = "QENT.EXE";
        Letter letter{12, lines};
        console.type(keys + "{Esc}");
        edit_letter(letter);
        return letter.lines;
    }
};

TEST_F(LetterEditor, ObeysItsKeys) {
    const struct {
        Lines before;
        // Home and End go to the ends of the whole letter, and F2 takes the word under the cursor
        // with its space. Typing past a line's end fills with spaces: X leaves the cursor in
        // column 5, so Up and Y give "abc  Y".
        const char* keys;
        // Text typed at the end is justified as it wraps, "aa bb cc" gaining four spaces to fill
        // 12. XY typed before a full line only pushes "ddd" onto its own line, unjustified and
        // apart from "next".
        Lines after;
    } cases[]{
        {{}, "aa bb cc ddddd e", {"aa  bb    cc", "ddddd e"}},
        {{}, "{F8}aa bb cc ddddd e", {"aa  bb    cc", "ddddd e"}},
        {{}, "abcdefghijklmn", {"abcdefghijkl", "mn"}},
        {{"aa bb cc ddd", "next"}, "XY", {"XYaa bb cc", "ddd", "next"}},
        {{"abc"}, "{Right}X{F8}Y{Insert}Z", {"aXYZc"}},
        {{"abc", "def"}, "{End}{Backspace}{Home}{Del}", {"bc", "de"}},
        {{"abc", "def"}, "{Right}{Enter}{Tab}X{Up}Y", {"abc  Y", "def X"}},
        {{"aa bbb cc"}, "{Right*4}{F2}X", {"aa Xcc"}},
        {{"a", "b", "c"}, "{F5}{Down*2}{F6}", {"", "a", "c"}},
        {{"abc"}, "{F1}{F3}", {"abc"}},
    };
    for (const auto& [before, keys, after] : cases) EXPECT_EQ(edited(before, keys), after) << keys;
    EXPECT_FALSE(console.started);
}

TEST_F(LetterEditor, ScrollsAndStopsAtBothEnds) {
    Lines lines;
    for (int line = 0; line < 100; ++line) lines.push_back("line " + std::to_string(line));
    const auto expect_view = [&](const char* keys, const char* top_line, int cursor_row) {
        // Captured by copy, because the check runs after this lambda has returned.
        console.type(keys).then([=, this] {
            EXPECT_EQ(console.row(3), std::string("   ") + top_line) << keys;
            EXPECT_EQ(console.cursor().row, cursor_row) << keys;
        });
    };
    expect_view("{Up}{Left}{Down*21}", "line 1", 23);
    expect_view("{PgUp}", "line 0", 23);
    expect_view("{PgDn*5}{Down}", "line 84", 18);
    console.then(
        [&] { EXPECT_THAT(console.row(1), testing::MatchesRegex(" Row 99  Col 00 +Insert On")); });

    lines.back() = "aa bb cc ddd";
    EXPECT_EQ(edited(lines, "{Del*12}aa bb cc ddd"), lines);
    EXPECT_EQ(console.tones, 4);
}

TEST_F(LetterEditor, MergesALetterAtTheCursorWhileThereIsRoom) {
    office.write("PART.LET", "aa   bb   cc\r\ntwo\r\n\f\r\n");
    EXPECT_EQ(edited({"top", "end"}, "{Down}{F9}part{Enter}{Del}"),
              (Lines{"top", "a   bb   cc", "two", "end"}));

    // There is room for one of the file's two lines, and no line of the letter may be lost for the
    // other.
    const Lines merged = edited(Lines(99, "x"), "{F9}part{Enter}");
    EXPECT_EQ(std::ranges::count(merged, "x"), 99);
    EXPECT_EQ(merged.size(), 100);
}

TEST_F(LetterEditor, MergesNothingFromOutsideTheLettersDirectory) {
    office.write("OUT.LET", "secret\r\n");
    std::filesystem::create_directory("LETTERS");
    suite_config().letters_dir = "LETTERS\\";
    EXPECT_EQ(edited({}, "{F9}..\\OUT{Enter}{F9}OUT{Enter}"), Lines{});
}

TEST_F(LetterEditor, ShowsTheChosenSectionOfTheHelp) {
    edited({}, "{F10}{Enter}");  // there is no help file yet
    office.write("KEYHELP.DAT",
                 "W/keys\r\nArrows\r\n/\r\nM/motor\r\n[REGN] Number\r\n/\r\nStray\r\n");
    console.type("{F10}k{Down*2}{Enter}{Esc}").then([&] {
        EXPECT_EQ(console.text_at(9, 5, 13), "[REGN] Number");
        EXPECT_FALSE(console.shows("Stray") || console.shows("Arrows"));
    });
    EXPECT_EQ(edited({"text"}, "{Enter}X"), Lines{"Xtext"});
    EXPECT_FALSE(console.shows("REGN"));
}

}  // namespace
