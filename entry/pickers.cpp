/*
 * Lets the operator choose an answer from a menu or list and turns the choice into the text that a
 * field stores. Short fixed choices go through choose, which pairs each menu line with its answer.
 * Long ones go through pick_line, which reads a reference list, and a function for that list then
 * takes the answer out of the chosen line. The security picker works differently: it edits a small
 * form with one Y or N per device and writes the result back into the caller's string.
 */
#include "entry/pickers.hpp"

#include "entry/boxes.hpp"
#include "entry/form.hpp"
#include "lib/forms/fields.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/screen.hpp"
#include "records/reference_lists.hpp"

namespace {

constexpr int LIST_HEIGHT = 18;
constexpr int NARROW_LIST = 50;
constexpr int WIDE_LIST = 64;
constexpr char NO_DESCRIPTION[] = "Description not found";

// The high digit, 6, is the brown background and the low digit, f, the white text.
constexpr Attribute WHITE_ON_BROWN = 0x6f;
// The order is part of the stored data: a device's place here is the place of its letter in the
// security string. ABS is character 0 and Tracker character 8, so moving a name would give old
// proposals different devices.
constexpr std::string_view SECURITY_DEVICES[] = {"ABS",
                                                 "Anti Theft - BS6803",
                                                 "Car Alarm - Other",
                                                 "Coded Audio System",
                                                 "Engine Imobiliser",
                                                 "Etched Glass",
                                                 "Locking Wheel Nuts",
                                                 "Approved Car Alarm",
                                                 "Tracker"};

// Both members are views, so the text must outlive the menu. The pickers here pass string
// literals, which do.
struct Choice {
    std::string_view item;
    std::string_view answer;
};

// Menu items are added in the order of the choices, so the index that comes back also finds the
// answer. In pick_garaged the third line has index 2 and gives "R". The choices must not be empty,
// as the result is used as an index unchecked.
std::string choose(Position corner, const std::vector<Choice>& choices) {
    PopupMenu menu{corner.column, corner.row, {}};
    for (const Choice& choice : choices) menu.items.emplace_back(choice.item);
    return std::string(choices[choose_from_popup(menu)].answer);
}

std::string pick_line(const std::string& file, int width, int height = LIST_HEIGHT) {
    // Reading the list first means that a missing or empty one throws before a window is opened,
    // and that there is a line to choose below.
    const std::vector<std::string> lines = required_list(file);
    const ListWindow window(width, height);
    return lines[window.pick_until_chosen(lines)];
}

// Only the corner differs between the two callers, so the proposer's status and a driver's sex
// cannot drift apart in their codes.
std::string choose_status_and_sex(Position corner) {
    return choose(corner, {{"  Married Male    ", "MM"},
                           {"  Single Male     ", "SM"},
                           {"  Married Female  ", "MF"},
                           {"  Single Female   ", "SF"}});
}

}  // namespace

std::string pick_status() {
    return choose_status_and_sex({32, 9});
}

std::string pick_sex() {
    return choose_status_and_sex({29, 11});
}

std::string pick_garaged() {
    return choose({28, 9}, {{" 1. Garaged at night    ", "Y"},
                            {" 2. Parked in driveway  ", "N"},
                            {" 3. Parked on road      ", "R"}});
}

// After 9 the labels go on with A to D, which keeps each one a single character wide.
std::string pick_colour() {
    return choose({32, 5}, {{"  1.  Beige   ", "BEIGE"},
                            {"  2.  Black   ", "BLACK"},
                            {"  3.  Blue    ", "BLUE"},
                            {"  4.  Brown   ", "BROWN"},
                            {"  5.  Gold    ", "GOLD"},
                            {"  6.  Green   ", "GREEN"},
                            {"  7.  Grey    ", "GREY"},
                            {"  8.  Red     ", "RED"},
                            {"  9.  Silver  ", "SILVER"},
                            {"  A.  White   ", "WHITE"},
                            {"  B.  Yellow  ", "YELLOW"},
                            {"  C.  Mixed   ", "MIXED"},
                            {"  D.  Other   ", "OTHER"}});
}

