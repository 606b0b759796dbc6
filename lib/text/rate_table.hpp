// Rate tables and lists in the short notation of the insurers' guides, read by the compiler.
//
//   "17=20,2.4,21,1.6"_rates        a key or a range of keys, then its value
//   "A,.9,B=D,.95"_letter_rates     the same with letters for keys
//   "44,46,72=74"_numbers           numbers and ranges
//   "SP30, CU10, DR"_codes          offence, occupation or postcode texts, or their beginnings
//
// The first key that matches wins.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"

template <typename Key>
struct KeyRange {
    Key low;
    Key high;

    constexpr bool holds(Key key) const { return low <= key && key <= high; }
};

template <typename Key>
struct RateEntry {
    KeyRange<Key> keys;
    double value;
};

struct ListedCode {
    std::array<char, 15> characters;
    unsigned char length;

    constexpr std::string_view text() const { return {characters.data(), length}; }
};

using RateTable = std::span<const RateEntry<int>>;
using LetterRateTable = std::span<const RateEntry<char>>;
using NumberList = std::span<const KeyRange<int>>;
using CodeList = std::span<const ListedCode>;

template <typename Key>
constexpr std::optional<double> find_rate(Key key, std::span<const RateEntry<Key>> table) {
    for (const RateEntry<Key>& entry : table) {
        if (entry.keys.holds(key)) return entry.value;
    }
    return std::nullopt;
}

// The key's value, or `when_missing` when the table lacks the key: 0 unless said otherwise, and 1
// where the value is a factor that a missing key leaves alone.
constexpr double rate_lookup(int key, RateTable table, double when_missing = 0.0) {
    return find_rate(key, table).value_or(when_missing);
}

constexpr double rate_lookup(char key, LetterRateTable table, double when_missing = 0.0) {
    return find_rate(key, table).value_or(when_missing);
}

// The same, cut to a whole number: points, pounds, or the row of a grid.
constexpr int whole_lookup(int key, RateTable table) {
    return static_cast<int>(rate_lookup(key, table));
}

constexpr bool number_in_list(int number, NumberList list) {
    for (const KeyRange<int>& range : list) {
        if (range.holds(number)) return true;
    }
    return false;
}

// The place of the first code that is exactly the text.
constexpr std::optional<int> find_code_in_list(std::string_view text, CodeList list) {
    for (std::size_t place = 0; place < list.size(); ++place) {
        const ListedCode& code = list[place];
        if (text.starts_with(code.characters[0]) && text == code.text()) return place;
    }
    return std::nullopt;
}

constexpr bool code_in_list(std::string_view text, CodeList list) {
    return find_code_in_list(text, list).has_value();
}

constexpr bool starts_with_any(std::string_view text, CodeList beginnings) {
    for (const ListedCode& code : beginnings) {
        if (text.starts_with(code.characters[0]) && text.starts_with(code.text())) return true;
    }
    return false;
}

namespace table_notation {

template <std::size_t Size>
struct Text {
    char characters[Size];

    constexpr Text(const char (&literal)[Size]) { std::copy_n(literal, Size, characters); }
    constexpr std::string_view view() const { return {characters, Size - 1}; }

    // A comma at the very end begins no item.
    constexpr std::size_t item_count() const {
        const auto commas = static_cast<std::size_t>(std::ranges::count(view(), ','));
        return view().empty() || view().ends_with(',') ? commas : commas + 1;
    }
};

// Not string_view::find, whose test for a null pointer is no constant expression under UBSan.
constexpr std::string_view before(char separator, std::string_view text) {
    return {text.begin(), std::ranges::find(text, separator)};
}

// Of a range "17=20"; a single key is its own last.
constexpr std::string_view last_key(std::string_view keys) {
    const std::size_t first_width = before('=', keys).size();
    return first_width == keys.size() ? keys : slice(keys, first_width + 1);
}

constexpr std::string_view take_item(std::string_view& rest) {
    const std::string_view item = before(',', rest);
    rest = slice(rest, item.size() + 1);
    return item;
}

constexpr void read(std::string_view& rest, KeyRange<int>& keys) {
    const std::string_view item = take_item(rest);
    keys = {to_int(item), to_int(last_key(item))};
}

constexpr void read(std::string_view& rest, KeyRange<char>& keys) {
    const std::string_view item = take_item(rest);
    keys = {char_at(item, 0), char_at(last_key(item), 0)};
}

template <typename Key>
constexpr void read(std::string_view& rest, RateEntry<Key>& entry) {
    read(rest, entry.keys);
    entry.value = to_real(take_item(rest));
}

// Blanks before a code are dropped; blanks after it belong to it, as in the postcode area "B ".
constexpr void read(std::string_view& rest, ListedCode& code) {
    std::string_view item = take_item(rest);
    item.remove_prefix(item.find_first_not_of(' '));
    std::ranges::copy(item, code.characters.begin());
    code.length = static_cast<unsigned char>(item.size());
}

template <typename Entry, int ItemsPerEntry, Text Source>
inline constexpr auto ENTRIES = [] {
    std::array<Entry, (Source.item_count() + ItemsPerEntry - 1) / ItemsPerEntry> entries{};
    std::string_view rest = Source.view();
    for (Entry& entry : entries) read(rest, entry);
    return entries;
}();

}  // namespace table_notation

template <table_notation::Text Source>
constexpr RateTable operator""_rates() {
    return table_notation::ENTRIES<RateEntry<int>, 2, Source>;
}

template <table_notation::Text Source>
constexpr LetterRateTable operator""_letter_rates() {
    return table_notation::ENTRIES<RateEntry<char>, 2, Source>;
}

template <table_notation::Text Source>
constexpr NumberList operator""_numbers() {
    return table_notation::ENTRIES<KeyRange<int>, 1, Source>;
}

template <table_notation::Text Source>
constexpr CodeList operator""_codes() {
    return table_notation::ENTRIES<ListedCode, 1, Source>;
}
