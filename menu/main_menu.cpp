/*
 * Shows the main menu in a loop and carries out each choice until the operator leaves.
 * choose_main_item draws the whole screen afresh on every pass, as the tasks draw over it, and
 * act_on then starts a program or opens a sub-menu. Before the first menu, run_menu discards the
 * station's files and starts the code conversion program if its flag file is there.
 */
#include "menu/main_menu.hpp"

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/program.hpp"
#include "lib/forms/frames.hpp"
#include "menu/office_screen.hpp"
#include "menu/product_menus.hpp"
#include "menu/utility_menu.hpp"
#include "platform/files.hpp"
#include "platform/programs.hpp"
#include "records/work_files.hpp"

namespace {

constexpr char CODE_CONVERSION_FLAG[] = "XLATSET.FLG";
constexpr char CODE_CONVERSION_PROGRAM[] = "XLATSET.EXE";

// The order must match the lines of MAIN_ITEMS, because the index of the chosen line is cast to
// this type: the second line, index 1, is QUOTATIONS.
enum MainItem {
    DIARY,
    QUOTATIONS,
    RENEWALS,
    CLIENT_DETAILS,
    ACCOUNTING,
    PRINTER_OUTPUT,
    WORD_PROCESSING,
    COMMUNICATIONS,
    UTILITIES,
    EXIT,
};

const PopupMenu MAIN_ITEMS = padded_menu({19, 6}, 40,
                                         {
                                             " 1. Main Diary",
                                             " 2. Quotation Options",
                                             " 3. Renewals Sequence",
                                             " 4. Create/View Client Details",
                                             " 5. Kestra Accounting Menu",
                                             " 6. Printer Output Utilities",
                                             " 7. Word Processing",
                                             " 8. Communication Software",
                                             " 9. Utility Menu",
                                             " Q. Exit to DOS prompt",
                                         });
constexpr Area MAIN_SHADOW{19, 6, 62, 18};

MainItem choose_main_item() {
    // Set on every pass, since the utility menu puts its own value here.
    key_reader().current_program = MAIN_MENU;
    show_office_screen({2, 22, 24});
    sys_draw_lines({divider(40, 22, 24)});
    sys_show_text({44, 23, "Memory Available:"});
    return MainItem(choose_from(MAIN_ITEMS, QUOTATIONS, MAIN_MENU_STYLE, MAIN_SHADOW).index);
}

// Waits for the program to end, so that control comes back to the loop in run_menu.
void run_and_return(const std::string& program) {
    con_cursor_line();
    platform::run_and_wait(program);
}

void act_on(MainItem item) {
    switch (item) {
        case DIARY: return sys_start_program("GJOURN.EXE");
        case QUOTATIONS: return choose_quotation_product();
        case RENEWALS: return choose_renewals_product();
        case CLIENT_DETAILS: return sys_start_program("KEDRIX.EXE");
        case ACCOUNTING: return sys_start_program("ABUREX.EXE", {"OK"});
        case PRINTER_OUTPUT: return sys_start_program("OKEDRIX.EXE");
        case WORD_PROCESSING: return run_and_return(suite_config().wp_program);
        case COMMUNICATIONS: return run_and_return(suite_config().comms_program);
        case UTILITIES: return run_utility_menu();
        // Here for completeness: the loop in run_menu ends before EXIT could be passed on.
        case EXIT: return;
    }
}

}  // namespace

void run_menu() {
    discard_station_files();
    // The flag is looked for once in a run, ahead of the first menu.
    if (platform::file_exists(CODE_CONVERSION_FLAG)) sys_start_program(CODE_CONVERSION_PROGRAM, {});

    for (MainItem item = choose_main_item(); item != EXIT; item = choose_main_item()) act_on(item);

    con_clear_window(ATTRIBUTE_PLAIN);
    con_cursor_line();
    con_refresh();
}
