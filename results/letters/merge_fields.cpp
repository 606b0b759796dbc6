/*
 * Replaces the codes in a letter with words. merge_letter finds the brackets and hands each code
 * to merge_field, which chooses the record that answers it: the insurer's, the client's or the
 * saved quote's. client_words and quote_words then turn the stored answer into text, and share
 * usual_words for dates and coded answers. The order of the tests matters throughout, since
 * several records and rules can fit one code.
 */
#include "results/letters/merge_fields.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "lib/text/numbers.hpp"
#include "records/insurer_codes.hpp"
#include "records/reference_lists.hpp"
#include "results/car_description.hpp"
#include "results/quote_lists.hpp"

namespace {

using Codes = std::vector<std::string_view>;

bool is_among(std::string_view code, const Codes& codes) {
    return std::ranges::find(codes, code) != codes.end();
}

// The words for the answers of some codes. An answer is known by how it begins.
struct Wording {
    // The answer is a prefix, so "F" also matches a stored "FEMALE".
    struct Choice {
        std::string_view answer;
        std::string_view words;
    };

    Codes codes;
    // Tried in order, and the first match wins: an answer that begins like another has to stand
    // before the shorter one. With no choices, the code has fixed words whatever is stored.
    std::vector<Choice> choices;
    std::optional<std::string_view> otherwise = {};  // without it, the answer as it is stored
};

// An empty value begins with none of the answers, so it gets the words in "otherwise": an empty
// "gend" gives "male". Only "body" has none, and there an unlisted value is printed as stored.
const std::vector<Wording> WORDINGS{
    {{"stat"}, {{"M", "married"}, {"S", "single"}, {"P", "parted"}}, "divorced"},
    {{"gend"}, {{"F", "female"}}, "male"},
    {{"titl"}, {}, "Mr/Ms"},
    {{"polt"}, {}, "Motor"},
    {{"mdrl", "2dre", "3dre", "4dre", "5dre"},
     {{"W", "wife"},
      {"H", "husband"},
      {"S", "son"},
      {"D", "daughter"},
      {"P", "parent"},
      {"C", "common law spouse"}},
     "other"},
    {{"mdlt", "2dlt", "3dlt", "4dlt", "5dlt"}, {{"P", "provisional"}}, "full"},
    {{"cuse"},
     {{"X", "social, domestic & pleasure ex. commuting"},
      {"S", "social, domestic & pleasue"},
      {"1", "class 1 use"},
      {"2", "class 2 use"}},
     "class 3 use"},
    {{"covr"}, {{"C", "comprehensive"}, {"P", "third party only"}}, "third party fire & theft"},
    {{"drvs"},
     {{"A", "any driver"},
      {"O", "any driver over 25"},
      {"S", "insured & spouse"},
      {"2", "two drivers"},
      {"3", "three drivers"},
      {"4", "four drivers"},
      {"5", "five drivers"}},
     "insured only"},
    {{"advm"}, {{"A", "advanced motorist"}, {"R", "R.A.C. motorist"}}, "not applicable"},
    {{"yff1", "yff2", "yff3", "yff4", "yff5"}, {{"O", "occasional"}}, "frequent"},
    {{"gard"}, {{"Y", "garaged"}, {"P", "parked in road"}}, "not garaged"},
    {{"body"},
     {{"SAL", "saloon"},
      {"EST", "estate"},
      {"VAN", "van"},
      {"HATCH", "hatchback"},
      {"SPORT", "sports"},
      {"COUPE", "coupe"},
      {"C'VRT", "convertible"},
      {"THREE", "three wheeler"}}},
};

// The order is that of the lines from address_lines, because address_line uses the position here
// as its index.
const Codes ADDRESS_LINE_CODES{"resd", "strt", "town", "cnty", "pcod"};
const Codes NAME_CODES{"cgrt", "snme", "cocc", "socc", "init"};
const Codes DATE_CODES{"cdob", "sdob", "rend", "dalt", "crdt", "prdt", "cvdt", "setd", "quot"};
const Codes SEX_CODES{"mdsx", "2dsx", "3dsx", "4dsx", "5dsx"};
const Codes OCCUPATION_CODES{"mdoc", "2occ", "3occ", "4occ", "5occ"};
const Codes DISABILITY_CODES{"d2dc", "d3dc", "d4dc", "d5dc"};

// What clients' and quotes' codes have in common: dates, and answers that stand for words.
std::optional<std::string> usual_words(std::string_view code, const std::string& value) {
    if (is_among(code, DATE_CODES)) return sys_rtrim(to_dd_mm_yy(value));
    for (const Wording& wording : WORDINGS) {
        if (!is_among(code, wording.codes)) continue;
        for (const auto& [answer, words] : wording.choices) {
            if (value.starts_with(answer)) return std::string(words);
        }
        return std::string(wording.otherwise.value_or(value));
    }
    // Not a usual code, so the caller goes on with its own rules.
    return std::nullopt;
}

// Call it only with a code from ADDRESS_LINE_CODES: "pcod" takes index 4, but an unlisted code
// would give 5, past the last of them.
std::string address_line(const ClientAddress& address, std::string_view code) {
    const auto line_no = std::ranges::find(ADDRESS_LINE_CODES, code) - ADDRESS_LINE_CODES.begin();
    const std::string line = address_lines(address)[line_no];
    return line.size() == 1 ? "" : line;  // a dot or a dash that only keeps the line's place
}

// "SMITH" becomes "Smith". Starting at 1 keeps the first letter and also does nothing for an empty
// name.
std::string surname_words(std::string surname) {
    for (std::size_t at = 1; at < surname.size(); ++at) surname[at] = lower_case(surname[at]);
    return surname;
}

// The tests down to the address lines ignore the value and read the merge source; the later ones
// put the stored value into words.
std::string client_words(std::string_view code, const std::string& value,
                         const MergeSource& source) {
    if (code == "date") return date_in_words(source.date);
    if (code == "surn") return surname_words(source.client.surname);
    if (code == "prem") return money_text(source.selected.premium);
    if (code == "pprm") return money_text(source.selected.protected_premium);
    if (code == "nocd") return ncd_text(source.selected);
    if (code == "code") return insurer_short_name(source.selected.scheme_no);
    if (is_among(code, ADDRESS_LINE_CODES)) return address_line(source.saved.address, code);
    if (is_among(code, NAME_CODES)) return title_case(value);
    if (const auto words = usual_words(code, value)) return *words;
    // What is left with a single letter is a yes or no answer, and a single digit is a number that
    // stays. This has to follow usual_words, or a marital status of "M" would come out as "no".
    if (value.size() == 1 && !is_digit(value.front())) return value == "Y" ? "yes" : "no";
    return value;
}

// Differs from client_words at the end: only an exact "Y" or "N" becomes a word, and other single
// letters stay as they are.
std::string quote_words(std::string_view code, const std::string& value) {
    if (const auto words = usual_words(code, value)) return *words;
    // The first character is the driver's marital status.
    if (is_among(code, SEX_CODES)) return char_at(value, 1) == 'F' ? "female" : "male";
    // Keeps an empty answer away from the lookups below. The codes handled above have already
    // given their words, even for an empty value.
    if (value.empty()) return value;
    // By the whole code, letter and all: C08 is a clerk, where its number alone would be none.
    if (is_among(code, OCCUPATION_CODES)) return occupation_description(value).value_or(value);
    if (is_among(code, DISABILITY_CODES)) return disability_description(value).value_or(value);
    if (code == "cref") return lookup_car_description(value);
    if (code == "code") return insurer_name_by_code(value);
    if (value == "Y") return "yes";
    if (value == "N") return "no";
    return value;
}

}  // namespace

