/*
 * Turns the typed postcode into a sector record and copies its details into the proposal. Text
 * after a "?" goes through a list to pick from, and other text straight to find_postcode. Both
 * ways meet in lookup_area_codes, which writes only once the record has passed.
 */
#include "entry/postcode_lookup.hpp"

#include "entry/boxes.hpp"
#include "entry/entry_state.hpp"
#include "entry/messages.hpp"
#include "lib/config/config.hpp"
#include "records/postcodes.hpp"

namespace {

constexpr char BROWSE_MARK = '?';
constexpr std::size_t MOST_SECTORS_LISTED = 196;

// On the proposer screen, between the area's label and its postcode.
constexpr Position DISTRICT_FIELD{8, 7};

// An area alone ("GU") stands for all its districts, not just those below 10.
std::string browse_key(std::string_view typed) {
    std::string key = normalise_postcode(typed);
    // "GU0" is cut to "GU", which also finds GU10; "GU1" is left whole.
    if (key.size() == 3 && key.ends_with('0')) key.pop_back();
    return key;
}

std::vector<PostcodeRecord> sectors_to_browse(std::string_view typed) {
    if (char_at(typed, 0) == ' ') return {};
    const LoadingNotice notice;
    // Asking for 197 is enough to show that more than 196 exist.
    return postcodes_starting(browse_key(typed), MOST_SECTORS_LISTED + 1);
}

// Nothing when there are none to list, or too many.
std::optional<PostcodeRecord> browse_postcodes(std::string_view typed) {
    const std::vector<PostcodeRecord> sectors = sectors_to_browse(typed);
    if (sectors.empty() || sectors.size() > MOST_SECTORS_LISTED) return std::nullopt;

    std::vector<std::string> items;
    for (const PostcodeRecord& record : sectors) {
        items.push_back(sys_pad(record.sector, 10) + sys_pad(record.district, 30));
    }
    const ListWindow window(47, 18);
    // The items were built in the order of the sectors, so the index fits both.
    return sectors[window.pick_until_chosen(items)];
}

bool is_out_of_territory(std::string_view postcode) {
    return postcode.starts_with("BT") && !northern_ireland_mode();
}

void show_district(const std::string& district) {
    constexpr std::size_t WIDTH = 20;
    const std::string indent = "    ";
    // A name of up to 15 characters is indented; one of 16 would fill the field with its indent.
    // Padding wipes a longer name shown before.
    const bool short_name = indent.size() + district.size() < WIDTH;
    con_put_cells(DISTRICT_FIELD, sys_pad(short_name ? indent + district : district, WIDTH),
                  suite_config().colours.bright);
}

}  // namespace

Problem lookup_area_codes(ProposalFile& answers) {
    // A view into the answer itself, so it must not be read once the postcode is replaced below.
    const std::string_view typed = answers.area_postcode;
    const bool browsing = typed.starts_with(BROWSE_MARK);
    const std::optional<PostcodeRecord> record =
        browsing ? browse_postcodes(typed.substr(1)) : find_postcode(typed);
    if (!record && browsing) return ERROR_TOO_MANY_POSTCODES;
    if (!record || is_out_of_territory(record->sector)) return ERROR_UNKNOWN_POSTCODE;

    answers.area_postcode = record->sector;
    answers.area_codes = record->area_codes;
    show_district(record->district);
    return std::nullopt;
}
