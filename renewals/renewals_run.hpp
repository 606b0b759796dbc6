// The walk through the clients for the policies that fall due.
//
// A run is many starts of this program. Each policy due goes to the engine and on to the results,
// which start this program again to print its advice and to carry on from the policy after it.
#pragma once

#include "records/program_args.hpp"

// Ends in the engine or in the menu.
[[noreturn]] void run_renewals(const RenewalsArgs& args);
