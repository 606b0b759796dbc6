/*
 * Types into three office screens and checks what they show and what they write. User details are
 * saved even on Esc, the printer screen writes only after its last field is accepted, and the
 * database screen just displays counts. As in the menu tests, run() returns false while a screen
 * is still waiting for keys.
 */
#include <gtest/gtest.h>

#include "menu/database_makeup.hpp"
#include "menu/printer_config.hpp"
#include "menu/user_details_screen.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using UserDetailsScreen = ConsoleTest;
using PrinterScreen = ConsoleTest;
using DatabaseMakeup = ConsoleTest;

TEST_F(UserDetailsScreen, EscSavesTooWithLinesCutToTheirFields) {
    office.write("UDETS.DAT", std::string(60, 'N') + "\r\nHigh St   \r\n");
    // Up on the first line stays there, so two steps down reach the third, where Alton is typed.
    console.type("{Up}{Down*2}Alton{Esc}");
    edit_user_details();
    // Seven lines are written however few were read. The first is cut to 55 characters and High St
    // loses its trailing blanks.
    EXPECT_EQ(office.read("UDETS.DAT"),
              std::string(55, 'N') + "\r\nHigh St\r\nAlton\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(PrinterScreen, RefusesWhatAPrinterCannotUse) {
    const struct {
        const char* keys;
        const char* error;
    } cases[] = {
        {"X{Enter}", "Enter M=Matrix, L=Laser, F=File or S=Monitor"},
        {"{Enter}{F2}{Down}", "Enter a numeric response"},
        {"{Enter*2}X{Enter}", "Enter Y=Yes or N=No"},
        {"{Enter*3}X{Enter}", "Enter Y=Yes or N=No"},
        {"{Enter*4}00{Enter}", "Enter a numeric response"},
        {"{Enter*5}64{Enter}", "Valid response is between 65 and 73"},
        {"{Enter*17}74{Enter}", "Valid response is between 65 and 73"},
        {"{Enter*5}74{Up}{Enter*2}", "Valid response is between 65 and 73"},
    };
    for (const auto& [keys, error] : cases) {
        EXPECT_FALSE(console.type(keys).run(edit_printer_config)) << keys;
        EXPECT_TRUE(console.shows(error)) << keys;
    }
    EXPECT_FALSE(office.has("PRINTER.PDF"));
}

TEST_F(PrinterScreen, ShowsMeaningsAndEscWritesNothing) {
    office.write("PRINTER.PDF", "S60YN0365\r\n");
    console.run(edit_printer_config);
    EXPECT_EQ(console.text_at(27, 8, 7), "Monitor");
    EXPECT_EQ(console.text_at(27, 12, 3), "Yes");
    EXPECT_EQ(console.text_at(27, 14, 3), "No ");
    // The definition file has one line, so the second printer's column stays blank.
    EXPECT_EQ(console.text_at(48, 8, 7), "       ");

    EXPECT_TRUE(console.type("L{Enter}{Esc}").run(edit_printer_config));
    // The shorter word is padded to cover what is left of Monitor. The change is on the screen
    // only; Esc keeps it out of the file.
    EXPECT_EQ(console.text_at(27, 8, 7), "Laser  ");
    EXPECT_EQ(office.read("PRINTER.PDF"), "S60YN0365\r\n");
}

TEST_F(PrinterScreen, AFailedSaveIsAFailureAndKeepsTheOldFile) {
    const std::string old = "M66NY0573\r\nM65NN0573\r\nM33NN0573\r\n";
    office.write("PRINTER.PDF", old);
    const platform::WriteFault full_disk("PRINTER.PDF");
    // The eighteenth Enter leaves the last field and starts the save, which meets the fault.
    console.type("L{Enter*18}");
    EXPECT_THROW(edit_printer_config(), Failure);
    EXPECT_EQ(office.read("PRINTER.PDF"), old);
}

TEST_F(DatabaseMakeup, ShowsEachCountWithoutLeadingZeros) {
    // Each count takes five digits, 15 in all: 00012 clients, 10000 motor, then eleven zeros, 7
    // and 3. A zero count is shown as blanks, and the last count has no label.
    office.write("DB.DAT", "000121000000000" + std::string(50, '0') + "0000700003");
    console.run(show_database_makeup);
    EXPECT_EQ(console.text_at(17, 6, 35), "Total number of clients          12");
    EXPECT_EQ(console.text_at(8, 12, 27), "Motor                 10000");
    EXPECT_EQ(console.text_at(8, 13, 27), "Motor cycle                ");
    EXPECT_EQ(console.text_at(47, 17, 24), "Mortgages              7");
    EXPECT_EQ(console.text_at(47, 18, 24), "                       3");
}

}  // namespace
