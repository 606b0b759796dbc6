// The menu of housekeeping tasks, and its sub-menu for the databases.
#pragma once

// Does the one task that the operator chooses.
void run_utility_menu();
