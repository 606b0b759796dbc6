/*
 * Checks the services around a print job: choosing a printer from a list, warning when one does
 * not respond, and printing the screen. The scripted console holds keys and checks in one queue,
 * so a check given to then() runs at its place between the keys, while the menu or message is up.
 * A choice changes the suite's configuration and the destination of the first port, and a job that
 * is already running follows it.
 */
#include "lib/printing/printer_services.hpp"

#include "lib/console/console.hpp"
#include "lib/console/scoped_value.hpp"
#include "lib/text/text.hpp"
#include "tests/lib/printing/printing_test.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/printout.hpp"

namespace {

using testing::HasSubstr;

class PrinterServices : public PrintingTest {
protected:
    // A choice outlasts cfg_load, so it is taken back here or the next test would start with this
    // one's printer.
    ~PrinterServices() override { cfg_choose_printer(""); }

    // A line holds a two-letter code, the printer kind and the name shown, so HPL is code HP on a
    // laser. The empty third line ends the list, and "Past the end" is not offered. The stub
    // programs record their arguments in PRINTER.ARGS and PRNMGR.ARGS.
    void list_printers() {
        office.write("MULTPRN.DAT",
                     "EPM Front desk\r\nHPL Back $(office);\r\n\r\nXXL Past the end\r\n");
        write_stub_program(office, "PRINTER");
        write_stub_program(office, "PRNMGR");
    }
};

TEST_F(PrinterServices, OffersTheListedPrintersAndSelectsOneEvenOnEsc) {
    sys_choose_printer();  // without a list it asks nothing
    list_printers();
    const std::string before = console.text();
    console.then([&] {
        EXPECT_EQ(console.text_at(30, 9, 20), " Front desk         ");
        EXPECT_EQ(console.text_at(30, 11, 20), " Not Available      ");
        EXPECT_EQ(console.text_at(30, 15, 20), " Not Available      ");
    });
    // Esc closes the menu but still takes the line under the bar, here the second, so HP is
    // selected.
    console.type("{Down}{Esc}");
    sys_choose_printer();
    EXPECT_EQ(office.read("PRINTER.ARGS"), "HP\n");
    EXPECT_EQ(suite_config().printer_kind, PRINTER_LASER);
    EXPECT_EQ(console.text(), before);

    const ScopedValue shown(printer_kind_col, 10);
    printer_kind_row = 3;
    sys_show_printer_kind();
    EXPECT_EQ(console.row(3), "         Printer Selected : Laser");
}

TEST_F(PrinterServices, ThePrintManagerGetsTheNameUntouchedByAShell) {
    list_printers();
    suite_config().mode = "P1";
    console.type("{Down}{Enter}");
    sys_choose_printer();
    // The name is divided at its blank into two arguments, and $(office); arrives as typed. A
    // shell in between would have tried to run it as a command.
    EXPECT_EQ(office.read("PRNMGR.ARGS"), "SELECT\nHP\nBack\n$(office);\n");
}

TEST_F(PrinterServices, AChosenPrinterWithItsOwnSettingTakesTheFirstPortInThisProgramAndTheNext) {
    list_printers();
    write_configuration(office);
    office.write("SETTINGS.DAT", "parallel_port_1 = LPT1.OUT\nprinter_HP = HP.OUT\n");
    cfg_load();
    // The keys serve as the printed text too, so the output tells which choice it belongs to. With
    // no keys the job prints without choosing again.
    const auto print_after_choosing = [&](const std::string& keys) {
        if (!keys.empty()) {
            console.type(keys);
            sys_choose_printer();
        }
        // The choice has set the kind of the chosen printer; a fixed kind here leaves the
        // destination as the only difference between the jobs.
        suite_config().printer_kind = PRINTER_MATRIX;
        ASSERT_TRUE(prn_start(job));
        prn_emit(job, keys);
        prn_end(job);
    };

    print_after_choosing("{Down}{Enter}");
    EXPECT_THAT(office.read("HP.OUT"), HasSubstr("{Down}{Enter}"));
    cfg_load();  // as the next program starts
    print_after_choosing("");
    EXPECT_THAT(without_printer_codes(office.read("HP.OUT")), HasSubstr("{Down}{Enter}"));
    // This is what shows that the job after the reload did not fall back to the port's own
    // destination.
    EXPECT_EQ(office.read("LPT1.OUT"), "");

    // The front desk has no setting of its own, and prints where the port always did.
    print_after_choosing("{Enter}");
    EXPECT_THAT(office.read("LPT1.OUT"), HasSubstr("{Enter}"));
}

TEST_F(PrinterServices, TheMenuKeepsTheDisplaysOwnColoursOnMonochrome) {
    list_printers();
    for (const int display : {DISPLAY_VGA, DISPLAY_MONOCHROME}) {
        suite_config().display_type = display;
        suite_config().colours = display == DISPLAY_VGA ? COLOUR_SCHEME : MONOCHROME_SCHEME;
        // Row 10 is the second printer, away from the bar, which starts on the first at row 9.
        const Attribute item = display == DISPLAY_VGA ? 0x30 : MONOCHROME_SCHEME.menu;
        console.then([&] { EXPECT_EQ(console.attribute_at(32, 10), item) << display; });
        console.type("{Enter}");
        sys_choose_printer();
    }
}

TEST_F(PrinterServices, AChoiceMovesTheRunningJobToTheNewPrinter) {
    list_printers();
    start(PRINTER_SCREEN);
    console.type("{Down}{Enter}");
    sys_choose_printer();
    prn_emit(job, "rest");
    // The job is not passed to sys_choose_printer, yet it moves from the preview to the port. The
    // laser's opening codes come before the text, as they would after a fresh start.
    EXPECT_EQ(sent(), "\033E\033(s17H\033(s0Srest");
}

TEST_F(PrinterServices, WarnsUntilThePrinterRespondsOrTheOperatorGivesUp) {
    connect("parallel_port_1", "");
    const std::string before = console.text();
    // Enter tries again and fails again, so the warning is still up for this check; the Esc after
    // it gives up and makes prn_start return false.
    console.type("{Enter}").then([&] {
        EXPECT_EQ(console.text_at(24, 10, 32), "ERROR: PRINTER IS NOT RESPONDING");
        EXPECT_EQ(console.attribute_at(20, 9), 0x47);
    });
    console.type("{Esc}");
    EXPECT_FALSE(prn_start(job));
    EXPECT_EQ(console.text(), before);

    // The port is mended while the warning waits, so the next Enter finds a printer and the start
    // succeeds.
    console.then([] { connect("parallel_port_1", "LPT1.OUT"); }).type("{Enter}");
    EXPECT_TRUE(prn_start(job));
}

TEST_F(PrinterServices, PrintsTheScreenWithoutObeyingMarksOrControlCodes) {
    con_put_cells({1, 2}, "a@b\033c", ATTRIBUTE_PLAIN);
    sys_print_screen(false);
    EXPECT_THAT(sent(), HasSubstr("\033M"));
    const std::vector<std::string> lines = split(without_printer_codes(sent()), '\n');
    // The 25 rows each end in a newline, which leaves one empty piece after the last.
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines[1], sys_pad("a@b c", 80));
}

TEST_F(PrinterServices, AScreenPrintThatFailsIsShownAndTheProgramGoesOn) {
    // Every write to /dev/full fails for lack of space. The failure must end in a message that
    // Enter dismisses, as one thrown out of sys_print_screen would fail the test.
    connect("parallel_port_1", "/dev/full");
    console.then([&] { EXPECT_TRUE(console.shows("Cannot print to /dev/full")); }).type("{Enter}");
    sys_print_screen(false);
}

TEST_F(PrinterServices, AJobOnThePreviewPrintsTheScreenThatItCovers) {
    con_put_cells({1, 25}, "bottom row", ATTRIBUTE_PLAIN);
    start(PRINTER_SCREEN);
    console.then([] {}).type("{Enter}");
    sys_print_screen(true);
    // The text comes from row 25 of the covered screen. After the Enter above has let the preview
    // go on, it stands in row 3.
    console.then([&] { EXPECT_EQ(console.row(3), "bottom row"); }).type("{Enter}");
    prn_end(job);
}

}  // namespace
