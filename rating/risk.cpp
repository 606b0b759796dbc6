/*
 * Turns the text answers of a proposal into the numbers, letters and flags of a Risk.
 * read_proposal copies the answers in, and derive_rating_values then works out totals and flags
 * from the stored drivers and incidents. Drivers have to be read before incidents, because an
 * incident is tied to a driver slot that must already be filled. Both passes expect a new Risk:
 * sums are added to and several flags are only ever set to true, so a second run on the same one
 * would carry old values over.
 */
#include "rating/risk.hpp"

#include <algorithm>

#include "lib/text/numbers.hpp"
#include "rating/drivers.hpp"

namespace {

constexpr int MOST_NCD_YEARS = 9;
constexpr std::size_t CODE_WIDTH = 6;

char letter(std::string_view answer) {
    return char_at(answer, 0);
}

// The first character decides, so an answer that begins with a blank counts as not given even when
// text follows it.
bool is_answered(std::string_view answer) {
    return letter(answer) != ' ';
}

void read_proposer(Risk& risk, const ProposalFile& proposal, const Date& today) {
    risk.postcode = slice(proposal.area_postcode, 0, CODE_WIDTH);
    risk.driving_restriction = letter(proposal.drivers_allowed);
    // One answer holds two letters, marital status and then sex, so "MF" is a married woman. The
    // drivers' entries are laid out in the same way.
    risk.proposer_marital_status = char_at(proposal.proposer_status, 0);
    risk.proposer_sex = char_at(proposal.proposer_status, 1);
    risk.proposer_age = age_from_date(proposal.proposer_dob, today);
    risk.self_employed = letter(proposal.self_employed);
    risk.advanced_driver = letter(proposal.rac_advanced);
    const int ncd_years = to_int(proposal.years_ncd);
    // Negative years count as the full 9, not as none, and longer periods stop there: -1 and 12
    // both give 9, while 4 stays 4.
    risk.ncd_years = ncd_years < 0 ? MOST_NCD_YEARS : std::min(ncd_years, MOST_NCD_YEARS);
    risk.ncd_protected = letter(proposal.ncd_protected);
    risk.previous_insurance = letter(proposal.previous_insurance);
    risk.years_since_insured = to_int(proposal.years_since_insured);
    risk.company_car_experience = letter(proposal.company_car_experience);
    risk.company_car_years = to_int(proposal.years_company_car);
    risk.still_company_car = letter(proposal.still_drive_company_car);
    risk.years_since_company_car = to_int(proposal.years_since_company_car);
    risk.family_cars = to_int(proposal.family_cars);
}

// A period that begins with 0 counts as months too.
bool is_under_6_months(std::string_view period) {
    // The second character is compared as text: "#5" and "05" pass, "#6" and "10" do not. A blank
    // sorts below the digits, so "0 " passes too.
    return is_one_of(letter(period), "#0") && char_at(period, 1) < '6';
}

// A slot is filled when its age is answered, whatever else was typed. The licence flags are
// separate readings of one period: "#3" sets both the months flag and the under-6-months flag, but
// "03" sets only the second.
DriverRecord read_driver(const DriverEntry& entry, int slot) {
    return {.present = is_answered(entry.age),
            .slot = slot,
            .marital_status = char_at(entry.sex, 0),
            .sex = char_at(entry.sex, 1),
            .age = to_int(slice(entry.age, 0, 2)),
            .smoker = letter(entry.smoker),
            .licence_type = letter(entry.licence),
            .licence_restricted = char_at(entry.licence, 1) == 'D',
            .licence_years = to_int(entry.licence_years),
            .licence_in_months = entry.licence_years.starts_with('#'),
            .licence_under_6_months = is_under_6_months(entry.licence_years),
            .licence_period_blank = !is_answered(entry.licence_years),
            .occupation = std::string(slice(entry.occupation, 0, CODE_WIDTH)),
            .part_time_occupation = std::string(slice(entry.part_time_occupation, 0, CODE_WIDTH)),
            .has_claim = letter(entry.claims),
            .has_conviction = letter(entry.convictions),
            .disability = to_int(entry.disability),
            .disability_years = to_int(entry.disability_years),
            .relation = letter(entry.relation),
            .use_frequency = letter(entry.frequency),
            .residency_years = to_int(entry.residency_years),
            .own_cars = to_int(entry.cars)};
}

void read_drivers(Risk& risk, const ProposalFile& proposal) {
    risk.main_driver = main_driver_slot(proposal);
    // Slots that are not filled get a record as well, so that a slot number is also the index into
    // risk.drivers.
    for (int slot = 0; slot < MAX_DRIVERS; ++slot) {
        const DriverEntry& entry = proposal.drivers[slot];
        const DriverRecord& driver = risk.drivers[slot] = read_driver(entry, slot);
        // The number alone is not enough: the answer must also have something in its second place.
        // A single digit followed by a blank is kept in the driver's record but leaves this flag
        // alone.
        if (driver.disability > 0 && char_at(entry.disability, 1) != ' ')
            risk.disabled_driver = true;
    }
}

// An incident whose number names no driver is taken for the main driver's.
IncidentRecord read_incident(const Risk& risk, std::string_view driver, std::string_view date,
                             const Date& today) {
    if (!is_answered(driver)) return {};
    // The operator counts drivers from 1 and the slots count from 0, so "3" becomes slot 2.
    const int slot = to_int(driver) - 1;
    // The range tests must come first, because a typed 0 gives slot -1 and would index outside the
    // array.
    const bool names_a_driver = slot >= 0 && slot < MAX_DRIVERS && risk.drivers[slot].present;
    // An undated incident and one of this month both have 0 months, and only `dated` tells them
    // apart. The zero test also keeps a blank date out of the month arithmetic.
    return {
        .present = true,
        .driver_slot = names_a_driver ? slot : risk.main_driver,
        .dated = is_answered(date),
        .months_ago = to_int(date) == 0 ? 0 : months_between(unchecked_date(date, today), today)};
}

void read_incidents(Risk& risk, const ProposalFile& proposal, const Date& today) {
    for (int i = 0; i < MAX_CLAIMS; ++i) {
        const ClaimEntry& entry = proposal.claims[i];
        const std::string_view value = slice(entry.value, 0, CODE_WIDTH);
        risk.claim_records[i] = {read_incident(risk, entry.driver, entry.date, today),
                                 to_int(value), letter(entry.fault), letter(entry.type)};
        // The sum takes the value of every entry, even one that names no driver and is therefore
        // left out of claims_count. It is read as a real number, whereas the record keeps whole
        // pounds.
        risk.claims_total += to_real(value);
    }
    for (int i = 0; i < MAX_CONVICTIONS; ++i) {
        const ConvictionEntry& entry = proposal.convictions[i];
        const int points = to_int(slice(entry.points, 0, 2));
        risk.conviction_records[i] = {read_incident(risk, entry.driver, entry.date, today),
                                      std::string(slice(entry.code, 0, CODE_WIDTH)), points,
                                      to_int(slice(entry.disqualified_months, 0, 2)),
                                      letter(entry.accident)};
        // Points count here whether or not the conviction names a driver, but not when their first
        // place is blank.
        if (is_answered(entry.points)) risk.conviction_points += points;
    }
    risk.incidents_declared = to_int(proposal.claims_convictions_declared);
}

void read_car_year(Risk& risk, std::string_view car_year, const Date& today) {
    const int year_of_make = true_year(to_int(slice(car_year, 0, 2)), today);
    // A year of make later than today's year gives age 0, not a negative age.
    risk.car_age = std::max(today.year - year_of_make, 0);
    // The age is counted back from the last year of the tables once that has passed. In 1996 a car
    // made in 1992 is 4 years old, so it is looked up under 94 - 4 = 90, not 92.
    risk.year_of_make_number = std::min(today.year, RATES_YEAR) - 1900 - risk.car_age;
    risk.registration_letter = today.year > RATES_YEAR ? ' ' : char_at(car_year, 2);
}

// Numbers are cut to their width before conversion, which bounds them: the engine size has at most
// four digits, the value and the mileage six, and the voluntary excess three.
void read_car_and_cover(Risk& risk, const ProposalFile& proposal) {
    risk.vehicle_code = slice(proposal.car_ref, 0, 8);
    risk.vehicle_make = slice(proposal.car_make, 0, 29);
    risk.engine_cc = to_int(slice(proposal.cc, 0, 4));
    risk.body_type = slice(proposal.body_type, 0, 5);
    risk.vehicle_value = to_int(slice(proposal.car_value, 0, CODE_WIDTH));
    risk.colour = slice(proposal.colour, 0, CODE_WIDTH);
    risk.metallic = letter(proposal.metallic);
    risk.security = slice(proposal.security, 0, 10);
    risk.garaged = letter(proposal.garaged);
    risk.left_hand_drive = letter(proposal.left_hand_drive);
    risk.annual_mileage = to_int(slice(proposal.annual_mileage, 0, CODE_WIDTH));
    risk.firms_vehicle = letter(proposal.proposer_firm);
    risk.owner = letter(proposal.owner_leased);
    risk.class_of_use = letter(proposal.class_of_use);
    risk.cover = letter(proposal.cover);
    risk.voluntary_excess = to_int(slice(proposal.max_voluntary_excess, 0, 3));
    risk.windscreen = letter(proposal.windscreen_cover);
    risk.second_car = letter(proposal.second_car);
    risk.first_car_ncd = to_int(proposal.ncd_first_car);
    risk.current_insurer = slice(proposal.current_insurer, 0, 4);
}

void derive_main_driver_values(Risk& risk) {
    const DriverRecord& main = main_driver_of(risk);
    risk.main_driver_age = main.age;
    risk.main_licence_type = main.licence_type;
    risk.main_non_uk_licence = has_non_uk_licence(main);
    risk.main_licence_years = main.licence_years;
    risk.main_occupation = main.occupation;
    if (risk.proposer_sex == ' ') risk.proposer_sex = main.sex;
}

void derive_other_driver_values(Risk& risk) {
    // The first slot is the starting value even if it is the main driver's. With a main driver of
    // 20 in the second slot and a first driver of 50, the youngest is 50; with the two the other
    // way round it is 20.
    risk.youngest_driver_age = risk.drivers[0].age;
    for (const DriverRecord& driver : present_drivers(risk)) {
        if (driver.slot == risk.main_driver) continue;
        risk.youngest_driver_age = std::min(risk.youngest_driver_age, driver.age);
        if (driver.age < 25) risk.young_driver = true;
        if (is_provisional(driver)) risk.other_provisional = true;
    }
    // This walks all the slots, so it has to test `present` itself. It cannot join the loop above,
    // which skips the main driver, because a main driver under 25 without a car counts here.
    risk.young_driver_no_car = std::ranges::any_of(risk.drivers, [](const DriverRecord& driver) {
        return driver.present && driver.age < 25 && driver.own_cars == 0;
    });
}

}  // namespace

void read_proposal(Risk& risk, const ProposalFile& proposal, const Date& today) {
    read_proposer(risk, proposal, today);
    read_drivers(risk, proposal);
    read_incidents(risk, proposal, today);
    read_car_year(risk, proposal.car_year, today);
    read_car_and_cover(risk, proposal);
    for (int row = 0; row < SETUP_ROW_COUNT; ++row) {
        risk.area_codes[row] = slice(proposal.area_codes[row], 0, CODE_WIDTH);
        risk.group_codes[row] = slice(proposal.vehicle_groups[row], 0, CODE_WIDTH);
    }
    risk.install_code = slice(proposal.install_code, 0, CODE_WIDTH);
}

void derive_rating_values(Risk& risk) {
    derive_main_driver_values(risk);
    derive_other_driver_values(risk);
    // Only incidents that name a driver are present, so empty entries do not count.
    risk.claims_count =
        static_cast<int>(std::ranges::count_if(risk.claim_records, &Claim::present));
    risk.convictions_count =
        static_cast<int>(std::ranges::count_if(risk.conviction_records, &Conviction::present));
    risk.disqualified =
        std::ranges::any_of(risk.conviction_records,
                            [](const Conviction& conviction) { return conviction.ban_months > 0; });
}
