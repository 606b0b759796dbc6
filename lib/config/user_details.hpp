// The office's own name, address and telephone number: "UDETS.DAT" in the install directory, a
// text of seven lines without trailing blanks.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

struct UserDetails {
    static constexpr std::size_t NAME_WIDTH = 55;
    static constexpr std::size_t ADDRESS_WIDTH = 25;
    static constexpr std::size_t TELEPHONE_WIDTH = 12;

    std::string name;
    std::array<std::string, 5> address;
    std::string telephone;
};

// Nothing when the file is missing. Each line is cut to its width, and a missing one is empty.
std::optional<UserDetails> read_user_details();

void write_user_details(const UserDetails& details);
