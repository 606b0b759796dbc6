// The questions about the car and the cover, and what a car's record says in answer to them.
#pragma once

#include <string>
#include <vector>

#include "entry/checks.hpp"
#include "entry/entry_state.hpp"
#include "records/vehicles.hpp"

// In the order of the screen.
enum CarField {
    CAR_REF,
    CAR_CC,
    CAR_BODY_TYPE,
    CAR_YEAR,
    CAR_VALUE,
    CAR_COLOUR,
    CAR_METALLIC,
    CAR_SECURITY,
    CAR_GARAGED,
    CAR_LEFT_HAND_DRIVE,
    CAR_ANNUAL_MILEAGE,
    CAR_PROPOSER_FIRM,
    CAR_OWNER_LEASED,
    CAR_CLASS_OF_USE,
    CAR_COVER,
    CAR_MAX_VOLUNTARY_EXCESS,
    CAR_WINDSCREEN_COVER,
    CAR_SECOND_CAR,
    CAR_NCD_FIRST_CAR,
    CAR_CURRENT_INSURER,
    CAR_QUOTE_SOURCE,
    CAR_FIELD_COUNT
};

// An accepted answer is carried to the answers that follow from it. The car reference is for its
// look-up to judge.
Problem check_car_field(ProposalFile& answers, CarField field);

// Make, model, engine size, groups and production years; the body type too unless there is one.
void take_vehicle(EntryState& state, const GroupsRecord& car);

bool is_outside_production(std::string_view car_year, ProductionYears years,
                           Date now = current_date());

// "FORD - ESCORT 1.6 (88-94)" and "5 DOOR MANUAL".
std::string vehicle_description(const GroupsRecord& car);
std::string doors_and_transmission(const VehicleCode& code);

// How a line of the make list begins if it is of the typed make and model.
std::string make_search_text(std::string_view make, std::string_view model);

// The models within 50 cc of the size. All of them when the size is 0, or they are only a few.
std::vector<ModelLine> models_near(std::vector<ModelLine> models, int engine_size);
