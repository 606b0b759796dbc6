#include "engine/scheme_loop.hpp"

#include <array>

#include "lib/text/text.hpp"
#include "raters/insurers.hpp"
#include "rating/drivers.hpp"
#include "rating/scheme.hpp"

namespace {

// By scheme number.
constexpr auto RATERS = [] {
    std::array<void (*)(RatingContext&), SCHEME_COUNT> raters{};
    std::array<bool, SCHEME_COUNT> taken{};
    for (const auto schemes : SCHEMES_BY_INSURER) {
        for (const SchemeDispatchEntry& scheme : schemes) {
            if (taken[scheme.scheme_no]) throw "two raters claim one scheme number";
            taken[scheme.scheme_no] = true;
            raters[scheme.scheme_no] = scheme.rate;
        }
    }
    return raters;
}();

bool is_to_be_rated(const RatingContext& rating, int scheme_no, RatingScope scope) {
    const bool switched_on = char_at(rating.scheme_switches, scheme_no) == 'Y';
    return has_rater(scheme_no) &&
           (scheme_no == 0 || switched_on || scope == RatingScope::ALL_SCHEMES);
}

}  // namespace

void complete_scheme_row(RatingContext& rating, int scheme_no, SchemeStatus status) {
    ResultsRow& row = rating.results[scheme_no];

    // The last resort against listing a scheme as quoted when it has no price.
    if (!is_refusal(status) && !(row.premium > 0)) {
        status = STATUS_REFER_CAR_GROUP;
        row = {};
    }
    row.scheme_no = scheme_no;
    row.status = status;
    if (row.premium > 0) row.premium += rating.legal_expenses_charge;
    if (row.protected_premium > 0) row.protected_premium += rating.legal_expenses_charge;
}

bool has_rater(int scheme_no) {
    return RATERS[scheme_no] != nullptr;
}

SchemeStatus dispatch_scheme(RatingContext& rating, int scheme_no) {
    if (!has_rater(scheme_no)) return STATUS_COMPANY_NOT_ON;
    rating.scheme_no = scheme_no;
    RATERS[scheme_no](rating);
    return rating.stopped_for.value_or(rating.status);
}

void rate_all_schemes(RatingContext& rating, RatingScope scope) {
    rating.results = {};
    for (Breakdown& breakdown : rating.breakdowns) breakdown.clear();

    // A rater takes the main driver's age as it finds it, and a blank one reads as 0. Whoever
    // wrote the proposal, the entry or the renewals or anything else, no scheme quotes it so.
    const bool has_main_driver_age = main_driver_of(rating).present;

    // Scheme 0 is the odd one: only an outright "N" switches it off, and then it is not even
    // listed.
    const int first = rating.scheme_switches.starts_with('N') ? 1 : 0;
    for (int scheme_no = first; scheme_no < SCHEME_COUNT; ++scheme_no) {
        if (!is_to_be_rated(rating, scheme_no, scope)) {
            rating.results[scheme_no] = {.scheme_no = scheme_no, .status = STATUS_COMPANY_NOT_ON};
        } else if (!has_main_driver_age) {
            rating.results[scheme_no] = {.scheme_no = scheme_no, .status = STATUS_REFER_DRIVER_AGE};
        } else {
            complete_scheme_row(rating, scheme_no, dispatch_scheme(rating, scheme_no));
        }
    }
}
