// One proposal as the raters see it: its answers as numbers and letters, and what follows from
// them.
//
// An answer keeps the letter that the operator typed. A Y/N question may have been left blank, so
// `== 'N'` and `!= 'Y'` are different tests, and the insurers use both.
#pragma once

#include <array>
#include <string>

#include "lib/text/dates.hpp"
#include "records/proposal_file.hpp"

struct DriverRecord {
    bool present = false;
    int slot = 0;               // 0 to 4; the operator calls it driver 1 to 5
    char marital_status = ' ';  // M married, S single
    char sex = ' ';             // M or F
    int age = 0;
    char smoker = ' ';
    char licence_type = ' ';          // F full, P provisional, N non-UK
    bool licence_restricted = false;  // by the licensing authority
    int licence_years = 0;            // 0 when the period was given in months
    bool licence_in_months = false;
    bool licence_under_6_months = false;
    bool licence_period_blank = false;
    std::string occupation;
    std::string part_time_occupation;
    char has_claim = ' ';
    char has_conviction = ' ';
    int disability = 0;  // 0 for none
    int disability_years = 0;
    char relation = ' ';       // M main driver, W wife, H husband, S son, D daughter, P parent,
                               // C common-law partner, O other
    char use_frequency = ' ';  // F frequent, O occasional, N not asked
    int residency_years = 0;
    int own_cars = 0;
};

struct IncidentRecord {
    bool present = false;
    int driver_slot = 0;
    bool dated = false;
    int months_ago = 0;  // 0 when it has no date
};

struct Claim : IncidentRecord {
    int claim_value = 0;  // whole pounds
    char fault = ' ';
    char claim_type = ' ';  // I injury, W windscreen, F fire, T theft, A accident, N none of them
};

struct Conviction : IncidentRecord {
    std::string offence_code;  // "SP30"
    int points = 0;
    int ban_months = 0;
    char accident = ' ';
};

// In the order of the answers in `security`.
enum class Device {
    ABS,
    ANTI_THEFT_BS6803,
    OTHER_ALARM,
    CODED_AUDIO,
    IMMOBILISER,
    ETCHED_GLASS,
    LOCKING_WHEEL_NUTS,
    APPROVED_ALARM,
    TRACKER,
};

template <typename T>
using BySetupRow = std::array<T, SETUP_ROW_COUNT>;

struct Risk {
    // The proposer.
    std::string postcode;            // "GU12 1", "B 32 4", "CF06 1"
    char driving_restriction = ' ';  // A any driver, S insured and spouse, 1 to 5 named drivers
    char proposer_marital_status = ' ';
    char proposer_sex = ' ';  // the main driver's when none was given
    int proposer_age = 0;
    char self_employed = ' ';
    char advanced_driver = ' ';  // R motoring organisation, A advanced motorist, N neither
    int ncd_years = 0;           // 9 for nine or more
    char ncd_protected = ' ';
    char previous_insurance = ' ';
    int years_since_insured = 0;
    char company_car_experience = ' ';
    int company_car_years = 0;
    char still_company_car = ' ';
    int years_since_company_car = 0;
    int family_cars = 0;

    // Every slot, filled or not. rating/drivers.hpp and rating/incidents.hpp walk the filled ones.
    std::array<DriverRecord, MAX_DRIVERS> drivers;
    std::array<Claim, MAX_CLAIMS> claim_records;
    std::array<Conviction, MAX_CONVICTIONS> conviction_records;
    int incidents_declared = 0;  // one for any claims and one for any convictions

    // The car and the cover.
    std::string vehicle_code;
    std::string vehicle_make;
    int engine_cc = 0;
    std::string body_type;
    int car_age = 0;
    int year_of_make_number = 0;     // two digits, on the calendar of the rates: see RATES_YEAR
    char registration_letter = ' ';  // blank after RATES_YEAR
    int vehicle_value = 0;
    std::string colour;
    char metallic = ' ';
    std::string security;
    char garaged = ' ';  // Y garaged, N not, R parked on the road
    char left_hand_drive = ' ';
    int annual_mileage = 0;
    char firms_vehicle = ' ';
    char owner = ' ';
    char class_of_use = ' ';  // X without commuting, S with it, 1 to 3 the business classes
    char cover = ' ';         // C comprehensive, T third party fire and theft, P third party only
    int voluntary_excess = 0;
    char windscreen = ' ';
    char second_car = ' ';
    int first_car_ncd = 0;
    std::string current_insurer;

    // What each insurer's tables call this postcode, this car and these occupations. A rater that
    // overwrites a code changes it for every scheme after its own.
    BySetupRow<std::string> area_codes;
    BySetupRow<std::string> group_codes;
    std::array<BySetupRow<std::string>, MAX_DRIVERS> occupation_ratings;

    // The office that wrote the proposal.
    std::string install_code;

    // Set by read_proposal along with the answers.
    int main_driver = 0;  // a slot
    bool disabled_driver = false;
    double claims_total = 0;
    int conviction_points = 0;

    // Set by derive_rating_values.
    int main_driver_age = 0;
    char main_licence_type = ' ';
    bool main_non_uk_licence = false;
    int main_licence_years = 0;
    std::string main_occupation;
    int youngest_driver_age = 0;       // leaves the main driver out, unless they are the first
    bool young_driver = false;         // someone other than the main driver is under 25
    bool young_driver_no_car = false;  // any driver under 25 has no car of their own
    bool other_provisional = false;    // someone other than the main driver is a learner
    int claims_count = 0;
    int convictions_count = 0;
    bool disqualified = false;
};

// The insurers' year-of-make tables end at this year. A car is looked up in them under the year
// that gives it its true age, so that the same risk is priced alike whatever the date.
inline constexpr int RATES_YEAR = 1994;

// Fills in a new Risk, all but the occupation ratings and the derived values. A field that is too
// long is cut.
void read_proposal(Risk& risk, const ProposalFile& proposal, const Date& today);

void derive_rating_values(Risk& risk);
