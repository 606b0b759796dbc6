// The questions about a claim or a conviction: which answers pass, and what a blank one means.
#pragma once

#include "entry/checks.hpp"
#include "records/proposal_file.hpp"

// In the order of their rows.
enum ClaimField {
    CLAIM_DRIVER,
    CLAIM_DATE,
    CLAIM_VALUE,
    CLAIM_FAULT,
    CLAIM_TYPE,
    CLAIM_FIELD_COUNT
};

enum ConvictionField {
    CONVICTION_DRIVER,
    CONVICTION_DATE,
    CONVICTION_CODE,
    CONVICTION_POINTS,
    CONVICTION_DISQUALIFIED_MONTHS,
    CONVICTION_ACCIDENT,
    CONVICTION_FIELD_COUNT
};

// Rows count from 0. An accepted answer is tidied, and a blank one gets its default.
Problem check_claim_field(ProposalFile& answers, int row, ClaimField field);
Problem check_conviction_field(ProposalFile& answers, int row, ConvictionField field);

// Whether the number is that of one of the proposal's drivers.
Problem check_driver_number(const ProposalFile& answers, std::string_view number);

Problem check_conviction_code(std::string_view code);
