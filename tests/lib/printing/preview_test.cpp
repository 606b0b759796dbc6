/*
 * Tests the print preview, first as a job shown on the text screen and then as a page of pixels. A
 * job pauses whenever its screen is full or its page ends, and the queued checks look at the
 * screen during those pauses. The pixel tests draw on a page directly and read back single dots,
 * or the bytes sent to the printer.
 */
#include "lib/console/console.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/printing/page_preview.hpp"
#include "tests/lib/printing/printing_test.hpp"

namespace {

using namespace std::string_literals;
using platform::Point;
using Preview = PrintingTest;

TEST_F(Preview, ShowsTwentyTwoRowsAtATimeAndThenPutsTheScreenBack) {
    key_reader().current_program = MAIN_MENU;
    con_put_cells({1, 1}, "The program's screen", ATTRIBUTE_PLAIN);
    job.header_text = "Head";
    start(PRINTER_SCREEN);
    console.then([&] {
        EXPECT_EQ(console.row(1), "");
        EXPECT_EQ(console.row(3), "Head");
        EXPECT_EQ(console.attribute_at(1, 3), COLOUR_SCHEME.menu);
        EXPECT_EQ(console.row(22), "line 17");
        EXPECT_EQ(console.attribute_at(1, 22), COLOUR_SCHEME.bright);
        EXPECT_EQ(console.row(23), std::string(80, '\xc4'));
        EXPECT_EQ(console.text_at(40, 24, 39), "Press RETURN to continue - ESC to abort");
    });
    console.type("{Enter}");
    print_lines(18);
    // Both kinds of line end start one new row, and the form feed brings the pause in which the
    // next check runs.
    prn_emit(job, "a whole\r\nletter\n\f");
    console.then([&] {
        EXPECT_THAT((std::array{console.row(1), console.row(2), console.row(3), console.row(4)}),
                    testing::ElementsAre("line 18", "a whole", "letter", ""));
    });
    console.type("{Enter}");
    prn_end(job);
    EXPECT_EQ(console.row(1), "The program's screen");
}

TEST_F(Preview, PansToWhatLiesBeyondTheScreenAndWrapsWhatLiesBeyondThePage) {
    start(PRINTER_SCREEN);
    prn_text_at(job, 120, "right");
    prn_text(job, "over");
    console.then([&] { EXPECT_EQ(console.row(7), "over"); });
    // Column 120 appears at 76, so the view has moved 44 columns and column 124 is at the right
    // edge. Three Lefts undo the four Rights, because panning stops at the edge of the page.
    console.type("{Right*4}").then([&] { EXPECT_EQ(console.text_at(76, 6, 5), "right"); });
    console.type("{Left*3}").then([&] { EXPECT_EQ(console.row(7), "over"); }).type("{Enter}");
    prn_end(job);
}

TEST_F(Preview, EscOnAFullPageDropsTheRestOfTheJob) {
    const std::string before = console.text();
    start(PRINTER_SCREEN);
    // The empty step holds Esc back until the page is full. A key already waiting during drawing
    // would bring up the pause tested below.
    console.then([] {}).type("{Esc}");
    print_lines(200);
    prn_form_feed(job);
    prn_end(job);
    EXPECT_EQ(console.text(), before);
}

TEST_F(Preview, AKeyPressedWhileItDrawsPausesItOrOffersToQuit) {
    start(PRINTER_SCREEN);
    console.type("x").then([&] { EXPECT_EQ(console.row(25), "Press any key to continue"); });
    // The x ends the first pause, and Esc is then found while drawing goes on, so it gets the
    // question instead.
    console.type("x{Esc}").then([&] { EXPECT_EQ(console.row(25), "Quit Y/N"); }).type("y");
    print_lines(200);
    prn_end(job);
    EXPECT_FALSE(console.has_keys_left());
}

TEST_F(Preview, ScalesLinesToTheDisplay) {
    const struct {
        int display_type;
        Point start, end;
    } cases[]{{1, {1, 322}, {719, 322}}, {3, {0, 184}, {639, 184}}, {4, {0, 328}, {639, 328}}};
    // Lines are given on a page 720 wide. On a display 640 wide the end comes to 720 * 640 / 720 =
    // 640, one past the last pixel, so it is held at 639.
    for (const auto& [display_type, first, last] : cases) {
        suite_config().display_type = display_type;
        PreviewPage page;
        page.pv_line({1, 322}, {720, 322}, COLOUR_SCHEME.menu);
        EXPECT_NE(page.pixels().pixel(first), 0) << display_type;
        EXPECT_NE(page.pixels().pixel(last), 0) << display_type;
        page.pv_unline({1, 322}, {720, 322});
        EXPECT_EQ(page.pixels().pixel(last), 0) << display_type;
    }
}

TEST_F(Preview, DrawsThePoundSignTwoPixelsLower) {
    PreviewPage page;
    page.pv_small_text();
    page.pv_text({1, 1}, "L", COLOUR_SCHEME.bright);
    page.pv_text({2, 1}, "\x9c", COLOUR_SCHEME.bright);
    // Both stand on a full stroke in their sixth row.
    EXPECT_EQ(page.pixels().pixel({8, 19}), 14);
    // Row 19 has to be empty here too, or a sign merely stretched downwards would pass.
    EXPECT_EQ(page.pixels().pixel({10, 19}), 0);
    EXPECT_EQ(page.pixels().pixel({10, 21}), 14);
}

TEST_F(Preview, DumpsThePixelsInBandsOfEight) {
    suite_config().display_type = DISPLAY_MONOCHROME;
    PreviewPage page;
    page.pv_line({1, 0}, {1, 7}, MONOCHROME_SCHEME.bright);
    page.pv_pixel({2, 0}, MONOCHROME_SCHEME.bright);
    page.pv_dump_page();

    // 44 bands of 800 columns, the first 80 of them margin.
    EXPECT_THAT(sent(), testing::StartsWith("\r\n\r\033J\030\033L\x20\x03" + std::string(81, '\0') +
                                            "\xff\x80\0"s));
    // Each band has eight bytes of commands before its 800 columns. The line end before the first
    // band and the closing form feed add 2 and 1.
    EXPECT_EQ(sent().size(), 2 + 44 * (8 + 800) + 1);
    EXPECT_EQ(sent().back(), '\f');
}

}  // namespace
