/*
 * Runs the drivers' window, from its first question to the checks that let the operator continue.
 * All fields of all drivers form one run of indexes, which edit_fields walks: the form asks a
 * field, judge_field opens a picker if needed and applies the rules, and the key then decides
 * which index comes next. run_window switches between that walk and the menu bar. Answers are
 * changed directly in the proposal, so leaving the window needs no copying back apart from the
 * proposer's date of birth.
 */
#include "entry/driver_window.hpp"

#include "entry/boxes.hpp"
#include "entry/driver_rules.hpp"
#include "entry/form.hpp"
#include "entry/help_texts.hpp"
#include "entry/messages.hpp"
#include "entry/pickers.hpp"
#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/program.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/text/text.hpp"
#include "records/reference_lists.hpp"

namespace {

constexpr Area WINDOW{2, 3, 79, 23};

const FormItemList LABELS{
    {31, 1, "Driver details"},
    {2, 3, "Driver"},
    {40, 3, "Sex"},
    {50, 3, "D.O.B."},
    {61, 3, "Age"},
    {67, 3, "Smoker"},
    {4, 5, "1"},
    {4, 6, "2"},
    {4, 7, "3"},
    {4, 8, "4"},
    {4, 9, "5"},
    {2, 11, "Lic.  Yrs.  Occupations  Claim  Convic.  Disab.  Rel.  Freq'y  Res.  Cars"},
};

// The entries must stay in the order of DriverField, because a field's index is split by division
// into a row and a place in this table. The age has no help text, as it is worked out and stepped
// over.
constexpr RowField<DriverEntry> DRIVER_FIELDS[DRIVER_FIELD_COUNT] = {
    {&DriverEntry::name, {9, 5}, HELP_DRIVER_NAME},
    {&DriverEntry::sex, {40, 5}, HELP_STATUS},
    {&DriverEntry::dob, {49, 5}, HELP_DRIVER_DOB},
    {&DriverEntry::age, {61, 5}, {}},
    {&DriverEntry::smoker, {69, 5}, HELP_YES_OR_NO},
    {&DriverEntry::licence, {3, 13}, HELP_LICENCE},
    {&DriverEntry::licence_years, {8, 13}, HELP_LICENCE_YEARS},
    {&DriverEntry::occupation, {13, 13}, HELP_OCCUPATION},
    {&DriverEntry::part_time_occupation, {20, 13}, HELP_PART_TIME_OCCUPATION},
    {&DriverEntry::claims, {30, 13}, HELP_YES_OR_NO},
    {&DriverEntry::convictions, {36, 13}, HELP_YES_OR_NO},
    {&DriverEntry::disability, {43, 13}, HELP_DISABILITY},
    {&DriverEntry::disability_years, {46, 13}, HELP_DISABILITY_YEARS},
    {&DriverEntry::relation, {52, 13}, HELP_RELATION},
    {&DriverEntry::frequency, {60, 13}, HELP_FREQUENCY},
    {&DriverEntry::residency_years, {66, 13}, HELP_RESIDENCY},
    {&DriverEntry::cars, {72, 13}, HELP_CARS_OWNED},
};

enum MenuItem { CONTINUE, EDIT, QUIT };
const FormItemList MENU_BAR{{28, 19, "Continue"}, {39, 19, "Edit"}, {46, 19, "Quit"}};

// One field of one driver.
struct Place {
    int row;
    DriverField field;

