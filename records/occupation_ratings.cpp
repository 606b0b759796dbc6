/*
 * Turns occupation codes into ratings by set-up row, and writes and reads the text of the records
 * that hold them. Loading opens the database once and holds one lock while it looks up each driver
 * in use. Every record found goes through the same parser that reads back what the writer
 * produces. A driver slot that is not reached keeps empty strings in all its rows.
 */
#include "records/occupation_ratings.hpp"

#include "lib/config/config.hpp"
#include "lib/database/database.hpp"
#include "lib/text/text.hpp"

namespace {

constexpr std::size_t KEY_WIDTH = 3;
constexpr std::size_t RATING_WIDTH = 5;
// A record has no place for the last set-up row, so the writer and the parser both handle 120 of
// the 121.
constexpr int RATED_ROW_COUNT = SETUP_ROW_COUNT - 1;
constexpr char HEADING_END = '|';
constexpr char RATING_END = '/';

// No insurer rates this occupation, whatever its record says.
constexpr std::string_view UNRATED_OCCUPATION = "O04";

OccupationRatings look_up(Database& occupations, std::string_view occupation) {
    const std::string key = occupation_key(occupation);
    if (!occupations.db_find(key)) return {};
    return parse_occupation_record(key == UNRATED_OCCUPATION ? "" : occupations.db_read());
}

}  // namespace

std::string occupation_key(std::string_view occupation) {
    return sys_pad(occupation, KEY_WIDTH);
}

std::string occupation_record_text(std::string_view heading, const OccupationRatings& ratings) {
    std::string text = std::string(heading) + HEADING_END + ' ';
    for (int row = 0; row < RATED_ROW_COUNT; ++row) text += sys_rtrim(ratings[row]) + RATING_END;
    return text;
}

OccupationRatings parse_occupation_record(std::string_view text) {
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    // The second cut drops the bar and the spare character after it, so "Clerk| R/D/" leaves
    // "R/D/".
    text = slice(slice(text, text.find(HEADING_END)), 2);

    OccupationRatings ratings;
    for (int row = 0; row < RATED_ROW_COUNT; ++row) {
        const std::string_view rating = text.substr(0, text.find(RATING_END));
        // An empty part becomes one blank, which sets a rated row without a rating apart from the
        // untouched last row.
        ratings[row] = rating.empty() ? " " : rating.substr(0, RATING_WIDTH);
        // Steps by the uncut size, so a rating longer than five characters does not shift the rows
        // after it.
        text = slice(text, rating.size() + 1);
    }
    return ratings;
}

std::array<OccupationRatings, MAX_DRIVERS> load_occupation_ratings(const ProposalFile& proposal) {
    std::array<OccupationRatings, MAX_DRIVERS> ratings;
    std::optional<Database> occupations = db_open({suite_config().data_dir + OCCUPATION_DATABASE});
    if (!occupations) return ratings;

    const DbLock lock = occupations->db_begin();
    for (int slot = 0; slot < MAX_DRIVERS; ++slot) {
        const DriverEntry& driver = proposal.drivers[slot];
        if (char_at(driver.age, 0) == ' ') break;
        ratings[slot] = look_up(*occupations, driver.occupation);
    }
    occupations->db_close();
    return ratings;
}
