/*
 * Builds the proposal for rating a policy again and writes it to a work file for the engine. The
 * saved quote is unpacked first, because the lookups search by the car reference and postcode that
 * it holds. The client's details and the engine's settings are then added.
 */
#include "renewals/renewal_proposal.hpp"

#include "lib/config/config.hpp"
#include "lib/text/dates.hpp"
#include "records/postcodes.hpp"
#include "records/program_args.hpp"
#include "records/requote.hpp"
#include "records/vehicles.hpp"
#include "records/work_files.hpp"

bool renewal_lookup_vehicle_groups(ProposalFile& proposal) {
    const std::optional<GroupsRecord> car = find_vehicle(proposal.car_ref);
    // A miss returns before anything is written, so the proposal stays as it was.
    if (!car) return false;
    proposal.car_make = car->make;
    proposal.car_model = car->model;
    proposal.vehicle_groups = car->vehicle_groups;
    return true;
}

bool renewal_lookup_area_codes(ProposalFile& proposal) {
    const std::optional<PostcodeRecord> postcode = find_postcode(proposal.area_postcode);
    if (!postcode) return false;
    // The postcode that was searched for gives way to the record's own sector.
    proposal.area_postcode = postcode->sector;
    proposal.area_codes = postcode->area_codes;
    return true;
}

ProposalFile renewal_proposal(const ClientRecord& client, int quote_slot, RunKind kind) {
    // A slot that the client does not have makes at() throw std::out_of_range.
    ProposalFile proposal = unpack_policy_quote(client.quotes.at(quote_slot), current_date());
    proposal.client_surname = client.key.surname;
    proposal.client_initials = client.key.initials;
    proposal.client_sequence = client.key.sequence;
    proposal.quote_slot = std::to_string(quote_slot);
    if (kind == RunKind::LISTING) proposal.address_lines = address_lines(client.address);

    renewal_lookup_vehicle_groups(proposal);
    renewal_lookup_area_codes(proposal);

    // Must come before the sum below, which is worked out from the incidents that remain.
    drop_undeclared_incidents(proposal);
    // Convictions count 2 and claims 1: both give "3", convictions alone "2", neither "0".
    proposal.claims_convictions_declared =
        std::to_string((has_convictions(proposal) ? 2 : 0) + (has_claims(proposal) ? 1 : 0));
    proposal.install_code = suite_config().install_code;
    proposal.engine_program = engine_program(RateSet::CURRENT);
    return proposal;
}

std::string write_renewal_proposal(const ClientRecord& client, int quote_slot, RunKind kind) {
    const ProposalFile proposal = renewal_proposal(client, quote_slot, kind);
    const std::string name = new_work_file_name(RENEWAL_PROPOSAL_WORK_FILE);
    save_proposal_file(name, proposal);
    // If the engine cannot be started, hand_to_engine removes the file by this name.
    return name;
}
