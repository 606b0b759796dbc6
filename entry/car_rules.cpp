/*
 * Judges the answers about the car and the cover, and carries a car's record into the proposal.
 * check_car_field sends a field to its check, which gives back a Problem or nothing, and some
 * checks also fill in an answer. take_vehicle keeps the record's production years in the entry
 * state, apart from the answers, for is_outside_production to compare with the car year. The
 * remaining functions word a car's description and narrow a list of models by engine size.
 */
#include "entry/car_rules.hpp"

#include <algorithm>

#include "entry/messages.hpp"
#include "lib/text/numbers.hpp"

namespace {

constexpr int LOWEST_VALUE = 100;
constexpr int HIGHEST_VALUE = 99'999;
constexpr int HIGHEST_EXCESS = 500;
constexpr int SMALLEST_ENGINE = 100;
constexpr int ENGINE_SIZE_TOLERANCE = 50;
constexpr std::size_t FEW_MODELS = 5;

bool is_car_year(std::string_view text) {
    // Two digits, then a blank or a capital letter: "88F" and "88 " pass, "8F " and "88f" do not.
    const char letter = char_at(text, 2);
    return is_digit(char_at(text, 0)) && is_digit(char_at(text, 1)) &&
           (letter == ' ' || is_capital(letter));
}

Problem check_choice(std::string_view text, std::string_view choices, std::string_view message) {
    return problem_unless(begins_with_one_of(text, choices), message);
}

Problem check_excess(std::string& excess) {
    // A blank excess is accepted as none, and the "0" is written into the answer itself, which is
    // why it is taken by reference.
    if (is_blank(excess)) set_answer(excess, "0");
    return problem_unless(is_number_between(excess, 0, HIGHEST_EXCESS), ERROR_EXCESS);
}

std::string_view body_type_of(const VehicleCode& code) {
    switch (code.body) {
        // The record has one body letter for saloons and some hatchbacks, and five doors tell them
        // apart.
        case 'S': return code.doors == '5' ? "HATCH" : "SAL";
        case 'E': return "EST";
        case 'H': return "HATCH";
        default: return "";
    }
}

bool gives_years(const VehicleCode& code) {
    return !begins_with_one_of(code.years, " ?");
}

}  // namespace

Problem check_car_field(ProposalFile& answers, CarField field) {
    switch (field) {
        case CAR_CC: return check_digits(answers.cc);
        case CAR_BODY_TYPE: return check_choice(answers.body_type, "EHSCTV", ERROR_BODY_TYPE);
        case CAR_YEAR: return problem_unless(is_car_year(answers.car_year), ERROR_CAR_YEAR);
        case CAR_VALUE:
            return problem_unless(is_number_between(answers.car_value, LOWEST_VALUE, HIGHEST_VALUE),
                                  ERROR_CAR_VALUE);
        case CAR_METALLIC: return check_yes_no(answers.metallic);
        case CAR_GARAGED: return check_choice(answers.garaged, "YNR", ERROR_GARAGED);
        case CAR_LEFT_HAND_DRIVE: return check_yes_no(answers.left_hand_drive);
        case CAR_ANNUAL_MILEAGE: return check_digits(answers.annual_mileage);
        case CAR_PROPOSER_FIRM: return check_yes_no(answers.proposer_firm);
        case CAR_OWNER_LEASED: return check_yes_no(answers.owner_leased);
        case CAR_CLASS_OF_USE:
            return check_choice(answers.class_of_use, "XS123", ERROR_CLASS_OF_USE);
        case CAR_COVER:
            // Cover is asked before windscreen cover, so the "Y" is already there when that
            // question comes, and can still be changed.
            if (answers.cover == "C") answers.windscreen_cover = "Y";
            return check_choice(answers.cover, "CTP", ERROR_COVER);
        case CAR_MAX_VOLUNTARY_EXCESS: return check_excess(answers.max_voluntary_excess);
        case CAR_WINDSCREEN_COVER: return check_yes_no(answers.windscreen_cover);
        case CAR_SECOND_CAR: return check_yes_no(answers.second_car);
        case CAR_NCD_FIRST_CAR: return check_digits(answers.ncd_first_car);
        case CAR_QUOTE_SOURCE:
            return check_choice(answers.quote_source, "EMNOPRSTY", ERROR_QUOTE_SOURCE);
        // The car reference, colour, security and current insurer have no check here and are
        // accepted as they stand.
        default: return std::nullopt;
    }
}

void take_vehicle(EntryState& state, const GroupsRecord& car) {
    ProposalFile& answers = state.answers;
    answers.car_make = car.make;
    answers.car_model = car.model;
    answers.vehicle_groups = car.vehicle_groups;
    set_answer(answers.cc, car.cc);
    // A body type that has already been answered is kept, even if the record says otherwise.
    if (is_blank(answers.body_type)) set_answer(answers.body_type, body_type_of(car.vehicle_code));

    if (gives_years(car.vehicle_code)) {
        const std::string& years = car.vehicle_code.years;
        // The years are two digits each with one character between them, so "88-94" gives 88 and
        // 94.
        state.production = {to_int(slice(years, 0, 2)), to_int(slice(years, 3, 2))};
    }
}

bool is_outside_production(std::string_view car_year, ProductionYears years, Date now) {
    // Two-digit years do not compare in order across a century, 01 being below 99, so each goes
    // through true_year first. Both limits are inclusive: with 88 to 94, a car of 94 is inside and
    // one of 95 is outside. A limit of 0 leaves that end open.
    const int year = true_year(to_int(car_year), now);
    return (years.first_year > 0 && year < true_year(years.first_year, now)) ||
           (years.last_year > 0 && year > true_year(years.last_year, now));
}

std::string vehicle_description(const GroupsRecord& car) {
    std::string text = car.make + " - " + car.model;
    if (gives_years(car.vehicle_code)) text += " (" + car.vehicle_code.years + ")";
    return text;
}

std::string doors_and_transmission(const VehicleCode& code) {
    if (code.doors == ' ') return "";
    // doors is a single character, and adding it to a plain literal would move a pointer instead
    // of joining text, hence the std::string.
    std::string text = code.doors + std::string(" DOOR ");
    if (code.transmission == 'M') text += "MANUAL";
    if (code.transmission == 'A') text += "AUTO";
    return text;
}

std::string make_search_text(std::string_view make, std::string_view model) {
    // Trimming also takes the blank between the two when the model is blank, so the make can be
    // searched for alone.
    return sys_rtrim(at_least_two_letters(make) + ' ' + std::string(model));
}

std::vector<ModelLine> models_near(std::vector<ModelLine> models, int engine_size) {
    if (engine_size == 0 || models.size() <= FEW_MODELS) return models;

    // A smaller size is raised to 100, so 50 keeps models from 50 to 150 cc. A size of 1600 keeps
    // 1550 to 1650.
    const int size = std::max(engine_size, SMALLEST_ENGINE);
    const auto first_too_big = std::ranges::find_if(models, [&](const ModelLine& model) {
        return model.engine_size() > size + ENGINE_SIZE_TOLERANCE;
    });
    // Drops everything from the first model that is too big, which relies on the list being in
    // ascending order of engine size. The lower limit below needs no order.
    models.erase(first_too_big, models.end());
    std::erase_if(models, [&](const ModelLine& model) {
        return model.engine_size() < size - ENGINE_SIZE_TOLERANCE;
    });
    return models;
}
