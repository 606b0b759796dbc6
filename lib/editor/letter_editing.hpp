// A letter being edited: its lines, the cursor and the part that is in view. Nothing here touches
// the screen.
//
// A move that gives false has met the start or the end of the letter.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/editor/letter.hpp"

class LetterEditing {
public:
    LetterEditing(const Letter& letter, std::size_t rows_in_view);

    Letter letter() const;
    // As wide as the letter; blank below its last line.
    std::string text_in_view(std::size_t row) const;
    std::size_t line() const { return line_; }
    std::size_t column() const { return column_; }
    std::size_t row() const { return line_ - first_in_view_; }

    bool left();
    // At the last column this wraps the line's last word, except on the bottom row.
    bool right();
    bool up();
    bool down();
    bool tab();
    bool enter();
    void page_up();
    void page_down();
    void home();
    void end();

    bool type_over(char character);
    bool insert(char character);
    bool backspace();
    void delete_character();
    void delete_word();
    void insert_line();
    void delete_line();
    // Inserts them at the cursor's line for as long as the letter has room.
    void merge(std::span<const std::string> lines);

private:
    bool on_last_column() const { return column_ + 1 == width_; }
    bool on_last_line() const { return line_ + 1 == lines_.size(); }
    void go_to(std::size_t line, std::size_t column);
    void erase(std::size_t count);
    void insert_line_at(std::size_t line, std::string_view text);
    void edit_wrap_word();

    std::size_t width_;
    std::size_t rows_in_view_;
    std::vector<std::string> lines_;  // always LETTER_MAX_LINES, each padded to the width
    std::size_t line_ = 0;
    std::size_t column_ = 0;
    std::size_t first_in_view_ = 0;
};
