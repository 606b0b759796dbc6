// The operator's last word on a renewal: its details put right, and what is to be printed.
#pragma once

#include "renewals/advice_letter.hpp"

enum class AdviceChoice { IGNORE, WITH_ALTERNATIVE, CURRENT_INSURER_ONLY, QUIT };

// The changes are for the letter alone: the client's record is not written.
AdviceChoice alter_renewal(PresentPolicy& policy);
