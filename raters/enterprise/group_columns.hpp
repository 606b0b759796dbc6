// The columns of ENTERPRISE's grids, with a half group such as "6+" after each of groups 6 to 13.
// HOLDSURE lays its grids out alike, and takes the half groups from this insurer's row.
#pragma once

#include "rating/kit.hpp"

namespace enterprise {

inline constexpr int SETUP_ROW = 43;

inline constexpr RateTable GROUP_COLUMNS =
    "1,0,2,1,3,2,4,3,5,4,6,5,7,7,8,9,9,11,10,13,11,15,12,17,13,19,14,21,15,22,16,23"_rates;
inline constexpr RateTable HALF_GROUP_COLUMNS = "6,6,7,8,8,10,9,12,10,14,11,16,12,18,13,20"_rates;
inline constexpr CodeList HALF_GROUPS = "6+,7+,8+,9+,10+,11+,12+,13+"_codes;

inline int group_column(const RatingContext& rating) {
    const std::string& code = rating.group_codes[SETUP_ROW];
    return starts_with_any(code, HALF_GROUPS) ? whole_lookup(to_int(code), HALF_GROUP_COLUMNS)
                                              : whole_lookup(rating.group_number, GROUP_COLUMNS);
}

}  // namespace enterprise
