/*
 * Supplies the baseline proposal that other test helpers copy and alter. Its dates and its car's
 * year are worked out from the day passed in, so the driver's age and the car's age stay the same
 * whenever a test runs. Fields that are not named keep the defaults of their types.
 */
#include "tests/support/ordinary_proposal.hpp"

#include <algorithm>

#include "lib/text/text.hpp"

ProposalFile ordinary_proposal(Date today) {
    // A birthday on 1 January makes him 45 on every day of that year. The ages written as "45"
    // below rely on this figure, so change them together.
    const std::string born = dd_mm_yy({today.year - 45, 1, 1});
    // Designated initialisers have to follow the order in which the struct declares its fields.
    // Trailing blanks are part of the values.
    ProposalFile proposal{
        .client_surname = "SMITH",
        .client_initials = "J A",
        .client_sequence = "001",
        .quote_slot = "3",
        .area_postcode = "GU12 1",
        .drivers_allowed = "1",
        .proposer_status = "MM",
        .proposer_dob = born,
        .self_employed = "N",
        .rac_advanced = "N",
        .proposer_main_driver = "Y",
        .years_ncd = "5 ",
        .ncd_protected = "N",
        .previous_insurance = "Y",
        .company_car_experience = "N",
        .still_drive_company_car = "N",
        .family_cars = "1 ",
        .car_ref = "10000001",
        .cc = "1100",
        .body_type = "HATCH",
        .car_year = format_text("%02d ", (today.year - 2) % 100),
        .car_value = "3500 ",
        .colour = "BLUE  ",
        .metallic = "N",
        .security = "NNNNNNNNNN",
        .garaged = "Y",
        .left_hand_drive = "N",
        .annual_mileage = "9000 ",
        .proposer_firm = "N",
        .owner_leased = "Y",
        .class_of_use = "S",
        .cover = "C",
        .max_voluntary_excess = "0  ",
        .windscreen_cover = "N",
        .second_car = "N",
        .current_insurer = "N/A ",
        .claims_convictions_declared = "0",
        .car_make = "FORD",
        .car_model = "FIESTA POPULAR",
        .install_code = "TEST01",
        .engine_program = "RATEA.EXE",
    };
    // Repeats the proposer's sex, status and birth date, since the file holds them in both places.
    // The disability "00-" is the form random_driver writes for none.
    proposal.drivers[0] = {.sex = "MM",
                           .dob = born,
                           .age = "45",
                           .smoker = "N",
                           .licence = "F ",
                           .licence_years = "20",
                           .occupation = "C01000",
                           .claims = "N",
                           .convictions = "N",
                           .disability = "00-",
                           .relation = "M",
                           .frequency = "N",
                           .residency_years = "45",
                           .cars = "1"};
    // Stops one short of SETUP_ROW_COUNT, as random_proposal does; smiths_proposal fills the whole
    // array instead.
    std::fill_n(proposal.area_codes.begin(), SETUP_ROW_COUNT - 1, "1");
    std::fill_n(proposal.vehicle_groups.begin(), SETUP_ROW_COUNT - 1, "1");
    return proposal;
}
