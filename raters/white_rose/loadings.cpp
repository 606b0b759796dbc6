/*
 * Adds up percentage loadings for drivers, value, use and record, and applies them to the premium
 * in one step. The parts are added and not compounded: 15, 20 and 25 make 60 percent. A running
 * total takes each part with its breakdown code, while some helpers can also stop the rating or
 * change the excess or endorsement on the way.
 */
#include "raters/white_rose/loadings.hpp"

#include "raters/white_rose/rates.hpp"

namespace white_rose {
namespace {

// Every driver is loaded separately, so classes A and E on one policy add 10 + 50 = 60.
void add_occupation_loadings(RatingContext& rating, RunningTotal& net) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        const char occupation = occupation_class(rating, driver).first();
        stop_if(rating, occupation == 'S' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
        if (occupation == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
        // H has an entry in the table, so drivers of 25 and over must be skipped before the
        // lookup.
        if (occupation == 'H' && driver.age >= 25) continue;
        net.add_unless_zero(BD_OCCUPATION, find_rate(occupation, OCCUPATION_LOADINGS).value_or(0));
    }
}

// Short residency alone is not loaded; it takes a claim, no full licence, or under two years of
// holding one as well.
bool is_unproven_newcomer(const DriverRecord& driver) {
    return driver.residency_years < 3 &&
           (driver.has_claim == 'Y' || lacks_full_licence(driver) || driver.licence_years < 2);
}

void add_value_loading(RatingContext& rating, RunningTotal& net) {
    if (rating.vehicle_value <= VALUE_INCLUDED) return;
    // The loading is also the key to the excess table, so the two tables must change together. A
    // car worth 23,000 is 3,000 above the included value: it is loaded by 10 and its excess rises
    // by 200.
    const int loading =
        whole_lookup(rating.vehicle_value - VALUE_INCLUDED, WHITE_ROSE_VALUE_LOADINGS);
    rating.excess += rate_lookup(loading, WHITE_ROSE_VALUE_EXCESS);
    net.add(BD_CAR_VALUE_ADJUSTMENT, loading);
}

// A theft is in both counts. Two thefts and nothing else therefore give 40 + 20 = 60.
double claims_loading(RatingContext& rating) {
    const int counted = count_claims(rating, within_months(36, may_be_fault_fire_or_theft));
    const int thefts = count_claims(rating, within_months(36, is_theft));
    stop_if(rating, thefts > 2 || counted > 4, STATUS_REFER_CLAIMS);
    return (thefts == 2 ? TWO_THEFTS_LOADING : 0) + rate_lookup(counted, WHITE_ROSE_CLAIM_LOADINGS);
}

void check_convictions(RatingContext& rating) {
    const auto count = [&](int months, CodeList offences) {
        return count_convictions(rating, within_months(months, offence_begins(offences)));
    };
    stop_if(rating,
            count(60, "UT2,UT3"_codes) > 0 || count(36, "UT"_codes) > 0 ||
                count(60, "DR"_codes) > 1 || count(60, "DD"_codes) > 1,
            STATUS_REFER_CONVICTIONS);
}

// Anything older than 36 months takes the five-year rate, so the caller must pass convictions of
// the last 60 months only. An offence in no class adds nothing.
double offence_loading(const Conviction& conviction) {
    for (const ConvictionClass& each : WHITE_ROSE_CONVICTION_CLASSES) {
        if (starts_with_any(conviction.offence_code, each.offences)) {
            return conviction.months_ago <= 36 ? each.within_3_years : each.within_5_years;
        }
    }
    return 0;
}

// The first speeding conviction is free.
double convictions_loading(const Risk& risk) {
    int speeding = 0;
    double loading = 0;
    for (const Conviction& conviction : convictions_within(risk, 60)) {
        // The counter moves only for speeding. The free one is the first in list order, whatever
        // its date or loading.
        if (is_speeding(conviction) && ++speeding == 1) continue;
        loading += offence_loading(conviction);
    }
    return loading;
}

}  // namespace

void white_rose_loadings(RatingContext& rating) {
    RunningTotal net(rating);
    add_occupation_loadings(rating, net);
    if (rating.main_licence_type != 'F') net.add(BD_LICENCE_TYPE, LICENCE_LOADING);
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (is_unproven_newcomer(driver)) net.add(BD_RESIDENCY, NEW_RESIDENT_LOADING);
    }
    add_value_loading(rating, net);
    net.add_unless_zero(BD_CLASS_OF_USE,
                        find_rate(rating.class_of_use, CLASS_OF_USE_LOADINGS).value_or(0));

    // Worked out before the convictions are checked, so a referral for claims comes first. The
    // result is held back to share one breakdown line with the convictions.
    const double for_claims = claims_loading(rating);
    check_convictions(rating);
    net.add_unless_zero(BD_CLAIMS_CONVICTIONS, for_claims + convictions_loading(rating));

    // With nothing to add, the premium gets neither a breakdown step nor another rounding.
    if (net.value() == 0) return;
    apply_loading(rating, BD_NET_ADJUSTMENT, net.value());
    apply_rounding(rating, WHOLE_POUNDS);
}

}  // namespace white_rose