    // With 17 fields to a driver, index 19 is row 1, field 2: the second driver's date of birth.
    explicit Place(int index)
        : row(index / DRIVER_FIELD_COUNT), field(DriverField(index % DRIVER_FIELD_COUNT)) {}
};

// The form refers to the texts inside answers, so answers must outlive it, and values supplied by
// the rules are seen through it.
Form drivers_form(ProposalFile& answers) {
    const ColourScheme& colours = suite_config().colours;
    Form form{
        {}, on_colour(BLACK_ON_GREY, colours.bright), HelpLine{22, 4, 77, colours.popup_fill}};
    add_rows(form.fields, answers.drivers, DRIVER_FIELDS);
    return form;
}

// True lets the key leave the field unjudged. Up may do so except from a filled date of birth. Esc
// may do so in rows beyond the required drivers; in a required row only the fields listed below
// can be left that way, and some of them only after the first driver.
bool key_skips_rule(const ProposalFile& answers, Place place, KeyEvent key) {
    // A date of birth is never left without the age that goes with it.
    if (key == KEY_UP) return place.field != DRIVER_DOB || is_blank(answers.drivers[place.row].dob);
    if (key != KEY_ESC) return false;
    if (place.row >= drivers_required(answers)) return true;

    switch (place.field) {
        case DRIVER_LICENCE:
        case DRIVER_LICENCE_YEARS: return true;
        case DRIVER_SMOKER:
        case DRIVER_CLAIMS:
        case DRIVER_CONVICTIONS: return place.row > 0;
        default: return false;
    }
}

void pick_or_describe_occupation(std::string& occupation) {
    if (is_blank(occupation)) {
        occupation = pick_occupation();
    } else {
        show_occupation(occupation);
    }
}

// A blank opens the picker, and picking no disability fills in the years as well. For a typed
// code, check_digits gives nothing when it passes, so the "!" means that the code is all digits
// and can be brought into line before it is shown.
void pick_or_describe_disability(DriverEntry& driver) {
    if (is_blank(driver.disability)) {
        driver.disability = pick_disability();
        if (driver.disability == NO_DISABILITY) driver.disability_years = NO_DISABILITY_YEARS;
    } else if (driver.disability != NO_DISABILITY) {
        // The engine overlooks a code of one digit.
        if (!check_digits(driver.disability))
            driver.disability = disability_in_line(driver.disability);
        show_disability(driver.disability);
    }
}

// The pickers run before the rules, so a picked answer is checked just like a typed one.
Problem judge_field(ProposalFile& answers, Place place) {
    DriverEntry& driver = answers.drivers[place.row];
    switch (place.field) {
        case DRIVER_SEX:
            // One blank is enough to open the picker, so a status with only one of its two letters
            // typed is completed there too.
            if (contains(driver.sex, " ")) driver.sex = pick_sex();
            break;
        case DRIVER_OCCUPATION: pick_or_describe_occupation(driver.occupation); break;
        case DRIVER_PART_TIME_OCCUPATION:
            pick_or_describe_occupation(driver.part_time_occupation);
            break;
        case DRIVER_DISABILITY: pick_or_describe_disability(driver); break;
        default: break;
    }
    if (Problem problem = check_driver_field(answers, place.row, place.field)) return problem;

    // This only warns; the answer has already been accepted.
    if (place.field == DRIVER_RESIDENCY_YEARS && is_temporary_resident(driver)) {
        show_warning(WARNING_TEMPORARY_RESIDENT);
    }
    return std::nullopt;
}

// Whether the field after this one has been answered along with it.
bool answers_next_too(const ProposalFile& answers, Place place, KeyEvent key, bool was_picked) {
    // The age follows from the date of birth, the years from a picked "no disability", and the
    // frequency from the relation. The last two are stepped over with Enter only, so other keys
    // that move on still stop at the field. A typed "no disability" does not count, since only the
    // picker fills in the years.
    switch (place.field) {
        case DRIVER_DOB: return true;
        case DRIVER_DISABILITY:
            return key == KEY_ENTER && was_picked &&
                   answers.drivers[place.row].disability == NO_DISABILITY;
        case DRIVER_RELATION: return key == KEY_ENTER && !is_asked_frequency(answers, place.row);
        default: return false;
    }
}

void edit_fields(ProposalFile& answers, const Form& form, int index) {
    // The limit is worked out again on each pass, and moving past the last allowed driver's final
    // field ends the editing.
    while (index < driver_limit(answers) * DRIVER_FIELD_COUNT) {
        const Place place(index);
        bool was_picked = false;
        const KeyEvent key = form.ask(index, [&](KeyEvent left_with) -> Problem {
            if (key_skips_rule(answers, place, left_with)) return std::nullopt;
            // Noted before judging, because judge_field may fill the blank and the difference
            // would be lost.
            was_picked = is_blank(*form.fields[index].text);
            return judge_field(answers, place);
        });

        if (key == KEY_ESC) {
            // Esc goes to the next required driver or, after the last of them, leaves. With two
            // required, it leads from row 0 to index 17 and from row 1 out of the form.
            if (place.row + 1 >= drivers_required(answers)) break;
            index = (place.row + 1) * DRIVER_FIELD_COUNT;
        } else if (key == KEY_UP) {
            index = form.filled_field_before(index);
            // The age is never asked, so going up from the smoker field lands on the date of birth
            // instead.
            if (Place(index).field == DRIVER_AGE) --index;
        } else if (moves_on(key)) {
            index += answers_next_too(answers, place, key, was_picked) ? 2 : 1;
        }
    }
    clear_help_line(*form.help_line);
}

int ask_for_main_driver(const ProposalFile& answers) {
    const Box box({12, 12, 67, 16}, GREEN_ON_RED);
    box.write({15, 13}, "NO MAIN DRIVER or MORE THAN ONE MAIN DRIVER");
    box.write({15, 14}, "has been declared. To correct this you should now");
    box.write({15, 15}, "enter a valid driver number. Answer 1,2,3,4 or 5.");
    for (int buzz = 0; buzz < 3; ++buzz) sys_buzz();

    while (true) {
        // Key "1" gives row 0. A row is accepted only if its sex has been answered, so an empty
        // row cannot become the main driver; other keys are ignored.
        const int row = sys_get_key() - '1';
        if (row >= 0 && row < MAX_DRIVERS && !is_blank(answers.drivers[row].sex)) return row;
    }
}

// The main driver's date of birth, with the box that asks for the age.
int ask_for_age(const ProposalFile& answers) {
    sys_show_error(ERROR_AGE_MISSING);
    // Gives the index of the field to resume at: for a main driver in row 1 that is 17 + 2 = 19.
    return main_driver_slot(answers) * DRIVER_FIELD_COUNT + DRIVER_DOB;
}

// Not left, but by "Quit", until the proposal has one main driver and that driver has an age.
void run_window(ProposalFile& answers, bool for_the_age) {
    // Cleared before the form is shown, and so that a main driver left in a row over the limit is
    // not counted later.
    drop_drivers_over_limit(answers);

    const PopupWindow window(WINDOW);
    for (const int row : {2, 10, 18}) sys_draw_lines({horizontal_line(row, 1, WINDOW.width() - 2)});
    sys_show_texts(LABELS);
    const Form form = drivers_form(answers);
    form.show();

    int field = for_the_age ? ask_for_age(answers) : 0;
    const bool already_answered = !is_blank(answers.drivers[0].age);
    // A proposal whose first driver has an age opens at the menu bar. A new one, or one sent back
    // for the age, goes straight to the fields.
    int choice = already_answered && !for_the_age ? sys_menu_bar(MENU_BAR, EDIT).index : EDIT;
    while (true) {
        while (choice == EDIT) {
            edit_fields(answers, form, field);
            // Only the first round starts at the given field; choosing "Edit" afterwards starts at
            // the first driver's name.
            field = 0;
            choice = sys_menu_bar(MENU_BAR, CONTINUE).index;
        }
        if (choice == QUIT) sys_hand_over(MENU_PROGRAM);

        // One main driver has to be settled first, because the age test reads that driver's row.
        // If the age is missing, the loop goes back to editing at the date of birth.
        if (!has_one_main_driver(answers)) make_main_driver(answers, ask_for_main_driver(answers));
        if (main_driver_has_age(answers)) break;
        field = ask_for_age(answers);
        choice = EDIT;
    }
    if (answers.proposer_main_driver == "Y") answers.proposer_dob = answers.drivers[0].dob;
}

}  // namespace

void run_driver_window(ProposalFile& answers) {
    run_window(answers, false);
}

// Skips the opening menu bar and shows the missing-age error before the first question.
void ask_main_driver_age(ProposalFile& answers) {
    run_window(answers, true);
}
