// The proposal in words and tables, as several printouts tell it.
#pragma once

#include <string>
#include <string_view>

#include "lib/printing/print_job.hpp"
#include "records/proposal_words.hpp"
#include "results/proposal_summary.hpp"

// "J A SMITH"
std::string client_name(const ProposalSummary& proposal);

// "Proposer is SELF EMPLOYED, MARRIED, lives in GU12 1 and drives "
std::string proposer_words(const ProposalSummary& proposal);

// "5 yrs NCD. There are 2 car(s) in the family, with NO declared DRIVERS UNDER 25."
std::string household_sentence(const ProposalSummary& proposal);

// "NOT GARAGED and will be used for "
std::string garaging_words(const ProposalSummary& proposal);

// "S.D. & P. excluding commuting " or "Class 1 "
std::string_view use_words(const ProposalSummary& proposal);

// "Male aged 40 with Full licence for 9  years with claim "
std::string driver_sentence(const DriverEntry& driver);

// The table of drivers and, where there are any, those of claims and convictions, each with
// `indent` blanks before its heading.
void print_driver_tables(PrintJob& job, const ProposalSummary& proposal, int indent);
