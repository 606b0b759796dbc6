// The full-screen letter editor.
//
//     Letter letter = edit_load(path, job.line_width);
//     edit_letter(letter);
//     edit_save(letter, path);
#pragma once

#include <cstdint>
#include <optional>

#include "lib/editor/letter.hpp"

struct EditorSettings {
    int left_col = 4;
    int top_row = 3;
    int bottom_row = 23;
    std::optional<std::uint8_t> text_attr;  // the bright colour unless set
    bool with_status = true;                // the status line on row 1, and help on F10
};

// Edits until Esc. Meanwhile letters keep their case, and Home and End only move the cursor.
void edit_letter(Letter& letter, const EditorSettings& settings = {});
