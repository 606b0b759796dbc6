// Voluntary excesses and their discounts, and the excesses that an insurer imposes.
#pragma once

#include <algorithm>
#include <limits>
#include <span>

#include "rating/bonus.hpp"
#include "rating/drivers.hpp"

inline constexpr double NO_CAP = std::numeric_limits<double>::infinity();

struct ExcessBand {
    int from;        // the least voluntary excess that earns it
    double excess;   // what the client then bears
    double percent;  // off the premium
    double cap = NO_CAP;
    BreakdownCode code = BD_EXCESS_DISCOUNT;
};

// Lowest band first.
using ExcessBands = std::span<const ExcessBand>;

// The highest band that the client's voluntary excess reaches, if any.
inline const ExcessBand* find_excess_band(const Risk& risk, ExcessBands bands) {
    const ExcessBand* reached = nullptr;
    for (const ExcessBand& band : bands) {
        if (risk.voluntary_excess >= band.from) reached = &band;
    }
    return reached;
}

constexpr double excess_discount(double premium, const ExcessBand& band) {
    return std::min(percent_of(premium, band.percent), band.cap);
}

// For the insurers who take premium x 0.15, which is not always premium x 15 / 100.
constexpr double excess_discount_by_share(double premium, const ExcessBand& band) {
    return std::min(premium * (band.percent / 100), band.cap);
}

// Takes the discount off, rounds, and records the band's percentage even when the cap bites.
inline void apply_excess_band(RatingContext& rating, const ExcessBand& band,
                              double step = UNROUNDED) {
    rating.excess += band.excess;
    rating.premium = round_to_step(rating.premium - excess_discount(rating.premium, band), step);
    record_step(rating, band.code, -band.percent);
}

// Only comprehensive cover has a voluntary excess.
inline void apply_voluntary_excess(RatingContext& rating, ExcessBands bands,
                                   double step = UNROUNDED) {
    if (!is_comprehensive(rating)) return;
    if (const ExcessBand* band = find_excess_band(rating, bands))
        apply_excess_band(rating, *band, step);
}

// The same two with excess_discount_by_share, unrounded.

inline void apply_excess_band_by_share(RatingContext& rating, const ExcessBand& band) {
    rating.excess += band.excess;
    rating.premium -= excess_discount_by_share(rating.premium, band);
    record_step(rating, band.code, -band.percent);
}

inline void apply_voluntary_excess_by_share(RatingContext& rating, ExcessBands bands) {
    const ExcessBand* band = find_excess_band(rating, bands);
    if (is_comprehensive(rating) && band != nullptr) apply_excess_band_by_share(rating, *band);
}

// By share too, but a discount that comes to the cap of any band is recorded in pounds.
inline void apply_voluntary_excess_showing_caps(RatingContext& rating, ExcessBands bands) {
    const ExcessBand* band = find_excess_band(rating, bands);
    if (!is_comprehensive(rating) || band == nullptr) return;

    const double discount = excess_discount_by_share(rating.premium, *band);
    if (std::ranges::count(bands, discount, &ExcessBand::cap) == 0)
        return apply_excess_band_by_share(rating, *band);
    rating.excess += band->excess;
    add_pounds(rating, band->code, -discount);
}

// To the excess, and to that of the protected bonus when one is offered.
inline void add_excess_to_both(RatingContext& rating, double pounds) {
    rating.excess += pounds;
    if (offers_protected_bonus(rating)) rating.protected_excess += pounds;
}

struct YoungDriverExcesses {
    double under_21;
    double under_25;
    double inexperienced;  // from 25 on
};

constexpr double young_driver_excess(const YoungDriverExcesses& excesses, int age,
                                     bool inexperienced) {
    if (age < 21) return excesses.under_21;
    if (age < 25) return excesses.under_25;
    return inexperienced ? excesses.inexperienced : 0;
}

// On comprehensive cover only. Most insurers count a novice main driver as inexperienced.
inline void add_young_driver_excess(RatingContext& rating, const YoungDriverExcesses& excesses,
                                    int age,
                                    bool (*is_inexperienced)(const DriverRecord&) = is_novice) {
    if (!is_comprehensive(rating)) return;
    const bool inexperienced = is_inexperienced(main_driver_of(rating));
    add_excess_to_both(rating, young_driver_excess(excesses, age, inexperienced));
}

// The same, for an insurer with more age bands.
struct YoungDriverScale {
    RateTable under_25;
    double novice;  // from 25 on
};

inline void add_young_driver_excess(RatingContext& rating, const YoungDriverScale& scale, int age) {
    const double young = rate_lookup(age, scale.under_25);
    add_young_driver_excess(rating, YoungDriverExcesses{young, young, scale.novice}, age);
}
