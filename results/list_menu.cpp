/*
 * Keeps the menu bar under the quotations running. Each round takes a choice, run_item carries it
 * out, and the item it returns is where the bar stands next. The loop has no end of its own: it is
 * left only through actions that do not come back. A renewal uses the same items with its own
 * labels, and some of them behave differently.
 */
#include "results/list_menu.hpp"

#include "lib/forms/menus.hpp"
#include "results/leaving.hpp"
#include "results/results_screen.hpp"
#include "results/screen_parts.hpp"
#include "results/selected_quote.hpp"

namespace {

// In the order of both menus below, because the menu index is cast to it.
enum ListItem { NEW_OR_NEXT, VARY, SELECT, COMP, TPFT, TPO, BONUS, QUIT, REFER_LIST };

const FormItemList QUOTATION_MENU = {
    {6, PROMPT_ROW, "New"},    {13, PROMPT_ROW, "Vary"}, {21, PROMPT_ROW, "Select"},
    {31, PROMPT_ROW, "Comp"},  {39, PROMPT_ROW, "Tpft"}, {47, PROMPT_ROW, "P=Tpo"},
    {56, PROMPT_ROW, "Bonus"}, {65, PROMPT_ROW, "Quit"}, {73, PROMPT_ROW, "??"},
};

// "Next" is one letter longer than "New", so the items after it stand one column further right.
const FormItemList RENEWAL_MENU = {
    {6, PROMPT_ROW, "Next"},   {14, PROMPT_ROW, "Vary"}, {22, PROMPT_ROW, "Select"},
    {32, PROMPT_ROW, "Comp"},  {40, PROMPT_ROW, "Tpft"}, {48, PROMPT_ROW, "P=Tpo"},
    {57, PROMPT_ROW, "Bonus"}, {66, PROMPT_ROW, "Quit"}, {74, PROMPT_ROW, "??"},
};

// Like run_item, gives the item on which the menu then stands.
ListItem select_quotation(ResultsState& state) {
    const std::optional<Pick> pick = pick_quotation(state);
    if (!pick) return SELECT;

    if (pick->key == KEY_ENTER) {
        // Stored first, because show_selected_quote gets only the state.
        state.selected = state.quote_list[pick->index];
        show_selected_quote(state);
        return SELECT;
    }
    // Reached when the list is left with a key other than Enter. Outside a renewal the earlier
    // selection stays as it was.
    show_quote_list(state);
    if (!state.is_renewal()) return SELECT;

    // In a renewal, leaving the list on a quotation is enough to choose it.
    state.selected = state.quote_list[pick->index];
    // Puts the bar on "Next", so Enter goes straight back to the renewals.
    return NEW_OR_NEXT;
}

// A renewal's answer holds premiums for the policy's own cover and excess, which its letter states.
bool changes_the_cover(ListItem item) {
    return item == COMP || item == TPFT || item == TPO;
}

ListItem run_item(ResultsState& state, ListItem item) {
    // Checked ahead of the switch, so the three covers cannot start a rerating in a renewal.
    if (state.is_renewal() && changes_the_cover(item)) {
        show_not_in_renewal_box();
        return SELECT;
    }
    // Cases without a break or a return count on their last call not coming back; if one did,
    // control would run on into the case below.
    switch (item) {
        case NEW_OR_NEXT:
            if (state.is_renewal()) return_to_renewals(state);
            start_new_proposal(state);
        case VARY: vary_proposal(state); return VARY;
        case SELECT: return select_quotation(state);
        case COMP: rerate_with_cover(state, 'C');
        case TPFT: rerate_with_cover(state, 'T');
        case TPO: rerate_with_cover(state, 'P');
        case BONUS:
            // Flipped before the list is drawn, so choosing Bonus again brings back the former
            // order.
            state.bonus_sort = !state.bonus_sort;
            list_quotations(state);
            break;
        case QUIT: quit_to_menu(state);
        case REFER_LIST: show_refer_decline_list(state); break;
    }
    return SELECT;
}

}  // namespace

void run_list_menu(ResultsState& state) {
    ListItem item = SELECT;
    while (true) {
        clear_prompt_line();
        const MenuChoice choice =
            sys_menu_bar(state.is_renewal() ? RENEWAL_MENU : QUOTATION_MENU, item);
        // Set before the action, so after a failure the bar stands on the item that was tried.
        item = static_cast<ListItem>(choice.index);
        run_menu_action([&] {
            // Looked at first, because choice.index names an item even when the key was F1.
            if (choice.key == KEY_F1) rerate_every_scheme(state);
            item = run_item(state, item);
        });
    }
}
