// The row near the foot of a framed screen that tells the operator what to type.
#pragma once

#include "lib/forms/texts.hpp"

// Blanks the row between the two sides of the screen's frame.
void clear_prompt_row(int row);

// Alone on its row: white on green on a colour display, else in the attribute given.
void show_prompt(const FormItem& prompt, Attribute on_monochrome);

// Where the text starts when it stands in the middle of the screen.
int centred_column(std::string_view text);
// The text in the middle of the row.
FormItem centred(int row, std::string_view text);
