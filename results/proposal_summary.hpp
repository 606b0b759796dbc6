// What the screens and printouts tell of the proposal that was rated.
#pragma once

#include <string>
#include <vector>

#include "records/proposal_file.hpp"

// The texts of the client and the car have no trailing blanks; the drivers, claims and convictions
// are as they were keyed.
struct ProposalSummary {
    std::string client_surname;
    std::string client_initials;
    std::vector<std::string> address_lines;  // those that are not empty

    std::string area_postcode;
    char drivers_allowed = ' ';  // A any, S insured and spouse, or the number of named drivers
    bool married = false;
    bool self_employed = false;
    int years_ncd = 0;
    int family_cars = 0;

    std::string car_ref;
    std::string car_make;
    std::string car_model;
    std::string body_type;
    int cc = 0;
    int car_year = 0;  // with its century
    int car_value = 0;
    bool garaged = false;
    bool proposer_firm = false;

    char class_of_use = ' ';
    char cover_letter = ' ';
    int voluntary_excess = 0;

    // Only those that were declared.
    std::vector<DriverEntry> drivers;
    std::vector<ClaimEntry> claims;
    std::vector<ConvictionEntry> convictions;

    bool young_drivers_declared = false;  // under 25, the first driver apart
    int main_driver_age = 0;

    ProposalFile as_keyed;
};

ProposalSummary summarise(const ProposalFile& proposal);

// Throws Failure.
ProposalSummary read_proposal_summary(const std::string& proposal_file_name);
