// The arithmetic of a premium, and the record of it that becomes the breakdown.
//
// Each function does its sum in the order that its comment gives, since another order can round
// to another penny. Only those that say so touch the protected premium.
#pragma once

#include <algorithm>
#include <optional>

#include "lib/text/rounding.hpp"
#include "rating/scheme.hpp"

// For charges of so much "for each 500 pounds or part of it".
constexpr int started_units(int amount, int unit) {
    return (amount + unit - 1) / unit;
}

constexpr double percent_of(double amount, double percent) {
    return amount * percent / 100;
}

constexpr double plus_percent(double amount, double percent) {
    return amount + percent_of(amount, percent);
}

constexpr double plus_percent_at_least(double amount, double percent, double least_pounds) {
    return amount + std::max(percent_of(amount, percent), least_pounds);
}

constexpr double less_percent(double amount, double percent) {
    return amount - percent_of(amount, percent);
}

// A factor as the breakdown shows it: 0.85 is -15.
constexpr double percent_change(double factor) {
    return factor * 100 - 100;
}

inline void add_breakdown_step(RatingContext& rating, BreakdownCode code, double value,
                               double running) {
    if (!rating.stopped_for) rating.breakdowns[rating.scheme_no].add({code, value, running});
}

// A step that shows the premium as it now stands.
inline void record_step(RatingContext& rating, BreakdownCode code, double value = 0) {
    add_breakdown_step(rating, code, value, rating.premium);
}

// A step without a running premium: a remark, or one part of a total that is applied later.
inline void record_note(RatingContext& rating, BreakdownCode code, double value = 0) {
    add_breakdown_step(rating, code, value, 0);
}

// A step whose value is pounds and not a percentage.
inline void record_pounds(RatingContext& rating, BreakdownCode code, double pounds) {
    record_note(rating, BD_POUND_COMING);
    record_step(rating, code, pounds);
}

// The same without a running premium.
inline void note_pounds(RatingContext& rating, BreakdownCode code, double pounds) {
    record_note(rating, BD_POUND_COMING);
    record_note(rating, code, pounds);
}

inline void round_premium(RatingContext& rating, double step) {
    rating.premium = round_to_step(rating.premium, step);
}

// The same, shown as a step.
inline void apply_rounding(RatingContext& rating, double step) {
    round_premium(rating, step);
    record_step(rating, BD_ROUND);
}

inline void start_premium(RatingContext& rating, double base_premium) {
    rating.premium = base_premium;
    record_step(rating, BD_BASE_PREMIUM);
}

// premium x factor, then rounded, then recorded.
inline void apply_factor(RatingContext& rating, BreakdownCode code, double factor,
                         double step = UNROUNDED) {
    rating.premium = round_to_step(rating.premium * factor, step);
    record_step(rating, code, percent_change(factor));
}

// Without a factor nothing is rounded or recorded.
inline void apply_factor(RatingContext& rating, BreakdownCode code, std::optional<double> factor,
                         double step = UNROUNDED) {
    if (factor) apply_factor(rating, code, *factor, step);
}

// For the tables in which 1.0 is the standard rate, and takes no step.
inline void apply_factor_unless_one(RatingContext& rating, BreakdownCode code, double factor,
                                    double step = UNROUNDED) {
    if (factor != 1.0) apply_factor(rating, code, factor, step);
}

// premium + premium x percent / 100, then rounded, then recorded.
inline void apply_loading(RatingContext& rating, BreakdownCode code, double percent,
                          double step = UNROUNDED) {
    rating.premium = round_to_step(plus_percent(rating.premium, percent), step);
    record_step(rating, code, percent);
}

inline void apply_loading_unless_zero(RatingContext& rating, BreakdownCode code, double percent) {
    if (percent != 0) apply_loading(rating, code, percent);
}

// premium - premium x percent / 100, then rounded, then recorded with the percentage negative.
inline void apply_discount(RatingContext& rating, BreakdownCode code, double percent,
                           double step = UNROUNDED) {
    apply_loading(rating, code, -percent, step);
}

// premium x (100 + percent) / 100, then recorded.
inline void scale_by_percent(RatingContext& rating, BreakdownCode code, double percent) {
    rating.premium = percent_of(rating.premium, 100 + percent);
    record_step(rating, code, percent);
}

inline void add_pounds(RatingContext& rating, BreakdownCode code, double pounds) {
    rating.premium += pounds;
    record_pounds(rating, code, pounds);
}

// So many pounds for each started unit of the car's value above what the premium includes.
struct ValueCharge {
    int included;
    int unit;
    double pounds_per_unit;
};

inline double value_charge(const Risk& risk, const ValueCharge& charge) {
    const int above = std::max(risk.vehicle_value - charge.included, 0);
    return charge.pounds_per_unit * started_units(above, charge.unit);
}

inline void add_value_charge(RatingContext& rating, const ValueCharge& charge) {
    if (rating.vehicle_value <= charge.included) return;
    add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT, value_charge(rating, charge));
}

// Recorded only when it bites.
inline void apply_minimum(RatingContext& rating, double minimum) {
    if (rating.premium >= minimum) return;
    rating.premium = minimum;
    record_step(rating, BD_MINIMUM);
}

// Points or percentages that are listed one by one and applied together.
class RunningTotal {
public:
    explicit RunningTotal(RatingContext& rating, double start = 0)
        : rating_(rating), total_(start) {}

    void add(BreakdownCode code, double amount) {
        total_ += amount;
        record_note(rating_, code, amount);
    }
    void add_unless_zero(BreakdownCode code, double amount) {
        if (amount != 0) add(code, amount);
    }
    void add_showing(BreakdownCode code, double amount, double running) {
        total_ += amount;
        add_breakdown_step(rating_, code, amount, running);
    }
    double value() const { return total_; }

private:
    RatingContext& rating_;
    double total_;
};
