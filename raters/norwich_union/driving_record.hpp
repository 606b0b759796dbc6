// Scores claims and convictions. The standard scheme keeps a record for each driver, and LADY
// MOTORING one for all of them.
#pragma once

#include <optional>

#include "raters/norwich_union/rates.hpp"

namespace norwich_union {

class DrivingRecord {
public:
    explicit DrivingRecord(const Risk& risk) : risk_(risk) {}

    // Claims come first. An incident that does not count is passed over.
    void add(const Claim& claim);
    void add(const Conviction& conviction);

    int claims_counted() const { return claims_; }
    int fires_and_thefts() const { return fires_and_thefts_; }
    int conviction_points() const { return conviction_points_; }
    int total_points() const;

    // Why the convictions cannot be accepted on a car of this group, whatever their points.
    std::optional<SchemeStatus> refusal(int group_number) const;

    // A drink-driving conviction is loaded by the end of its ban, and not by points.
    const Conviction* drink_driving() const { return drink_driving_; }

private:
    void refuse(SchemeStatus reason);
    void score_offence(const Conviction& conviction);

    const Risk& risk_;
    int claims_ = 0;
    int fires_and_thefts_ = 0;
    int claim_points_ = 0;
    int conviction_points_ = 0;
    bool convicted_after_accident_ = false;
    const Conviction* drink_driving_ = nullptr;
    std::optional<SchemeStatus> refusal_;
};

// Sets the terms for an accepted drink-driving conviction, and gives the points to load.
double impose_drink_driving_terms(RatingContext& rating, const Conviction& conviction);

}  // namespace norwich_union
