// Random proposals against every scheme. The sanitizers also find any read outside a grid.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/scheme_loop.hpp"
#include "tests/support/random_risk.hpp"

namespace {

constexpr unsigned PROPOSALS = 3000;
constexpr Date IN_1994{1994, 3, 15};
constexpr Date IN_2026{2026, 12, 26};

bool is_sound(const ResultsRow& row) {
    if (is_refusal(row.status)) return row.status <= STATUS_SEX_AGE_OF_DRIVER && row.premium == 0;
    return row.premium > 0 && std::isfinite(row.premium) && row.protected_premium >= 0 &&
           std::isfinite(row.protected_premium) && row.excess >= 0;
}

// The raters are called one by one, since the scheme loop would cover up a missing premium.
// A scheme that never quotes would pass it trivially, so each must quote some of the proposals.
TEST(Sweep, EverySchemeQuotesAboveZeroOrGivesAReason) {
    std::array<int, SCHEME_COUNT> quotes{};
    for (unsigned seed = 0; seed < PROPOSALS; ++seed) {
        const auto rating = random_rating_context(seed, IN_2026);
        for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
            const SchemeStatus status = dispatch_scheme(*rating, scheme_no);
            ResultsRow& row = rating->results[scheme_no];
            row.status = status;
            ASSERT_TRUE(is_sound(row)) << "seed " << seed << ", scheme " << scheme_no << ": status "
                                       << status << ", premium " << row.premium;
            if (!is_refusal(status)) ++quotes[scheme_no];
        }
    }
    for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
        if (has_rater(scheme_no)) {
            EXPECT_GT(quotes[scheme_no], 0) << "scheme " << scheme_no;
        }
    }
}

TEST(Sweep, TheSameRiskIsPricedAlikeIn1994And2026) {
    for (unsigned seed = 0; seed < PROPOSALS; ++seed) {
        const auto then = random_rating_context(seed, IN_1994);
        const auto now = random_rating_context(seed, IN_2026);
        rate_all_schemes(*then, RatingScope::ALL_SCHEMES);
        rate_all_schemes(*now, RatingScope::ALL_SCHEMES);
        for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
            ASSERT_EQ(then->results[scheme_no], now->results[scheme_no])
                << "seed " << seed << ", scheme " << scheme_no;
        }
    }
}

}  // namespace
