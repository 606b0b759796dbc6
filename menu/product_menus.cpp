/*
 * Runs one menu of products for three purposes, each with its own list of programs. choose_product
 * shows the menu, starts the program at the chosen index and shows the menu again with the bar on
 * the same product. An index past the end of the list ends the loop.
 */
#include "menu/product_menus.hpp"

#include <chrono>
#include <string_view>
#include <vector>

#include "lib/config/config.hpp"
#include "lib/console/program.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/frames.hpp"
#include "menu/office_screen.hpp"
#include "records/program_args.hpp"

namespace {

const PopupMenu PRODUCT_MENU = padded_menu({27, 9}, 22,
                                           {" 1. Drovantine", " 2. Hestovane", " 3. Haulantine",
                                            " 4. Marovante", " Q. Exit to Main Menu"});
constexpr Area QUOTATIONS_SHADOW{27, 9, 52, 16};
constexpr Area PRODUCT_SHADOW{27, 10, 52, 16};

constexpr Area NOTICE_BOX{18, 10, 64, 18};
constexpr std::chrono::seconds NOTICE_TIME{2};
const FormItem NOTICE_HEADING{31, 10, " I M P O R T A N T "};
const FormItemList NOTICE_TEXTS{
    {22, 12, "Please be aware that if any driver"},
    {22, 13, "has been refused insurance or if the"},
    {22, 14, "vehicle to be insured is not of a"},
    {22, 15, "standard contruction then this risk"},
    {22, 16, "MUST be refered to individual insurers"},
    {32, 18, " Please wait ... "},
};

void show_motor_notice() {
    const ColourScheme& colours = suite_config().colours;
    sys_new_screen();
    sys_draw_lines(box_lines(NOTICE_BOX));
    sys_show_text(NOTICE_HEADING, colours.bright);
    sys_show_texts(NOTICE_TEXTS, colours.normal);
    con_cursor_hide();
    sys_beep();
    sys_beep();
    // The notice stands for two seconds before the program is started.
    con_pause(NOTICE_TIME);
}

// The programs are in the order of the menu's items.
void choose_product(const std::vector<std::string>& programs, Area shadow) {
    for (int product = 0;;) {
        product = choose_from(PRODUCT_MENU, product, SUB_MENU_STYLE, shadow).index;
        // The renewals list has three programs, so index 3, Marovante, returns just as index 4,
        // the exit line, does.
        if (product >= std::ssize(programs)) return;

        // Lives until the end of this pass, so it spans both the notice and the program.
        const SavedArea menus;
        // The program is recognised by its name and not by its index, because index 0 means a
        // different program in each list.
        if (programs[product] == ENTRY_PROGRAM) show_motor_notice();
        sys_start_program(programs[product]);
    }
}

}  // namespace

void choose_quotation_product() {
    choose_product({ENTRY_PROGRAM, "HEST.EXE", "HAULQ.EXE", "RBQ.EXE"}, QUOTATIONS_SHADOW);
}

void choose_renewals_product() {
    choose_product({RENEWALS_PROGRAM, "HSREN.EXE", "HLREN.EXE"}, PRODUCT_SHADOW);
}

void choose_switches_product() {
    choose_product({"MTOGGLE.EXE", "HTOGGLE.EXE", "TTOGGLE.EXE"}, PRODUCT_SHADOW);
}
