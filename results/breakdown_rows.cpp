/*
 * Turns the recorded steps of a premium into rows of label, value and running premium. The unit of
 * a value depends on the steps before it, so breakdown_rows walks them in order with one Units
 * that note_units and value_text both change. Steps that only announce a unit give no row.
 */
#include "results/breakdown_rows.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"
#include "results/code_texts.hpp"
#include "results/figures.hpp"

namespace {

// Some steps say in what unit the values after them are.
struct Units {
    bool points = false;
    bool pounds = false;
};

// False for a step that does nothing else.
bool note_units(const BreakdownStep& step, Units& units) {
    if (step.code == BD_BASE_PREMIUM && step.value == 0 && step.running == 0) {
        units.points = false;
        return false;
    }
    // Announces that the next value is in pounds; value_text drops the flag once it has used it.
    if (step.code == BD_POUND_COMING) {
        units.pounds = true;
        return false;
    }
    if (step.code == BD_BASE_POINTS) units.points = true;
    return step.code != BreakdownCode{};
}

bool is_set_off(BreakdownCode code) {
    return code == BD_PROTECTED_BONUS || code == BD_HIGHEST_RATED_DRIVER ||
           code == BD_NET_PREMIUM_POLICY || code == BD_OCCUPATION_LOAD;
}

std::string value_text(const BreakdownStep& step, BreakdownCode next, Units& units) {
    if (step.value != 0 && units.points) {
        // This value is still worded in points; the flag is cleared for those after it. A 1 or -1
        // takes "pt", a 5 takes "pts".
        units.points =
            step.code != BD_TOTAL && next != BD_POINTS_TO_LOAD && next != BD_BASE_PREMIUM;
        return format_text("%5.0f %s", step.value, std::abs(step.value) == 1 ? "pt" : "pts");
    }
    if (units.pounds) {
        units.pounds = false;
        return format_text("%c %-5.1f", POUND_SIGN, step.value);
    }
    if (step.code == BD_FACTOR) return money_text(step.value);
    // 12.5 becomes "+12.50 %", the sign telling a loading from a discount.
    return step.value != 0 ? format_text("%+5.2f %%", step.value) : "";
}

}  // namespace

std::vector<BreakdownRow> breakdown_rows(const Breakdown& breakdown) {
    const std::span<const BreakdownStep> steps(breakdown.begin(), breakdown.end());
    std::vector<BreakdownRow> rows;
    Units units;
    for (std::size_t place = 0; place < std::min(steps.size(), MOST_BREAKDOWN_ROWS); ++place) {
        const BreakdownStep& step = steps[place];
        if (!note_units(step, units)) continue;

        // Looks at the raw next step, even one that gives no row or lies past the twelfth.
        const BreakdownCode next =
            place + 1 < steps.size() ? steps[place + 1].code : BreakdownCode{};
        // Twelve shown steps with two set off make 14 rows, so the first two blanks are erased
        // below. Steps alone never exceed twelve, so a blank is there to find.
        if (is_set_off(step.code)) rows.emplace_back();
        rows.push_back(
            {std::string(breakdown_label(step.code)),
             in_column(value_text(step, next, units), BREAKDOWN_FIGURE_WIDTH),
             step.running != 0 ? money_in_column(step.running, BREAKDOWN_FIGURE_WIDTH) : ""});
    }
    while (rows.size() > MOST_BREAKDOWN_ROWS) rows.erase(std::ranges::find(rows, BreakdownRow{}));
    return rows;
}
