// The points plan that CORINTHIAN and DORIC follow, each with its own tables.
//
// A grid gives the points of the area and the car, and the rest of the risk adds to them or takes
// off. The premium grows by a fixed rate a point, and is rounded to ten pence at every point.
#pragma once

#include <algorithm>
#include <array>

#include "rating/kit.hpp"

namespace compound_plan {

// Worked out once, since the rounding leaves no shorter way than point by point.
template <int MostPoints>
class PremiumScale {
public:
    PremiumScale(double first_point, double growth) {
        double premium = first_point;
        for (double& entry : premiums_) {
            entry = premium;
            premium = round_to_step(premium * growth, TEN_PENCE);
        }
    }

    // Points beyond either end of the scale are priced as that end.
    double premium_for(double points) const {
        return premiums_[std::clamp(static_cast<int>(points), 1, MostPoints) - 1];
    }

    // Starts the premium from the total, and gives the points that it was rated on.
    double price(RatingContext& rating, const RunningTotal& total) const {
        const double points = std::max(total.value(), 1.0);
        stop_if(rating, points > MostPoints, STATUS_DECLINE_POINTS);
        rating.premium = premium_for(points);
        record_step(rating, BD_TOTAL, points);
        return points;
    }

private:
    std::array<double, MostPoints> premiums_;
};

inline void check_group_letters(RatingContext& rating) {
    constexpr LetterRateTable COMPULSORY_EXCESSES =
        "S,25,T,50,U,75,V,100,W,150,X,200,Y,250,Z,300"_letter_rates;
    if (!group_is_lettered(rating)) return;

    refuse_if(rating, group_has(rating, 'A') && has_driver_under_25(rating),
              STATUS_REFER_AGE_CAR_GROUP);
    if (group_has(rating, 'B')) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    }
    rating.excess = group_letter_rate(rating, COMPULSORY_EXCESSES).value_or(0);
}

// A young novice bears both the excess for age and that for the licence.
inline void settle_excess(RatingContext& rating) {
    constexpr RateTable AGE_EXCESSES = "0=20,250,21=24,150"_rates;
    constexpr double NOVICE_EXCESS = 150;

    if (is_third_party_only(rating)) rating.excess = 0;
    if (!is_comprehensive(rating)) return;
    rating.excess += rate_lookup(rating.main_driver_age, AGE_EXCESSES);
    if (main_driver_is_novice(rating)) rating.excess += NOVICE_EXCESS;
}

}  // namespace compound_plan
