/*
 * Opens a window over the screen, asks for a start month and a start premium, and prices the
 * months still to run at the difference between the quoted premium and the old one.
 * ask_about_policy returns the typed fields as text. run_pro_rata_calculator turns them into
 * numbers and passes them through months_left and pro_rata_adjustment, once for the plain premium
 * and again when there is a protected one.
 */
#include "results/pro_rata.hpp"

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/window.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/frames.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/numbers.hpp"
#include "results/figures.hpp"

namespace {

constexpr int MONTHS_IN_YEAR = 12;
constexpr double USUAL_SURCHARGE = 25;

constexpr Area CALCULATOR{20, 10, 59, 23};

// Where each figure begins, and how wide it may be before it meets the next or the frame.
struct FigureField {
    int column;
    int row;
    std::size_t width;
};

// Column 16 and width 13 end at column 28, which leaves one blank before the protected premium at
// 30.
constexpr FigureField PREMIUM{16, 5, 13};
constexpr FigureField PROTECTED_PREMIUM{30, 5, 9};
constexpr FigureField ADJUSTMENT{17, 8, 13};
constexpr FigureField PROTECTED_ADJUSTMENT{31, 8, 8};

constexpr Position CURRENT_MONTH{5, 5};
constexpr Position START_MONTH_FIELD{26, 11};
constexpr Position START_PREMIUM_FIELD{26, 12};

void show_figure(const FigureField& field, double amount) {
    sys_show_text({field.column, field.row, money_in_column(amount, field.width)});
}

const FormItemList LABELS = {
    {10, 1, "Pro-rata Calculator"}, {3, 3, "Month       Premium      Protected"},
    {3, 8, "Adjustment"},           {3, 11, "Start Month"},
    {3, 12, "Start premium"},
};

// The values index the list that ask_about_policy builds, so the two must keep the same order.
enum Field { START_MONTH, START_PREMIUM, FIELD_COUNT };

double surcharge() {
    const SuiteConfig& config = suite_config();
    if (!config.settings.matches_code("prorata_surcharge_code", config.install_code)) return 0;
    return config.settings.number("prorata_surcharge", USUAL_SURCHARGE);
}

// Only reports: the caller steps by the key, whatever is found here. A field whose first character
// is blank counts as missing.
void check_field(int field, const std::string& text) {
    const bool missing = text.starts_with(' ');
    if (field == START_MONTH && (missing || to_int(text) < 1 || to_int(text) > MONTHS_IN_YEAR)) {
        sys_show_error("Error - Enter month 1 - 12");
    }
    if (field == START_PREMIUM && (missing || to_real(text) < 0)) {
        sys_show_error("Error - Enter numeric value only");
    }
}

// Esc takes the fields as they stand.
FormItemList ask_about_policy() {
    FormItemList fields{blank_field(START_MONTH_FIELD, 2), blank_field(START_PREMIUM_FIELD, 8)};
    for (int field = START_MONTH; field < FIELD_COUNT;) {
        const KeyEvent key = sys_field_edit(fields[field]);
        // A message stays up while the next field is edited, and has to go before check_field may
        // put up another.
        sys_clear_error();
        if (key == KEY_ESC) break;
        check_field(field, fields[field].text);
        field = sys_form_step(field, key);
    }
    return fields;
}

}  // namespace

// Started in month 3 and now month 5: 2 have elapsed and 10 are left. Started in month 11 and now
// month 3: the difference is -8, the start was last year, and 8 are left.
int months_left(int start_month, int current_month) {
    const int elapsed = current_month - start_month;
    return elapsed >= 0 ? MONTHS_IN_YEAR - elapsed : -elapsed;
}

// From 180 to 240 with 6 months left: 6 * 20 - 6 * 15 = 30, before any surcharge. A cheaper
// premium makes this part negative.
double pro_rata_adjustment(double premium, double start_premium, int months) {
    return months * (premium / MONTHS_IN_YEAR) - months * (start_premium / MONTHS_IN_YEAR) +
           surcharge();
}

void run_pro_rata_calculator(const ResultsRow& row) {
    const Attribute normal = suite_config().colours.normal;
    const ScopedValue no_indicator(key_reader().insert_indicator, NOWHERE);
    // The screen below, shadow included, must be saved before the window is drawn over it.
    const SavedArea under(with_shadow(CALCULATOR));
    const Window window(window_over(CALCULATOR, normal), double_frame(normal));
    sys_shadow(with_shadow(CALCULATOR));
    sys_draw_lines({horizontal_line(6, 1, 38), horizontal_line(10, 1, 38)});
    sys_show_texts(LABELS);

    const int month = current_date().month;
    const bool has_protected = row.protected_premium > 0;
    sys_show_text(text_at(CURRENT_MONTH, format_text("%02d", month)));
    show_figure(PREMIUM, row.premium);
    if (has_protected) show_figure(PROTECTED_PREMIUM, row.protected_premium);

    const FormItemList fields = ask_about_policy();
    const int months = months_left(to_int(fields[START_MONTH].text), month);
    const auto adjustment = [&](double premium) {
        return pro_rata_adjustment(premium, to_real(fields[START_PREMIUM].text), months);
    };
    show_figure(ADJUSTMENT, adjustment(row.premium));
    if (has_protected) show_figure(PROTECTED_ADJUSTMENT, adjustment(row.protected_premium));

    con_cursor_hide();
    sys_get_key();
}
