/*
 * Writes small CCONF.DAT, settings.dat and UDETS.DAT files into a scratch folder, loads them with
 * cfg_load and checks what ends up in the configuration object that suite_config() shares. The
 * fixture keeps a reference to that object, so a test sees the values of its latest load. Files
 * have to be written before the load that is meant to pick them up. The last tests need no fixture
 * and hand text straight to cfg_parse_codes and Settings.
 */
#include "lib/config/config.hpp"

#include <gmock/gmock.h>

#include "lib/config/user_details.hpp"
#include "platform/failure.hpp"
#include "tests/support/scratch_office.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char FIRST_TEN_LINES[] =
    "Office, first floor\r\n2 monochrome\r\nM0,mode\r\nDATA\\,data, and diary\r\nLETTERS\\,\r\n"
    "REF\\,\r\n,no accounts folder\r\n,\r\nWP.EXE,\r\nCOMMS.EXE,\r\n";

class Config : public testing::Test {
protected:
    // The shared object outlives a test, so without this reset a mode or code loaded here would
    // still be set in the next one.
    ~Config() override { suite_config() = {}; }

    void load(const std::string& install_code) {
        office.write("CCONF.DAT", FIRST_TEN_LINES + install_code + ",");
        cfg_load();
    }

    ScratchOffice office;
    const SuiteConfig& config = suite_config();
};

TEST_F(Config, TakesEachValueUpToItsComma) {
    load("ABC123");
    EXPECT_THAT(
        (std::vector{config.mode, config.data_dir, config.letters_dir, config.reference_dir,
                     config.accounts_dir, config.wp_program, config.comms_program,
                     config.install_code}),
        ElementsAre("M0", "DATA\\", "LETTERS\\", "REF\\", "", "WP.EXE", "COMMS.EXE", "ABC123"));
    EXPECT_EQ(config.display_type, DISPLAY_MONOCHROME_ADAPTER);
    EXPECT_EQ(config.colours.alert, MONOCHROME_SCHEME.alert);
    EXPECT_TRUE(config.is_network_mode());
    EXPECT_FALSE(config.locks_databases());
    EXPECT_EQ(config.broker_name, "Quillmoor Insurance Systems");
}

TEST_F(Config, AMissingOrMalformedFileIsOneClearLine) {
    // No CCONF.DAT has been written yet, so this call meets a missing file.
    EXPECT_THAT(cfg_load, ThrowsMessage<Failure>(HasSubstr("CCONF.DAT")));
    const std::pair<std::string, const char*> cases[] = {
        {"", "Line 3 of CCONF.DAT"},
        {"Office\r\n4\r\nM,\r\nDATA\\\r\nLETTERS\\,\r\n", "Line 4 of CCONF.DAT"},
        {FIRST_TEN_LINES, "Line 11 of CCONF.DAT"}};
    for (const auto& [text, message] : cases) {
        office.write("CCONF.DAT", text);
        EXPECT_THAT(cfg_load, ThrowsMessage<Failure>(HasSubstr(message)));
    }
}

TEST_F(Config, SomeInstallationsHaveTheirOwnPrinterCodes) {
    office.write("settings.dat",
                 "matrix_letter_quality_installations = ABC123\r\n"
                 "laser_pound_installations = XYZ98\r\n");
    load("ABC123");
    EXPECT_THAT(config.matrix_codes.letter_quality_on, ElementsAre(27, 71, 1));
    EXPECT_THAT(config.laser_codes.pound_sign, ElementsAre(187));
    // "XYZ98" selects the installation XYZ987 by prefix. The second load must also put the printer
    // codes of the first back to their defaults.
    load("XYZ987");
    EXPECT_THAT(config.matrix_codes.letter_quality_on, ElementsAre(27, 120, 1));
    EXPECT_THAT(config.laser_codes.pound_sign, ElementsAre(24));
}

TEST_F(Config, UserDetailsAreSevenLinesAndTheFirstIsTheBrokersName) {
    write_user_details(
        {.name = "Smith & Co   ", .address = {"", "High Street"}, .telephone = "123"});
    EXPECT_EQ(office.read("UDETS.DAT"), "Smith & Co\r\n\r\nHigh Street\r\n\r\n\r\n\r\n123\r\n");
    EXPECT_EQ(read_user_details()->telephone, "123");

    // One line of 60 letters without a line end is accepted and cut to 55. The empty file below
    // gives an empty name and not the built-in one that is used when there is no file.
    office.write("UDETS.DAT", std::string(60, 'N'));
    load("");
    EXPECT_EQ(config.broker_name, std::string(55, 'N'));
    office.write("UDETS.DAT", "");
    load("");
    EXPECT_EQ(config.broker_name, "");
}

TEST(PrinterCodes, AreNumbersAndRangesUpToABlank) {
    EXPECT_THAT(cfg_parse_codes("0,0, "), ElementsAre(0, 0));
    // The range 65-67 becomes 65, 66, 67, and the blank before 9 ends the list, so 9 is dropped.
    EXPECT_THAT(cfg_parse_codes("27,65-67,255, 9,"), ElementsAre(27, 65, 66, 67, 255));
}

TEST(SettingsText, IsNamesAndValuesAmongComments) {
    // A "#" opens a comment at the start of a line but stays part of a value, as in "#2". The
    // first "=" splits name from value, a later rate replaces an earlier one, and a line without
    // "=" is passed over.
    const Settings settings(
        "# rate = 1\n\nport = lp -o a=b #2 \r\nrate=5\nrate = 12.5\ncodes = A , B,,C\nnonsense");
    EXPECT_EQ(settings.value("port"), "lp -o a=b #2");
    EXPECT_EQ(settings.number("rate"), 12.5);
    EXPECT_EQ(settings.number("unset", 3), 3);
    EXPECT_THAT(settings.list("codes"), ElementsAre("A", "B", "C"));
}

TEST(SettingsText, MatchesInstallationsWholeOrByPrefixAndNeverWhenEmpty) {
    const Settings settings("codes = ABC12, XYZ987\nempty = ,");
    EXPECT_TRUE(settings.matches_code("codes", "ABC12 "));
    EXPECT_FALSE(settings.matches_code("codes", "ABC123"));
    EXPECT_FALSE(settings.matches_code("codes", "xyz987"));
    EXPECT_TRUE(settings.matches_code("codes", "xyz987", Settings::Case::IGNORED));
    // The listed item must be the start of the code and not the other way round: ABC12 begins
    // ABC123, while XYZ does not begin with XYZ987.
    EXPECT_TRUE(settings.matches_prefix("codes", "ABC123"));
    EXPECT_FALSE(settings.matches_prefix("codes", "XYZ"));
    // An empty item would be a prefix of every code, so an empty list has to match nothing.
    for (const char* name : {"empty", "unset"}) {
        EXPECT_FALSE(settings.matches_code(name, ""));
        EXPECT_FALSE(settings.matches_prefix(name, "ABC123"));
    }
}

}  // namespace
