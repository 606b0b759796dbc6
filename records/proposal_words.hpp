// A proposal's answers as letters and listings word them. An answer that is not known has no words.
#pragma once

#include <string_view>

#include "lib/text/text.hpp"

constexpr std::string_view cover_words(char cover) {
    switch (cover) {
        case 'C': return "Comprehensive";
        case 'T': return "Third party fire & theft";
        case 'P': return "Third party only";
        default: return "";
    }
}

constexpr std::string_view drivers_words(char drivers_allowed) {
    switch (drivers_allowed) {
        case 'A': return "Any";
        case 'S': return "Insured & spouse";
        case '1': return "Insured only";
        default: return is_one_of(drivers_allowed, "2345") ? "Named drivers" : "";
    }
}
