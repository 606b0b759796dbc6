// A little of all that the proposal entry looks up, for the current office.
#pragma once

// Sectors G 01 1, GU01 1, GU12 1 (the default, with area 7 in set-up row 0), GU12 4 and BT01 1; the
// Ford Escorts 10000001 to 10000006, of 1100 to 2100 cc, in groups 1 to 6, built from 1998 to 2021;
// the six lists; March's rates; and counters at 0.
void write_entry_reference_data();
