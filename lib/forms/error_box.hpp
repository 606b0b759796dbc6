// The error box on rows 2 to 5, which stays until it is cleared, and the two tones.
#pragma once

#include <string_view>

// Takes the place of a box that is already there. The cursor and the attribute stay.
void sys_show_error(std::string_view message);
void sys_clear_error();
bool error_shown();

// For a screen that is being wiped: what lay under the box is not put back.
void forget_error();

// Shows the box until a key is pressed. Keys typed ahead are dropped, so that it is seen.
void show_error_and_wait(std::string_view message);

void sys_beep();
void sys_buzz();
