/*
 * Runs the claims and convictions screen: it asks what is still open, then offers the menu bar
 * until the operator leaves. All fields lie in one flat form, and a field's index there is worked
 * back into its row and column to find its rule. Edits go straight into the proposal's answers.
 * Moving on to the next screen is refused while a claim or conviction names a driver that the
 * proposal lacks.
 */
#include "entry/incidents_screen.hpp"

#include "entry/form.hpp"
#include "entry/help_texts.hpp"
#include "entry/incident_rules.hpp"
#include "entry/messages.hpp"
#include "entry/pickers.hpp"
#include "lib/config/config.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/menus.hpp"
#include "records/requote.hpp"

namespace {

const FormItemList LABELS{
    {30, 3, "Claims & Convictions"},
    {2, 5, "Claims:-"},
    {9, 7, "Driver        DDMMYY        Value          Fault           Type"},
    {2, 14, "Convictions:-"},
    {5, 16, "Driver      DDMMYY       Code       Points     Disqualified     Accident"},
    {2, 25, "ESC = Exit section"},
    {61, 25, "F2 = Clear response"},
};

// Must keep the order of ClaimField, because judge_field turns a position in the row back into
// that enum. The coordinates are those of the first row; add_rows puts each further row one line
// lower.
constexpr RowField<ClaimEntry> CLAIM_FIELDS[CLAIM_FIELD_COUNT] = {
    {&ClaimEntry::driver, {11, 8}, HELP_DRIVER_NUMBER},
    {&ClaimEntry::date, {22, 8}, HELP_DATE},
    {&ClaimEntry::value, {37, 8}, HELP_CLAIM_VALUE},
    {&ClaimEntry::fault, {54, 8}, HELP_YES_OR_NO},
    {&ClaimEntry::type, {69, 8}, HELP_CLAIM_TYPE},
};

// Must keep the order of ConvictionField, for the same reason.
constexpr RowField<ConvictionEntry> CONVICTION_FIELDS[CONVICTION_FIELD_COUNT] = {
    {&ConvictionEntry::driver, {7, 17}, HELP_DRIVER_NUMBER},
    {&ConvictionEntry::date, {16, 17}, HELP_DATE},
    {&ConvictionEntry::code, {30, 17}, HELP_CONVICTION_CODE},
    {&ConvictionEntry::points, {43, 17}, HELP_POINTS},
    {&ConvictionEntry::disqualified_months, {57, 17}, HELP_DISQUALIFICATION},
    {&ConvictionEntry::accident, {72, 17}, HELP_YES_OR_NO},
};

// The form has the fields of all the claims, and then those of all the convictions.
constexpr int FIRST_CLAIM = 0;
// A claim takes five places, so the value in row 1 has index 1 * 5 + 2 = 7.
constexpr int FIRST_CONVICTION = MAX_CLAIMS * CLAIM_FIELD_COUNT;
// One past the last field; as a starting index it means that nothing is to be asked.
constexpr int END_OF_FORM = FIRST_CONVICTION + MAX_CONVICTIONS * CONVICTION_FIELD_COUNT;

// In the order of MENU_BAR, since the bar's answer is compared with these.
enum MenuItem { PREV_SCREEN, NEXT_SCREEN, EDIT, QUIT };
const FormItemList MENU_BAR{
    {23, 23, "Prev screen"}, {37, 23, "Next screen"}, {51, 23, "Edit"}, {59, 23, "Quit"}};

// The form points into the answers, so it must not outlive them. Claims go in first, as
// FIRST_CONVICTION assumes.
Form incidents_form(ProposalFile& answers) {
    Form form{{}, suite_config().colours.bright, help_line_on(23)};
    add_rows(form.fields, answers.claims, CLAIM_FIELDS);
    add_rows(form.fields, answers.convictions, CONVICTION_FIELDS);
    return form;
}

int first_field(const ProposalFile& answers) {
    // Also the limit for Up, which keeps the operator out of the claims when there are none.
    return has_claims(answers) ? FIRST_CLAIM : FIRST_CONVICTION;
}

// What has been answered before is not asked again.
int opening_field(const ProposalFile& answers) {
    const bool first_claim_given = !is_blank(answers.claims[0].driver);
    const bool second_claim_given = !is_blank(answers.claims[1].driver);
    if (first_claim_given && !second_claim_given) return END_OF_FORM;
    if (has_claims(answers) && !second_claim_given) return FIRST_CLAIM;
    // Without convictions to enter, FIRST_CONVICTION is also where edit_fields stops, so nothing
    // is asked.
    return is_blank(answers.convictions[0].driver) ? FIRST_CONVICTION : END_OF_FORM;
}

Problem judge_field(ProposalFile& answers, int index) {
    if (index < FIRST_CONVICTION) {
        return check_claim_field(answers, index / CLAIM_FIELD_COUNT,
                                 ClaimField(index % CLAIM_FIELD_COUNT));
    }

    const int row = (index - FIRST_CONVICTION) / CONVICTION_FIELD_COUNT;
    const auto field = ConvictionField((index - FIRST_CONVICTION) % CONVICTION_FIELD_COUNT);
    // A blank code is the request for the list, not a mistake. What the picker leaves in the row
    // is accepted without a further check.
    if (field == CONVICTION_CODE && is_blank(answers.convictions[row].code)) {
        pick_conviction(answers.convictions[row]);
        return std::nullopt;
    }
    return check_conviction_field(answers, row, field);
}

void edit_fields(ProposalFile& answers, const Form& form, int index) {
    // With no convictions to enter, editing ends after the last claim.
    const int end = has_convictions(answers) ? END_OF_FORM : FIRST_CONVICTION;
    while (index < end) {
        const KeyEvent key = form.ask(index, [&](KeyEvent left_with) -> Problem {
            // These keys leave a field unjudged, so a half-typed or blank answer cannot hold the
            // operator there.
            if (left_with == KEY_ESC || left_with == KEY_UP) return std::nullopt;
            return judge_field(answers, index);
        });

        if (key == KEY_ESC) {
            // Esc ends a section, not the whole form: from a claim it goes on to the convictions,
            // and from a conviction to the menu bar.
            index = index < FIRST_CONVICTION ? FIRST_CONVICTION : END_OF_FORM;
        } else if (key == KEY_UP) {
            // From the first conviction this can lead back into the claims, to the last field that
            // is filled.
            index = form.filled_field_before(index, first_field(answers));
        } else if (moves_on(key)) {
            ++index;
        }
    }
    // The menu bar is drawn on the same row.
    clear_help_line(*form.help_line);
}

// Esc skips a field's rule, and a driver may have been taken off the proposal since.
std::optional<int> field_naming_no_driver(const ProposalFile& answers) {
    const auto is_wrong = [&](const std::string& number) {
        // A blank number marks an unused row and is not wrong.
        return !is_blank(number) && check_driver_number(answers, number);
    };
    for (int row = 0; row < MAX_CLAIMS; ++row) {
        // The driver is the first field of its row, so the row's start is the index to edit: 5 for
        // row 1.
        if (is_wrong(answers.claims[row].driver)) return FIRST_CLAIM + row * CLAIM_FIELD_COUNT;
    }
    for (int row = 0; row < MAX_CONVICTIONS; ++row) {
        if (is_wrong(answers.convictions[row].driver)) {
            return FIRST_CONVICTION + row * CONVICTION_FIELD_COUNT;
        }
    }
    return std::nullopt;
}

}  // namespace

ScreenResult run_incidents_screen(EntryState& state) {
    ProposalFile& answers = state.answers;
    const Form form = incidents_form(answers);
    show_header(state.rate_version);
    show_frame_and_labels(screen_frame({2, 4, 13, 22, 24}), LABELS);
    form.show();

    edit_fields(answers, form, opening_field(answers));
    while (true) {
        const int choice = sys_menu_bar(MENU_BAR, NEXT_SCREEN).index;
        if (choice == PREV_SCREEN) return ScreenResult::BACK;
        if (choice == QUIT) return ScreenResult::QUIT;

        if (choice == EDIT) {
            // Starts at the first field and not at opening_field, which would pass over what has
            // been answered.
            edit_fields(answers, form, first_field(answers));
        } else if (const std::optional<int> wrong = field_naming_no_driver(answers)) {
            // Reached only on the way to the next screen; going back or quitting skips this check.
            // After the correction the menu returns and the next attempt searches from the first
            // row again, so several wrong numbers come up one by one.
            sys_show_error(ERROR_DRIVER_NUMBER);
            edit_fields(answers, form, *wrong);
        } else {
            return ScreenResult::NEXT;
        }
    }
}
