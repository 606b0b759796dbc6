/*
 * Shows one quotation in full and runs the menu beneath it until an item ends the visit.
 * show_selected_quote opens the window and draws the screen once, then passes each menu choice to
 * run_item, whose result says whether to go back to the list. The drawing functions read the
 * scheme's own figures from the selected row and what was proposed from state.proposal. They
 * dereference state.selected without a test, so a quotation must be selected before the call.
 */
#include "results/selected_quote.hpp"

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/window.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/menus.hpp"
#include "records/terms_codes.hpp"
#include "results/acceptance/accept_quotation.hpp"
#include "results/breakdown_screen.hpp"
#include "results/descriptions.hpp"
#include "results/figures.hpp"
#include "results/instalment_tables.hpp"
#include "results/leaving.hpp"
#include "results/letters/client_notes.hpp"
#include "results/letters/output_utilities.hpp"
#include "results/letters/underwriting_notes.hpp"
#include "results/pro_rata.hpp"
#include "results/rating_area.hpp"
#include "results/screen_parts.hpp"
#include "results/terms.hpp"

namespace {

// Column, row and text. The divider at column 40 parts the two halves of the upper box, so labels
// and values on the left have to end before it.
const FormItemList LABELS = {
    {3, 5, "Make"},
    {42, 5, "Name"},
    {3, 6, "Model"},
    {42, 6, "Group"},
    {67, 6, "Area"},
    {3, 7, "Year"},
    {23, 7, "Value"},
    {42, 7, "NCD"},
    {3, 8, "Cover"},
    {42, 8, "Drivers"},
    {3, 9, "Excess"},
    {23, 9, "Protected"},
    {42, 9, "Add. drivers <25"},
    {6, 11, "Premium"},
    {23, 11, "Deposit"},
    {41, 11, "Payments"},
    {58, 11, "Total"},
    {70, 11, "APR%"},
    {3, SELECTED_MESSAGES_ROW, "Messages:-"},
};

// Where each value goes, beside its label.
constexpr Position MAKE_FIELD{9, 5};
constexpr Position NAME_FIELD{48, 5};
constexpr Position MODEL_FIELD{9, 6};
constexpr Position GROUP_FIELD{60, 6};
constexpr Position AREA_FIELD{72, 6};
constexpr Position YEAR_FIELD{15, 7};
constexpr Position VALUE_FIELD{34, 7};
constexpr Position NCD_FIELD{60, 7};
constexpr Position COVER_FIELD{15, 8};
constexpr Position DRIVERS_FIELD{60, 8};
constexpr Position EXCESS_FIELD{15, 9};
constexpr Position PROTECTED_EXCESS_FIELD{34, 9};
constexpr Position YOUNG_DRIVERS_FIELD{60, 9};
constexpr Position PREMIUM_FIELD{6, SELECTED_PREMIUM_ROW};
constexpr Position PROTECTED_PREMIUM_FIELD{6, SELECTED_PROTECTED_PREMIUM_ROW};

// Padded to 30 from column 9, the make ends at column 38, short of the divider.
constexpr std::size_t CAR_BOX_WIDTH = 30;
// From column 48 the name fills up to column 79.
constexpr std::size_t CLIENT_NAME_WIDTH = 32;
constexpr Position INSERT_INDICATOR{70, 1};
constexpr std::size_t PREMIUM_WIDTH = 16;  // a blank short of why instalments are not offered

// The index from the menu bar is cast straight to this type, so the order here must be that of
// QUOTE_MENU: "Notes" is the fifth entry there and NOTES is 4. A new item has to go into both at
// the same place.
enum QuoteItem { BREAKDOWN, CALCULATOR, ACCEPT, SELECT, NOTES, PRINT, UNDERWRITING, QUIT };

const FormItemList QUOTE_MENU = {
    {5, PROMPT_ROW, "Breakdown"},     {16, PROMPT_ROW, "Calculator"}, {28, PROMPT_ROW, "Accept"},
    {36, PROMPT_ROW, "Select"},       {44, PROMPT_ROW, "Notes"},      {51, PROMPT_ROW, "Print"},
    {58, PROMPT_ROW, "Underwriting"}, {72, PROMPT_ROW, "Quit"},
};

// An unknown letter gives an empty text, which leaves the field blank.
std::string cover_name(char cover_letter) {
    switch (cover_letter) {
        case 'C': return "Comprehensive";
        case 'T': return "Third Party F&T";
        case 'P': return "Third Party Only";
        default: return "";
    }
}

// The order of the tests matters. '1' and 'S' win over any restriction, while a restriction
// strictly between the two codes wins over 'A': with such a code 'A' shows "Named drivers", and
// with RESTRICTION_NONE it shows "Any". Any other character is shown as it stands.
std::string permitted_drivers(char drivers_allowed, int restriction_code) {
    if (drivers_allowed == '1') return "Insured only";
    if (drivers_allowed == 'S') return "Insured & Spouse";
    if (restriction_code > RESTRICTION_NONE && restriction_code < RESTRICTION_SPECIAL_RATE) {
        return "Named drivers";
    }
    return drivers_allowed == 'A' ? "Any" : std::string{drivers_allowed};
}

void show_risk(const ResultsState& state) {
    const ProposalSummary& proposal = state.proposal;
    const ResultsRow& row = state.selected->row;
    if (!is_anonymous(state.client.key.surname)) {
        sys_show_text(text_at(NAME_FIELD, sys_pad(client_name(proposal), CLIENT_NAME_WIDTH)));
    }
    sys_show_texts({
        text_at(MAKE_FIELD, sys_pad(make_and_size(proposal.as_keyed), CAR_BOX_WIDTH)),
        text_at(MODEL_FIELD, proposal.car_model),
        text_at(YEAR_FIELD, std::to_string(proposal.car_year)),
        text_at(VALUE_FIELD, std::to_string(proposal.car_value)),
        text_at(COVER_FIELD, cover_name(proposal.cover_letter)),
        text_at(EXCESS_FIELD, excess_text(row.excess)),
        text_at(PROTECTED_EXCESS_FIELD, excess_text(row.protected_excess)),
        text_at(NCD_FIELD, ncd_text(row)),
        text_at(DRIVERS_FIELD, permitted_drivers(proposal.drivers_allowed, row.restriction_code)),
        text_at(YOUNG_DRIVERS_FIELD, proposal.young_drivers_declared ? "Yes" : "No "),
    });
}

// A referred group blinks in the current colours, and its box is raised only after both values are
// on the screen.
void show_group_and_area(int scheme_no, const ProposalSummary& proposal) {
    const std::string group = car_group_code(scheme_no, proposal);
    const bool referred = is_referred_group(group);
    sys_show_text(text_at(GROUP_FIELD, group), con_get_attr() | (referred ? ATTRIBUTE_BLINK : 0));
    sys_show_text(text_at(AREA_FIELD, rating_area(scheme_no, proposal).code));
    if (referred) show_refer_car_group_box();
}

// A protected premium of zero or less leaves its row blank.
void show_premiums(const ResultsRow& row) {
    sys_show_text(text_at(PREMIUM_FIELD, money_in_column(row.premium, PREMIUM_WIDTH)));
    if (row.protected_premium > 0) {
        sys_show_text(text_at(PROTECTED_PREMIUM_FIELD,
                              money_in_column(row.protected_premium, PREMIUM_WIDTH)));
    }
}

// It stays for as long as the screen does.
void show_warning(std::string_view warning) {
    // Six more than the text leaves a border and two blanks on each side. "REFER quotation to
    // company - Area" has 33 characters, so the box is 39 wide; with 80 screen columns it runs
    // from 20 to 58 and the text starts at 23.
    const int width = static_cast<int>(warning.size()) + 6;
    const int left = (SCREEN_COLUMNS - width) / 2;
    const Area box{left, 14, left + width - 1, 16};
    const Attribute attribute = suite_config().colours.bar;

    sys_beep();
    sys_beep();
    const TextColour colour(attribute);
    // The fill comes first, since the border, the text and then the title are drawn on top of it.
    con_fill(box, attribute);
    sys_draw_lines(box_lines(box));
    sys_show_text({box.left + 3, box.top + 1, std::string(warning)});
    sys_show_text({35, box.top, " Warning "}, attribute | ATTRIBUTE_BLINK);
}

void show_terms(const ResultsRow& row, const ProposalSummary& proposal) {
    for (const TermsMessage& message : terms_messages(row, proposal)) {
        sys_show_text({message.column, message.row, message.text});
    }
    // The warning comes after the terms because its box, rows 14 to 16, lies over the frame line
    // at row 15 and part of the messages row.
    if (const std::string_view warning = referral_warning(row); !warning.empty()) {
        show_warning(warning);
    }
}

// Frame and labels come before the values. The terms go last, as a note may have to stand on the
// frame line at row 22 and a warning covers the one at row 15.
void draw_selected_quote(const ResultsState& state) {
    const Quotation& quotation = *state.selected;
    show_results_header(state);
    sys_draw_lines(screen_frame({2, 4, 10, 15, SELECTED_MESSAGES_FRAME_ROW, 24}));
    sys_draw_lines({divider(40, 4, 10)});
    sys_show_texts(LABELS);
    show_centred(3, quotation.name + " - " + std::string(quotation.rate_date));

    show_risk(state);
    show_group_and_area(quotation.row.scheme_no, state.proposal);
    show_premiums(quotation.row);
    show_instalments(state);
    show_terms(quotation.row, state.proposal);
}

// True when the item leads back to the list.
bool run_item(ResultsState& state, QuoteItem item) {
    // In a renewal these three items only raise a box, and the quotation stays on the screen.
    if (state.is_renewal() && (item == ACCEPT || item == NOTES || item == PRINT)) {
        show_not_in_renewal_box();
        return false;
    }
    // Notes and Underwriting come back to this screen, Breakdown decides by its own result, and
    // Calculator, Accept, Select and Print lead to the list. Should quit_to_menu return, control
    // falls through to the false below.
    switch (item) {
        case BREAKDOWN: return show_breakdown(state);
        case CALCULATOR: run_pro_rata_calculator(state.selected->row); return true;
        case ACCEPT: accept_quotation(state); return true;
        case SELECT: return true;
        case NOTES: edit_client_notes(state.client); return false;
        case PRINT: output_utilities(state); return true;
        case UNDERWRITING: show_underwriting_notes(*state.selected); return false;
        case QUIT: quit_to_menu(state);
    }
    return false;
}

}  // namespace

void show_selected_quote(ResultsState& state) {
    const Window window(full_screen(suite_config().colours.normal));
    // For as long as this function runs, the idle clock has no place on the screen and the insert
    // indicator stands at column 70 of row 1.
    const ScopedValue no_clock(key_reader().idle_clock, NOWHERE);
    const ScopedValue indicator(key_reader().insert_indicator, INSERT_INDICATOR);
    draw_selected_quote(state);

    // The quotation is not drawn again between items, so each item must leave the screen as it
    // found it; only the prompt line is cleared here.
    for (bool done = false; !done;) {
        clear_prompt_line();
        const auto item = static_cast<QuoteItem>(sys_menu_bar(QUOTE_MENU, BREAKDOWN).index);
        run_menu_action([&] {
            // An item that fails half way leaves nothing of its own screens behind.
            const SavedArea screen;
            // `done` changes only when run_item returns, so an item that ends in an exception
            // leaves it false.
            done = run_item(state, item);
        });
    }
}
