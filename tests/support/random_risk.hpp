// Random proposals read into a rating context, as the engine would read them, for the tests and
// tools that rate them against every scheme. Only a target that links the raters may include it.
#pragma once

#include <memory>

#include "lib/config/settings.hpp"
#include "rating/rating_context.hpp"
#include "tests/support/random_proposal.hpp"

// Every installation setting names this office, and every other proposal comes from it, so that
// the terms that only some offices have are priced too.
inline constexpr char BRANCH_OFFICE[] = "BRANCH";

inline const Settings& branch_settings() {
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

inline std::unique_ptr<RatingContext> random_rating_context(unsigned seed, const Date& today) {
    RandomProposal drawn = random_proposal(seed, today);
    if (seed % 2 == 1) drawn.proposal.install_code = BRANCH_OFFICE;
    auto rating = std::make_unique<RatingContext>();
    rating->settings = branch_settings();
    read_proposal(*rating, drawn.proposal, today);
    rating->occupation_ratings = drawn.occupation_ratings;
    derive_rating_values(*rating);
    return rating;
}
