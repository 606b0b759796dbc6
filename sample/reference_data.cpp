/*
 * Turns the sample's text sources into the records that an office works from. write_reference_data
 * drives it: each source is read and parsed whole before anything from it is stored. The set-up
 * bands come first, because a postcode or a car names a band from 1 to 5, and the band tables
 * spread that into a code for each set-up row but the last. A parser throws Failure at a line it
 * can't use, so nothing of that source is stored, though what came from earlier sources stays.
 */
#include "sample/reference_data.hpp"

#include <algorithm>

#include "lib/config/config.hpp"
#include "lib/database/database.hpp"
#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "records/reference_lists.hpp"

namespace {

constexpr int FIRST_CAR_YEAR = 1985;
constexpr char NO_OCCUPATION_RATING[] = " ";

// A band outside the range has to stop here, since codes_of_band uses it as an index without a
// check of its own.
int band_in(std::string_view word, std::string_view line) {
    const int band = to_int(word);
    if (band < 1 || band > BAND_COUNT) throw Failure("No band of 1 to 5 in", std::string(line));
    return band;
}

RowCodes codes_of_band(const std::array<std::array<std::string, BAND_COUNT>, SETUP_ROW_COUNT>& rows,
                       int band) {
    RowCodes codes;
    // Bands count from 1 and the array from 0, so band 2 takes the second code of each row. The
    // last set-up row has no bands, and its code stays as RowCodes begins.
    for (int row = 0; row < SETUP_ROW_COUNT - 1; ++row) codes[row] = rows[row][band - 1];
    return codes;
}

// "15-" is a car still made.
VehicleCode vehicle_code(std::string_view years_word, std::string_view details, Date today) {
    std::string years(years_word);
    // In 2026 "15-" becomes "15-26", five characters like the closed range "88-97".
    if (years.ends_with('-')) years += format_text("%02d", today.year % 100);
    return {sys_pad(years, 5), char_at(details, 0), char_at(details, 1), char_at(details, 2)};
}

}  // namespace

SetUpBands parse_set_up_bands(std::string_view text) {
    SetUpBands bands;
    std::vector<bool> seen(SETUP_ROW_COUNT - 1);
    for (const std::string& line : source_lines(text)) {
        const std::vector<std::string> words = split(trimmed(line), ' ');
        std::vector<std::string> codes;
        std::ranges::copy_if(words, std::back_inserter(codes),
                             [](const std::string& word) { return !word.empty(); });
        const int row = codes.empty() ? -1 : to_int(codes.front());
        // Eleven words: the row number, five area codes, then five car groups. The row is checked
        // here because it is an index below, and the number of the last set-up row is refused too.
        if (codes.size() != 1 + 2 * BAND_COUNT || row < 0 || row >= SETUP_ROW_COUNT - 1) {
            throw Failure("A set-up row needs its number and ten codes:", line);
        }
        for (int band = 0; band < BAND_COUNT; ++band) {
            bands.areas[row][band] = codes[1 + band];
            bands.groups[row][band] = codes[1 + BAND_COUNT + band];
        }
        seen[row] = true;
    }
    // A row given twice passes, the later line replacing the earlier. Of the rows left out, the
    // lowest is named.
    const auto missing = std::ranges::find(seen, false);
    if (missing != seen.end()) {
        throw Failure("The set-up bands lack row", std::to_string(missing - seen.begin()));
    }
    return bands;
}

RowCodes area_codes_of_band(const SetUpBands& bands, int band) {
    return codes_of_band(bands.areas, band);
}

RowCodes car_groups_of_band(const SetUpBands& bands, int band) {
    return codes_of_band(bands.groups, band);
}

// "GU12 1  2  ALDERSHOT"
std::vector<PostcodeRecord> parse_postcodes(std::string_view text, const SetUpBands& bands) {
    std::vector<PostcodeRecord> postcodes;
    for (const std::string& line : source_lines(text)) {
        const std::vector<std::string> words = leading_words(line, 3);
        // Three words and a name make four items. A line with fewer words gives fewer items, and
        // one without a name gives an empty fourth, so both tests are needed.
        if (words.size() != 4 || words.back().empty()) {
            throw Failure("A postcode needs a sector, a band and a name:", line);
        }
        const std::string sector = normalise_postcode(words[0] + ' ' + words[1]);
        postcodes.push_back({sector, words[3], area_codes_of_band(bands, band_in(words[2], line))});
    }
    return postcodes;
}

