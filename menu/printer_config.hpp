// The screen of the office's three printer definitions, a column each.
#pragma once

// Saves them once the last field is passed; Esc leaves the file as it was. Throws Failure.
void edit_printer_config();
