/*
 * Runs the first screen of a proposal: it draws the form, takes the proposer's answers and then
 * offers a menu bar. run_proposer_screen picks the starting field, and edit_fields moves from
 * field to field, with judge_field passing each answer to the client search, the postcode look-up
 * or the proposer rules. When editing ends, the drivers are asked for if they are needed. All of
 * it works on one EntryState, and the form points straight into it, so a change made by a search
 * or a rule shows at the next redraw.
 */
#include "entry/proposer_screen.hpp"

#include "entry/boxes.hpp"
#include "entry/client_search.hpp"
#include "entry/driver_rules.hpp"
#include "entry/driver_window.hpp"
#include "entry/form.hpp"
#include "entry/help_texts.hpp"
#include "entry/messages.hpp"
#include "entry/pickers.hpp"
#include "entry/postcode_lookup.hpp"
#include "entry/proposer_rules.hpp"
#include "entry/saving.hpp"
#include "lib/config/config.hpp"
#include "lib/console/program.hpp"
#include "lib/forms/error_box.hpp"
#include "platform/failure.hpp"
#include "records/program_args.hpp"
#include "records/requote.hpp"

namespace {

const FormItemList LABELS{
    {25, 3, "Details of proposer & drivers"},
    {3, 5, "Surname"},
    {3, 6, "Initials"},
    {3, 7, "Area"},
    {3, 8, "Drivers - A,S,1-5"},
    {3, 9, "Proposer Status"},
    {3, 10, "Proposer D.O.B."},
    {3, 11, "Self employed?"},
    {3, 12, "RAC/Advanced driver"},
    {3, 13, "Proposer Main Driver?"},
    {43, 5, "Years NCD"},
    {43, 6, "Current NCD protected?"},
    {43, 7, "Previous insurance held"},
    {43, 8, "Years since ins. held"},
    {43, 9, "Company car experience"},
    {43, 10, "Years with company car"},
    {43, 11, "Still drive company car"},
    {43, 12, "Years since co.car returned"},
    {43, 13, "No. of family cars?"},
    {3, 15, "Drivers:  Age   Sex   Lic.  Yrs.  Claim  Convic.  Disab.  Rel.  Freq'y  Res."},
    {4, 17, "Main"},
    {4, 18, "2"},
    {4, 19, "3"},
    {4, 20, "4"},
    {4, 21, "5"},
    {2, 25, "ESC = Exit section"},
    {61, 25, "F2 = Clear response"},
};

// While the client's record is marked deleted.
constexpr Position DELETED_FIELD{3, 3};

// The order must match MENU_BAR, because the index that the bar gives back is compared with these
// names.
enum MenuItem { DRIVERS, NEXT_SCREEN, EDIT, QUIT, RECORD_DELETE };
constexpr int MENU_BAR_ROW = 23;
const FormItemList MENU_BAR{{15, MENU_BAR_ROW, "Drivers"},
                            {25, MENU_BAR_ROW, "Next screen"},
                            {40, MENU_BAR_ROW, "Edit"},
                            {48, MENU_BAR_ROW, "Quit"},
                            {56, MENU_BAR_ROW, "Record Delete"}};

// The fields must stand in the order of ProposerField, since edit_fields uses that enum as the
// index into the form. Each field points to a string in the state, so the state must outlive the
// form.
Form proposer_form(EntryState& state) {
    ProposalFile& answers = state.answers;
    return {{{&state.surname, {12, 5}, HELP_SURNAME},
             {&state.initials, {12, 6}, HELP_INITIALS},
             {&answers.area_postcode, {28, 7}, HELP_AREA},
             {&answers.drivers_allowed, {28, 8}, HELP_DRIVERS_ALLOWED},
             {&answers.proposer_status, {28, 9}, HELP_STATUS},
             {&answers.proposer_dob, {28, 10}, HELP_PROPOSER_DOB},
             {&answers.self_employed, {28, 11}, HELP_SELF_EMPLOYED},
             {&answers.rac_advanced, {28, 12}, HELP_RAC_ADVANCED},
             {&answers.proposer_main_driver, {28, 13}, HELP_YES_OR_NO},
             {&answers.years_ncd, {72, 5}, HELP_YEARS_NCD},
             {&answers.ncd_protected, {72, 6}, HELP_YES_OR_NO},
             {&answers.previous_insurance, {72, 7}, HELP_PREVIOUS_INSURANCE},
             {&answers.years_since_insured, {72, 8}, HELP_YEARS_SINCE_INSURED},
             {&answers.company_car_experience, {72, 9}, HELP_YES_OR_NO},
             {&answers.years_company_car, {72, 10}, HELP_YEARS_COMPANY_CAR},
             {&answers.still_drive_company_car, {72, 11}, HELP_YES_OR_NO},
             {&answers.years_since_company_car, {72, 12}, HELP_YEARS_SINCE_COMPANY_CAR},
             {&answers.family_cars, {72, 13}, HELP_FAMILY_CARS}},
            suite_config().colours.bright,
            help_line_on(MENU_BAR_ROW)};
}

// The columns follow the heading in row 15: "Age" starts ten characters into a label at column 3,
// hence 13.
void show_driver_summary(const DriverEntry& driver, int row) {
    sys_show_texts({{13, row, driver.age},
                    {20, row, driver.sex},
                    {26, row, driver.licence},
                    {32, row, driver.licence_years},
                    {39, row, driver.claims},
                    {46, row, driver.convictions},
                    {53, row, driver.disability},
                    {56, row, driver.disability_years},
                    {62, row, driver.relation},
                    {69, row, driver.frequency},
                    {76, row, driver.residency_years}},
                   suite_config().colours.bright);
}

void show_answers(EntryState& state) {
    const ColourScheme& colours = suite_config().colours;
    proposer_form(state).show();
    // Row 17 is the one labelled "Main"; the other drivers follow, one row each.
    int row = 17;
    for (const DriverEntry& driver : state.answers.drivers) show_driver_summary(driver, row++);

    const bool deleted = state.client.deleted;
    // The seven spaces are as long as "Deleted" and wipe it when the mark has come off.
    sys_show_text(text_at(DELETED_FIELD, deleted ? "Deleted" : "       "),
                  deleted ? colours.bar : colours.normal);
}

void supply_default_postcode(EntryState& state) {
    std::string& postcode = state.answers.area_postcode;
    if (is_blank(postcode)) set_answer(postcode, state.default_postcode);
}

// The reset has to come before the surname is set, or it would clear it again. The full redraw
// removes the old answers from the screen.
void begin_anonymous_proposal(EntryState& state) {
    reset_proposal(state);
    set_answer(state.surname, ANONYMOUS_SURNAME);
    draw_proposer_screen(state);
}

// Called by the form as a field is left, with the key that left it. An empty result lets the
// operator go; a problem is shown as the reason for refusing the answer.
Problem judge_field(EntryState& state, ProposerField field, KeyEvent key) {
    ProposalFile& answers = state.answers;
    // Up leaves a later field unjudged, so a half-typed answer does not hold the operator there.
    // The fields up to DRIVERS_ALLOWED are judged whatever the key.
    if (key == KEY_UP && field > DRIVERS_ALLOWED) return std::nullopt;

    switch (field) {
        case SURNAME:
            if (is_blank(state.surname)) begin_anonymous_proposal(state);
            break;
        case INITIALS:
            // An anonymous proposal has no client to look for. The answers are shown again because
            // the search may have filled them.
            if (!is_anonymous(state.surname)) find_client(state);
            show_answers(state);
            break;
        // Returns at once, as the look-up is the whole judgement of a postcode. A blank one takes
        // the default first.
        case AREA_POSTCODE: supply_default_postcode(state); return lookup_area_codes(answers);
        case PROPOSER_STATUS:
            // A space means that the two-letter code is incomplete, as in "M ", so the menu
            // supplies it and the check below sees the chosen code.
            if (contains(answers.proposer_status, " ")) answers.proposer_status = pick_status();
            break;
        default: break;
    }
    return check_proposer_field(answers, field);
}

// For a proposal that comes with its postcode, which may have left the reference data since. Gives
// the field to go on with: none if the postcode still holds.
ProposerField resume_at(EntryState& state) {
    const Problem problem = problem_of([&] { return lookup_area_codes(state.answers); });
    // Given to edit_fields, this value skips its loop, and only the question of the drivers is
    // left.
    if (!problem) return PROPOSER_FIELD_COUNT;
    sys_show_error(*problem);
    return AREA_POSTCODE;
}

// The drivers are asked for as soon as the operator has got as far as the insurance history.
void edit_fields(EntryState& state, ProposerField field) {
    const Form form = proposer_form(state);
    bool history_given = false;

    while (field < PROPOSER_FIELD_COUNT) {
        // Filled in before the field is asked for, so that the operator sees the default and can
        // type over it.
        if (field == AREA_POSTCODE && is_blank(state.answers.area_postcode)) {
            supply_default_postcode(state);
            form.show();
        }
        const KeyEvent key = form.ask(
            field, [&](KeyEvent left_with) { return judge_field(state, field, left_with); });
        // Leaving a numeric field by any key but Up counts, ESC included. Years of NCD is the
        // first such field.
        if (key != KEY_UP && is_numeric_field(field)) history_given = true;

        // Tested before the key: a postcode present after the initials belongs to answers already
        // held, so the fields between are not asked for again unless the postcode fails.
        if (field == INITIALS && !is_blank(state.answers.area_postcode)) {
            field = resume_at(state);
        } else if (key == KEY_ESC && field > AREA_POSTCODE) {
            // ESC ends the editing only beyond the postcode, so this exit is not open on the name
            // or on the postcode itself.
            break;
        } else if (key == KEY_UP) {
            // Up goes to an earlier field that has an answer, which passes over the questions that
            // were skipped on the way down.
            field = ProposerField(form.filled_field_before(look_back_from(state.answers, field)));
        } else if (moves_on(key)) {
            field = next_proposer_field(state.answers, field);
        }
    }
    clear_help_line(*form.help_line);
    // Without any history the full window is not opened, but the main driver's age is still asked
    // for if it is missing.
    if (history_given) {
        run_driver_window(state.answers);
    } else if (!main_driver_has_age(state.answers)) {
        ask_main_driver_age(state.answers);
    }
}

// The bar starts on No, and ESC counts as No even when Yes is highlighted.
bool confirm_delete() {
    enum { NO, YES };
    const Box box({12, 12, 67, 16}, GREEN_ON_RED);
    box.write({13, 14}, "Delete ENTIRE Client Record - Confirm");
    const MenuChoice choice = sys_menu_bar({{55, 14, "No "}, {61, 14, "Yes"}}, NO);
    return choice.index == YES && choice.key != KEY_ESC;
}

// Deleting only marks the record. To delete a marked one takes the mark off.
void delete_record(EntryState& state) {
    // Only the mark in the state is taken off here; this path saves nothing.
    if (state.client.deleted) {
        state.client.deleted = false;
        return;
    }
    if (!confirm_delete()) return;

    // The mark is set before the save because the save works from the state. Showing the answers
    // puts "Deleted" on the screen meanwhile.
    state.client.deleted = true;
    show_answers(state);
    try {
        // An anonymous proposal is not saved, so for it the mark goes no further than the state.
        if (!is_anonymous(state.surname)) save_client(state);
    } catch (const Failure& failure) {
        // A save in doubt may have made the mark, and the next one makes it.
        if (state.save_in_doubt) {
            show_help_line(help_line_on(MENU_BAR_ROW), HELP_SAVE_IN_DOUBT);
        } else {
            // The save did not happen, so the mark is taken back and the screen agrees with the
            // record.
            state.client.deleted = false;
        }
        // Waiting here and returning keeps the operator on this screen, with the proposal still in
        // hand.
        return show_error_and_wait(failure.what());
    }
    // Reached when nothing failed: control passes to the entry program again instead of returning
    // to the deleted client's menu.
    sys_hand_over(ENTRY_PROGRAM);
}

}  // namespace

