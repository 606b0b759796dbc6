/*
 * Checks that the scheme table and the raters agree on the set-up row: each rater is run on a new
 * copy of one plain proposal, and the row it chose is compared with the one that find_scheme
 * gives.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scheme_loop.hpp"
#include "records/schemes.hpp"

namespace {

// A proposal that no rater turns away before it sets up: a driver of 45 with 5 years' NCD.
std::unique_ptr<RatingContext> plain_risk() {
    auto rating = std::make_unique<RatingContext>();
    rating->drivers[0] = {.present = true,
                          .age = 45,
                          .licence_type = 'F',
                          .licence_years = 28,
                          .residency_years = 45};
    rating->cover = 'C';
    rating->ncd_years = 5;
    rating->year_of_make_number = 91;
    rating->area_codes.fill("A");
    rating->group_codes.fill("1");
    derive_rating_values(*rating);
    return rating;
}

TEST(SchemeTable, EveryRaterSetsUpOnTheRowThatTheTableGivesItsScheme) {
    constexpr int NOT_SET_UP = -1;  // no row of the proposal's
    int rated = 0;
    for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
        if (!has_rater(scheme_no)) continue;
        const Scheme* scheme = find_scheme(scheme_no);
        ASSERT_NE(scheme, nullptr) << "scheme " << scheme_no << " has a rater but no name";

        const auto rating = plain_risk();
        rating->scheme_no = scheme_no;
        // A rater that returned before setting up would leave this value and fail the comparison.
        rating->setup_row = NOT_SET_UP;
        dispatch_scheme(*rating, scheme_no);
        EXPECT_EQ(rating->setup_row, scheme->setup_row) << "scheme " << scheme_no;
        ++rated;
    }
    if (EVERY_INSURER_BUILT) {
        // The loop skips schemes without a rater, so only this count shows that one has dropped
        // out.
        EXPECT_EQ(rated, 153);
    }
}

}  // namespace
