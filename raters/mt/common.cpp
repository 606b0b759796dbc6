/*
 * Gives the two MT schemes their office terms, their limits on claims and convictions, and their
 * discounts for older cars. The terms found at set-up must be passed on to
 * apply_car_age_discounts, because special terms earn a further factor there. Set-up may also
 * lower the car group, so group tests belong after it.
 */
#include "raters/mt/common.hpp"

namespace mt {
namespace {

void check_claims(RatingContext& rating) {
    int thefts = 0;
    for (const Claim& claim : dated_claims(rating)) {
        if (claim.months_ago > 36) continue;
        if (is_theft(claim)) ++thefts;
        stop_if(rating, claim.claim_value > 3000 || thefts > 1, STATUS_REFER_CLAIMS);
    }
}

void check_convictions(RatingContext& rating) {
    int speeding = 0;
    int traffic_signs = 0;
    int others = 0;
    for (const Conviction& conviction : dated_convictions(rating)) {
        // This comes before the 36-month cut-off, so a listed offence is tested however old it is.
        refer_if_offence_listed(rating, conviction, MT_REFER_OFFENCES);
        if (conviction.months_ago > 36) continue;

        if (is_speeding(conviction)) {
            ++speeding;
        } else if (starts_with_any(conviction.offence_code, TRAFFIC_SIGN_OFFENCES)) {
            ++traffic_signs;
        } else {
            ++others;
        }
    }
    stop_if(rating, speeding > 2 || traffic_signs > 2 || others > 1, STATUS_REFER_CONVICTIONS);
}

// A year spans two registration letters, and a car with the later one counts as younger.
std::optional<double> car_age_factor(const Risk& risk) {
    const int year = risk.year_of_make_number;
    const char letter = risk.registration_letter;
    // The letter settles the years that overlap: an 85 car has .75, but .825 with the letter C,
    // and an 87 car has .825, but .875 with E.
    if (year > 88 || letter == 'G') return std::nullopt;
    if (year <= 85 && letter != 'C') return UP_TO_1985_FACTOR;
    return year <= 87 && letter != 'E' ? UP_TO_1987_FACTOR : UP_TO_1988_FACTOR;
}

}  // namespace

Terms set_up_on_office_terms(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    if (!installation_is(rating, "mt_special_terms_installations")) return Terms::STANDARD;

    // A group 5 car drops to 4, and one in group 8 to 7.
    if (rating.group_number >= 5 && rating.vehicle_value < 5000 &&
        rating.year_of_make_number <= 89 && rating.registration_letter != 'G')
        --rating.group_number;
    return Terms::SPECIAL;
}

bool is_ungaraged_in_theft_area(const RatingContext& rating) {
    // A blank answer counts as having no garage.
    return rating.area_number > 4 && rating.garaged != 'Y';
}

void mt_conviction_classes(RatingContext& rating) {
    check_claims(rating);
    check_convictions(rating);
}

void apply_car_age_discounts(RatingContext& rating, Terms terms) {
    if (terms == Terms::SPECIAL && is_one_of(rating.registration_letter, "EF"))
        apply_factor(rating, BD_CAR_AGE, SPECIAL_TERMS_REGISTRATION_FACTOR);
    apply_factor(rating, BD_CAR_AGE, car_age_factor(rating));
}

}  // namespace mt
