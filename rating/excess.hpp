// Voluntary excesses and their discounts, and the excesses that an insurer imposes.
#pragma once

#include <algorithm>
#include <limits>
#include <span>

#include "rating/bonus.hpp"
#include "rating/car.hpp"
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

// What the breakdown shows for the discount.
enum class ExcessShown {
    PERCENT,             // the band's percentage, even when the cap bites
    POUNDS_AT_ANY_CAP,   // the pounds, when the discount comes to the cap of any band of the table
    POUNDS_WHEN_CAPPED,  // the pounds, when the band's own cap bites
};

// What the protected premium takes off.
enum class ExcessOnProtected {
    NOTHING,
    OWN_DISCOUNT,  // the band's discount of the protected premium
    SAME_POUNDS,   // the pounds taken off the premium, when the bonus is offered
};

// An insurer's bands and the way it takes them. By default the discount is premium x percent / 100
// up to the cap, unrounded, on comprehensive cover only, on top of any excess so far, and shown as
// the band's percentage under the band's code.
struct VoluntaryExcess {
    ExcessBands bands;
    bool by_share = false;    // premium x (percent / 100)
    double step = UNROUNDED;  // to which the premium is rounded after the discount
    ExcessShown shown = ExcessShown::PERCENT;
    ExcessOnProtected on_protected = ExcessOnProtected::NOTHING;
    bool every_cover = false;      // and not only comprehensive
    bool replaces_excess = false;  // the band's excess takes the place of any so far
};

inline double excess_discount(double premium, const ExcessBand& band,
                              const VoluntaryExcess& table) {
    return table.by_share ? excess_discount_by_share(premium, band)
                          : excess_discount(premium, band);
}

inline bool shows_excess_in_pounds(const VoluntaryExcess& table, const ExcessBand& band,
                                   double premium, double discount) {
    switch (table.shown) {
        case ExcessShown::PERCENT: return false;
        case ExcessShown::POUNDS_AT_ANY_CAP:
            return std::ranges::count(table.bands, discount, &ExcessBand::cap) > 0;
        case ExcessShown::POUNDS_WHEN_CAPPED:
            return (table.by_share ? premium * (band.percent / 100)
                                   : percent_of(premium, band.percent)) > band.cap;
    }
    return false;
}

// Takes the band's discount off, rounds, and records it.
inline void apply_excess_band(RatingContext& rating, const ExcessBand& band,
                              const VoluntaryExcess& table = {}) {
    const double discount = excess_discount(rating.premium, band, table);
    const bool in_pounds = shows_excess_in_pounds(table, band, rating.premium, discount);
    if (table.replaces_excess) rating.excess = 0;
    rating.excess += band.excess;
    rating.premium = round_to_step(rating.premium - discount, table.step);
    if (table.on_protected == ExcessOnProtected::OWN_DISCOUNT) {
        rating.protected_premium -= excess_discount(rating.protected_premium, band, table);
    } else if (table.on_protected == ExcessOnProtected::SAME_POUNDS &&
               offers_protected_bonus(rating)) {
        rating.protected_premium -= discount;
    }
    if (in_pounds) return record_pounds(rating, band.code, -discount);
    record_step(rating, band.code, -band.percent);
}

// The highest band that the client's voluntary excess reaches, if the cover has one.
inline void apply_voluntary_excess(RatingContext& rating, const VoluntaryExcess& table) {
    if (!table.every_cover && !is_comprehensive(rating)) return;
    if (const ExcessBand* band = find_excess_band(rating, table.bands))
        apply_excess_band(rating, *band, table);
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
