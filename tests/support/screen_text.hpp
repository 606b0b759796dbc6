// What a test can ask of the text on a screen, in its own process or in a terminal.
#pragma once

#include <string>
#include <string_view>

#include "lib/text/text.hpp"
#include "platform/screen.hpp"

class ScreenText {
public:
    virtual ~ScreenText() = default;

    virtual std::string text_at(int column, int row, int width) const = 0;

    // Without trailing blanks.
    std::string row(int number) const { return sys_rtrim(text_at(1, number, SCREEN_COLUMNS)); }

    // All rows, a line each.
    std::string text() const {
        std::string lines;
        for (int number = 1; number <= SCREEN_ROWS; ++number) {
            lines += text_at(1, number, SCREEN_COLUMNS) + '\n';
        }
        return lines;
    }

    bool shows(std::string_view part) const { return contains(text(), part); }
};
