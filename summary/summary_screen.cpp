/*
 * Draws the summary screen in separate parts: title line, frame, labels, values and the busy
 * message. The lines, labels and value positions are tables of fixed coordinates that fit together
 * by their numbers alone, so moving a box means changing its dividers, its labels and its fields
 * alike. The values come from the proposal, except the cover and the voluntary excess, which come
 * from what the quotations are rated with. Nothing here clears the screen first, so each part is
 * drawn over what is there.
 */
#include "summary/summary_screen.hpp"

#include <algorithm>
#include <vector>

#include "lib/config/config.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/prompts.hpp"
#include "lib/forms/texts.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/numbers.hpp"

namespace {

// The title line, and the product's banner in the top right box.
constexpr int TITLE_ROW = 1;
// A position is the column and then the row.
constexpr Position DATE_FIELD{1, TITLE_ROW};
constexpr Position VERSION_FIELD{70, TITLE_ROW};
constexpr Position BANNER_FIELD{70, 3};

// Right across: the top, under the boxes, under the headings, under the list, and round the prompt
// line.
const std::vector<int> RULED_ROWS = {2, 6, 9, 20, 22, 24};

// Under the banner, and between the boxes.
const FrameLines BOX_LINES = {
    horizontal_line(4, 69, 79),
    divider(38, 2, 6),
    divider(54, 2, 6),
    divider(69, 2, 6),
};

// The gap in "NCD   yrs" is columns 32 to 34, and the number of years goes into the middle one.
const FormItemList LABELS = {
    // The car.
    {3, 3, "Make"},
    {3, 4, "Model"},
    {3, 5, "Year"},
    {15, 5, "Value"},
    {29, 5, "NCD   yrs"},
    // The cover.
    {40, 3, "Cover"},
    {40, 4, "Vol.xs."},
    {40, 5, "Drivers"},
    // The main driver.
    {56, 3, "Age"},
    {56, 4, "Class"},
    {56, 5, "Area"},
    // The client, and the headings of the quotation list.
    {3, 7, "Client name"},
    {59, 7, "Protected"},
    {71, 7, "Protected"},
    {3, 8, "Company name"},
    {38, 8, "Excess"},
    {48, 8, "Premium"},
    {59, 8, " premium"},
    {71, 8, "  excess"},
};

// Where each value goes, beside its label. The cover's and the voluntary excess's are in the
// header, since the results program writes over them.
constexpr Position MAKE_FIELD{9, 3};
constexpr Position MODEL_FIELD{9, 4};
constexpr Position YEAR_FIELD{9, 5};
constexpr Position VALUE_FIELD{22, 5};
constexpr Position NCD_YEARS_FIELD{33, 5};
constexpr Position DRIVERS_FIELD{49, 5};
constexpr Position AGE_FIELD{63, 3};
constexpr Position CLASS_FIELD{63, 4};
constexpr Position AREA_FIELD{63, 5};
constexpr Position CLIENT_NAME_FIELD{16, 7};

// From column 9, 29 characters end at column 37, just short of the divider at 38.
constexpr std::size_t CAR_TEXT_WIDTH = 29;
// Columns 63 to 68, up to the divider at 69.
constexpr std::size_t POSTCODE_WIDTH = 6;
// The gap in the label has room for one digit with a blank on either side, so 12 years are shown
// as 9.
constexpr int MOST_NCD_YEARS = 9;
// 128 for the blink and 14 for yellow, on black.
constexpr Attribute BLINKING_YELLOW_ON_BLACK = 142;

// The known covers are all four characters wide, "Tp" by its two blanks, so one drawn over another
// leaves nothing of it behind. An unknown code is shown as it is.
std::string cover_text(char cover) {
    switch (cover) {
        case 'C': return "Comp";
        case 'T': return "Tpft";
        case 'P': return "Tp  ";
        default: return {cover};
    }
}

std::string drivers_text(char drivers_allowed) {
    switch (drivers_allowed) {
        case '1': return "IOD";
        case 'S': return "I&S";
        case 'A': return "Any";
        default: return {drivers_allowed};
    }
}

std::string use_text(char class_of_use) {
    switch (class_of_use) {
        case 'X': return "SD&PX";
        case 'S': return "SD&P";
        case '1': return "One";
        case '2': return "Two";
        case '3': return "Three";
        default: return {class_of_use};
    }
}

}  // namespace

