#include "engine/scheme_loop.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int ANSVAR = 0;
constexpr int BISHOPSGATE = 2;
constexpr int EMPTY_SLOT = 34;

// ANSVAR quotes it at 505, less 40 % NCD, and offers no protected bonus.
std::unique_ptr<RatingContext> rate(const char* switches, RatingScope scope) {
    auto rating = std::make_unique<RatingContext>();
    rating->drivers[0] = {
        .present = true, .age = 32, .licence_type = 'F', .licence_years = 9, .residency_years = 32};
    rating->cover = 'C';
    rating->ncd_years = 2;
    rating->year_of_make_number = 94;
    rating->area_codes.fill("A");
    rating->group_codes.fill("1");
    rating->scheme_switches = switches;
    rating->legal_expenses_charge = 15;
    derive_rating_values(*rating);
    rate_all_schemes(*rating, scope);
    return rating;
}

TEST(SchemeLoop, AddsLegalExpensesToEveryPremiumThatThereIs) {
    const ResultsRow row = rate("Y", RatingScope::SWITCHED_ON)->results[ANSVAR];
    EXPECT_EQ(row.premium, 318);
    EXPECT_EQ(row.protected_premium, 0);
}

TEST(SchemeLoop, RatesOnlyWhatIsSwitchedOnButForSchemeZero) {
    const auto rating = rate(" NN", RatingScope::SWITCHED_ON);
    EXPECT_EQ(rating->results[ANSVAR].status, STATUS_QUOTED);
    for (int scheme_no = 1; scheme_no < SCHEME_COUNT; ++scheme_no) {
        EXPECT_EQ(rating->results[scheme_no],
                  (ResultsRow{.scheme_no = scheme_no, .status = STATUS_COMPANY_NOT_ON}));
    }
}

TEST(SchemeLoop, EverySchemeStillLeavesOutSchemeZeroAndTheEmptySlots) {
    const auto rating = rate("NNN", RatingScope::ALL_SCHEMES);
    EXPECT_EQ(rating->results[ANSVAR], ResultsRow{});
    EXPECT_TRUE(rating->breakdowns[ANSVAR].empty());
    EXPECT_GT(rating->results[BISHOPSGATE].premium, 0);
    EXPECT_EQ(rating->results[EMPTY_SLOT].status, STATUS_COMPANY_NOT_ON);
}

}  // namespace
