// The databases "GROUPS", which describes each car and gives the group that each insurer puts it
// in, and "MODELS", which lists the cars of each line of the make list.
//
// All that touches a database throws Failure when it is missing or damaged.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/proposal_file.hpp"

// Nine characters in a record: "88-945SM ".
struct VehicleCode {
    std::string years = "     ";  // of production, "88-94"; a blank or "?" first when not known
    char doors = ' ';
    char body = ' ';          // S saloon, E estate, H hatchback
    char transmission = ' ';  // M manual, A automatic

    bool operator==(const VehicleCode&) const = default;
};

// The key is the car reference. The text is make, model, engine size, vehicle code and groups with
// a "|" between them; the groups are those of set-up rows 0 to 119 with a "/" between them.
struct GroupsRecord {
    std::string car_ref;
    std::string make;
    std::string model;
    std::string cc;
    VehicleCode vehicle_code = {};
    std::array<std::string, SETUP_ROW_COUNT> vehicle_groups = {};  // as in a proposal file

    bool operator==(const GroupsRecord&) const = default;
};

std::string groups_record_text(const GroupsRecord& record);
GroupsRecord parse_groups_record(std::string_view car_ref, std::string_view text);

// Trailing blanks do not count.
std::optional<GroupsRecord> find_vehicle(std::string_view car_ref);

// Creates the database if need be.
void add_vehicles(std::span<const GroupsRecord> records);

// One car as the model list shows it: the reference, a blank, the description, a "." and the
// engine size.
struct ModelLine {
    std::string text;

    std::string car_ref() const;
    std::string description() const;  // all that follows the reference
    int engine_size() const;

    bool operator==(const ModelLine&) const = default;
};

ModelLine model_line(std::string_view car_ref, std::string_view description, int engine_size);

// The key is a line of the make list, and the text its model lines in order of engine size.
struct ModelsRecord {
    std::string make;
    std::vector<ModelLine> models = {};
};

// Empty when the make has no record.
std::vector<ModelLine> find_models(std::string_view make);

// Creates the database if need be.
void add_models(std::span<const ModelsRecord> records);
