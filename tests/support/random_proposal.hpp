// Proposals that the proposal entry could have written, drawn at random.
#pragma once

#include <array>

#include "lib/text/dates.hpp"
#include "records/occupation_ratings.hpp"
#include "records/proposal_file.hpp"

struct RandomProposal {
    ProposalFile proposal;
    std::array<OccupationRatings, MAX_DRIVERS> occupation_ratings;
};

// One seed is one risk, whatever the day: its dates are counted back from `today`. Most answers are
// ordinary, so that the schemes get as far as a premium; the rest are as odd as an office allows.
RandomProposal random_proposal(unsigned seed, const Date& today);
