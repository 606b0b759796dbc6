// The no-claims discount, and the second premium that protects it.
#pragma once

#include "lib/text/rate_table.hpp"
#include "rating/premium.hpp"

// By NCD years; the scale of most insurers.
inline constexpr RateTable STANDARD_NCD_SCALE = "1,30,2,40,3,50,4=9,60"_rates;

// The percent that the years of bonus earn on the scale or, with none, the insurer's introductory
// percent. The introductory rule is asked only then, as it may grant the bonus on terms; any facts
// after it are handed on to it.
template <typename Context, typename IntroductoryRule, typename... Facts>
double ncd_by_years_or_introductory(Context& rating, RateTable scale,
                                    IntroductoryRule introductory_percent, const Facts&... facts) {
    return rating.ncd_years == 0 ? introductory_percent(rating, facts...)
                                 : rate_lookup(rating.ncd_years, scale);
}

// An introductory bonus that the insurer grants on sight of the licence or a renewal notice.
inline double grant_on_sight_of_licence(RatingContext& rating, double percent) {
    rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    return percent;
}

// A bonus that is earned on another car is recorded under a step of its own. The status carries
// the fact from the rule that grants it to take_ncd_step_code, and so loses any note it held.

inline void grant_second_car_bonus(RatingContext& rating) {
    rating.status = STATUS_NCD_SECOND_CAR_INTRO;
    rating.endorsement_code = ENDORSEMENT_PROOF_OF_FIRST_CAR_NCD;
}

inline void grant_company_car_bonus(RatingContext& rating) {
    rating.status = STATUS_NCD_COMPANY_CAR_INTRO;
    rating.endorsement_code = ENDORSEMENT_EMPLOYER_CONFIRMATION;
}

inline BreakdownCode take_ncd_step_code(RatingContext& rating) {
    if (!is_introductory_bonus(rating.status)) return BD_NO_CLAIMS_BONUS;
    const bool second_car = rating.status == STATUS_NCD_SECOND_CAR_INTRO;
    rating.status = STATUS_QUOTED;
    return second_car ? BD_SECOND_CAR_INTRO : BD_COMPANY_CAR_INTRO;
}

// Some insurers report the discount as -60 and others as 60. The breakdown always shows -60.
enum class NcdSign { NEGATIVE, POSITIVE };

// apply_discount under the step that the bonus calls for. A discount of 0 neither rounds nor
// records.
inline void apply_ncd(RatingContext& rating, double percent, NcdSign sign,
                      double step = UNROUNDED) {
    const BreakdownCode code = take_ncd_step_code(rating);
    if (percent == 0) return;
    rating.ncd_percent = sign == NcdSign::NEGATIVE ? -percent : percent;
    apply_discount(rating, code, percent, step);
}

// Takes off the bonus that ncd_by_years_or_introductory finds, with apply_ncd, and gives its
// percent. Any facts for the introductory rule come after the rounding step.
template <typename IntroductoryRule, typename... Facts>
double apply_ncd_by_years_or_introductory(RatingContext& rating, RateTable scale,
                                          IntroductoryRule introductory_percent, NcdSign sign,
                                          double step = UNROUNDED, const Facts&... facts) {
    const double percent =
        ncd_by_years_or_introductory(rating, scale, introductory_percent, facts...);
    apply_ncd(rating, percent, sign, step);
    return percent;
}

inline bool offers_protected_bonus(const RatingContext& rating) {
    return rating.protected_premium > 0;
}

// Offers the bonus at this premium, with the excess as it now stands, and records it.
inline void offer_protected_bonus(RatingContext& rating, double protected_premium,
                                  double step_value, double extra_excess = 0) {
    rating.protected_premium = protected_premium;
    rating.protected_excess = rating.excess + extra_excess;
    add_breakdown_step(rating, BD_PROTECTED_BONUS, step_value, protected_premium);
}

// Offers the bonus at the protected premium that the stages have come to, when they have priced
// one. The step shows no change.
inline void offer_protected_bonus_if_priced(RatingContext& rating, double extra_excess = 0) {
    if (offers_protected_bonus(rating))
        offer_protected_bonus(rating, rating.protected_premium, 0, extra_excess);
}

// Offers the bonus at the premium times the factor, in whole pounds; the step shows the factor as
// a change in percent.
inline void offer_protected_bonus_at_factor(RatingContext& rating, double factor,
                                            double extra_excess = 0) {
    offer_protected_bonus(rating, round_to_step(rating.premium * factor, WHOLE_POUNDS),
                          percent_change(factor), extra_excess);
}

inline void withdraw_protected_bonus(RatingContext& rating) {
    rating.protected_premium = 0;
    rating.protected_excess = 0;
}

// These leave a protected premium of 0 at 0.

inline void round_protected_premium(RatingContext& rating, double step) {
    rating.protected_premium = round_to_step(rating.protected_premium, step);
}

inline void apply_factor_to_both(RatingContext& rating, BreakdownCode code, double factor,
                                 double step = UNROUNDED) {
    apply_factor(rating, code, factor, step);
    rating.protected_premium = round_to_step(rating.protected_premium * factor, step);
}

// Rounds the premium and records it, then the protected premium when the bonus is offered, which is
// recorded as a step of its own.
inline void apply_rounding_to_both(RatingContext& rating, double step) {
    apply_rounding(rating, step);
    if (!offers_protected_bonus(rating)) return;
    round_protected_premium(rating, step);
    add_breakdown_step(rating, BD_ROUND, 0, rating.protected_premium);
}

inline void add_pounds_to_both(RatingContext& rating, BreakdownCode code, double pounds) {
    add_pounds(rating, code, pounds);
    if (offers_protected_bonus(rating)) rating.protected_premium += pounds;
}
