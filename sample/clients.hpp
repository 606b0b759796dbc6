// The sample clients: who they are, their saved quotes, and the policies that some became.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/text/dates.hpp"
#include "records/client_record.hpp"
#include "records/proposal_file.hpp"

// The answers of a sole driver who owns the car, garaged, for social use and comprehensive
// cover, with no claims or convictions; a sector and a car that the office does not have are a
// Failure.
struct SampleRisk {
    std::string status_and_sex = "MM";
    int age = 45;
    std::string sector;
    std::string car_ref;
    int ncd_years = 5;
    int car_value = 3500;
};
ProposalFile sample_answers(const SampleRisk& risk, Date today);

// Dates in the text are counted from `today`: quotes back, renewals forward.
std::vector<ClientRecord> parse_clients(std::string_view text, Date today);

// Adds them to the client database, which is created if need be, and counts them in DB.DAT.
void add_sample_clients(std::span<const ClientRecord> clients);
