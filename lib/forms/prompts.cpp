/*
 * Blanks and fills a prompt row, and works out where a text must start to be centred.
 */
#include "lib/forms/prompts.hpp"

#include "lib/config/config.hpp"

namespace {

constexpr Attribute WHITE_ON_GREEN = 0x2F;

}  // namespace

void clear_prompt_row(int row) {
    con_fill({2, row, SCREEN_COLUMNS - 1, row}, suite_config().colours.normal);
}

void show_prompt(const FormItem& prompt, Attribute on_monochrome) {
    // The row is blanked first, or the end of a longer earlier prompt would remain.
    clear_prompt_row(prompt.row);
    sys_show_text(prompt, suite_config().is_colour() ? WHITE_ON_GREEN : on_monochrome);
}

int centred_column(std::string_view text) {
    return (SCREEN_COLUMNS - static_cast<int>(text.size())) / 2;
}

FormItem centred(int row, std::string_view text) {
    return {centred_column(text), row, std::string(text)};
}
