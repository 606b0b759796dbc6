// Voluntary excesses and their discounts, and the excesses that an insurer imposes.
#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "rating/bonus.hpp"
#include "rating/car.hpp"
#include "rating/drivers.hpp"

inline constexpr double NO_CAP = std::numeric_limits<double>::infinity();

// To the excess, and to that of the protected bonus when one is offered.
inline void add_excess_to_both(RatingContext& rating, double pounds) {
    rating.excess += pounds;
    if (offers_protected_bonus(rating)) rating.protected_excess += pounds;
}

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
    POUNDS,              // the pounds, always
    POUNDS_AT_ANY_CAP,   // the pounds, when the discount comes to the cap of any band of the table
    POUNDS_WHEN_CAPPED,  // the pounds, when the band's own cap bites
    // As POUNDS_WHEN_CAPPED, but a discount that only comes to the band's cap has the pounds note
    // too, before its percentage.
    CAP_WHEN_IT_BITES,
    NO_STEP,  // nothing: the step that follows shows the premium with the discount in it
};

// Under which code the step is shown.
enum class ExcessCode {
    BAND,               // the band's own
    BAND_WHEN_CAPPED,   // the band's when its cap bites, else BD_EXCESS_DISCOUNT
    BAND_WITH_PERCENT,  // the band's with a percentage, BD_EXCESS_DISCOUNT with pounds
};

// What the protected premium takes off.
enum class ExcessOnProtected {
    NOTHING,
    OWN_DISCOUNT,  // the band's discount of the protected premium
    SAME_POUNDS,   // the pounds taken off the premium, when the bonus is offered
};

// An insurer's bands and the way it takes them. By default the discount is premium x percent / 100
// up to the cap, unrounded, on comprehensive cover only, on top of any excess so far, and shown as
// the band's percentage under the band's code. An insurer names each of its tables in rates.hpp.
struct VoluntaryExcess {
    ExcessBands bands;
    const ExcessBand* least = nullptr;  // the band taken when the client's reaches none as high
    bool by_share = false;              // premium x (percent / 100)
    double step = UNROUNDED;            // to which the premium is rounded after the discount
    ExcessShown shown = ExcessShown::PERCENT;
    std::optional<double> shown_percent;  // in place of the band's, when a percentage is shown
    bool pounds_unsigned = false;         // the pounds shown without their minus sign
    ExcessCode code = ExcessCode::BAND;
    ExcessOnProtected on_protected = ExcessOnProtected::NOTHING;
    bool every_cover = false;            // and not only comprehensive
    bool replaces_excess = false;        // the band's excess takes the place of any so far
    bool also_protected_excess = false;  // the band's excess is the protected bonus's too
};

// The band that the table gives the client, if the cover has one: the highest that the voluntary
// excess reaches, but no lower than the least.
inline const ExcessBand* voluntary_excess_band(const RatingContext& rating,
                                               const VoluntaryExcess& table) {
    if (!table.every_cover && !is_comprehensive(rating)) return nullptr;
    const ExcessBand* band = find_excess_band(rating, table.bands);
    if (table.least != nullptr && (band == nullptr || band->from < table.least->from))
        return table.least;
    return band;
}

inline double excess_discount(double premium, const ExcessBand& band,
                              const VoluntaryExcess& table) {
    return table.by_share ? excess_discount_by_share(premium, band)
                          : excess_discount(premium, band);
}

// The discount that the table would take off a premium, without taking it: 0 without a band.
inline double voluntary_excess_discount(const RatingContext& rating, const VoluntaryExcess& table,
                                        double premium) {
    const ExcessBand* band = voluntary_excess_band(rating, table);
    return band ? excess_discount(premium, *band, table) : 0;
}

inline bool excess_cap_bites(double premium, const ExcessBand& band, const VoluntaryExcess& table) {
    return (table.by_share ? premium * (band.percent / 100) : percent_of(premium, band.percent)) >
           band.cap;
}

