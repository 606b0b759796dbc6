/*
 * Judges the proposer's answers one question at a time and works out which question follows.
 * check_proposer_field applies the rule for a field, and next_proposer_field then reads the
 * accepted answers to find the way on, so the check has to come first. look_back_from serves the
 * way back. Nothing is remembered between calls: all three work from the ProposalFile they are
 * given.
 */
#include "entry/proposer_rules.hpp"

#include "entry/driver_rules.hpp"
#include "entry/messages.hpp"
#include "lib/text/numbers.hpp"

namespace {

constexpr int MOST_YEARS_NCD = 9;
constexpr int YEARS_NCD_TO_PROTECT = 4;

// Overwrites the first driver's sex and date of birth. The status can be copied as it stands
// because both fields use the same four codes.
void make_proposer_first_driver(ProposalFile& answers, Date now) {
    DriverEntry& driver = answers.drivers[0];
    driver.sex = answers.proposer_status;
    driver.dob = answers.proposer_dob;

    // Without an age the driver window asks for the details and works it out there.
    if (!is_blank(driver.age) && !is_blank(driver.dob)) work_out_age(driver, now);
}

// With 0 years the insurance history is asked for, with 1 to 3 the family cars come next, and from
// 4 on there is a discount that could be protected.
ProposerField field_after_years_ncd(int years) {
    if (years == 0) return PREVIOUS_INSURANCE;
    return years < YEARS_NCD_TO_PROTECT ? FAMILY_CARS : NCD_PROTECTED;
}

}  // namespace

Problem check_proposer_field(ProposalFile& answers, ProposerField field, Date now) {
    switch (field) {
        case DRIVERS_ALLOWED:
            return problem_unless(begins_with_one_of(answers.drivers_allowed, "AS12345"),
                                  ERROR_DRIVERS_ALLOWED);
        case PROPOSER_STATUS: return check_status(answers.proposer_status);
        case PROPOSER_DOB: return check_age_or_date(answers.proposer_dob, now);
        case SELF_EMPLOYED: return check_yes_no(answers.self_employed);
        case RAC_ADVANCED:
            return problem_unless(begins_with_one_of(answers.rac_advanced, "RAN"),
                                  ERROR_RAC_ADVANCED);
        case PROPOSER_MAIN_DRIVER:
            // The copy is made each time the question is left with Y, so a status or date
            // corrected earlier reaches the driver when this field is passed again.
            if (answers.proposer_main_driver == "Y") make_proposer_first_driver(answers, now);
            return check_yes_no(answers.proposer_main_driver);
        case YEARS_NCD:
            return problem_unless(is_number_between(answers.years_ncd, 0, MOST_YEARS_NCD),
                                  ERROR_NUMERIC);
        case NCD_PROTECTED: return check_yes_no(answers.ncd_protected);
        case PREVIOUS_INSURANCE: return check_yes_no(answers.previous_insurance);
        case YEARS_SINCE_INSURED: return check_number(answers.years_since_insured);
        case COMPANY_CAR_EXPERIENCE: return check_yes_no(answers.company_car_experience);
        case YEARS_COMPANY_CAR: return check_number(answers.years_company_car);
        case STILL_DRIVE_COMPANY_CAR: return check_yes_no(answers.still_drive_company_car);
        case YEARS_SINCE_COMPANY_CAR: return check_number(answers.years_since_company_car);
        case FAMILY_CARS: return check_number(answers.family_cars);
        default: return std::nullopt;
    }
}

// The proposer screen also uses this to tell that the insurance history has been reached, so
// adding a field here changes when the driver window opens.
bool is_numeric_field(ProposerField field) {
    return field == YEARS_NCD || field == YEARS_SINCE_INSURED || field == YEARS_COMPANY_CAR ||
           field == YEARS_SINCE_COMPANY_CAR || field == FAMILY_CARS;
}

ProposerField next_proposer_field(const ProposalFile& answers, ProposerField field) {
    // Relies on the enum being in screen order. After FAMILY_CARS this gives PROPOSER_FIELD_COUNT,
    // which ends the editing loop.
    const auto next = static_cast<ProposerField>(field + 1);
    const int years_ncd = to_int(answers.years_ncd);
    switch (field) {
        case YEARS_NCD: return field_after_years_ncd(years_ncd);
        case NCD_PROTECTED:
            if (answers.ncd_protected == "Y") return FAMILY_CARS;
            // An N with, say, 5 years goes to the family cars; with 0 years it goes on to the
            // previous insurance.
            return answers.ncd_protected == "N" && years_ncd > 0 ? FAMILY_CARS : next;
        case PREVIOUS_INSURANCE:
            return answers.previous_insurance == "N" ? COMPANY_CAR_EXPERIENCE : next;
        case COMPANY_CAR_EXPERIENCE:
            return answers.company_car_experience == "N" ? FAMILY_CARS : next;
        case STILL_DRIVE_COMPANY_CAR:
            return answers.still_drive_company_car == "Y" ? FAMILY_CARS : next;
        default: return next;
    }
}

ProposerField look_back_from(const ProposalFile& answers, ProposerField field) {
    const std::string& insured = answers.previous_insurance;
    if (field == FAMILY_CARS && insured == "Y") return COMPANY_CAR_EXPERIENCE;
    if (field == FAMILY_CARS && insured == "N") return NCD_PROTECTED;
    // The years since insurance were not asked for, so the search starts from that field and looks
    // at those before it.
    if (field == COMPANY_CAR_EXPERIENCE && insured == "N") return YEARS_SINCE_INSURED;
    return field;
}