std::string pick_body() {
    return choose({31, 8}, {{"  1. Saloon       ", "SAL"},
                            {"  2. Estate       ", "EST"},
                            {"  3. Van          ", "VAN"},
                            {"  4. Hatch Back   ", "HATCH"},
                            {"  5. Sports       ", "SPORT"},
                            {"  6. Coupe        ", "COUPE"},
                            {"  7. Convertible  ", "C'VRT"},
                            {"  8. 3 Wheeler    ", "THREE"}});
}

std::string pick_quote_source() {
    return choose({28, 7}, {{"  Existing Client    ", "E"},
                            {"  Miscellaneous      ", "M"},
                            {"  Newspaper Advert   ", "N"},
                            {"  Old Client         ", "O"},
                            {"  Passing Office     ", "P"},
                            {"  Recommended        ", "R"},
                            {"  Staff Contact      ", "S"},
                            {"  Thompson Directory ", "T"},
                            {"  Yellow Pages       ", "Y"}});
}

// The window shows whole lines of the list; only the part that occupation_in_line takes out
// reaches the field.
std::string pick_occupation() {
    return occupation_in_line(pick_line(OCCUPATION_LIST, WIDE_LIST));
}

std::string pick_disability() {
    return disability_in_line(pick_line(DISABILITY_LIST, WIDE_LIST));
}

std::string pick_insurer() {
    return insurer_in_line(pick_line(INSURER_LIST, NARROW_LIST));
}

std::string select_car_year() {
    return car_year_in_line(pick_line(CAR_YEAR_LIST, NARROW_LIST));
}

// Code and points come from the same line, so they agree with each other. If the list is missing,
// pick_line throws before either is changed.
void pick_conviction(ConvictionEntry& conviction) {
    const std::string line = pick_line(CONVICTION_LIST, 74, 19);
    conviction.code = conviction_code_in_line(line);
    conviction.points = conviction_points_in_line(line);
}

// The string must already hold a character for each device, because it is read and written by
// position and never lengthened.
void pick_security(std::string& security) {
    constexpr int DEVICE_COUNT = std::ssize(SECURITY_DEVICES);
    constexpr int FIRST_ROW = 8;
    // With nine devices from row 8 the names fill rows 8 to 16, and the box runs from row 7 to row
    // 17 around them.
    const Box box({26, FIRST_ROW - 1, 53, FIRST_ROW + DEVICE_COUNT}, WHITE_ON_BROWN);

    // The form edits strings, so each letter gets one of its own. The form keeps pointers to them,
    // which is why they sit in a fixed array declared before it.
    std::string fitted[DEVICE_COUNT];
    Form form{{}, box.attribute()};
    for (int device = 0; device < DEVICE_COUNT; ++device) {
        box.write({28, FIRST_ROW + device}, SECURITY_DEVICES[device]);
        fitted[device] = security.substr(device, 1);
        form.fields.push_back({&fitted[device], {49, FIRST_ROW + device}});
    }
    form.show();

    // There is no step in the loop header: the key that left the field decides which device comes
    // next.
    for (int device = 0; device < DEVICE_COUNT;) {
        const KeyEvent key =
            form.ask(device, [&](KeyEvent) { return check_yes_no(fitted[device]); });
        if (key == KEY_ESC) break;
        device = sys_form_step(device, key);
    }
    // Runs after ESC too, so letters entered before it are kept. Whatever is not "Y", a blank
    // included, is stored as N.
    for (int device = 0; device < DEVICE_COUNT; ++device) {
        security[device] = fitted[device] == "Y" ? 'Y' : 'N';
    }
}

void show_occupation(std::string_view code) {
    show_description(occupation_description(code).value_or(NO_DESCRIPTION));
}

void show_disability(std::string_view code) {
    show_description(disability_description(code).value_or(NO_DESCRIPTION));
}

// An empty result stands for a missing file as well as an empty one, so one test covers both.
std::vector<std::string> required_list(const std::string& file) {
    std::vector<std::string> lines = read_reference_list(file);
    if (lines.empty()) throw Failure("Missing or empty list", file);
    return lines;
}
