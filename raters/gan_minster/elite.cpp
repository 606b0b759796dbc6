// ELITE: comprehensive cover at net premiums, with the bonus protected at no charge.
#include "raters/gan_minster/gan_minster.hpp"
#include "raters/gan_minster/rates.hpp"

namespace gan_minster {
namespace {

constexpr int ELITE_ROW = setup_row_of(66);

void check_first_two_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Leaving the loop here relies on drivers coming in slot order. Slots 0 and 1 are checked.
        if (driver.slot > 1) break;
        refuse_if(rating, driver.age < 30 || driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < 4, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

void check_occupation_and_use(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    refuse_if(rating, occupation == 'Z', STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, is_one_of(occupation, "XY"), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, occupation == 'S' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation == 'X' && rating.class_of_use != 'X', STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
}

// Refusals are recorded as they are found and the checks carry on, so the caller has to test for a
// refusal before rating.
void check_elite_acceptance(RatingContext& rating) {
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    // Acceptance depends on ALPHA's result too, so ALPHA has to be rated before this scheme.
    check_parent_quoted(rating, ALPHA_SCHEME);
    refuse_if(rating, !is_insured_or_spouse_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    check_first_two_drivers(rating);
    refuse_if(rating, is_third_party_fire_and_theft(rating) && rating.vehicle_value > 5000,
              STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.area_number > 8, STATUS_REFER_RATING_AREA);
    refuse_if(rating, rating.ncd_years < 5, STATUS_REFER_NCD_LEVEL);
    // Windscreen claims do not count here, nor do claims more than 36 months old.
    refuse_if(rating, any_claim(rating, within_months(36, is_not_windscreen)), STATUS_REFER_CLAIMS);
    refuse_if(rating, exceeds_one_speeding_conviction(rating, 60), STATUS_REFER_CONVICTIONS);
    refuse_if(rating, rating.group_number > 15, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.year_of_make_number < 73, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    check_occupation_and_use(rating);
}

void set_base_premium(RatingContext& rating) {
    // Areas 4 and 5 share row 4, and later areas move down by one: area 6 reads row 5 and area 8
    // row 7. Acceptance refuses areas above 8, so row 7 is the highest needed.
    const int row = rating.area_number <= 4 ? rating.area_number : rating.area_number - 1;
    start_premium(rating, at_group(rating, grid_entry(rating, ELITE_GRID, row, NO_RATE_FOR_AREA)));
}

double age_factor(RatingContext& rating) {
    // Only status S reads the single table. Every other value, a blank one included, is rated as
    // married.
    const EliteAgeFactors& factors = rating.proposer_marital_status == 'S'
                                         ? ELITE_SINGLE_AGE_FACTORS
                                         : ELITE_MARRIED_AGE_FACTORS;
    // The index counts from ELITE_LEAST_AGE, so that constant and the first entry of both tables
    // have to change together.
    return grid_entry(rating, factors, rating.main_driver_age - ELITE_LEAST_AGE,
                      NO_RATE_FOR_DRIVER_AGE);
}

// Occupation A gets its factor for any use, but B only for use 1. An empty result means that no
// factor is due, which differs from a factor of 1.
std::optional<double> occupation_factor(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    if (occupation == 'A') return ELITE_OCCUPATION_A_FACTOR;
    if (occupation == 'B' && rating.class_of_use == '1') return ELITE_OCCUPATION_B_FACTOR;
    return std::nullopt;
}

}  // namespace

void rate_gan_minster_elite(RatingContext& rating) {
    set_up_scheme(rating, ELITE_ROW);
    check_elite_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    if (group_has(rating, 'X')) apply_factor(rating, BD_GROUP_VEHICLE_TERMS, LETTER_X_FACTOR);
    apply_factor(rating, BD_CAR_AGE,
                 optional_factor(rating.year_of_make_number, ELITE_YEAR_OF_MAKE_FACTORS));
    if (is_fitted(rating, Device::TRACKER))
        apply_factor(rating, BD_TRACKER_FITTED, ELITE_TRACKER_FACTOR);
    // The age step is the one given whole-pound rounding, and the occupation factor is applied
    // after it. Swapping the two can change the premium.
    apply_factor(rating, BD_DRIVER_AGE, age_factor(rating), WHOLE_POUNDS);
    apply_factor(rating, BD_OCCUPATION, occupation_factor(rating));

    // The results program lists this rate as ELITE 45.
    if (rating.main_driver_age >= 45) rating.restriction_code = RESTRICTION_SECOND_SPECIAL_RATE;
    // The premium is already net, so the percentage is recorded without taking anything off.
    // Applying it as a discount would count the bonus twice.
    rating.ncd_percent = ELITE_INCLUDED_NCD;
    // The excess is assigned from the car group, replacing whatever the context held before.
    rating.excess = rate_lookup(rating.group_number, ELITE_EXCESSES);
    // The protected quote uses the finished premium, so any new factor has to go above this line.
    offer_protected_bonus(rating, rating.premium, 0);
    store_scheme_result(rating);
}

}  // namespace gan_minster
