// The installation settings: "SETTINGS.DAT" in the install directory, a text of `name = value`
// lines. A line that begins with "#" is a comment, and of two lines for one name the later holds.
// The items of a list are separated by commas.
//
// A setting that is unset or empty matches no installation. Only `list` allocates memory.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view SETTINGS_FILE = "SETTINGS.DAT";

class Settings {
public:
    enum class Case { EXACT, IGNORED };

    Settings() = default;
    explicit Settings(std::string_view text);

    // Empty when unset.
    std::string_view value(std::string_view name) const;
    double number(std::string_view name, double when_unset = 0) const;
    std::vector<std::string> list(std::string_view name) const;

    // Whether the installation code, less its trailing blanks, is an item of the setting.
    bool matches_code(std::string_view name, std::string_view install_code,
                      Case letter_case = Case::EXACT) const;

    // Whether the installation code begins with an item of the setting.
    bool matches_prefix(std::string_view name, std::string_view install_code) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// A missing file sets nothing.
Settings load_settings();
