/*
 * Shows the utility menu once and carries out the chosen task, after which control returns to the
 * main menu's loop. Tasks are other programs, screens of this program or a further menu for the
 * databases. The two disc tasks also look at the key that ended the menu, so the whole MenuChoice
 * is kept and not just its index.
 */
#include "menu/utility_menu.hpp"

#include "lib/console/key_reader.hpp"
#include "lib/console/program.hpp"
#include "lib/text/text.hpp"
#include "menu/database_makeup.hpp"
#include "menu/office_screen.hpp"
#include "menu/printer_config.hpp"
#include "menu/product_menus.hpp"
#include "menu/user_details_screen.hpp"
#include "platform/programs.hpp"

namespace {

// Must keep the order of the lines in UTILITY_ITEMS, since the chosen index is cast to this type.
enum UtilityItem {
    FORMAT_DISC,
    ERASE_DISC,
    COMPANY_SWITCHES,
    PRINTERS,
    REORGANISE,
    DATABASE_UTILITIES,
    COMPANY_CODES,
    USER_DETAILS,
    MONTHLY_UPDATE,
    RETURN_TO_MAIN_MENU,
};

const PopupMenu UTILITY_ITEMS = padded_menu({20, 7}, 41,
                                            {
                                                " 1. Format Drive A disc",
                                                " 2. Erase Disc in drive A",
                                                " 3. Configure Company Switches",
                                                " 4. Printer Configurations",
                                                " 5. Re-organise Data Base",
                                                " 6. Database Utilities",
                                                " 7. Edit/Amend Company Codes",
                                                " 8. Enter users name & address details",
                                                " 9. Monthly Update Menu",
                                                " Q. Return to Main Menu",
                                            });
constexpr Area UTILITY_SHADOW{20, 7, 64, 19};
constexpr Position CLOCK{72, 1};

// The third line, index 2, has no name here: run_database_menu takes whatever is neither of these
// two as the exit.
enum DatabaseItem { VIEW_MAKEUP, SAVE_OR_RESTORE };

const PopupMenu DATABASE_ITEMS = padded_menu(
    {26, 11}, 27,
    {" 1. View Database Makeup", " 2. Save/Restore Databases", " Q. Exit to Main Menu"});
constexpr Area DATABASE_SHADOW{26, 11, 56, 16};

void run_database_menu() {
    for (int item = VIEW_MAKEUP;;) {
        item = choose_from(DATABASE_ITEMS, item, SUB_MENU_STYLE, DATABASE_SHADOW).index;
        if (item == VIEW_MAKEUP) show_database_makeup();
        // VIEW_MAKEUP ends here too, once its view has been shown. Only SAVE_OR_RESTORE goes round
        // again, with the bar left on its line.
        if (item != SAVE_OR_RESTORE) return;
        sys_start_program("STOWGE.EXE");
    }
}

// Any key ends a pop-up menu on the item under the bar, but Esc or a slip must not wipe a disc.
bool is_deliberate(MenuChoice choice) {
    // The line " 1. Format Drive A disc" trimmed begins with "1", so only Enter or the key 1 lets
    // the formatting start.
    const std::string item = trimmed(UTILITY_ITEMS.items[choice.index]);
    return choice.key == KEY_ENTER || choice.key == key_of(item.front());
}

void run_disc_program(MenuChoice choice, const std::string& program, const std::string& drive) {
    // A choice that was not deliberate does nothing and leads back to the main menu.
    if (!is_deliberate(choice)) return;
    sys_new_screen();
    if (choice.index == FORMAT_DISC) sys_goto(5, 2);
    // Only the office's own program will do, never one of that name elsewhere on the machine.
    platform::run_and_wait("./" + program, {drive});
}

}  // namespace

void run_utility_menu() {
    key_reader().current_program = MENU_PROGRAM;
    show_office_screen({2, 24});
    // Must follow show_office_screen, which sets the clock to NOWHERE.
    key_reader().idle_clock = CLOCK;

    const MenuChoice choice =
        choose_from(UTILITY_ITEMS, DATABASE_UTILITIES, UTILITY_MENU_STYLE, UTILITY_SHADOW);
    // Every case returns, so one call does one task at most.
    switch (UtilityItem(choice.index)) {
        case FORMAT_DISC: return run_disc_program(choice, "FORMAT", "A:");
        case ERASE_DISC: return run_disc_program(choice, "ERASE", "A:*.*");
        case COMPANY_SWITCHES: return choose_switches_product();
        case PRINTERS: return edit_printer_config();
        case REORGANISE: return sys_start_program("CLTRMS.EXE");
        case DATABASE_UTILITIES: return run_database_menu();
        case COMPANY_CODES: return sys_start_program("VCATS.EXE");
        case USER_DETAILS: return edit_user_details();
        case MONTHLY_UPDATE: return sys_start_program("REFRSH.EXE");
        case RETURN_TO_MAIN_MENU: return;
    }
}
