#include "records/requote.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "lib/text/numbers.hpp"

namespace {

constexpr int MONTHS_IN_YEAR = 12;
constexpr int MOST_YEARS_NCD = 9;
constexpr int MOST_YEARS = 99;

int whole_years_since(std::string_view date, Date now) {
    if (is_blank(date)) return 0;
    return std::max(0, months_between(unchecked_date(date, now), now) / MONTHS_IN_YEAR);
}

// A licence held for months, "#6", reads as no years.
std::string aged_ncd(const std::string& figure, int years) {
    return format_text("%-2d", std::min(to_int(figure) + years, MOST_YEARS_NCD));
}

std::string aged_years(const std::string& figure, int years) {
    return format_text("%2d", std::min(to_int(figure) + years, MOST_YEARS));
}

// The drivers' figures are walked down to the first driver who is not there: for a re-quote the
// first without a sex entered, for a renewal the first without an age.
using DriverTest = bool (*)(const DriverEntry&);

bool has_sex(const DriverEntry& driver) {
    return !is_blank(driver.sex);
}

bool has_age(const DriverEntry& driver) {
    return !is_blank(driver.age);
}

// Calls visit(figure, the same figure of `other`, how it ages) for each figure that grows by the
// year.
void for_each_ageing_figure(ProposalFile& answers, const ProposalFile& other, DriverTest is_there,
                            auto visit) {
    visit(answers.years_ncd, other.years_ncd, aged_ncd);
    for (int index = 0; index < MAX_DRIVERS && is_there(answers.drivers[index]); ++index) {
        DriverEntry& driver = answers.drivers[index];
        const DriverEntry& other_driver = other.drivers[index];
        visit(driver.licence_years, other_driver.licence_years, aged_years);
        visit(driver.residency_years, other_driver.residency_years, aged_years);
        if (to_int(driver.disability) != 0) {
            visit(driver.disability_years, other_driver.disability_years, aged_years);
        }
    }
}

ProposalFile aged_by(const ProposalFile& stored, int years, DriverTest is_there) {
    ProposalFile answers = stored;
    if (years == 0) return answers;
    for_each_ageing_figure(
        answers, stored, is_there,
        [&](std::string& figure, const auto& was, auto aged) { figure = aged(was, years); });
    return answers;
}

// Nothing when a figure was changed to less than the years that have passed.
std::optional<ProposalFile> made_younger_by(ProposalFile answers, const ProposalFile& stored,
                                            int years) {
    if (years == 0) return answers;

    bool possible = true;
    const auto put_back = [&](std::string& figure, const auto& was, auto aged) {
        if (to_int(figure) == to_int(aged(was, years))) {
            figure = was;
        } else if (to_int(figure) >= years) {
            figure = aged(figure, -years);
        } else {
            possible = false;
        }
    };
    for_each_ageing_figure(answers, stored, has_sex, put_back);
    return possible ? std::optional(answers) : std::nullopt;
}

// Some entries give only the month and year.
void supply_missing_day(std::string& date) {
    if (char_at(date, 0) == ' ' && char_at(date, 2) != ' ') date.replace(0, 2, "01");
}

// The questions that are only put to a proposer without NCD.
void forget_insurance_history(ProposalFile& answers) {
    answers.ncd_protected = "N";
    answers.previous_insurance = "N";
    answers.years_since_insured = "  ";
    answers.company_car_experience = "N";
    answers.years_company_car = "  ";
    answers.still_drive_company_car = "Y";
    answers.years_since_company_car = "  ";
}

ProposalFile tidied_answers(const QuoteEntry& entry) {
    ProposalFile answers = stored_answers(entry);
    if (to_int(answers.years_ncd) > 0) forget_insurance_history(answers);
    if (answers.second_car == "N") answers.ncd_first_car = " ";
    for (ClaimEntry& claim : answers.claims) supply_missing_day(claim.date);
    for (ConvictionEntry& conviction : answers.convictions) supply_missing_day(conviction.date);
    if (answers.drivers[0].relation == "I") answers.drivers[0].relation = "M";
    return answers;
}

bool any_driver_declares(const ProposalFile& proposal, std::string DriverEntry::*answer) {
    return std::ranges::any_of(proposal.drivers,
                               [&](const DriverEntry& driver) { return driver.*answer == "Y"; });
}

}  // namespace

ProposalFile restore_saved_quote(const QuoteEntry& entry, Date now) {
    ProposalFile answers = tidied_answers(entry);
    for (DriverEntry& driver : answers.drivers) {
        if (is_blank(driver.dob)) break;
        driver.age = format_text("%2d", std::clamp(age_from_date(driver.dob, now), 0, MOST_YEARS));
    }
    return aged_by(answers, whole_years_since(entry.get(QUOTE_DATE), now), has_sex);
}

ProposalFile unpack_policy_quote(const QuoteEntry& entry, Date now) {
    const int years = whole_years_since(entry.get(QUOTE_DATE), now);
    ProposalFile answers = aged_by(tidied_answers(entry), years, has_age);
    if (years == 0) return answers;

    for_each_ageing_figure(answers, answers, has_age, [](std::string& figure, const auto&, auto) {
        figure = trimmed(figure);
    });

    // Unlike the other figures, the ages were brought up to date whenever the entry was saved.
    const std::string last_quoted = entry.get(QUOTE_LAST_QUOTED);
    const int years_older = is_blank(last_quoted) ? years : whole_years_since(last_quoted, now);
    for (DriverEntry& driver : answers.drivers) {
        if (!has_age(driver)) break;
        driver.age = trimmed(aged_years(driver.age, years_older));
    }
    return answers;
}

void pack_quote(QuoteEntry& entry, const ProposalFile& answers, Date now) {
    const std::string quote_date = entry.get(QUOTE_DATE);
    const std::optional<ProposalFile> as_they_were =
        made_younger_by(answers, stored_answers(entry), whole_years_since(quote_date, now));

    // Figures that cannot be put back to the quote date are kept as they are, and dated today.
    store_answers(entry, as_they_were.value_or(answers));
    if (!as_they_were || is_blank(quote_date)) entry.set(QUOTE_DATE, ddmmyy(now));
    entry.set(QUOTE_LAST_QUOTED, dd_mm_yy(now));
}

bool has_claims(const ProposalFile& proposal) {
    return any_driver_declares(proposal, &DriverEntry::claims);
}

bool has_convictions(const ProposalFile& proposal) {
    return any_driver_declares(proposal, &DriverEntry::convictions);
}

void drop_undeclared_incidents(ProposalFile& proposal) {
    const ProposalFile blank = blank_answers();
    if (!has_claims(proposal)) proposal.claims = blank.claims;
    if (!has_convictions(proposal)) proposal.convictions = blank.convictions;
}
