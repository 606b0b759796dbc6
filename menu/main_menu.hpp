// The main menu, where the suite starts and to which every program returns.
#pragma once

// Returns when the operator leaves the suite. A program that is not there leaves the menu showing.
void run_menu();
