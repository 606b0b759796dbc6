// What a program knows of its installation, read once by cfg_load before its first screen.
//
// "CCONF.DAT" has eleven lines: a title; the display type as a digit (9 to detect it); then mode,
// data_dir, letters_dir, reference_dir, accounts_dir, line8, wp_program, comms_program and
// install_code, each ended by a comma after which a remark may follow.
#pragma once

#include <string>

#include "lib/config/colours.hpp"
#include "lib/config/frames.hpp"
#include "lib/config/printer_codes.hpp"
#include "lib/config/settings.hpp"

inline constexpr int DISPLAY_MONOCHROME = 1;
inline constexpr int DISPLAY_MONOCHROME_ADAPTER = 2;
inline constexpr int DISPLAY_CGA = 3;
inline constexpr int DISPLAY_VGA = 4;

inline constexpr char PRINTER_MATRIX = 'M';
inline constexpr char PRINTER_LASER = 'L';
inline constexpr char PRINTER_FILE = 'F';
inline constexpr char PRINTER_SCREEN = 'S';

struct SuiteConfig {
    int display_type = DISPLAY_VGA;
    std::string mode;

    // Each is empty or ends in its backslash: a file's name is added to it directly.
    std::string data_dir;
    std::string letters_dir;
    std::string reference_dir;
    std::string accounts_dir;

    std::string line8;
    std::string wp_program;
    std::string comms_program;
    std::string install_code;
    std::string broker_name;
    Settings settings;

    ColourScheme colours = COLOUR_SCHEME;
    FrameStyle frame_style = FrameStyle::DOUBLE;
    FrameSet frame_chars = frame_chars_of(FrameStyle::DOUBLE);
    std::string box_chars = cfg_parse_codes("176-223, ");

    char printer_kind = PRINTER_MATRIX;
    // The printer last chosen with F4, in this program or one before it. The setting
    // printer_<code> then says what stands behind the first parallel port (lib/printing/ports.hpp).
    std::string printer_code;
    std::string pound_code = "156";
    PrinterCodeTable matrix_codes = matrix_printer_codes(settings, install_code);
    PrinterCodeTable laser_codes = laser_printer_codes(settings, install_code);

    bool is_colour() const { return display_type >= DISPLAY_CGA; }
    bool is_network_mode() const { return mode.starts_with('M'); }
    bool uses_print_manager() const { return mode.starts_with('P'); }
    bool has_printer_hot_keys() const { return !mode.starts_with('$'); }
    bool locks_databases() const { return mode.size() < 2 || mode[1] != '0'; }
};

// The one configuration of this program. Until cfg_load it holds the defaults above.
SuiteConfig& suite_config();

// Reads "CCONF.DAT", the settings and the broker's name. Throws a Failure of one clear line when
// "CCONF.DAT" is missing or malformed.
void cfg_load();

void cfg_load_user_name();

// Keeps the printer chosen for the programs that this one starts.
void cfg_choose_printer(const std::string& code);

void cfg_set_frame_style(FrameStyle style);
