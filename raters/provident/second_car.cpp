// For a married couple's second car, with the wife as its main driver.
#include "raters/provident/common.hpp"
#include "raters/provident/provident.hpp"

namespace provident {
namespace {

void check_drivers(RatingContext& rating) {
    // The lower limit of 25 holds for additional drivers too, and so no later step here chooses
    // between the main and the youngest driver.
    refuse_if(rating, has_driver_under_25(rating) || rating.main_driver_age > 69,
              STATUS_REFER_DRIVER_AGE);
    check_first_occupation(rating);
    for (const DriverRecord& driver : present_drivers(rating)) {
        check_occupation_licence_and_age(rating, driver);
    }
}

// A man may propose only if the cover is for insured and spouse, so that his wife can be the main
// driver; a woman may propose for herself alone or with her spouse. A male main driver is refused
// in either case.
void check_household(RatingContext& rating) {
    refuse_if(rating, rating.proposer_marital_status == 'S', STATUS_MARRIED_COUPLE_ONLY);
    refuse_if(rating, main_driver_of(rating).sex == 'M', STATUS_DECLINE_MALE_DRIVER);
    refuse_if(rating, rating.proposer_sex == 'M' && !is_insured_and_spouse(rating),
              STATUS_DECLINE_MALE_DRIVER);
    refuse_if(rating, rating.proposer_sex == 'F' && !is_insured_or_spouse_only(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
}

// One non-fault claim in three years is allowed, and one conviction, for speeding.
void provident_second_car_claims_convictions(RatingContext& rating) {
    // A fault claim within 36 months refers by itself; claims without fault refer from the second
    // on.
    if (any_claim(rating, within_months(36, is_fault)) ||
        count_claims(rating, within_months(36)) > 1) {
        // Assigned directly, not through refuse_if. Claims are tested first, so a risk that fails
        // both tests carries the claims status.
        rating.status = STATUS_REFER_CLAIMS;
    } else if (!has_nearly_clean_licence(rating)) {
        rating.status = STATUS_REFER_CONVICTIONS;
    }
}

void check_acceptance(RatingContext& rating) {
    check_disabled_drivers(rating);
    check_drivers(rating);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    check_main_licence(rating);
    check_car_age_and_group(rating);
    check_car_value(rating);
    refuse_if(rating, is_sports_car(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    check_household(rating);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, rating.second_car == 'N', STATUS_NOT_SECOND_CAR);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    if (rating.incidents_declared > 0) provident_second_car_claims_convictions(rating);
}

void set_base_premium(RatingContext& rating) {
    double premium = grid_premium(rating, COMPREHENSIVE_GRID, TPFT_GRID, THIRD_PARTY_GRID);
    // The .7 is taken before the rounding: 333 x .7 = 233.10 starts the rating at 233.
    if (!is_third_party_only(rating)) premium *= SECOND_CAR_FACTOR;
    start_premium(rating, round_to_step(premium, WHOLE_POUNDS));
}

// Shown on every cover, and without its percentage.
void apply_car_age(RatingContext& rating) {
    rating.premium = round_to_step(rating.premium * car_age_factor(rating).value_or(1.0), PENNY);
    record_step(rating, BD_CAR_AGE);
}

// Three years' bonus is never worth less than the introductory one.
std::optional<double> ncd_factor(const Risk& risk) {
    // Earned years below three give way to the introductory factor: one year's .7 becomes .55 on
    // comprehensive and .52 on other covers. If the rule fails, one or two years fall back to the
    // table, and 0 years finds no entry there.
    if (risk.ncd_years < 3 && provident_driver_rule(risk))
        return by_cover(risk, SECOND_CAR_COMPREHENSIVE_INTRO_FACTOR, SECOND_CAR_OTHER_INTRO_FACTOR);
    if (risk.ncd_years == 3 && !is_comprehensive(risk)) return SECOND_CAR_OTHER_INTRO_FACTOR;
    return optional_factor(risk.ncd_years, SECOND_CAR_NCD_FACTORS);
}

}  // namespace

// Works out no claims loading, unlike rate_provident: incidents are either accepted or referred in
// check_acceptance, and those accepted add nothing to the price.
void rate_provident_second_car(RatingContext& rating) {
    set_up_with_group_terms(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    apply_factor(rating, BD_DRIVER_AGE, driver_age_factor(rating), PENNY);
    apply_car_age(rating);
    start_protected_premium(rating);
    apply_ncd_factor(rating, ncd_factor(rating));
    take_voluntary_excess(rating, SECOND_CAR_VOLUNTARY_EXCESS);
    // A flat charge, added after the last factor so that no discount reduces it.
    add_car_value_charge(rating, SECOND_CAR_POUNDS_PER_VALUE_UNIT);
    finish_quotation(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
}

}  // namespace provident
