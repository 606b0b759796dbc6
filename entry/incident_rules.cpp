/*
 * Judges one answer about a claim or conviction at a time, chosen by row and field. A check may
 * first rewrite the answer in place, and then gives either no problem or the message to show.
 * Driver numbers are tested against the drivers of the same proposal, so those must have been
 * entered before.
 */
#include "entry/incident_rules.hpp"

#include "entry/entry_state.hpp"
#include "entry/messages.hpp"
#include "lib/text/numbers.hpp"

namespace {

constexpr int MOST_POINTS = 12;

// Each entry needs four characters, since is_form_of compares the first three and then the last.
// Forms of an offence that ends in 0 need no entry of their own.
constexpr std::string_view CONVICTION_CODE_LIST[] = {
    "AC10", "AC20", "AC30", "BA10", "BA20", "BA30", "CD10", "CD20", "CD30", "CD40", "CD50", "CD60",
    "CD70", "CU10", "CU20", "CU30", "CU40", "CU50", "CU60", "DD10", "DD20", "DD30", "DD40", "DD50",
    "DD60", "DD70", "DD80", "DR10", "DR20", "DR30", "DR40", "DR50", "DR60", "DR70", "DR80", "DR90",
    "IN10", "LC10", "LC20", "MS10", "LC30", "LC40", "LC50", "MS20", "MS30", "MS40", "MS50", "MS60",
    "MS70", "MS80", "MS90", "MW10", "PC10", "PC20", "PC30", "PL10", "PL20", "PL30", "PL40", "PL50",
    "SP10", "SP20", "SP30", "SP40", "SP50", "SP60", "TS10", "TS20", "TS30", "TS40", "TS50", "TS60",
    "TS70", "UT10", "UT20", "UT30", "UT40", "UT50", "XX99", "TT99", "NE99"};

// An offence's last 0 becomes 2 for aiding it, 4 for permitting it and 6 for inciting it.
bool is_form_of(std::string_view code, std::string_view offence) {
    // SP34 passes as a form of SP30, because it shares SP3 and 4 is among the endings; SP35 does
    // not. An offence such as TT99 has no other forms, so its last character must match exactly.
    if (!code.starts_with(offence.substr(0, 3))) return false;
    const char last = char_at(code, 3);
    return offence.ends_with('0') ? is_one_of(last, "0246") : offence.ends_with(last);
}

// The engine takes points that begin with a blank for none.
Problem check_points(std::string& points) {
    // Moves the number to the front: in a field of two, a 3 after a blank is stored as a 3 before
    // one.
    set_answer(points, trimmed(points));
    return problem_unless(is_number_between(points, 0, MOST_POINTS), ERROR_POINTS);
}

Problem check_disqualification(std::string& months) {
    if (is_blank(months) || months.starts_with('N')) set_answer(months, "0");
    // Whatever check_digits objects to, the operator sees the message about disqualification.
    return problem_unless(!check_digits(months), ERROR_DISQUALIFICATION);
}

}  // namespace

Problem check_claim_field(ProposalFile& answers, int row, ClaimField field) {
    ClaimEntry& claim = answers.claims[row];
    switch (field) {
        case CLAIM_DRIVER: return check_driver_number(answers, claim.driver);
        case CLAIM_DATE: return check_date_ddmmyy(claim.date);
        case CLAIM_FAULT:
            // Y is supplied only in a row that names a driver. In an unused row the blank goes to
            // check_yes_no as it stands.
            if (is_blank(claim.fault) && !is_blank(claim.driver)) claim.fault = "Y";
            return check_yes_no(claim.fault);
        case CLAIM_TYPE:
            if (is_blank(claim.type)) claim.type = "A";
            return problem_unless(begins_with_one_of(claim.type, "IWFTAN"), ERROR_CLAIM_TYPE);
        // The claim's value comes here and is accepted as typed.
        default: return std::nullopt;
    }
}

Problem check_conviction_field(ProposalFile& answers, int row, ConvictionField field) {
    ConvictionEntry& conviction = answers.convictions[row];
    switch (field) {
        case CONVICTION_DRIVER: return check_driver_number(answers, conviction.driver);
        case CONVICTION_DATE: return check_date_ddmmyy(conviction.date);
        case CONVICTION_CODE: return check_conviction_code(conviction.code);
        case CONVICTION_POINTS: return check_points(conviction.points);
        case CONVICTION_DISQUALIFIED_MONTHS:
            return check_disqualification(conviction.disqualified_months);
        case CONVICTION_ACCIDENT:
            // The default hangs on the conviction's code, not on its driver.
            if (is_blank(conviction.accident) && !is_blank(conviction.code)) {
                conviction.accident = "N";
            }
            return check_yes_no(conviction.accident);
        default: return std::nullopt;
    }
}

Problem check_driver_number(const ProposalFile& answers, std::string_view number) {
    // The range is tested first because the number becomes an index: 0 would look up drivers[-1].
    // A driver whose age is blank counts as not entered.
    const bool names_a_driver = is_number_between(number, 1, MAX_DRIVERS) &&
                                !is_blank(answers.drivers[to_int(number) - 1].age);
    return problem_unless(names_a_driver, ERROR_DRIVER_NUMBER);
}

Problem check_conviction_code(std::string_view code) {
    const auto is_meant = [&](std::string_view offence) { return is_form_of(code, offence); };
    return problem_unless(std::ranges::any_of(CONVICTION_CODE_LIST, is_meant),
                          ERROR_CONVICTION_CODE);
}
