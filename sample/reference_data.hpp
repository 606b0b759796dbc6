// The reference data of the sample office: set-up bands, postcodes, cars, occupations and lists.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "lib/text/dates.hpp"
#include "records/keyed_records.hpp"
#include "records/occupation_ratings.hpp"
#include "records/postcodes.hpp"
#include "records/vehicles.hpp"
#include "sample/sources.hpp"

inline constexpr int BAND_COUNT = 5;

// For each set-up row, the area and the car group that each band stands for.
struct SetUpBands {
    std::array<std::array<std::string, BAND_COUNT>, SETUP_ROW_COUNT> areas;
    std::array<std::array<std::string, BAND_COUNT>, SETUP_ROW_COUNT> groups;
};

// Throws Failure unless every row but the last has its ten codes. Bands count from 1.
SetUpBands parse_set_up_bands(std::string_view text);
RowCodes area_codes_of_band(const SetUpBands& bands, int band);
RowCodes car_groups_of_band(const SetUpBands& bands, int band);

std::vector<PostcodeRecord> parse_postcodes(std::string_view text, const SetUpBands& bands);

// A year of production left open ends this year.
struct SampleCars {
    std::vector<GroupsRecord> cars;
    std::vector<ModelsRecord> makes;  // in the order in which they first come
};
SampleCars parse_cars(std::string_view text, const SetUpBands& bands, Date today);

struct SampleOccupation {
    std::string list_line;  // "A01 ACCOUNTANT"
    OccupationRatings ratings;
};
std::vector<SampleOccupation> parse_occupations(std::string_view text);

// The lists under their file names, from "[NAME]" lines.
struct SampleList {
    std::string file;
    std::vector<std::string> lines;
};
std::vector<SampleList> parse_lists(std::string_view text);

// Years of make from 1985 to this year, the latest first, as the car year list has them.
std::vector<std::string> car_year_lines(Date today);

// Writes all of the above into the office in the current directory.
void write_reference_data(const SampleSources& sources, Date today);
