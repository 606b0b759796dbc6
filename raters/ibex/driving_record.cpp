/*
 * Judges the claims and convictions of a risk and turns the accepted ones into a loading, an extra
 * excess and a minimum premium. Claims are counted first, then convictions, and their percentages
 * are added up and applied in one step. The minimum goes back to the caller, which holds it until
 * the discounts are done.
 */
#include "raters/ibex/common.hpp"

namespace ibex {
namespace {

int count_accepted_claims(RatingContext& rating) {
    int counted = 0;
    int cost = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        // Tested before the fault test below, so on this cover a theft within the 36 months counts
        // against the risk even when nobody was at fault.
        stop_if(rating, is_third_party_fire_and_theft(rating) && is_theft(claim),
                STATUS_REFER_CLAIMS);
        if (!may_be_fault(claim)) continue;
        ++counted;
        cost += claim.claim_value;
    }
    stop_if(rating, cost > 7500 || counted > 2, STATUS_REFER_CLAIMS);
    return counted;
}

// Of the last five years.
struct Offences {
    const Conviction* drink_driving = nullptr;
    int careless = 0;
    int minor = 0;
};

// A drink-driving conviction is accepted only when there is no other, however old.
Offences accepted_offences(RatingContext& rating) {
    Offences offences;
    for (const Conviction& conviction : convictions(rating)) {
        const std::string_view code = conviction.offence_code;
        stop_if(rating, is_drink_driving(conviction) && rating.convictions_count > 1,
                STATUS_REFER_CONVICTIONS);
        refer_if_offence_listed(rating, conviction, IBEX_REFER_OFFENCES);
        stop_if(rating, conviction.months_ago <= 132 && conviction.ban_months > 18,
                STATUS_DECLINE_DISQUALIFICATION);
        // The tests above look further back than five years, so this skip must stay below them. A
        // lone drink-driving conviction of 61 months that passes them brings no loading.
        if (conviction.months_ago > 60) continue;

        if (is_drink_driving(conviction)) offences.drink_driving = &conviction;
        if (code.starts_with("CD")) ++offences.careless;
        if (starts_with_any(code, IBEX_COUNTED_MINOR_OFFENCES)) ++offences.minor;
    }
    // Two minor offences pass and three do not, but next to one careless driving offence not even
    // one minor offence is accepted.
    stop_if(rating, offences.careless > 1 || offences.minor > (offences.careless > 0 ? 0 : 2),
            STATUS_REFER_DRIVER_EXPERIENCE);
    return offences;
}

}  // namespace

double ibex_claims_convictions(RatingContext& rating) {
    // price_standard calls this only when incidents are declared, so a main driver under 30 with a
    // clean record is not held to it.
    stop_if(rating, rating.main_driver_age < 30 || rating.main_licence_type == 'P',
            STATUS_REFER_DRIVER_EXPERIENCE);
    double loading = 0;
    if (count_accepted_claims(rating) == 2) {
        loading += TWO_CLAIMS_LOADING;
        rating.excess += TWO_CLAIMS_EXCESS;
    }

    double minimum = 0;
    const Offences offences = accepted_offences(rating);
    if (offences.drink_driving != nullptr) {
        // A conviction of exactly 36 months still takes the dearer terms: 75 per cent and a
        // comprehensive minimum of 300, against 50 per cent and 250 from month 37.
        const DrinkDrivingTerms& terms = offences.drink_driving->months_ago <= 36
                                             ? DRINK_DRIVING_WITHIN_3_YEARS
                                             : OLDER_DRINK_DRIVING;
        loading += terms.loading;
        rating.excess += terms.excess;
        minimum = by_cover(rating, terms.comprehensive_minimum, terms.non_comprehensive_minimum);
    }
    if (offences.careless > 0) loading += CARELESS_DRIVING_LOADING;
    // The percentages are summed, not compounded: two claims and a careless driving offence make
    // 25 + 25 = 50 per cent, where separate steps would make 56.25.
    apply_loading_unless_zero(rating, BD_CLAIMS_CONVICTIONS, loading);
    return minimum;
}

}  // namespace ibex
