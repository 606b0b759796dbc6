/*
 * Holds the rules for the drivers of a proposal and fills in the answers that follow from others.
 * check_driver_field is the way in for a single answer; accepting a date of birth there works out
 * the age, which the rules on licence years and frequency then read, so the date has to be judged
 * before them. The remaining functions look at all drivers together: how many there may be, and
 * which is the main one.
 */
#include "entry/driver_rules.hpp"

#include <algorithm>

#include "entry/entry_state.hpp"
#include "entry/messages.hpp"
#include "lib/text/numbers.hpp"

namespace {

constexpr int DRIVING_AGE = 17;
constexpr int OLDEST_AGE = 90;
constexpr int OLDEST_YOUNG_DRIVER = 24;
constexpr std::string_view HOUSEWIFE = "H09000";

// Keeps whatever has been typed, so the supplying functions can run again each time a date of
// birth is accepted.
void supply_if_blank(std::string& field, std::string_view text) {
    if (is_blank(field)) set_answer(field, text);
}

bool is_insured_and_spouse(const ProposalFile& answers) {
    return answers.drivers_allowed == "S";
}

bool first_driver_is_husband(const ProposalFile& answers) {
    return answers.drivers[0].sex == "MM";
}

std::string spouse_relation(const ProposalFile& answers, int row) {
    // The two rows always get opposite letters. If row 0 is the husband, row 0 gives "H" and row 1
    // "W"; if not, row 0 gives "W" and row 1 "H".
    return (row == 0) == first_driver_is_husband(answers) ? "H" : "W";
}

// Sex and relation are overwritten each time, as they follow from the first driver's sex. The
// other answers are only filled when blank, and the occupation only for a wife.
void supply_spouse(ProposalFile& answers) {
    DriverEntry& spouse = answers.drivers[1];
    spouse.sex = first_driver_is_husband(answers) ? "MF" : "MM";
    spouse.relation = spouse_relation(answers, 1);
    if (first_driver_is_husband(answers)) supply_if_blank(spouse.occupation, HOUSEWIFE);
    supply_if_blank(spouse.smoker, "N");
    supply_if_blank(spouse.cars, "0");
}

// At 30, a blank licence field becomes 13 years and a blank residency 30. A residency longer than
// the age, perhaps left from an earlier date of birth, is brought down to the age. From 25 on the
// frequency is set to "N" even over another answer.
void supply_answers_for_age(DriverEntry& driver, int age) {
    supply_if_blank(driver.licence_years, std::to_string(age - DRIVING_AGE));
    if (is_blank(driver.residency_years) || to_int(driver.residency_years) > age) {
        set_answer(driver.residency_years, std::to_string(age));
    }
    if (age > OLDEST_YOUNG_DRIVER) driver.frequency = "N";
    supply_usual_answers(driver);
}

Problem check_birth_date(ProposalFile& answers, int row, Date now) {
    DriverEntry& driver = answers.drivers[row];
    if (is_blank(driver.dob) && answers.drivers_allowed != "A") return ERROR_AGE_MISSING;
    if (Problem problem = check_age_or_date(driver.dob, now)) return problem;

    // The age is stored before it is judged, so a refused date still leaves its age in the
    // driver's row.
    work_out_age(driver, now);
    const int age = to_int(driver.age);
    if (age < DRIVING_AGE || age > OLDEST_AGE) return ERROR_AGE_UNACCEPTABLE;
    // Only the first driver is held to the no-claims years: aged 25 with 8 years gives 17 and
    // passes, with 9 years gives 16 and is refused.
    if (row == 0 && age - to_int(answers.years_ncd) < DRIVING_AGE) return ERROR_AGE_AND_NCD;

    if (row == 0 && is_insured_and_spouse(answers)) supply_spouse(answers);
    supply_answers_for_age(driver, age);
    return std::nullopt;
}

Problem check_relation(ProposalFile& answers, int row) {
    DriverEntry& driver = answers.drivers[row];
    if (!begins_with_one_of(driver.relation, "PHWCSDOIM")) return ERROR_RELATION;
    // The question is not put to this driver, so its answer is settled here; the window relies on
    // that when it steps over the frequency field.
    if (!is_asked_frequency(answers, row)) driver.frequency = "N";
    return std::nullopt;
}

bool is_main_driver(const DriverEntry& driver) {
    return driver.relation == "M";
}

}  // namespace

