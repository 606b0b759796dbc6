// Random proposals against every scheme. The sanitizers also find any read outside a grid.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/scheme_loop.hpp"
#include "tests/support/random_proposal.hpp"

namespace {

constexpr unsigned PROPOSALS = 3000;
constexpr Date IN_1994{1994, 3, 15};
constexpr Date IN_2026{2026, 12, 26};

// Every installation setting names this office, so that half of the proposals reach the schemes
// and the terms that only some offices have.
constexpr char BRANCH[] = "BRANCH";
const Settings& branch_settings() {
    static const Settings settings(
        "broker_group_prefix = BRANCH\n"
        "british_standard_discount_installations = BRANCH\n"
        "dominion_discount_installations = BRANCH\n"
        "equity_red_star_target_installations = BRANCH\n"
        "highway_postcode_area_code = BRANCH\n"
        "highway_preferred_terms_code = BRANCH\n"
        "link_reduced_rate_installation = BRANCH\n"
        "mt_postcode_area_installations = BRANCH\n"
        "mt_special_terms_installations = BRANCH\n"
        "renown_class_discount_installations = BRANCH\n"
        "renown_district_installations = BRANCH\n"
        "wren_angus_installations = BRANCH\n");
    return settings;
}

std::unique_ptr<RatingContext> random_context(unsigned seed, const Date& today) {
    RandomProposal drawn = random_proposal(seed, today);
    if (seed % 2 == 1) drawn.proposal.install_code = BRANCH;
    auto rating = std::make_unique<RatingContext>();
    rating->settings = branch_settings();
    read_proposal(*rating, drawn.proposal, today);
    rating->occupation_ratings = drawn.occupation_ratings;
    derive_rating_values(*rating);
    return rating;
}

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
        const auto rating = random_context(seed, IN_2026);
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
        const auto then = random_context(seed, IN_1994);
        const auto now = random_context(seed, IN_2026);
        rate_all_schemes(*then, RatingScope::ALL_SCHEMES);
        rate_all_schemes(*now, RatingScope::ALL_SCHEMES);
        for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
            ASSERT_EQ(then->results[scheme_no], now->results[scheme_no])
                << "seed " << seed << ", scheme " << scheme_no;
        }
    }
}

}  // namespace
