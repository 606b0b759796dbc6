// What the proposal screens are made of: the header line, and fields that are asked one at a time
// with a help line and a rule.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "entry/checks.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/texts.hpp"

struct Field {
    std::string* text;
    Position at;
    std::string_view help = {};
};

// One of the fields that every driver, claim or conviction has.
template <typename Row>
struct RowField {
    std::string Row::*text;
    Position in_first_row;
    std::string_view help;
};

// The fields of all the rows, row by row.
void add_rows(std::vector<Field>& fields, auto& rows, const auto& row_fields) {
    int offset = 0;
    for (auto& row : rows) {
        for (const auto& field : row_fields) {
            const Position at{field.in_first_row.column, field.in_first_row.row + offset};
            fields.push_back({&(row.*field.text), at, field.help});
        }
        ++offset;
    }
}

// A stretch of a row of the screen. The menu bar takes its place when the fields are done.
struct HelpLine {
    int row;
    int left;
    int right;
    Attribute background;
};

HelpLine help_line_on(int row);
void show_help_line(const HelpLine& line, std::string_view text);
void clear_help_line(const HelpLine& line);

// Judges the field that was left with the key. A Failure counts as a problem with the answer.
using Rule = std::function<Problem(KeyEvent key)>;

struct Form {
    std::vector<Field> fields;
    Attribute attribute;
    std::optional<HelpLine> help_line = {};

    void show() const;

    // Has the field edited until the rule accepts it, and gives the key that it was left with.
    KeyEvent ask(int field_index, const Rule& rule) const;

    // Where Up leads: the nearest filled field before this one, or else the first that may be used.
    int filled_field_before(int field_index, int first = 0) const;
};

constexpr bool moves_on(KeyEvent key) {
    return key == KEY_ENTER || key == KEY_DOWN;
}

// Turns a Failure into a problem.
Problem problem_of(const std::function<Problem()>& check);

// The proposal file cannot carry a double quote.
void replace_double_quotes(std::string& text);

// A new screen with the date, the broker's name and the rate version.
void show_header(std::string_view rate_version);

void show_frame_and_labels(const FrameLines& frame, const FormItemList& labels);
