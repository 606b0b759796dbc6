/*
 * Runs the car and cover screen, from drawing it to the menu choice that leaves it. The form's
 * fields point straight into the answers of the entry state, so whatever is typed, picked or
 * looked up is changed in place. edit_fields walks the fields by their CarField number, and
 * judge_field offers a list and then checks the answer as each one is left. A known car reference
 * goes straight to the menu bar, from which the fields can be entered again.
 */
#include "entry/car_screen.hpp"

#include "entry/boxes.hpp"
#include "entry/car_rules.hpp"
#include "entry/form.hpp"
#include "entry/help_texts.hpp"
#include "entry/messages.hpp"
#include "entry/pickers.hpp"
#include "entry/vehicle_selection.hpp"
#include "lib/config/config.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/prompts.hpp"

namespace {

const FormItemList LABELS{
    {29, 3, "Details of car & cover"},
    {5, 6, "Car ref:"},
    {26, 6, "CC"},
    {5, 7, "Body type"},
    {5, 8, "Car Year"},
    {23, 8, "Value"},
    {5, 9, "Colour"},
    {23, 9, "Metallic"},
    {44, 6, "Security?"},
    {44, 7, "Garaged overnight?"},
    {44, 8, "Left Hand Drive?"},
    {44, 9, "Annual Mileage"},
    {5, 15, "Proposer a Firm?"},
    {5, 16, "Proposer Owner/Leased?"},
    {5, 17, "Class of use"},
    {5, 18, "Cover - C,T, or P"},
    {5, 19, "Max Vol. Excess"},
    {44, 15, "Windscreen cover?"},
    {44, 16, "Second car?"},
    {44, 17, "NCD on first car"},
    {44, 18, "Current Insurer"},
    {44, 19, "Quote analysis info."},
    {3, 24, "ESC = Exit section"},
    {60, 24, "F2 = Clear response"},
};

// The looked-up car's doors and gearbox, beside its body type.
constexpr Position DOORS_AND_TRANSMISSION_FIELD{15, 7};

// In the order of MENU_BAR below, because the index that the menu returns is compared with these.
enum MenuItem { PREV_SCREEN, NEXT_SCREEN, EDIT, CARS, QUIT };
const FormItemList MENU_BAR{{20, 22, "Prev screen"},
                            {34, 22, "Next screen"},
                            {48, 22, "Edit"},
                            {55, 22, "Cars"},
                            {62, 22, "Quit"}};

Form car_form(ProposalFile& answers) {
    // The fields must stand in the order of CarField, since edit_fields uses its values as
    // positions in the form. They hold pointers into the answers, which must outlive the form.
    return {{{&answers.car_ref, {15, 6}, HELP_CAR_REF},
             {&answers.cc, {33, 6}, HELP_CC},
             {&answers.body_type, {33, 7}, HELP_BODY_TYPE},
             {&answers.car_year, {15, 8}, HELP_CAR_YEAR},
             {&answers.car_value, {33, 8}, HELP_CAR_VALUE},
             {&answers.colour, {15, 9}, HELP_COLOUR},
             {&answers.metallic, {33, 9}, HELP_YES_OR_NO},
             {&answers.security, {69, 6}, HELP_SECURITY},
             {&answers.garaged, {69, 7}, HELP_GARAGED},
             {&answers.left_hand_drive, {69, 8}, HELP_YES_OR_NO},
             {&answers.annual_mileage, {69, 9}, HELP_MILEAGE},
             {&answers.proposer_firm, {33, 15}, HELP_YES_OR_NO},
             {&answers.owner_leased, {33, 16}, HELP_LEASED},
             {&answers.class_of_use, {33, 17}, HELP_CLASS_OF_USE},
             {&answers.cover, {33, 18}, HELP_COVER},
             {&answers.max_voluntary_excess, {33, 19}, HELP_EXCESS},
             {&answers.windscreen_cover, {69, 15}, HELP_YES_OR_NO},
             {&answers.second_car, {69, 16}, HELP_YES_OR_NO},
             {&answers.ncd_first_car, {69, 17}, HELP_NCD_FIRST_CAR},
             {&answers.current_insurer, {69, 18}, HELP_INSURER},
             {&answers.quote_source, {69, 19}, HELP_QUOTE_SOURCE}},
            suite_config().colours.bright,
            help_line_on(22)};
}

void show_vehicle_description(const GroupsRecord& car) {
    constexpr Area LINE{2, 12, 77, 12};
    const ColourScheme& colours = suite_config().colours;
    // Padded to 13, the length of "5 DOOR MANUAL", so that a shorter text covers all of a longer
    // one left by the car before.
    con_put_cells(DOORS_AND_TRANSMISSION_FIELD,
                  sys_pad(doors_and_transmission(car.vehicle_code), 13), colours.bright);

    // Cut to the line before it is centred, and the line is filled afresh so that nothing of an
    // earlier description shows at its ends.
    const std::string description = vehicle_description(car).substr(0, LINE.width());
    con_fill(LINE, colours.menu);
    con_put_cells({centred_column(description), LINE.top}, description, colours.menu);
}

Problem lookup_vehicle_groups(EntryState& state) {
    const std::optional<GroupsRecord> car = find_vehicle(state.answers.car_ref);
    // Returns before take_vehicle, so an unknown reference leaves the other answers as they were.
    if (!car) return ERROR_UNKNOWN_CAR;
    take_vehicle(state, *car);
    show_vehicle_description(*car);
    return std::nullopt;
}

bool up_skips_rule(CarField field) {
    // Going up from these fields opens no list and checks nothing, so a blank one can be passed on
    // the way back. The car reference and the car year offer lists too, but are still judged.
    return field == CAR_BODY_TYPE || field == CAR_COLOUR || field == CAR_SECURITY ||
           field == CAR_GARAGED || field == CAR_CURRENT_INSURER || field == CAR_QUOTE_SOURCE;
}

void pick_if_blank(std::string& answer, std::string (*pick)()) {
    // A blank first character is enough to count as unanswered.
    if (answer.starts_with(' ')) set_answer(answer, pick());
}

void offer_choices(ProposalFile& answers, CarField field) {
    switch (field) {
        case CAR_REF: {
            const char first = answers.car_ref.front();
            // A blank or a capital letter opens the vehicle selection. Anything else, such as a
            // digit, is left as a reference for the look-up that follows. The reference must not
            // be empty, as front() reads its first character.
            if (first == ' ' || is_capital(first)) select_vehicle(answers, is_capital(first));
            break;
        }
        case CAR_BODY_TYPE: pick_if_blank(answers.body_type, pick_body); break;
        case CAR_YEAR:
            // In this mode a blank year opens no list and goes on to the check as it is.
            if (!northern_ireland_mode()) pick_if_blank(answers.car_year, select_car_year);
            break;
        case CAR_COLOUR: pick_if_blank(answers.colour, pick_colour); break;
        case CAR_SECURITY:
            // Unlike the other pickers, this one is handed the answer to fill in itself.
            if (answers.security.starts_with(' ')) pick_security(answers.security);
            break;
        case CAR_GARAGED: pick_if_blank(answers.garaged, pick_garaged); break;
        case CAR_CURRENT_INSURER:
            // "N/A" counts as unanswered here, so the list of insurers is offered again.
            if (is_blank(answers.current_insurer) || answers.current_insurer.starts_with("N/A")) {
                answers.current_insurer = pick_insurer();
            }
            break;
        case CAR_QUOTE_SOURCE: pick_if_blank(answers.quote_source, pick_quote_source); break;
        default: break;
    }
}

Problem judge_field(EntryState& state, CarField field, KeyEvent key) {
    if (key == KEY_UP && up_skips_rule(field)) return std::nullopt;
    // The list comes before the check, so that what was picked is judged like a typed answer. The
    // reference has its own look-up because check_car_field accepts it unseen.
    offer_choices(state.answers, field);
    if (field == CAR_REF) return lookup_vehicle_groups(state);
    return check_car_field(state.answers, field);
}

void edit_fields(EntryState& state, const Form& form, int index) {
    const ProposalFile& answers = state.answers;
    // Starting at CAR_FIELD_COUNT asks nothing, which opening_field uses to go straight to the
    // menu.
    while (index < CAR_FIELD_COUNT) {
        const auto field = CarField(index);
        const KeyEvent key = form.ask(
            field, [&](KeyEvent left_with) { return judge_field(state, field, left_with); });
        // Only a warning: the year has been accepted by now, and the walk goes on from it.
        if (field == CAR_YEAR && is_outside_production(answers.car_year, state.production)) {
            show_warning(WARNING_CAR_YEAR);
        }

        // Esc ends the editing at every field but security, where it counts as moving on to the
        // next field, two lines below.
        if (key == KEY_ESC && field != CAR_SECURITY) break;
        if (key == KEY_UP) index = form.filled_field_before(index);
        if (key == KEY_ESC || moves_on(key)) ++index;
        // The NCD question is passed over when there is no second car. Going down, index 18
        // becomes 19, the current insurer; going up, it becomes 17, the second car.
        if (index == CAR_NCD_FIRST_CAR && answers.second_car == "N")
            index += key == KEY_UP ? -1 : 1;
    }
    // The menu bar uses row 22 as well, so the help text has to go before it is drawn.
    clear_help_line(*form.help_line);
}

// A car that was chosen before may have left the reference data since.
int opening_field(EntryState& state, const Form& form) {
    if (is_blank(state.answers.car_ref)) return CAR_REF;

    const Problem problem = problem_of([&] { return lookup_vehicle_groups(state); });
    // Shown after the look-up, which may have changed the engine size and the body type, and
    // before any error, so that the error appears over the filled form.
    form.show();
    if (!problem) return CAR_FIELD_COUNT;
    sys_show_error(*problem);
    return CAR_REF;
}

}  // namespace

ScreenResult run_car_screen(EntryState& state) {
    // The lines at rows 11 and 13 enclose row 12, where the car's description is shown.
    FrameLines frame = screen_frame({2, 4, 11, 13, 21, 23});
    frame.push_back(divider(41, 4, 11));
    frame.push_back(divider(41, 13, 21));
    const Form form = car_form(state.answers);
    show_header(state.rate_version);
    show_frame_and_labels(frame, LABELS);
    form.show();

    edit_fields(state, form, opening_field(state, form));
    while (true) {
        switch (sys_menu_bar(MENU_BAR, NEXT_SCREEN).index) {
            case PREV_SCREEN: return ScreenResult::BACK;
            case QUIT: return ScreenResult::QUIT;
            // Starts after the reference and the engine size, both of which belong to the car
            // already chosen.
            case EDIT: edit_fields(state, form, CAR_BODY_TYPE); break;
            case CARS:
                // A blank first character makes offer_choices open the vehicle selection when the
                // field is left, even though a car was chosen before.
                state.answers.car_ref.front() = ' ';
                form.show();
                edit_fields(state, form, CAR_REF);
                break;
            // Takes in NEXT_SCREEN, where the bar starts.
            default: return ScreenResult::NEXT;
        }
    }
}
