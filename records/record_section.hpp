// A section of a client record: a few typed lines that are read as one text of fixed-width fields.
//
// A section is always whole. Each line ends in its tag ("M3"), and the bytes that no field here
// names belong to the office's other programs and are kept as they are.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "lib/database/database.hpp"
#include "lib/text/text.hpp"

template <char TYPE, std::size_t LINE_COUNT>
class RecordSection {
public:
    static constexpr char LINE_TYPE = TYPE;
    static constexpr std::size_t LENGTH = LINE_COUNT * DB_LINE_LENGTH;

    struct Field {
        std::size_t offset;
        std::size_t width;
        std::string_view merge_code = {};  // by which a letter asks for the field
    };

    RecordSection() : RecordSection("") {}

    explicit RecordSection(std::string_view text) : text_(sys_pad(text, LENGTH)) {
        for (std::size_t line = 0; line < LINE_COUNT; ++line) {
            const std::size_t tag = line * DB_LINE_LENGTH + DB_LINE_TYPE_OFFSET;
            text_[tag] = TYPE;
            text_[tag + 1] = static_cast<char>('1' + line);
        }
    }

    // At the field's full width.
    std::string get(const Field& field) const { return text_.substr(field.offset, field.width); }

    // The value is padded with blanks, or cut, to the field's width.
    void set(const Field& field, std::string_view value) {
        std::string padded = sys_pad(value, field.width);
        std::ranges::replace(padded, '\0', ' ');
        text_.replace(field.offset, field.width, padded);
    }

    const std::string& text() const { return text_; }

    bool operator==(const RecordSection&) const = default;

private:
    std::string text_;
};
