/*
 * Looks up and stores records in two keyed databases, one that describes a car under its reference
 * and one that lists the models of a make. Both lookups go through the same exact search by
 * trimmed key and then take the record's text apart. A car's text is split at its separators, but
 * a model list is cut at fixed widths, so the code that builds a model line and the code that
 * reads it must agree on every column.
 */
#include "records/vehicles.hpp"

#include "lib/config/config.hpp"
#include "lib/text/numbers.hpp"
#include "records/keyed_records.hpp"

namespace {

constexpr char PART_END = '|';
constexpr std::string_view NO_GROUP = "0";
constexpr std::size_t CAR_REF_WIDTH = 8;
constexpr std::size_t CC_WIDTH = 4;
constexpr std::size_t YEARS_WIDTH = 5;

// A model line: the reference, a blank, the description, ".", the engine size, and a TAB.
constexpr std::size_t MODEL_LINE_LENGTH = 51;
// The offsets follow from the widths that model_line writes: 8 for the reference and 1 blank put
// the description at 9, its 36 characters end at 44, the point is at 45, the engine size at 46 to
// 49 and the TAB at 50, 51 in all.
constexpr std::size_t MODEL_DESCRIPTION_OFFSET = 9;
constexpr std::size_t MODEL_DESCRIPTION_WIDTH = 36;
constexpr std::size_t MODEL_ENGINE_SIZE_OFFSET = 46;

DbFilePair groups_files() {
    return {suite_config().reference_dir + "GROUPS"};
}

DbFilePair models_files() {
    return {suite_config().reference_dir + "MODELS", ".MD1", ".MD2"};
}

// The stored key may have trailing blanks, which sort before any other character.
std::optional<std::string> record_named(const DbFilePair& pair, std::string_view name) {
    const std::string key = sys_rtrim(name);
    if (key.empty()) return std::nullopt;
    const std::vector<KeyedRecord> found = records_starting(pair, key, 1);
    // The search goes by the start of a key, so asking for "AB" can bring "ABC" when there is no
    // "AB". Comparing the trimmed keys turns that into no record.
    if (found.empty() || sys_rtrim(found.front().key) != key) return std::nullopt;
    return found.front().text;
}

std::string vehicle_code_text(const VehicleCode& code) {
    return sys_pad(code.years, YEARS_WIDTH) + code.doors + code.body + code.transmission + ' ';
}

VehicleCode parse_vehicle_code(std::string_view text) {
    // "88-945SM " gives the years "88-94", then doors '5', body 'S' and transmission 'M'. The
    // ninth character is not read.
    const std::string_view letters = slice(text, YEARS_WIDTH);
    return {sys_pad(text, YEARS_WIDTH), char_at(letters, 0), char_at(letters, 1),
            char_at(letters, 2)};
}

}  // namespace

std::string groups_record_text(const GroupsRecord& record) {
    return record.make + PART_END + record.model + PART_END + record.cc + PART_END +
           vehicle_code_text(record.vehicle_code) + PART_END +
           row_codes_text(record.vehicle_groups, NO_GROUP);
}

GroupsRecord parse_groups_record(std::string_view car_ref, std::string_view text) {
    std::vector<std::string> parts = split(sys_rtrim(text.substr(0, text.find('\r'))), PART_END);
    // A short record gets empty parts at its end, which keeps the indexes below in range, and
    // parts after the fifth are dropped.
    parts.resize(5);
    return {.car_ref = std::string(car_ref),
            .make = parts[0],
            .model = sys_rtrim(parts[1]),
            .cc = parts[2].substr(0, CC_WIDTH),
            .vehicle_code = parse_vehicle_code(parts[3]),
            .vehicle_groups = parse_row_codes(parts[4], NO_GROUP)};
}

std::optional<GroupsRecord> find_vehicle(std::string_view car_ref) {
    const std::optional<std::string> text = record_named(groups_files(), car_ref);
    if (!text) return std::nullopt;
    return parse_groups_record(sys_rtrim(car_ref), *text);
}

void add_vehicles(std::span<const GroupsRecord> records) {
    Database groups = db_open_or_create(groups_files(), "Car groups");
    // Held until the function returns, so the whole batch is stored under one lock.
    const DbLock lock = groups.db_begin();
    for (const GroupsRecord& record : records) {
        groups.db_store(sys_pad(record.car_ref, CAR_REF_WIDTH), groups_record_text(record));
    }
}

std::string ModelLine::car_ref() const {
    return sys_pad(text, CAR_REF_WIDTH);
}

std::string ModelLine::description() const {
    return std::string(slice(text, MODEL_DESCRIPTION_OFFSET));
}

int ModelLine::engine_size() const {
    return to_int(slice(text, MODEL_ENGINE_SIZE_OFFSET));
}

// An engine size of 998 is written ".998 ", which keeps the line at 50 characters. One of five
// digits would not fit the column.
ModelLine model_line(std::string_view car_ref, std::string_view description, int engine_size) {
    return {sys_pad(car_ref, CAR_REF_WIDTH) + ' ' + sys_pad(description, MODEL_DESCRIPTION_WIDTH) +
            format_text(".%-4d", engine_size)};
}

std::vector<ModelLine> find_models(std::string_view make) {
    const std::string text = record_named(models_files(), make).value_or("");
    std::vector<ModelLine> models;
    for (std::size_t start = 0; start < text.size(); start += MODEL_LINE_LENGTH) {
        std::string line = text.substr(start, MODEL_LINE_LENGTH);
        line = line.substr(0, line.find_first_of("\t\r\n\f"));
        if (!is_blank(line)) models.push_back({line});
    }
    return models;
}

void add_models(std::span<const ModelsRecord> records) {
    Database models = db_open_or_create(models_files(), "Car models");
    const DbLock lock = models.db_begin();
    for (const ModelsRecord& record : records) {
        std::string text;
        for (const ModelLine& model : record.models) {
            // The padding and the TAB bring each line to exactly 51 characters, the step by which
            // find_models walks the text. A line of another length would shift all that follow it.
            text += sys_pad(model.text, MODEL_LINE_LENGTH - 1) + '\t';
        }
        models.db_store(sys_rtrim(record.make), text);
    }
}
