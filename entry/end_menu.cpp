/*
 * Asks the closing question in a popup and turns the picked line's index straight into a rate set
 * and a save flag. The rows of the menu bar and the key hints are blanked before the popup opens,
 * and the menu bar's row is used again for the working notice or the hint about saving.
 */
#include "entry/end_menu.hpp"

#include "entry/boxes.hpp"
#include "entry/form.hpp"
#include "entry/messages.hpp"
#include "lib/config/config.hpp"
#include "lib/text/numbers.hpp"

namespace {

constexpr int MENU_BAR_ROW = 22;
constexpr int KEY_HINTS_ROW = 24;

// Indexed by the popup's answer, so the order must stay that of end_menu_items.
constexpr QuoteChoice CHOICES[] = {{.rate_set = RateSet::CURRENT, .saves_client = true},
                                   {.rate_set = RateSet::PREVIOUS, .saves_client = true},
                                   {.rate_set = RateSet::CURRENT, .saves_client = false}};

std::string rates_of(std::string_view month) {
    // The 18 characters in front and these 22 make 40, the width of the third item.
    return sys_pad(trimmed(std::string(month) + " Rates"), 22);
}

}  // namespace

std::vector<std::string> end_menu_items(std::string_view rate_version) {
    const int rate_month = to_int(rate_version);
    const std::string_view current = month_name(rate_month);
    // Rate month 1 takes 12 as its previous month. A version that names no month leaves both names
    // empty.
    const std::string_view previous =
        current.empty() ? "" : month_name(rate_month == 1 ? 12 : rate_month - 1);
    return {" 1. Quote - Using " + rates_of(current), " 2. Quote - Using " + rates_of(previous),
            " 3. Quote - No change to Client Record  "};
}

QuoteChoice run_end_menu(std::string_view rate_version) {
    clear_help_line(help_line_on(MENU_BAR_ROW));
    clear_help_line(help_line_on(KEY_HINTS_ROW));
    return CHOICES[choose_from_popup({19, 10, end_menu_items(rate_version)})];
}

void show_how_to_save_again() {
    show_help_line(help_line_on(MENU_BAR_ROW), HELP_SAVE_IN_DOUBT);
}

void show_working() {
    const ColourScheme& colours = suite_config().colours;
    sys_show_text({33, MENU_BAR_ROW, "Working"}, colours.bright);
    sys_show_text({40, MENU_BAR_ROW, " ...."}, colours.normal | ATTRIBUTE_BLINK);
    con_refresh();
}
