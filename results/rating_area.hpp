// The car group and the rating area on which a scheme rated, as its insurer's guide writes them.
#pragma once

#include <string>

#include "results/proposal_summary.hpp"

std::string car_group_code(int scheme_no, const ProposalSummary& proposal);

// The insurer must see such a car before the quotation is accepted.
bool is_referred_group(const std::string& group_code);

struct RatingArea {
    std::string code;
    int area_number = 0;  // of a lettered area: A is 1

    bool operator==(const RatingArea&) const = default;
};

RatingArea rating_area(int scheme_no, const ProposalSummary& proposal);
