// One proposal, as the proposal entry and the renewals hand it to the engine and the results.
//
// The file is a single line of 434 fields in double quotes, joined by commas; the last is "?".
// A value is a screen text, padded with blanks to its field's width unless a comment says
// otherwise.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int ADDRESS_LINE_COUNT = 5;
inline constexpr int MAX_DRIVERS = 5;
inline constexpr int MAX_CLAIMS = 5;
inline constexpr int MAX_CONVICTIONS = 5;

// An insurer's tables use one column of the postcode, car and occupation records: its set-up row.
inline constexpr int SETUP_ROW_COUNT = 121;

struct ClaimEntry {
    std::string driver;  // "1" to "5"; blank when there is no claim
    std::string date;    // DDMMYY
    std::string value;
    std::string fault;
    std::string type;

    bool operator==(const ClaimEntry&) const = default;
};

struct ConvictionEntry {
    std::string driver;  // "1" to "5"; blank when there is no conviction
    std::string date;    // DDMMYY
    std::string code;    // "SP30"
    std::string points;
    std::string disqualified_months;
    std::string accident;

    bool operator==(const ConvictionEntry&) const = default;
};

struct DriverEntry {
    std::string name;
    std::string sex;  // marital status, then sex: "MM", "SM", "MF" or "SF"
    std::string dob;  // DD/MM/YY
    std::string age;  // blank when there is no driver
    std::string smoker;
    std::string licence;        // F full, P provisional, N non-UK; then D when it is restricted
    std::string licence_years;  // "#6" is six months
    std::string occupation;
    std::string part_time_occupation;
    std::string claims;
    std::string convictions;
    std::string disability;
    std::string disability_years;
    std::string relation;  // M for the main driver
    std::string frequency;
    std::string residency_years;
    std::string cars;

    bool operator==(const DriverEntry&) const = default;
};

struct ProposalFile {
    // The client. Names and address lines have no trailing blanks.
    std::string client_surname;  // "NONAME" for an anonymous quote
    std::string client_initials;
    std::string client_sequence;  // empty until the client is saved
    std::string quote_slot;
    std::array<std::string, ADDRESS_LINE_COUNT> address_lines;

    // The proposer.
    std::string area_postcode;    // "GU12 1"
    std::string drivers_allowed;  // A any, S insured and spouse, or the number of named drivers
    std::string proposer_status;  // as a driver's sex
    std::string proposer_dob;     // DD/MM/YY
    std::string self_employed;
    std::string rac_advanced;
    std::string proposer_main_driver;
    std::string years_ncd;
    std::string ncd_protected;
    std::string previous_insurance;
    std::string years_since_insured;
    std::string company_car_experience;
    std::string years_company_car;
    std::string still_drive_company_car;
    std::string years_since_company_car;
    std::string family_cars;

    std::array<ClaimEntry, MAX_CLAIMS> claims;
    std::array<ConvictionEntry, MAX_CONVICTIONS> convictions;

    // The car and the cover.
    std::string car_ref;
    std::string cc;
    std::string body_type;
    std::string car_year;  // year and registration letter: "92H"
    std::string car_value;
    std::string colour;
    std::string metallic;
    std::string security;  // Y or N for each device
    std::string garaged;
    std::string left_hand_drive;
    std::string annual_mileage;
    std::string proposer_firm;
    std::string owner_leased;
    std::string class_of_use;
    std::string cover;
    std::string max_voluntary_excess;
    std::string windscreen_cover;
    std::string second_car;
    std::string ncd_first_car;
    std::string current_insurer;
    std::string quote_source;

    std::array<DriverEntry, MAX_DRIVERS> drivers;
    std::string claims_convictions_declared;  // "0", "1" or "2": how many of the two there are

    // By set-up row, not padded. The last of each list is always empty.
    std::array<std::string, SETUP_ROW_COUNT> area_codes;      // " " where the postcode has none
    std::array<std::string, SETUP_ROW_COUNT> vehicle_groups;  // "0" where the car has none

    std::string car_make;
    std::string car_model;
    std::string install_code;
    std::string engine_program;

    bool operator==(const ProposalFile&) const = default;
};

// The slot of the last driver marked as the main one; 0 when none is.
int main_driver_slot(const ProposalFile& proposal);

// The format cannot carry a double quote: one in a value is written as an apostrophe.
std::string proposal_text(const ProposalFile& proposal);

// Nothing unless the text holds all the fields. What follows the last one is ignored.
std::optional<ProposalFile> parse_proposal(std::string_view text);

// Both throw Failure.
void save_proposal_file(const std::string& name, const ProposalFile& proposal);
ProposalFile load_proposal_file(const std::string& name);