int drivers_required(const ProposalFile& answers) {
    if (is_insured_and_spouse(answers)) return 2;
    return std::clamp(to_int(answers.drivers_allowed), 1, MAX_DRIVERS);
}

int driver_limit(const ProposalFile& answers) {
    // "S" or a digit fixes the number, so "3" means three drivers required and no more than three
    // allowed. Any other answer leaves all the rows open.
    const bool named = begins_with_one_of(answers.drivers_allowed, "S12345");
    return named ? drivers_required(answers) : MAX_DRIVERS;
}

void drop_drivers_over_limit(ProposalFile& answers) {
    // With a limit of MAX_DRIVERS the range is empty and nothing is cleared.
    std::fill(answers.drivers.begin() + driver_limit(answers), answers.drivers.end(),
              blank_answers().drivers[0]);
}

// Takes the answers as changeable because the date of birth and relation rules also write to other
// fields, even to the spouse's row. Fields without a rule of their own pass.
Problem check_driver_field(ProposalFile& answers, int row, DriverField field, Date now) {
    const DriverEntry& driver = answers.drivers[row];
    switch (field) {
        case DRIVER_SEX: return check_status(driver.sex);
        case DRIVER_DOB: return check_birth_date(answers, row, now);
        case DRIVER_SMOKER: return check_yes_no(driver.smoker);
        case DRIVER_LICENCE:
            return problem_unless(begins_with_one_of(driver.licence, "FPN"), ERROR_LICENCE);
        case DRIVER_LICENCE_YEARS:
            // A driver aged 30 may have held a licence for 13 years but not for 14.
            return problem_unless(to_int(driver.age) - to_int(driver.licence_years) >= DRIVING_AGE,
                                  ERROR_LICENCE_YEARS);
        case DRIVER_CLAIMS: return check_yes_no(driver.claims);
        case DRIVER_CONVICTIONS: return check_yes_no(driver.convictions);
        case DRIVER_DISABILITY_YEARS: return check_number(driver.disability_years);
        case DRIVER_RELATION: return check_relation(answers, row);
        case DRIVER_FREQUENCY: {
            // "N" is what the rules supply for a driver who is not asked, so it is accepted only
            // there.
            const char* choices = is_asked_frequency(answers, row) ? "FO" : "FON";
            return problem_unless(begins_with_one_of(driver.frequency, choices), ERROR_FREQUENCY);
        }
        case DRIVER_RESIDENCY_YEARS: return check_number(driver.residency_years);
        case DRIVER_CARS: return check_number(driver.cars);
        default: return std::nullopt;
    }
}

void work_out_age(DriverEntry& driver, Date now) {
    // The width of two puts a blank before a single digit, and main_driver_has_age looks at that
    // first character.
    set_answer(driver.age, format_text("%2d", age_from_date(driver.dob, now)));
}

void supply_usual_answers(DriverEntry& driver) {
    supply_if_blank(driver.smoker, "N");
    supply_if_blank(driver.licence, "F");
    supply_if_blank(driver.claims, "N");
    supply_if_blank(driver.convictions, "N");
    supply_if_blank(driver.disability, NO_DISABILITY);
    supply_if_blank(driver.disability_years, NO_DISABILITY_YEARS);
    supply_if_blank(driver.cars, "0");
}

bool is_asked_frequency(const ProposalFile& answers, int row) {
    return row > 0 && to_int(answers.drivers[row].age) <= OLDEST_YOUNG_DRIVER;
}

bool is_temporary_resident(const DriverEntry& driver) {
    return driver.licence.starts_with('N') && driver.residency_years.starts_with('0');
}

bool has_one_main_driver(const ProposalFile& answers) {
    return std::ranges::count_if(answers.drivers, is_main_driver) == 1;
}

bool main_driver_has_age(const ProposalFile& answers) {
    return char_at(answers.drivers[main_driver_slot(answers)].age, 0) != ' ';
}

// Old marks are cleared before the new one is set, so exactly one main driver remains, even when
// the chosen row already was the main driver. Relations other than "M" are left alone.
void make_main_driver(ProposalFile& answers, int row) {
    for (int other = 0; other < MAX_DRIVERS; ++other) {
        DriverEntry& driver = answers.drivers[other];
        if (!is_main_driver(driver)) continue;
        driver.relation = is_insured_and_spouse(answers) ? spouse_relation(answers, other) : "O";
    }
    answers.drivers[row].relation = "M";
}