inline bool shows_excess_in_pounds(const VoluntaryExcess& table, double discount, bool bites) {
    switch (table.shown) {
        case ExcessShown::POUNDS: return true;
        case ExcessShown::POUNDS_AT_ANY_CAP:
            return std::ranges::count(table.bands, discount, &ExcessBand::cap) > 0;
        case ExcessShown::POUNDS_WHEN_CAPPED:
        case ExcessShown::CAP_WHEN_IT_BITES: return bites;
        case ExcessShown::PERCENT:
        case ExcessShown::NO_STEP: return false;
    }
    return false;
}

inline BreakdownCode excess_step_code(const VoluntaryExcess& table, const ExcessBand& band,
                                      bool in_pounds, bool bites) {
    switch (table.code) {
        case ExcessCode::BAND: return band.code;
        case ExcessCode::BAND_WHEN_CAPPED: return bites ? band.code : BD_EXCESS_DISCOUNT;
        case ExcessCode::BAND_WITH_PERCENT: return in_pounds ? BD_EXCESS_DISCOUNT : band.code;
    }
    return band.code;
}

// bites: whether the band's cap bit on the premium that the discount was worked out on.
inline void record_excess_discount(RatingContext& rating, const ExcessBand& band,
                                   const VoluntaryExcess& table, double discount, bool bites) {
    if (table.shown == ExcessShown::NO_STEP) return;
    const bool in_pounds = shows_excess_in_pounds(table, discount, bites);
    const BreakdownCode code = excess_step_code(table, band, in_pounds, bites);
    if (in_pounds) return record_pounds(rating, code, table.pounds_unsigned ? discount : -discount);
    if (table.shown == ExcessShown::CAP_WHEN_IT_BITES && discount == band.cap)
        record_note(rating, BD_POUND_COMING);
    record_step(rating, code, -table.shown_percent.value_or(band.percent));
}

// The band's excess, on top of any so far or in its place.
inline void take_band_excess(RatingContext& rating, const ExcessBand& band,
                             const VoluntaryExcess& table) {
    if (table.replaces_excess) rating.excess = 0;
    if (table.also_protected_excess) return add_excess_to_both(rating, band.excess);
    rating.excess += band.excess;
}

// Takes the band's discount of the given premium off the premium, rounds, and records it.
inline void apply_excess_band_on(RatingContext& rating, const ExcessBand& band,
                                 const VoluntaryExcess& table, double premium) {
    const double discount = excess_discount(premium, band, table);
    const bool bites = excess_cap_bites(premium, band, table);
    take_band_excess(rating, band, table);
    rating.premium = round_to_step(rating.premium - discount, table.step);
    if (table.on_protected == ExcessOnProtected::OWN_DISCOUNT) {
        rating.protected_premium -= excess_discount(rating.protected_premium, band, table);
    } else if (table.on_protected == ExcessOnProtected::SAME_POUNDS &&
               offers_protected_bonus(rating)) {
        rating.protected_premium -= discount;
    }
    record_excess_discount(rating, band, table, discount, bites);
}

// Takes the band's discount off, rounds, and records it.
inline void apply_excess_band(RatingContext& rating, const ExcessBand& band,
                              const VoluntaryExcess& table = {}) {
    apply_excess_band_on(rating, band, table, rating.premium);
}

// The band that the client's voluntary excess reaches, if the cover has one.
inline void apply_voluntary_excess(RatingContext& rating, const VoluntaryExcess& table) {
    if (const ExcessBand* band = voluntary_excess_band(rating, table))
        apply_excess_band(rating, *band, table);
}

// The same, with the discount worked out on another premium than the one it comes off.
inline void apply_voluntary_excess_on(RatingContext& rating, const VoluntaryExcess& table,
                                      double premium) {
    if (const ExcessBand* band = voluntary_excess_band(rating, table))
        apply_excess_band_on(rating, *band, table, premium);
}

// For the insurers who add up percentages or points and apply them later: the band's excess is
// taken now, and its percentage goes into the total.
inline void add_voluntary_excess(RatingContext& rating, const VoluntaryExcess& table,
                                 RunningTotal& total) {
    const ExcessBand* band = voluntary_excess_band(rating, table);
    if (band == nullptr) return;
    take_band_excess(rating, *band, table);
    total.add(band->code, -band->percent);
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
