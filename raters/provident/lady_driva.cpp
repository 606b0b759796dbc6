// For women proposers, with a mileage limit that can be bought off.
#include "raters/provident/common.hpp"
#include "raters/provident/provident.hpp"

namespace provident {
namespace {

void check_drivers(RatingContext& rating) {
    refuse_if(rating, rating.disabled_driver && any_driver(rating, has_unacceptable_disability),
              STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.main_driver_age < 21 || rating.main_driver_age > 69,
              STATUS_REFER_DRIVER_AGE);
    check_first_occupation(rating);
    for (const DriverRecord& driver : present_drivers(rating)) {
        check_occupation_licence_and_age(rating, driver);
        // Slot 0 and drivers of 25 or more need only the shared checks above. The tests below are
        // for the other drivers under 25: no man, no provisional licence and no use_frequency of
        // 'F'.
        if (driver.slot == 0 || driver.age >= 25) continue;
        refuse_if(rating, driver.sex == 'M', STATUS_DECLINE_MALE_DRIVER);
        refuse_if(rating, is_provisional(driver) || driver.use_frequency == 'F',
                  STATUS_REFER_ADDITIONAL_DRIVER);
    }
}

void check_young_driver(RatingContext& rating) {
    const bool under_21 = rating.youngest_driver_age < 21;
    // Being under 21 is refused here only together with a second family car or a group above 6, so
    // a driver of 20 can pass. The licence and no-claims tests apply whenever young_driver is set.
    refuse_if(rating, under_21 && rating.family_cars > 1, STATUS_REFER_CARS_DRIVERS_AGE);
    refuse_if(rating, rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.ncd_years == 0, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, under_21 && rating.group_number > 6, STATUS_REFER_AGE_CAR_GROUP);
}

void check_acceptance(RatingContext& rating) {
    check_drivers(rating);
    refuse_if(rating, rating.proposer_sex == 'M', STATUS_DECLINE_MALE_DRIVER);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    if (rating.young_driver) check_young_driver(rating);
    // Stands outside the young_driver branch, so group 10 and above is closed to drivers under 25
    // whatever that flag says.
    refuse_if(rating, rating.group_number > 9 && has_driver_under_25(rating),
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    check_main_licence(rating);
    refuse_if(rating,
              rating.main_occupation.starts_with(OCCUPATION_REFERRED_UNDER_25) &&
                  rating.main_driver_age < 25,
              STATUS_REFER_OCCUPATION_AGE);
    check_car_age_and_group(rating);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating,
              rating.proposer_sex == 'F' && is_insured_and_spouse(rating) &&
                  rating.youngest_driver_age < 25,
              STATUS_REFER_ADDITIONAL_DRIVER);
    check_car_value(rating);
    // The codes are in capitals, so the body type is raised to capitals before its beginning is
    // compared.
    refuse_if(rating, starts_with_any(upper_case(rating.body_type), "SPORT,VAN"_codes),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
}

// It takes in the ages of driver and car.
void set_base_premium(RatingContext& rating) {
    double premium = grid_premium(rating, PROVIDENT_LADY_COMPREHENSIVE_GRID,
                                  PROVIDENT_LADY_TPFT_GRID, PROVIDENT_LADY_THIRD_PARTY_GRID);
    // Rounded to whole pounds before the car's age is applied, and the order shows in the price:
    // 201 x 1.33 = 267.33 becomes 267, and 267 x 1.13 = 301.71, where the unrounded figure would
    // give 302.08.
    premium = round_to_step(premium * driver_age_factor(rating), WHOLE_POUNDS);
    start_premium(rating, round_to_step(premium * car_age_factor(rating).value_or(1.0), PENNY));
}

// A percentage, like the scale it is used with, and 0 when a claims loading or the driving record
// rules the introductory discount out.
double introductory_ncd_percent(const Risk& risk, double claims_loading) {
    return claims_loading == 0 && provident_lady_driver_rule(risk) ? LADY_INTRO_NCD : 0;
}

void apply_no_claims_discount(RatingContext& rating, double claims_loading) {
    apply_ncd_by_years_or_introductory(rating, PROVIDENT_LADY_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE, PENNY, claims_loading);
}

// The protected premium's discount is cut to whole pounds, where the kit's tables take it whole.
void apply_chosen_excess(RatingContext& rating) {
    const ExcessBand* band = voluntary_excess_band(rating, LADY_DRIVA_VOLUNTARY_EXCESS);
    if (band == nullptr) return;
    apply_excess_band(rating, *band, LADY_DRIVA_VOLUNTARY_EXCESS);
    rating.protected_premium -=
        std::trunc(excess_discount(rating.protected_premium, *band, LADY_DRIVA_VOLUNTARY_EXCESS));
    round_protected_premium(rating, PENNY);
}

// Insured and spouse is the neutral case. Driving by the insured alone takes .8 at 21 to 33 and
// .90 at 34 to 58, by the main driver's age; wider driving pays 1.1. A factor of 1.0, as at 59 to
// 69, records no step.
void apply_driving_restriction(RatingContext& rating) {
    if (is_insured_and_spouse(rating)) return;
    const double factor =
        is_insured_only(rating)
            ? find_rate(rating.main_driver_age, PROVIDENT_LADY_RESTRICTION_FACTORS).value_or(1.0)
            : LADY_NAMED_DRIVERS_FACTOR;
    if (factor != 1.0) apply_factor_to_both(rating, BD_DRIVER_DISCOUNT, factor, PENNY);
}

// The protected premium does not bear it.
void add_mileage_charge(RatingContext& rating) {
    if (rating.annual_mileage <= LADY_MILEAGE_INCLUDED) return;
    add_pounds(rating, BD_MILEAGE,
               by_cover(rating, LADY_COMPREHENSIVE_MILEAGE_CHARGE, LADY_OTHER_MILEAGE_CHARGE));
}

}  // namespace

void rate_provident_lady_driva(RatingContext& rating) {
    set_up_with_group_terms(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    // Must come before the base premium, which takes in the driver's age. With a single car the
    // young driver is left to has_loaded_young_driver and becomes a loading.
    if (rating.young_driver && rating.family_cars > 1) rate_on_youngest_driver(rating);
    set_base_premium(rating);
    const double claims_loading = provident_claims_convictions(rating);

    // A claims loading or a loaded young driver keeps the protected premium from being started,
    // unlike in rate_provident, which starts it for each risk it prices.
    if (claims_loading == 0 && !has_loaded_young_driver(rating)) start_protected_premium(rating);
    apply_no_claims_discount(rating, claims_loading);
    apply_chosen_excess(rating);
    apply_driving_restriction(rating);
    if (rating.class_of_use == '1')
        apply_factor_to_both(rating, BD_CLASS_OF_USE, LADY_CLASS_1_FACTOR, PENNY);
    // Worked on the premium after the discounts, so the loading is not itself discounted. The flat
    // charges follow, and no loading falls on them.
    apply_loadings(rating, claims_loading);
    add_car_value_charge(rating, POUNDS_PER_VALUE_UNIT);
    add_mileage_charge(rating);

    rating.endorsement_code = ENDORSEMENT_DELETABLE_MILEAGE_LIMIT;
    // The main driver's age goes in here, where rate_provident passes the age rated on.
    finish_quotation(rating, LADY_YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
}

}  // namespace provident
