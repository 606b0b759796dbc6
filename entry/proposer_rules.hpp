// The proposer's questions: which answers pass, and which question comes next.
#pragma once

#include "entry/checks.hpp"
#include "records/proposal_file.hpp"

// In the order of the screen.
enum ProposerField {
    SURNAME,
    INITIALS,
    AREA_POSTCODE,
    DRIVERS_ALLOWED,
    PROPOSER_STATUS,
    PROPOSER_DOB,
    SELF_EMPLOYED,
    RAC_ADVANCED,
    PROPOSER_MAIN_DRIVER,
    YEARS_NCD,
    NCD_PROTECTED,
    PREVIOUS_INSURANCE,
    YEARS_SINCE_INSURED,
    COMPANY_CAR_EXPERIENCE,
    YEARS_COMPANY_CAR,
    STILL_DRIVE_COMPANY_CAR,
    YEARS_SINCE_COMPANY_CAR,
    FAMILY_CARS,
    PROPOSER_FIELD_COUNT
};

// An accepted answer is tidied, and carried to the answers that follow from it. The name and the
// postcode are for their look-ups to judge.
Problem check_proposer_field(ProposalFile& answers, ProposerField field, Date now = current_date());

bool is_numeric_field(ProposerField field);

// Passes over the questions that the answers so far make pointless.
ProposerField next_proposer_field(const ProposalFile& answers, ProposerField field);

// Where Up starts to look back for a filled field.
ProposerField look_back_from(const ProposalFile& answers, ProposerField field);
