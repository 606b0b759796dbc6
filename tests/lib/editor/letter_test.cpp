/*
 * Checks how letters are loaded, justified and saved, using files in a scratch directory. Loading
 * breaks long lines to the given width and ends at a form feed, and what was saved must load as
 * the same lines.
 */
#include "lib/editor/letter.hpp"

#include <gmock/gmock.h>

#include "platform/failure.hpp"
#include "tests/support/scratch_office.hpp"

namespace {

using Lines = std::vector<std::string>;

TEST(Letter, LoadsLongLinesAsJustifiedParagraphs) {
    const struct {
        const char* file;
        // The remainder of a long line joins only the line after it: "dddddd" takes in "ee", while
        // "ff" stays apart though it would still fit in 12. A blank line prevents the joining.
        Lines lines;
    } cases[]{
        {"short\r\n\r\n\tx\r\n\f\r\nnot this", {"short", "", "        x"}},
        {"aa bb cc dddddd\r\nee\r\nff\r\n", {"aa  bb    cc", "dddddd ee", "ff"}},
        {"aa bb cc dddddd\r\n\r\nee", {"aa  bb    cc", "dddddd", "", "ee"}},
        {"one gap stayshere", {"one gap", "stayshere"}},
        {"abcdefghijklmno", {"abcdefghijkl", "mno"}},
        {"", {}},
    };
    const ScratchOffice office;
    for (const auto& [file, lines] : cases) {
        office.write("A.LET", file);
        EXPECT_EQ(edit_load("A.LET", 12).lines, lines) << file;
    }
    EXPECT_EQ(edit_load("MISSING.LET", 12).lines, Lines{});
}

TEST(Letter, WidensTheRightmostGapsFirst) {
    EXPECT_EQ(edit_justify("a b c d", 9), "a b  c  d");
}

TEST(Letter, ASavedLetterLoadsAsItWas) {
    const ScratchOffice office;
    // Spaces at a line's end and blank lines at the letter's end are not kept, but the blank line
    // in the middle is.
    const Letter letter = make_letter({"aa   bb   cc", "", "dd  ", "", " "}, 12);
    edit_save(letter, "A.LET");
    EXPECT_EQ(office.read("A.LET"), "aa   bb   cc\r\n\r\ndd\r\n\f\r\n");
    EXPECT_EQ(edit_load("A.LET", 12).lines, letter.lines);
}

TEST(Letter, RefusesOneThatIsTooLongForTheEditor) {
    const ScratchOffice office;
    // This makes exactly 100 lines, since the blank one at the end is not counted.
    office.write("FULL.LET", std::string(99, '\n') + "last\n\n");
    EXPECT_EQ(edit_load("FULL.LET", 73).lines.size(), 100);
    office.write("LONG.LET", std::string(100, '\n') + "one too many");
    EXPECT_THROW(edit_load("LONG.LET", 73), Failure);
}

}  // namespace
