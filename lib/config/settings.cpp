/*
 * Parses the settings once into a map and answers from it with views of the stored strings, which
 * last no longer than the Settings object. Lists stay as text: any_item cuts them at their commas
 * whenever they are asked about, and stops at the first item that passes.
 */
#include "lib/config/settings.hpp"

#include <algorithm>

#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"
#include "platform/files.hpp"

namespace {

// Taking "\r" as spacing frees lines that end in CR LF of their CR. In a text of nothing but
// spacing both searches find nothing, and npos + 1 wraps to 0, which gives an empty result.
std::string_view without_spacing(std::string_view text) {
    constexpr std::string_view SPACING = " \t\r";
    text = slice(text, text.find_first_not_of(SPACING));
    return text.substr(0, text.find_last_not_of(SPACING) + 1);
}

// Tries the items that are not empty in turn, until one passes.
bool any_item(std::string_view items, const auto& passes) {
    while (!items.empty()) {
        const std::string_view item = items.substr(0, items.find(','));
        // One more than the item's size steps over the comma; after the last item nothing remains
        // and the loop ends.
        items = slice(items, item.size() + 1);
        if (const std::string_view bare = without_spacing(item); !bare.empty() && passes(bare)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Settings::Settings(std::string_view text) {
    for (const std::string& whole_line : split(text, '\n')) {
        const std::string_view line = without_spacing(whole_line);
        // The first equals sign divides the line, so "name = a=b" sets name to "a=b".
        const std::size_t equals = line.find('=');
        if (line.starts_with('#') || equals == std::string_view::npos) continue;
        values_[std::string(without_spacing(line.substr(0, equals)))] =
            without_spacing(line.substr(equals + 1));
    }
}

std::string_view Settings::value(std::string_view name) const {
    // The map's transparent comparison finds a string_view without making a string of it.
    const auto found = values_.find(name);
    return found == values_.end() ? std::string_view{} : found->second;
}

double Settings::number(std::string_view name, double when_unset) const {
    const std::string_view text = value(name);
    return text.empty() ? when_unset : to_real(text);
}

std::vector<std::string> Settings::list(std::string_view name) const {
    std::vector<std::string> items;
    any_item(value(name), [&](std::string_view item) {
        items.emplace_back(item);
        // Refusing each item makes any_item go through the whole list.
        return false;
    });
    return items;
}

bool Settings::matches_code(std::string_view name, std::string_view install_code,
                            Case letter_case) const {
    const auto same = [&](char a, char b) {
        return letter_case == Case::EXACT ? a == b : upper_case(a) == upper_case(b);
    };
    return any_item(value(name), [&](std::string_view item) {
        // The lengths must agree as well: an item "AB" does not match the code "AB1".
        return std::ranges::equal(item, without_spacing(install_code), same);
    });
}

bool Settings::matches_prefix(std::string_view name, std::string_view install_code) const {
    // Since any_item passes over empty items, a stray comma cannot become an empty prefix, which
    // would match every installation.
    return any_item(value(name),
                    [&](std::string_view item) { return install_code.starts_with(item); });
}

Settings load_settings() {
    return Settings(platform::read_text_file(SETTINGS_FILE).value_or(""));
}
