// The proposal on which a policy is rated again: the answers that were saved with it, aged to
// today, with the reference databases' present codes for its postcode and its car.
//
// A postcode or car that they no longer hold leaves its codes empty, so that the schemes refer.
// Everything here throws Failure when a database is missing or a file cannot be written.
#pragma once

#include <string>

#include "records/client_record.hpp"
#include "records/proposal_file.hpp"
#include "records/run_mode.hpp"

// Each is false when the record is not there.
bool renewal_lookup_vehicle_groups(ProposalFile& proposal);
bool renewal_lookup_area_codes(ProposalFile& proposal);

// Only a listing, which prints it, gets the client's address.
ProposalFile renewal_proposal(const ClientRecord& client, int quote_slot, RunKind kind);

// Gives the file's name.
std::string write_renewal_proposal(const ClientRecord& client, int quote_slot, RunKind kind);
