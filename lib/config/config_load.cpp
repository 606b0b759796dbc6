/*
 * Builds a whole configuration aside and then puts it in place with one assignment, so that a
 * malformed file leaves the current one as it was. The steps depend on each other: the colours
 * follow from the display type, and the printer codes need the settings and the installation code.
 * The broker's name comes last because it is written straight into the configuration in use.
 */
#include "lib/config/config.hpp"

#include <array>

#include "lib/config/user_details.hpp"
#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "platform/programs.hpp"
#include "platform/terminal.hpp"

namespace {

constexpr char CONFIG_FILE[] = "CCONF.DAT";
constexpr char DEFAULT_BROKER_NAME[] = "Quillmoor Insurance Systems";

constexpr char CHOSEN_PRINTER[] = "DROVANTINE_PRINTER";

constexpr int DISPLAY_TO_DETECT = 9;

constexpr std::size_t DISPLAY_LINE = 2;
constexpr std::array VALUE_LINES{
    &SuiteConfig::mode,          &SuiteConfig::data_dir,      &SuiteConfig::letters_dir,
    &SuiteConfig::reference_dir, &SuiteConfig::accounts_dir,  &SuiteConfig::line8,
    &SuiteConfig::wp_program,    &SuiteConfig::comms_program, &SuiteConfig::install_code};

// The first character alone decides; a 9 is replaced by what the terminal can show.
int display_type_of(std::string_view line) {
    const int type = to_int(slice(line, 0, 1));
    if (type != DISPLAY_TO_DETECT) return type;
    return platform::terminal_has_colour() ? DISPLAY_VGA : DISPLAY_MONOCHROME;
}

// Lines are numbered from 1.
std::string value_of_line(const std::vector<std::string>& lines, std::size_t number) {
    // A line beyond the end is taken as empty, and so fails the test for a comma with the same
    // message.
    const std::string_view line = number <= lines.size() ? lines[number - 1] : std::string_view{};
    if (!contains(line, ",")) {
        throw Failure(format_text("Line %zu of %s is missing or has no comma after its value",
                                  number, CONFIG_FILE));
    }
    return std::string(line.substr(0, line.find(',')));
}

SuiteConfig read_config_file() {
    const std::optional<std::string> text = platform::read_text_file(CONFIG_FILE);
    if (!text) throw Failure("Cannot find the configuration file", CONFIG_FILE);
    const std::vector<std::string> lines = split(*text, '\n');

    SuiteConfig config;
    std::size_t number = DISPLAY_LINE;
    for (const auto value : VALUE_LINES) config.*value = value_of_line(lines, ++number);
    // This line needs no check of its own: the loop above has thrown already unless there are at
    // least eleven lines.
    config.display_type = display_type_of(lines[DISPLAY_LINE - 1]);
    return config;
}

}  // namespace

void cfg_load() {
    SuiteConfig config = read_config_file();
    // A laser printer set before loading is carried over, since the fresh configuration starts
    // with the matrix printer.
    if (suite_config().printer_kind == PRINTER_LASER) config.printer_kind = PRINTER_LASER;
    config.colours = config.is_colour() ? COLOUR_SCHEME : MONOCHROME_SCHEME;
    config.printer_code = platform::handed_down(CHOSEN_PRINTER);
    config.settings = load_settings();
    // The default tables were made from empty settings and an empty installation code, so both are
    // made again now that these are known.
    config.matrix_codes = matrix_printer_codes(config.settings, config.install_code);
    config.laser_codes = laser_printer_codes(config.settings, config.install_code);
    suite_config() = std::move(config);
    cfg_load_user_name();
}

void cfg_load_user_name() {
    const std::optional<UserDetails> details = read_user_details();
    // The default stands in for a missing file only; a file whose first line is empty gives an
    // empty name.
    suite_config().broker_name = details ? details->name : DEFAULT_BROKER_NAME;
}

void cfg_choose_printer(const std::string& code) {
    suite_config().printer_code = code;
    platform::hand_down(CHOSEN_PRINTER, code);
}
