// The one screen of the renewals: the selection's fields under a box that counts the policies.
#pragma once

#include <optional>

#include "lib/forms/texts.hpp"
#include "renewals/renewal_state.hpp"
#include "renewals/selection.hpp"

inline constexpr Area RENEWALS_BOX{20, 6, 60, 17};
inline constexpr int RENEWALS_PROMPT_ROW = 23;

void show_renewals_screen();
void show_selection(const Selection& selection);
void show_counters(const RenewalState& state);

// Nothing when the operator leaves with Esc. Otherwise the dates are sound and in order.
std::optional<Selection> ask_selection();

// Says on the bottom row what the program is busy with, until the end of the scope.
class [[nodiscard]] BusyNotice {
public:
    BusyNotice(int column, const std::string& text, Attribute attribute);

private:
    SavedArea bottom_row_{{1, SCREEN_ROWS, SCREEN_COLUMNS, SCREEN_ROWS}};
};
