// What the key reader and the start of a print job offer the operator: the choice of printer, the
// print of the screen, and the box that says a printer is not responding.
#pragma once

// The menu of the printers in MULTPRN.DAT. Without that file it does nothing.
void sys_choose_printer();

// Prints the 80 by 25 screen on the current kind of printer. With `own_job` the caller has started
// a job, ends it itself, and adds the 25 lines to its line count.
void sys_print_screen(bool own_job);

// Shows the box for as long as the parallel port (0 is the first) is not ready. False when the
// operator gives up with Esc.
[[nodiscard]] bool sys_wait_printer(int port);

// Where sys_show_printer_kind writes, in the current window. Column 0 is nowhere.
inline int printer_kind_col = 0;
inline int printer_kind_row = 0;

void sys_show_printer_kind();
