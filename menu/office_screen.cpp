/*
 * Draws the header and frame of the menu's screens, and builds and runs their pop-up menus.
 */
#include "menu/office_screen.hpp"

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/prompts.hpp"
#include "lib/printing/printer_services.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/text.hpp"

void show_office_screen(std::initializer_list<int> line_rows) {
    // These positions are cleared for every screen, so a caller that wants a clock must set
    // idle_clock after this call, as the utility menu does.
    key_reader().idle_clock = NOWHERE;
    key_reader().insert_indicator = NOWHERE;
    printer_kind_col = 0;

    const SuiteConfig& config = suite_config();
    sys_new_screen();
    sys_show_texts(
        {text_at(DATE_POSITION, today()), centred(DATE_POSITION.row, config.broker_name)},
        config.colours.bright);

    con_set_attr(config.colours.normal);
    sys_draw_lines(screen_frame(line_rows));
}

PopupMenu padded_menu(Position corner, std::size_t width,
                      std::initializer_list<std::string_view> items) {
    PopupMenu menu{corner.column, corner.row, {}};
    for (const std::string_view item : items) menu.items.push_back(sys_pad(item, width));
    return menu;
}

MenuChoice choose_from(const PopupMenu& menu, int first_index, MenuStyle style, Area shadow) {
    // A named local, so that it lives until the pop-up has returned. The shadow is drawn first and
    // the menu over it.
    const MenuColours colours(style.items, style.bar);
    sys_shadow(shadow);
    return sys_menu_popup(menu, first_index);
}
