/*
 * Keeps the letter as a fixed grid of LETTER_MAX_LINES lines, each padded to the width, so the
 * cursor can stand anywhere and characters can be set by index. Whatever inserts or removes a line
 * or character must restore both sizes. Cursor moves go through go_to when they may leave the
 * view, which scrolls just far enough. Typing ends in right(), where a full line wraps. letter()
 * trims the padding off again.
 */
#include "lib/editor/letter_editing.hpp"

#include <algorithm>

#include "lib/text/text.hpp"

namespace {

constexpr int TAB_COLUMNS = 4;

}  // namespace

LetterEditing::LetterEditing(const Letter& letter, std::size_t rows_in_view)
    : width_(letter.width), rows_in_view_(rows_in_view), lines_(letter.lines) {
    lines_.resize(LETTER_MAX_LINES);
    for (std::string& text : lines_) text = sys_pad(text, width_);
}

Letter LetterEditing::letter() const {
    return make_letter(lines_, width_);
}

std::string LetterEditing::text_in_view(std::size_t row) const {
    const std::size_t line = first_in_view_ + row;
    return line < lines_.size() ? lines_[line] : std::string(width_, ' ');
}

bool LetterEditing::left() {
    if (column_ > 0) {
        --column_;
        return true;
    }
    if (line_ == 0) return false;
    go_to(line_ - 1, width_ - 1);
    return true;
}

bool LetterEditing::right() {
    if (!on_last_column()) {
        ++column_;
    } else if (on_last_line()) {
        // Tested before the wrap, which needs a line below to put the word on.
        return false;
    } else if (row() + 1 == rows_in_view_) {
        go_to(line_ + 1, 0);
    } else {
        edit_wrap_word();
    }
    return true;
}

bool LetterEditing::up() {
    if (line_ == 0) return false;
    go_to(line_ - 1, column_);
    return true;
}

bool LetterEditing::down() {
    if (on_last_line()) return false;
    go_to(line_ + 1, column_);
    return true;
}

bool LetterEditing::tab() {
    for (int step = 0; step < TAB_COLUMNS; ++step) {
        if (!right()) return false;
    }
    return true;
}

bool LetterEditing::enter() {
    column_ = 0;
    return down();
}

void LetterEditing::page_up() {
    // View and cursor move by the same distance, so the cursor keeps its row on the screen.
    const std::size_t distance = std::min(first_in_view_, rows_in_view_);
    first_in_view_ -= distance;
    line_ -= distance;
}

void LetterEditing::page_down() {
    if (first_in_view_ + rows_in_view_ >= lines_.size()) return;
    first_in_view_ += rows_in_view_;
    line_ = std::min(line_ + rows_in_view_, lines_.size() - 1);
}

void LetterEditing::home() {
    go_to(0, 0);
}

void LetterEditing::end() {
    const std::vector<std::string> written = letter().lines;
    if (written.empty()) return home();
    // Just after the last character, or on it if the line is full.
    go_to(written.size() - 1, std::min(written.back().size(), width_ - 1));
}

bool LetterEditing::type_over(char character) {
    lines_[line_][column_] = character;
    return right();
}

bool LetterEditing::insert(char character) {
    std::string& text = lines_[line_];
    text.insert(column_, 1, character);
    // A character pushed off a full line stays on it for now, and wraps with its word.
    if (text.back() == ' ' || on_last_line()) text.pop_back();
    if (text.back() == ' ' || on_last_line()) return right();

    // Noted first, because the wrap moves the cursor. From the last column it goes along with the
    // word and already stands after the new character; from elsewhere it stays on this line and
    // still has to step right. The reference to the line must not be used after the wrap, which
    // inserts into lines_.
    const bool cursor_follows_word = on_last_column();
    edit_wrap_word();
    return cursor_follows_word || right();
}

bool LetterEditing::backspace() {
    const bool moved = left();
    delete_character();
    return moved;
}

void LetterEditing::delete_character() {
    erase(1);
}

void LetterEditing::delete_word() {
    const std::string& text = lines_[line_];
    const std::size_t blank_after = std::min(text.find(' ', column_), width_);
    if (text[column_] != ' ') {
        while (column_ > 0 && text[column_ - 1] != ' ') --column_;
    }
    // Takes the blank after the word too: in "one two six" with the cursor on the "w", columns 4
    // to 7 go and "one six" is left. On a blank only that blank goes. For a word at the line's end
    // the count is one too many, which the string's erase cuts short.
    erase(blank_after + 1 - column_);
}

void LetterEditing::insert_line() {
    insert_line_at(line_, "");
}

void LetterEditing::delete_line() {
    lines_.erase(lines_.begin() + line_);
    lines_.emplace_back(width_, ' ');
}

void LetterEditing::merge(std::span<const std::string> lines) {
    // A merged line is cut at the width, not a character short of it.
    const std::size_t room = lines_.size() - std::max(letter().lines.size(), line_);
    std::size_t line = line_;
    for (const std::string& text : lines.first(std::min(lines.size(), room))) {
        insert_line_at(line++, text);
    }
}

void LetterEditing::go_to(std::size_t line, std::size_t column) {
    line_ = line;
    column_ = column;
    // This comes first because row() is an unsigned difference and would wrap round for a line
    // above the view.
    if (line_ < first_in_view_) first_in_view_ = line_;
    if (row() >= rows_in_view_) first_in_view_ = line_ + 1 - rows_in_view_;
}

void LetterEditing::erase(std::size_t count) {
    lines_[line_].erase(column_, count).resize(width_, ' ');
}

void LetterEditing::insert_line_at(std::size_t line, std::string_view text) {
    lines_.insert(lines_.begin() + line, sys_pad(text, width_));
    lines_.pop_back();
}

void LetterEditing::edit_wrap_word() {
    // A copy, as inserting the new line moves the others. It may be one character longer than the
    // width when it comes from insert().
    const std::string text = lines_[line_];
    const std::size_t word = start_of_wrapped_word(text, width_);
    insert_line_at(line_ + 1, slice(text, word));

    const std::string kept = sys_rtrim(slice(text, 0, word));
    lines_[line_] = sys_pad(on_last_column() ? edit_justify(kept, width_) : kept, width_);
    // At width 10, with "fg" moved down from column 8, the cursor lands on column 2, just after
    // it.
    if (on_last_column()) go_to(line_ + 1, width_ - word);
}
