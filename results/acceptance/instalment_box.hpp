// The box on the acceptance form that takes the terms of broker instalments.
#pragma once

#include "results/acceptance/acceptance.hpp"

// False, with the acceptance as it was, when the operator leaves with Esc.
bool ask_instalment_terms(Acceptance& acceptance);
