// The drivers' questions: which answers pass, what may be taken for granted, and who is the main
// driver. A driver is meant by their row, counted from 0.
#pragma once

#include "entry/checks.hpp"
#include "records/proposal_file.hpp"

inline constexpr std::string_view NO_DISABILITY = "00-";
inline constexpr std::string_view NO_DISABILITY_YEARS = "00";

// In the order of a driver's row.
enum DriverField {
    DRIVER_NAME,
    DRIVER_SEX,
    DRIVER_DOB,
    DRIVER_AGE,
    DRIVER_SMOKER,
    DRIVER_LICENCE,
    DRIVER_LICENCE_YEARS,
    DRIVER_OCCUPATION,
    DRIVER_PART_TIME_OCCUPATION,
    DRIVER_CLAIMS,
    DRIVER_CONVICTIONS,
    DRIVER_DISABILITY,
    DRIVER_DISABILITY_YEARS,
    DRIVER_RELATION,
    DRIVER_FREQUENCY,
    DRIVER_RESIDENCY_YEARS,
    DRIVER_CARS,
    DRIVER_FIELD_COUNT
};

// By the drivers allowed: how many must be declared, and how many may be.
int drivers_required(const ProposalFile& answers);
int driver_limit(const ProposalFile& answers);
void drop_drivers_over_limit(ProposalFile& answers);

// An accepted date of birth gives the age and the usual answers for a driver of that age.
Problem check_driver_field(ProposalFile& answers, int row, DriverField field,
                           Date now = current_date());

void work_out_age(DriverEntry& driver, Date now);

// A non-smoker with a clean, full licence, wherever nothing else has been said.
void supply_usual_answers(DriverEntry& driver);

// Only young additional drivers are asked how often they drive.
bool is_asked_frequency(const ProposalFile& answers, int row);

bool is_temporary_resident(const DriverEntry& driver);

bool has_one_main_driver(const ProposalFile& answers);

// As the engine tells it: by the first character of the age.
bool main_driver_has_age(const ProposalFile& answers);

// Any other driver who was marked as the main one becomes the spouse, or else "other".
void make_main_driver(ProposalFile& answers, int row);
