// The add-ons: flat charges for the car, the drivers and their record, smaller with a larger bonus.
#include "raters/itt/common.hpp"

namespace itt {
namespace {

// Collects what may be charged, together with the age to rate on. The age is held here and not
// written to the rating at once, because the incidents may still be forgiven.
struct Incidents {
    int major = 0;
    int minor = 0;
    int age_if_charged = 0;  // the rating age, should the incidents not be forgiven
};

// Decides whether any add-on is worked out at all. A new kind of charge needs its own condition
// here, or it would be skipped for drivers who meet none of these.
bool may_have_add_ons(const RatingContext& rating) {
    return rating.incidents_declared > 0 || occupation_number(rating) == CHARGED_OCCUPATION ||
           is_sports_group(rating) || rating.vehicle_value > 20'000 ||
           min_years_resident(rating) < 3;
}

double less_ncd(const Risk& risk, double pounds) {
    return less_percent(pounds, rate_lookup(risk.ncd_years, cover_rates(risk).ncd_scale));
}

double whole_pounds_less_ncd(const Risk& risk, double pounds) {
    return round_to_step(less_ncd(risk, pounds), WHOLE_POUNDS);
}

double new_driver_charge(const RatingContext& rating) {
    // Either a novice or a driver under 25 is enough, but the charge is made only in a sports
    // group. Unlike the other flat charges, it is not rounded to whole pounds here.
    const bool new_driver = any_driver(rating, is_novice) || has_driver_under_25(rating);
    if (!new_driver || !is_sports_group(rating)) return 0;
    return less_ncd(rating, cover_rates(rating).new_driver_charge);
}

double car_value_charge(const Risk& risk) {
    if (!is_comprehensive(risk)) return 0;
    return whole_pounds_less_ncd(risk, rate_lookup(risk.vehicle_value, CAR_VALUE_CHARGES));
}

double residency_charge(const Risk& risk) {
    // Two years of NCD waive the charge only if nobody but the insured drives.
    const bool waived = is_insured_only(risk) && risk.ncd_years >= 2;
    if (waived || min_years_resident(risk) >= 3) return 0;
    return whole_pounds_less_ncd(risk, NEW_RESIDENT_CHARGE);
}

double charge_for_occupation(RatingContext& rating) {
    if (occupation_number(rating) != CHARGED_OCCUPATION) return 0;
    // Raises the excess as well as returning a charge, so a second call for the same rating would
    // add the excess twice.
    rating.excess += OCCUPATION_EXCESS;
    return whole_pounds_less_ncd(rating, OCCUPATION_CHARGE);
}

// Any recent claim, at fault or not, is enough to rate on the driver who made it.
Incidents count_claim_incidents(RatingContext& rating) {
    Incidents incidents;
    int fires_and_thefts = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        // Comes before the fault test on purpose, since claims that are not counted can still
        // change the rating age.
        rate_no_older_than(rating, driver_of(rating, claim).age);
        if (!may_be_fault(claim)) continue;
        ++incidents.minor;
        if (is_fire_or_theft(claim)) ++fires_and_thefts;
    }
    stop_if(rating, fires_and_thefts > 2, STATUS_REFER_CLAIMS);
    // Read after the loop, so that it takes in the ages of the drivers who claimed.
    incidents.age_if_charged = rating.rating_age;
    return incidents;
}

// The youngest driver is taken to be standing in for the banned one.
void rate_for_running_ban(RatingContext& rating, int banned_age, Incidents& incidents) {
    // The endorsement below is set even if the banned driver is the youngest and the age stays as
    // it is.
    if (rating.youngest_driver_age < banned_age)
        incidents.age_if_charged = rating.youngest_driver_age;
    rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

void add_conviction_incidents(RatingContext& rating, Incidents& incidents) {
    // A single speeding conviction is ignored altogether. As soon as there is a second conviction
    // of any kind, both go through the loop.
    if (rating.convictions_count == 1 && is_speeding(rating.conviction_records.front())) return;

    int unlawful_takings = 0;
    int speedings = 0;
    for (const Conviction& conviction : coded_convictions(rating)) {
        if (conviction.months_ago > 60) continue;
        const std::string_view code = conviction.offence_code;
        if (code.starts_with("UT")) ++unlawful_takings;
        stop_if(rating, starts_with_any(code, REFERRED_OFFENCES) || unlawful_takings > 1,
                STATUS_REFER_CONVICTIONS);

        const int age = driver_of(rating, conviction).age;
        // Lowers the age for every conviction within 60 months, even one that adds no incident
        // below. It takes effect only if something is charged in the end.
        incidents.age_if_charged = std::min(incidents.age_if_charged, age);
        // A ban of more than two months makes any offence a major one, so it is tested before the
        // offence code.
        if (conviction.ban_months > 2) {
            ++incidents.major;
            // A ban of 12 months is still running 7 months after the conviction, and has ended at
            // 12.
            if (conviction.ban_months > conviction.months_ago)
                rate_for_running_ban(rating, age, incidents);
        } else if (starts_with_any(code, MAJOR_OFFENCES)) {
            ++incidents.major;
        } else if (conviction.months_ago <= 36) {
            // The counter moves only for speeding within the last 36 months. The first is free, so
            // three of them make two minor incidents.
            const bool first_speeding = is_speeding(conviction) && ++speedings == 1;
            if (!first_speeding) ++incidents.minor;
        }
    }
}

double charge_for_incidents(RatingContext& rating, bool otherwise_standard) {
    Incidents incidents = count_claim_incidents(rating);
    add_conviction_incidents(rating, incidents);

    // Two minor incidents are forgiven with more than one year of NCD, otherwise one, and none
    // when another add-on is charged. Going over the limit charges them all: with three years of
    // NCD, two cost nothing and three are charged as three.
    const int most_forgiven = !otherwise_standard ? 0 : rating.ncd_years > 1 ? 2 : 1;
    if (incidents.major == 0 && incidents.minor <= most_forgiven) return 0;

    // Only now does the held age reach the rating, as forgiven incidents have already returned.
    rate_at_age(rating, incidents.age_if_charged);
    const CoverRates& rates = cover_rates(rating);
    // Major and minor incidents are added up to choose the scale. One of each still uses the lower
    // count, while one major and two minor use the other.
    const IncidentCharges& charges =
        incidents.major + incidents.minor <= 2 ? rates.one_or_two_incidents : rates.more_incidents;
    return incidents.major * rate_lookup(rating.ncd_years, charges.major) +
           incidents.minor * rate_lookup(rating.ncd_years, charges.minor);
}

void list_add_on(RatingContext& rating, BreakdownCode code, double pounds) {
    if (pounds > 0) note_pounds(rating, code, pounds);
}

}  // namespace

// The charges for incidents come last because forgiveness depends on the other four adding up to
// nothing.
double itt_add_on_premiums(RatingContext& rating) {
    if (!may_have_add_ons(rating)) return 0;

    const double new_driver = new_driver_charge(rating);
    const double car_value = car_value_charge(rating);
    const double residency = residency_charge(rating);
    const double occupation = charge_for_occupation(rating);
    const double incidents =
        charge_for_incidents(rating, new_driver + car_value + residency + occupation == 0);

    const double total = incidents + car_value + new_driver + occupation + residency;
    // A total of exactly 700 is still accepted.
    stop_if(rating, total > 700, STATUS_REFER_ADDITIONAL_DRIVER);
    list_add_on(rating, BD_GROUP_VEHICLE_TERMS, new_driver);
    list_add_on(rating, BD_CAR_VALUE_ADJUSTMENT, car_value);
    list_add_on(rating, BD_RESIDENCY, residency);
    list_add_on(rating, BD_OCCUPATION, occupation);
    list_add_on(rating, BD_CLAIMS_CONVICTIONS, incidents);
    return total;
}

}  // namespace itt
