/*
 * Looks up the group and area codes that the proposal holds for a scheme, and respells the area
 * codes where the insurer writes them differently. Both lookups go from scheme number to setup row
 * and then through code_of. Only the area code is respelled, by as_the_guide_writes; the area
 * number is worked out from the code before that change.
 */
#include "results/rating_area.hpp"

#include <string_view>

#include "lib/text/rate_table.hpp"
#include "lib/text/text.hpp"
#include "records/schemes.hpp"

namespace {

// The postcode file spends one letter on areas that the insurers' guides write otherwise.
struct AreaSpelling {
    NumberList setup_rows;
    std::string_view first_characters;
    std::string_view becomes;  // one character takes the first one's place; more, the whole code's
};

// The first entry that fits both the row and the code's first character is used, so order matters
// if entries ever overlap.
constexpr AreaSpelling AREA_SPELLINGS[] = {
    {"40,45,72,73,105,112,113,153"_numbers, "X", "A"},
    {"37=39,82"_numbers, "X", "1"},
    {"1,61,62"_numbers, "A", "10"},
    {"1,61,62"_numbers, "B", "11"},
    {"61,62"_numbers, "C", "12"},
    {"61,62"_numbers, "D", "13"},
    {"7"_numbers, "MN89", "1A-20%"},
    {"7"_numbers, "L", "1A-10%"},
    {"31"_numbers, "A", "4"},
    {"32"_numbers, "WXYTZ", "1a"},
    {"35,36"_numbers, "X", "2A"},
    {"35,36"_numbers, "Y", "2B"},
    {"45"_numbers, "Y", "A"},
    {"46"_numbers, "X", "A1"},
    {"46"_numbers, "Z", "A2"},
    {"48"_numbers, "XYZ", "A"},
    {"87"_numbers, "X", "G"},
    {"109"_numbers, "W", "5"},
};

constexpr int EAGLE_STAR_ROW = 7;
constexpr int ROYAL_ROW = 23;
constexpr std::size_t CODE_WIDTH = 7;

std::string code_of(int setup_row, const std::array<std::string, SETUP_ROW_COUNT>& codes) {
    // A scheme without a valid setup row gets an empty code instead of a read outside the array.
    if (setup_row < 0 || setup_row >= SETUP_ROW_COUNT) return {};
    return codes[setup_row].substr(0, CODE_WIDTH);
}

std::string as_the_guide_writes(const std::string& code, int setup_row) {
    // This row is not respelled: its code ends before the first of these marks, or stays whole
    // when there is none.
    if (setup_row == ROYAL_ROW) return code.substr(0, code.find_first_of("*xz"));

    for (const AreaSpelling& spelling : AREA_SPELLINGS) {
        if (number_in_list(setup_row, spelling.setup_rows) &&
            is_one_of(char_at(code, 0), spelling.first_characters)) {
            const std::string start(spelling.becomes);
            // On row 40, X3 becomes A3, for one character replaces one. On row 35, X3 becomes 2A
            // and the 3 is dropped.
            return start.size() == 1 ? start + code.substr(1) : start;
        }
    }
    return code;
}

}  // namespace

std::string car_group_code(int scheme_no, const ProposalSummary& proposal) {
    return code_of(screen_row_of(scheme_no), proposal.as_keyed.vehicle_groups);
}

// The mark counts wherever it stands in the code.
bool is_referred_group(const std::string& group_code) {
    return contains(group_code, "!");
}

RatingArea rating_area(int scheme_no, const ProposalSummary& proposal) {
    const int setup_row = screen_row_of(scheme_no);
    const std::string code = code_of(setup_row, proposal.as_keyed.area_codes);

    RatingArea area{as_the_guide_writes(code, setup_row)};
    // Uses the keyed letter, not the respelled code: on row 61 a C is written 12, yet its number
    // is 3.
    if (is_capital(char_at(code, 0))) area.area_number = code.front() - 'A' + 1;
    // Comes last so that it overrides whatever the letter gave.
    if (setup_row == EAGLE_STAR_ROW) area.area_number = 1;
    return area;
}
