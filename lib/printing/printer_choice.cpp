// MULTPRN.DAT lists up to seven printers, a line each and up to the first empty line: a code of two
// characters for the select command, the printer's kind, a separator, and its name.
#include "lib/printing/printer_choice.hpp"

#include <algorithm>

#include "lib/config/config.hpp"
#include "lib/console/scoped_value.hpp"
#include "lib/console/window.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/menus.hpp"
#include "lib/printing/print_device.hpp"
#include "lib/printing/printer_services.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "platform/programs.hpp"

namespace {

constexpr std::size_t PRINTERS_LISTED = 7;
constexpr std::size_t CODE_WIDTH = 2;
constexpr std::size_t KIND_OFFSET = 2;
constexpr std::size_t NAME_OFFSET = 4;
constexpr std::size_t NAME_WIDTH = 19;

constexpr Area UNDER_MENU{28, 7, 55, 17};
constexpr Area MENU_WITH_SHADOW{29, 8, 52, 17};
constexpr std::uint8_t BLACK_ON_CYAN = 0x30;
constexpr std::uint8_t WHITE_ON_BLACK = 0x0f;

struct PrinterChoice {
    std::string code = "00";
    char kind = '0';
    std::string name = "Not Available";
};

std::optional<std::vector<PrinterChoice>> read_printer_list() try {
    const std::optional<std::string> text = platform::read_text_file("MULTPRN.DAT");
    if (!text) return std::nullopt;
    std::vector<PrinterChoice> printers;
    for (const std::string& line : split(slice(*text, 0, text->find('\f')), '\n')) {
        if (line.empty()) break;
        printers.push_back({sys_pad(line, CODE_WIDTH), char_at(line, KIND_OFFSET),
                            std::string(slice(line, NAME_OFFSET, NAME_WIDTH))});
    }
    printers.resize(PRINTERS_LISTED);
    return printers;
} catch (const Failure&) {
    // A hot key must not cost the operator the screen that is being filled in.
    return std::nullopt;
}

const PrinterChoice& pick_printer(const std::vector<PrinterChoice>& printers) {
    PopupMenu menu{MENU_WITH_SHADOW.left, MENU_WITH_SHADOW.top};
    for (const PrinterChoice& printer : printers) {
        menu.items.push_back(" " + sys_pad(printer.name, NAME_WIDTH));
    }

    // F4 may be pressed in any window; the menu keeps its own place on the screen.
    const ScreenWindow whole_screen;
    const SavedArea under(UNDER_MENU);
    std::optional<MenuColours> colours;
    if (suite_config().is_colour()) colours.emplace(BLACK_ON_CYAN, WHITE_ON_BLACK);
    sys_shadow(MENU_WITH_SHADOW);
    return printers.at(sys_menu_popup(menu).index);
}

platform::Command select_command(const PrinterChoice& printer) {
    const std::string words = suite_config().uses_print_manager()
                                  ? "PRNMGR SELECT " + printer.code + " " + printer.name
                                  : "PRINTER " + printer.code;
    platform::Command command = split(words, ' ');
    std::erase(command, "");
    return command;
}

}  // namespace

std::optional<char> kind_of_printer(std::string_view code) {
    const std::optional<std::vector<PrinterChoice>> printers = read_printer_list();
    if (!printers) return std::nullopt;
    const auto printer = std::ranges::find(*printers, code, &PrinterChoice::code);
    if (printer == printers->end()) return std::nullopt;
    return printer->kind;
}

void sys_choose_printer() {
    const std::optional<std::vector<PrinterChoice>> printers = read_printer_list();
    if (!printers) return;
    const PrinterChoice& printer = pick_printer(*printers);
    suite_config().printer_kind = printer.kind;
    cfg_choose_printer(printer.code);
    // The settings choose the port; an office may also have a select command of its own.
    platform::run_quietly(select_command(printer));
    if (PrintDevice* device = PrintDevice::running()) device->printer_changed = true;
}