std::string make_and_size(const ProposalFile& proposal) {
    // The make is cut before the size is added, so a long make can't push the size out of the
    // text. Without a size the dash stays: "FORD - ".
    const std::string make = sys_rtrim(slice(proposal.car_make, 0, CAR_TEXT_WIDTH)) + " - ";
    const int cc = to_int(proposal.cc);
    return cc > 0 ? make + format_text("%4dcc", cc) : make;
}

bool is_makers_installation(std::string_view install_code) {
    return suite_config().settings.matches_prefix("maker_code_prefix", install_code);
}

void show_title_line(std::string_view rate_version) {
    const std::string& broker_name = suite_config().broker_name;
    // Version 12 in 2026 gives "Ver: 12:26", ten characters that fill columns 70 to 79.
    const Date date = current_date();
    sys_show_texts({
        text_at(DATE_FIELD, dd_mm_yy(date)),
        centred(TITLE_ROW, broker_name),
        text_at(VERSION_FIELD,
                format_text("Ver: %s:%02d", sys_pad(rate_version, 2).c_str(), date.year % 100)),
    });
}

void show_summary_frame(std::string_view install_code) {
    sys_draw_lines(screen_frame(RULED_ROWS));
    sys_draw_lines(BOX_LINES);
    // Both names are ten characters wide, the shorter by a blank at each end, and fill the box
    // from column 70.
    sys_show_text(
        text_at(BANNER_FIELD, is_makers_installation(install_code) ? " V.K.D.L. " : "Drovantine"));
}

void show_summary_labels() {
    sys_show_texts(LABELS);
}

void show_summary_values(const ProposalFile& proposal, const CoverAndExcess& rated_with) {
    // Not the proposal's own excess: a run may rate with another cover and excess than those saved
    // in the proposal.
    const int excess = rated_with.voluntary_excess;
    const DriverEntry& main_driver = proposal.drivers[main_driver_slot(proposal)];
    sys_show_texts({
        text_at(MAKE_FIELD, make_and_size(proposal)),
        text_at(MODEL_FIELD, proposal.car_model.substr(0, CAR_TEXT_WIDTH)),
        text_at(YEAR_FIELD, std::to_string(true_year(to_int(slice(proposal.car_year, 0, 2))))),
        text_at(VALUE_FIELD, std::to_string(to_int(proposal.car_value))),
        text_at(NCD_YEARS_FIELD,
                std::to_string(std::min(to_int(proposal.years_ncd), MOST_NCD_YEARS))),
        text_at(SUMMARY_COVER_FIELD, cover_text(rated_with.cover)),
        text_at(SUMMARY_EXCESS_FIELD, excess == 0 ? "Nil" : std::to_string(excess)),
        text_at(DRIVERS_FIELD, drivers_text(char_at(proposal.drivers_allowed, 0))),
        text_at(AGE_FIELD, format_text("%02d", to_int(main_driver.age))),
        text_at(CLASS_FIELD, use_text(char_at(proposal.class_of_use, 0))),
        text_at(AREA_FIELD, proposal.area_postcode.substr(0, POSTCODE_WIDTH)),
    });
    // Nothing is drawn for an anonymous client, so a name already on the row would stay.
    if (!is_anonymous(proposal.client_surname)) {
        sys_show_text(
            text_at(CLIENT_NAME_FIELD, proposal.client_initials + ' ' + proposal.client_surname));
    }
}

void show_busy_message(int column, std::string_view message) {
    const SuiteConfig& config = suite_config();
    // The fixed yellow is for colour screens; elsewhere the blink is added to the office's normal
    // attribute.
    const Attribute blinking =
        config.is_colour() ? BLINKING_YELLOW_ON_BLACK : config.colours.normal | ATTRIBUTE_BLINK;
    sys_show_text({column, PROMPT_ROW, std::string(message)}, blinking);
    con_cursor_hide();
    con_refresh();
}