void draw_proposer_screen(EntryState& state) {
    FrameLines frame = screen_frame({2, 4, 14, 22, 24});
    // Column 41 parts the labels that start at column 3 from those that start at column 43.
    frame.push_back(divider(41, 4, 14));
    show_header(state.rate_version);
    show_frame_and_labels(frame, LABELS);
    show_answers(state);
}

ScreenResult run_proposer_screen(EntryState& state) {
    draw_proposer_screen(state);
    // A proposal that already has a postcode has it looked up again first. Otherwise a new client
    // starts at the surname, and a known one at the postcode, the first answer it lacks.
    if (!is_blank(state.answers.area_postcode)) {
        edit_fields(state, resume_at(state));
    } else {
        edit_fields(state, state.client.is_new() ? SURNAME : AREA_POSTCODE);
    }

    while (true) {
        // Drawn on each round, because the driver window, the editing and the delete mark can all
        // change what is shown.
        show_answers(state);
        switch (sys_menu_bar(MENU_BAR, NEXT_SCREEN).index) {
            case DRIVERS: run_driver_window(state.answers); break;
            // Starts after the surname and initials, so an edit does not set off another client
            // search by itself.
            case EDIT: edit_fields(state, AREA_POSTCODE); break;
            case RECORD_DELETE: delete_record(state); break;
            case QUIT: return ScreenResult::QUIT;
            // Incidents that the drivers no longer declare are dropped before leaving, so the next
            // screen does not meet them.
            default: drop_undeclared_incidents(state.answers); return ScreenResult::NEXT;
        }
    }
}
