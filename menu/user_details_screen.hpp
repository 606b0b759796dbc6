// The screen on which the office keeps its own name, address and telephone number.
#pragma once

// Saves the details however the screen is left, after Esc too. Throws Failure.
void edit_user_details();
