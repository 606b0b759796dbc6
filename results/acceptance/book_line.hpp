// One line of a ledger or of the diary: fields at fixed places among blanks, and no line end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lib/database/database.hpp"
#include "lib/text/numbers.hpp"

struct BookField {
    std::size_t offset;
    std::size_t width;
};

class BookLine {
public:
    explicit BookLine(std::string_view text = "") : text_(sys_pad(text, DB_LINE_LENGTH)) {}

    // Padded, or cut, to the field's width.
    BookLine& set(BookField field, std::string_view value) {
        text_.replace(field.offset, field.width, sys_pad(value, field.width));
        return *this;
    }

    // Right-aligned, with its pence.
    BookLine& set(BookField field, double amount) {
        return set(field, money_text(amount, static_cast<int>(field.width)));
    }

    BookLine& add(BookField field, double amount) { return set(field, amount_at(field) + amount); }

    std::string_view at(BookField field) const { return slice(text_, field.offset, field.width); }
    double amount_at(BookField field) const { return to_real(at(field)); }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A record's lines. Another program may have left the last one short.
std::vector<BookLine> book_lines(std::string_view record);

// Adds lines to the end of a record, under the lock. A new record begins with `heading`.
void append_lines(Database& book, std::string_view key, std::string_view lines,
                  std::string_view heading = "");