// "20000001  1  88-97 3HM   998  ARDEN     PIP 1.0"
SampleCars parse_cars(std::string_view text, const SetUpBands& bands, Date today) {
    SampleCars sample;
    for (const std::string& line : source_lines(text)) {
        // The make is a single word, but the model is the rest of the line and may hold blanks, as
        // "PIP 1.0" does.
        const std::vector<std::string> words = leading_words(line, 6);
        if (words.size() != 7 || words.back().empty()) {
            throw Failure("A car needs seven fields:", line);
        }
        const std::string& make = words[5];
        const std::string& model = words[6];
        sample.cars.push_back({words[0], make, model, words[4],
                               vehicle_code(words[2], words[3], today),
                               car_groups_of_band(bands, band_in(words[1], line))});

        auto listed = std::ranges::find(sample.makes, make, &ModelsRecord::make);
        // A new make goes in at the end, which keeps the order of first coming. The iterator is
        // taken from insert because the old one may be invalid once the vector has grown.
        if (listed == sample.makes.end()) listed = sample.makes.insert(listed, {make});
        listed->models.push_back(model_line(words[0], model, to_int(words[4])));
    }
    for (ModelsRecord& make : sample.makes) {
        // Models of the same engine size keep the order of the source.
        std::ranges::stable_sort(make.models, {}, &ModelLine::engine_size);
    }
    return sample;
}

// "A01  -  ACCOUNTANT": "-" is an ordinary occupation, "R" one that is referred, "D" declined.
std::vector<SampleOccupation> parse_occupations(std::string_view text) {
    std::vector<SampleOccupation> occupations;
    for (const std::string& line : source_lines(text)) {
        const std::vector<std::string> words = leading_words(line, 2);
        if (words.size() != 3 || words.back().empty() || !is_one_of(char_at(words[1], 0), "-RD") ||
            words[1].size() != 1) {
            throw Failure("An occupation needs a code, a rating of -, R or D, and a name:", line);
        }
        // "A01  -  ACCOUNTANT" becomes the list line "A01 ACCOUNTANT" with a blank rating, while R
        // and D are stored as they are. The one rating then goes to every set-up row but the last.
        SampleOccupation occupation{words[0] + ' ' + words[2]};
        const std::string rating = words[1] == "-" ? NO_OCCUPATION_RATING : words[1];
        std::fill_n(occupation.ratings.begin(), SETUP_ROW_COUNT - 1, rating);
        occupations.push_back(occupation);
    }
    return occupations;
}

// A list runs from its "[NAME]" line to the next one. A name with nothing under it gives an empty
// list, and a name used twice gives two lists, not one joined.
std::vector<SampleList> parse_lists(std::string_view text) {
    std::vector<SampleList> lists;
    for (const std::string& line : source_lines(text)) {
        if (line.starts_with('[') && line.ends_with(']')) {
            lists.push_back({line.substr(1, line.size() - 2)});
        } else if (lists.empty()) {
            throw Failure("A list line comes before the name of its list:", line);
        } else {
            lists.back().lines.push_back(line);
        }
    }
    return lists;
}

std::vector<std::string> car_year_lines(Date today) {
    std::vector<std::string> lines;
    for (int year = today.year; year >= FIRST_CAR_YEAR; --year) {
        lines.push_back(format_text("   %d   %02d", year, year % 100));
    }
    return lines;
}

void write_reference_data(const SampleSources& sources, Date today) {
    const SetUpBands bands = parse_set_up_bands(sources.read("set_up_bands.txt"));
    add_postcodes(parse_postcodes(sources.read("postcodes.txt"), bands));

    const SampleCars sample = parse_cars(sources.read("cars.txt"), bands, today);
    add_vehicles(sample.cars);
    add_models(sample.makes);
    std::vector<std::string> makes;
    for (const ModelsRecord& make : sample.makes) makes.push_back(make.make);
    write_reference_list(MAKE_LIST, makes);

    const std::vector<SampleOccupation> occupations =
        parse_occupations(sources.read("occupations.txt"));
    std::vector<std::string> occupation_lines;
    Database ratings =
        db_open_or_create({suite_config().data_dir + OCCUPATION_DATABASE}, "Occupation ratings");
    for (const SampleOccupation& occupation : occupations) {
        occupation_lines.push_back(occupation.list_line);
        // The key and the record are both made from the line that goes into the occupation list,
        // so the two must keep the same text.
        ratings.db_store(occupation_key(occupation.list_line),
                         occupation_record_text(occupation.list_line, occupation.ratings));
    }
    ratings.db_close();
    write_reference_list(OCCUPATION_LIST, occupation_lines);

    for (const SampleList& list : parse_lists(sources.read("lists.txt"))) {
        write_reference_list(list.file, list.lines);
    }
    write_reference_list(CAR_YEAR_LIST, car_year_lines(today));
}
