/*
 * Drives a PrintJob through start, text, form feed and end, and compares the exact bytes that come
 * out. A job for a printer on the first port leaves them in LPT1.OUT; one for PRINTER_FILE has
 * them written to a numbered PRN file by prn_end. The job's public fields set margins, header and
 * footer, and loading a printer definition from PRINTER.PDF fills some of the same fields.
 */
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "tests/lib/printing/printing_test.hpp"
#include "tests/support/printout.hpp"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using PrintJobTest = PrintingTest;

TEST_F(PrintJobTest, BreaksPagesUnderHeadersAndOverFooters) {
    job.header_text = "Head";
    job.footer_text = "Page ";
    job.footer_indent = 3;
    start(PRINTER_FILE);
    print_lines(60);
    prn_form_feed(job);
    // The first form feed has already closed page two, so this one and prn_end find an empty page
    // and add nothing. That is why split gives just one empty piece after the last \f.
    prn_form_feed(job);
    prn_end(job);

    const std::vector<std::string> pages = split(printed_text(office), '\f');
    ASSERT_THAT(pages, ElementsAre(testing::_, testing::_, ""));
    EXPECT_THAT(pages[0], testing::StartsWith("\n\nHead\n\n\nline 1\n"));
    EXPECT_THAT(pages[0], EndsWith("line 55\n\n\n   Page 1\n\n\n"));
    EXPECT_THAT(pages[1], testing::StartsWith("\n\nHead\n\n\nline 56\n"));
    // Page one held 55 lines; with five here, 50 are unused, and the usual two blanks above the
    // footer make 52 newlines.
    EXPECT_THAT(pages[1], EndsWith("line 60\n" + std::string(52, '\n') + "   Page 2\n\n\n"));
}

TEST_F(PrintJobTest, PlacesTextsAtColumns) {
    job.head_before = job.head_after = 0;
    start(PRINTER_FILE);
    // The header goes out with the first text and not at the start, so a change made here is still
    // printed.
    job.second_header = "Second";
    prn_text_at(job, 3, "far  ");
    job.trim = true;
    // The untrimmed "far  " ended at column 8, so column 2 is already behind. One blank is put
    // between and "back" begins at 9.
    prn_text_at(job, 2, "back  ");
    prn_advance_to(job, 16);
    prn_text_at(job, 19, "5");
    prn_end(job);
    EXPECT_THAT(printed_lines(office), ElementsAre("", " Second", "   far   back   \x9c  5"));
}

TEST_F(PrintJobTest, APageShorterThanItsMarginsStillEnds) {
    job.page_length = 3;
    start(PRINTER_FILE);
    prn_text(job, "text");
    prn_form_feed(job);
    EXPECT_EQ(job.line, 0);
}

TEST_F(PrintJobTest, SendsEachDeviceItsOwnCodes) {
    const struct {
        char kind;
        Pitch pitch;
        bool letter_quality;
        // The s suffix on the cases below keeps the bytes after a \0, where a plain literal would
        // end.
        std::string bytes;
    } cases[]{
        {'M', Pitch::TWELVE, false,
         "\033@\022\033M\033x\0\033Eb\033F\033-\1u\033-\0\033\016\x9c\033@"s},
        {'M', Pitch::SEVENTEEN, true,
         "\033@\033P\017\033x\1\033Eb\033F\033-\1u\033-\0\033\016\x9c\033@"s},
        {'L', Pitch::TWELVE, false,
         "\033E\033(s0S\033(s3Bb\033(s0B\033&d0Du\033&d@\033\016\xbb\033E"},
        {'L', Pitch::SEVENTEEN, false,
         "\033E\033(s17H\033(s0S\033(s3Bb\033(s0B\033&d0Du\033&d@\033\016\xbb\033E"},
        {'F', Pitch::TEN, false, "\022\033P\033x\0@b@|u|^\x9c"s},
    };
    for (const auto& test : cases) {
        office.write("LPT1.OUT", "");
        job.pitch = test.pitch;
        job.letter_quality = test.letter_quality;
        start(test.kind);
        // On the printers @ and | switch bold and underline on and off and ^ becomes \016; the
        // print file keeps these marks as they are.
        prn_emit(job, "@b@|u|^\x9c");
        prn_end(job);
        EXPECT_EQ(test.kind == PRINTER_FILE ? office.read("PRN00001.PRN") : sent(), test.bytes);
    }
}

TEST_F(PrintJobTest, UnderlinesTheTextButNotTheWayToIt) {
    start(PRINTER_MATRIX);
    job.underline = true;
    prn_text_at(job, 2, "Excess");
    EXPECT_THAT(sent(), EndsWith("\n  \033-\1Excess\033-\0"s));
}

TEST_F(PrintJobTest, NeverWritesOverAnEarlierPrintFile) {
    office.write("PRN00001.PRN", "first");
    for (const char* text : {"second", "third"}) {
        start(PRINTER_FILE);
        prn_emit(job, text);
        prn_end(job);
    }
    EXPECT_THAT(printouts(office), ElementsAre("first", "second", "third"));
}

TEST_F(PrintJobTest, APrintFileThatCannotBeWrittenIsAFailure) {
    start(PRINTER_FILE);
    // The fault begins after prn_start has succeeded, so it is the write in prn_end that meets it.
    const platform::WriteFault full_disk(".PRN");
    EXPECT_THROW(prn_end(job), Failure);
}

TEST_F(PrintJobTest, LoadsAPrinterDefinition) {
    prn_load_printer_def(job, QUOTES_PRINTER);
    EXPECT_TRUE(job.form_feed);

    office.write("PRINTER.PDF", "M66YN0165\r\nL60NY0500\r\n");
    prn_load_printer_def(job, QUOTES_PRINTER);
    // Quotes use the second line and notes the third. With no third line this call changes
    // nothing, and the job keeps L60NY0500: 60 lines, no form feed, letter quality, margin 5, and
    // width 00, which comes out as 73.
    prn_load_printer_def(job, NOTES_PRINTER);
    EXPECT_EQ(suite_config().printer_kind, PRINTER_LASER);
    EXPECT_EQ(std::tie(job.page_length, job.form_feed, job.letter_quality, job.left_margin,
                       job.line_width),
              std::tuple(60, false, true, 5, 73));
}

TEST_F(PrintJobTest, PrinterDefinitionsKeepWhatWasTyped) {
    PrinterDefs definitions = default_printer_defs();
    definitions[QUOTES_PRINTER].left_margin = "5";
    definitions[NOTES_PRINTER].kind = " ";
    write_printer_defs(definitions);
    // The typed "5" is filled up to "5 " and not turned into "05", which keeps the width behind it
    // in its place.
    EXPECT_EQ(office.read("PRINTER.PDF"), "M66NY0573\r\nM65NN5 73\r\n 33NN0573\r\n");
    EXPECT_EQ(read_printer_defs()->at(NOTES_PRINTER), definitions[NOTES_PRINTER]);
}

}  // namespace