std::string merge_field(std::string_view code, const MergeSource& source) {
    // Bound by position, so the names depend on the order of the members in SavedQuote.
    const auto& [address, entry] = source.saved;
    // In a letter, "code" is the insurer on the screen and not the policy's.
    if (is_insurer_merge_code(code) && code != "code") {
        // The insurer is found through the code stored in the saved quote, not through
        // source.selected.
        return insurer_field_by_code(code, sys_rtrim(entry.get(QUOTE_INSURER_CODE)));
    }
    // Without the client's details, codes that both know are the saved quote's.
    const std::optional<AddressField> client_field =
        address == ClientAddress() ? std::nullopt : address_field_by_code(code);
    if (client_field) return client_words(code, sys_rtrim(address.get(*client_field)), source);
    if (const auto quote_field = quote_field_by_code(code)) {
        return quote_words(code, sys_rtrim(entry.get(*quote_field)));
    }
    return "";
}

std::string merge_letter(std::string_view letter, const MergeSource& source) {
    // Without a form feed, find gives npos and substr keeps the whole letter.
    letter = letter.substr(0, letter.find('\f'));
    std::string merged;
    for (std::size_t at = 0; at < letter.size(); ++at) {
        // In "Dear [surn]," the "[" is at 5 and the search stops at 10, so the code is the four
        // characters from 6. Stopping at a second "[" as well lets "[a [surn]" keep its first
        // bracket and still merge the code.
        const std::size_t end = letter[at] == '[' ? letter.find_first_of("[]\n", at + 1) : at;
        // A search that finds nothing gives npos, which is also greater than at, so this relies on
        // char_at taking an index past the end.
        if (end > at && char_at(letter, end) == ']') {
            merged += merge_field(letter.substr(at + 1, end - at - 1), source);
            // The loop's own step then moves past the "]". Merged text goes to a separate string,
            // so brackets inside a value are not read as codes.
            at = end;
        } else {
            merged += letter[at];
        }
    }
    return merged;
}
