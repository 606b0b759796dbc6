// All that a rater works on: the risk, the office's terms, the scheme in hand and the results so
// far.
//
// It is large: a run makes one and passes it by reference.
#pragma once

#include <optional>
#include <string>

#include "lib/config/settings.hpp"
#include "rating/risk.hpp"
#include "records/scheme_results.hpp"
#include "records/terms_codes.hpp"

// The scheme in hand. begin_scheme starts it afresh.
struct SchemeInHand {
    int setup_row = 0;
    int occupation_row = 0;
    char area_char = ' ';
    int area_number = 0;  // A to Z are 1 to 26
    std::string group_code;
    int group_number = 0;
    int rating_age = 0;  // 0 until the rater chooses whom to rate on

    SchemeStatus status = STATUS_QUOTED;
    std::optional<SchemeStatus> stopped_for;  // see stop_rating

    double premium = 0;
    double protected_premium = 0;  // 0 when no protected bonus is offered
    double ncd_percent = 0;
    double excess = 0;
    double protected_excess = 0;
    RestrictionCode restriction_code = RESTRICTION_NONE;
    EndorsementCode endorsement_code = ENDORSEMENT_NONE;
};

struct RatingContext : Risk, SchemeInHand {
    Settings settings;
    std::string scheme_switches;      // Y or N by scheme number
    float legal_expenses_charge = 0;  // added to every premium that a rater stores

    int scheme_no = 0;
    ResultsTable results{};
    BreakdownTable breakdowns{};
};
