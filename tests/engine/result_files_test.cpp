// The results program refuses a quotes or breakdown file that the engine could not have written,
// so it must read every one that the engine does write.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scheme_loop.hpp"
#include "records/breakdown_file.hpp"
#include "records/quotes_file.hpp"
#include "tests/support/ordinary_proposal.hpp"
#include "tests/support/random_risk.hpp"

namespace {

constexpr unsigned PROPOSALS = 1000;
constexpr Date TODAY{2026, 3, 14};

void expect_read_back(const RatingContext& rating) {
    EXPECT_TRUE(parse_quotes(quotes_text(rating.results)));
    EXPECT_TRUE(parse_breakdowns(breakdown_text(rating.breakdowns)));
}

TEST(ResultFiles, TheResultsReadWhatTheEngineWritesForAnyProposal) {
    for (unsigned seed = 0; seed < PROPOSALS; ++seed) {
        SCOPED_TRACE(seed);
        const auto rating = random_rating_context(seed, TODAY);
        rate_all_schemes(*rating, RatingScope::ALL_SCHEMES);
        expect_read_back(*rating);
    }
}

// Two claims of a million pounds that were not the driver's fault. An insurer that prices by points
// adds a point for each thousand pounds of claims, and each point multiplies the premium, which so
// runs to more digits than any column holds: no width of a premium can be taken for damage.
TEST(ResultFiles, ThePremiumOfAnOddButPossibleProposalIsReadHoweverWideItIs) {
    ProposalFile proposal = ordinary_proposal(TODAY);
    for (int row = 0; row < SETUP_ROW_COUNT - 1; ++row) proposal.area_codes[row] = "C";
    proposal.claims_convictions_declared = "1";
    proposal.drivers[0].claims = "Y";
    proposal.claims[0] = {"1", "141123", "999999", "N", "A"};
    proposal.claims[1] = {"1", "140224", "999999", "N", "A"};

    const auto rating = std::make_unique<RatingContext>();
    read_proposal(*rating, proposal, TODAY);
    derive_rating_values(*rating);
    rate_all_schemes(*rating, RatingScope::ALL_SCHEMES);
    expect_read_back(*rating);
}

}  // namespace
