// VIGILANT: comprehensive cover for the insured and spouse, with at least three years' bonus.
#include "raters/itt/common.hpp"
#include "raters/itt/grids.hpp"
#include "raters/itt/itt.hpp"

namespace itt {
namespace {

std::span<const DriverRecord> first_two_drivers(const Risk& risk) {
    const std::span<const DriverRecord> drivers = present_drivers(risk);
    // Asking a span for more elements than it has is undefined, so the count is cut to the drivers
    // present.
    return drivers.first(std::min<std::size_t>(drivers.size(), 2));
}

bool is_island(const RatingContext& rating) {
    return find_rate(rating.area_char, VIGILANT_ISLAND_FACTORS).has_value();
}

void check_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : first_two_drivers(rating)) {
        // The first driver must be at least 40, where the age factors begin; the second may be 35,
        // because the price uses only the main driver's age. Both must be 75 or under.
        const int least_age = driver.slot == 0 ? 40 : 35;
        refuse_if(rating, driver.licence_years < 1, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.age < least_age || driver.age > 75, STATUS_REFER_DRIVER_AGE);
    }
}

void itt_vigilant_check_incidents(RatingContext& rating) {
    const std::span<const Conviction> record = coded_convictions(rating);
    const auto is_refused_offence = within_months(60, offence_begins(VIGILANT_REFUSED_CONVICTIONS));

    // One listed offence in 60 months is enough to refer the risk. Offences of other kinds count
    // only within 36 months, and then it takes two.
    refuse_if(rating,
              std::ranges::any_of(record, is_refused_offence) ||
                  std::ranges::count_if(record, within_months(36)) > 1,
              STATUS_REFER_CONVICTIONS);
    refuse_if(rating, count_claims(rating, within_months(36, is_fault_fire_or_theft)) > 1,
              STATUS_REFER_CLAIMS);
}

void check_acceptance(RatingContext& rating) {
    const char area = rating.area_char;

    refuse_if(rating, group_has(rating, 'V'), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    check_drivers(rating);
    refuse_if(rating, rating.group_code.starts_with('R'), STATUS_REFER_CAR_GROUP);
    refuse_if(rating, !is_insured_or_spouse_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, min_years_resident(rating) < 2, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.vehicle_value > 25'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_van(rating) && !rating.vehicle_code.starts_with('9'),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.year_of_make_number < 75, STATUS_REFER_CAR_AGE);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.ncd_years < 3, STATUS_REFER_NCD_LEVEL);
    // Letters after J pass only if they have an island factor, so X and Y are accepted and Z is
    // not.
    refuse_if(rating, area > 'J' && !is_island(rating), STATUS_REFER_RATING_AREA);
    refuse_if(rating, area >= 'F' && area <= 'J' && rating.garaged != 'Y', STATUS_REFER_NO_GARAGE);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    if (rating.incidents_declared > 0) itt_vigilant_check_incidents(rating);
    if (rating.disabled_driver) check_disabilities(rating, first_two_drivers(rating));
    // The rate grid has 12 car groups, so a higher number must not reach net_premium.
    refuse_if(rating, rating.group_number > 12, STATUS_REFER_CAR_GROUP);
}

double net_premium(RatingContext& rating) {
    const double age_factor =
        required_rate(rating, rating.main_driver_age, VIGILANT_AGE_FACTORS, NO_RATE_FOR_DRIVER_AGE);
    const int column = whole_lookup(rating.car_age, VIGILANT_CAR_AGE_COLUMNS);
    // The area is picked first, then the car-age row, then the group within it.
    const double rate_factor = at_group(rating, at_area(rating, VIGILANT_RATE_FACTORS)[column]);

    double premium = VIGILANT_BASE_PREMIUM * age_factor * rate_factor;
    premium *= rate_lookup(rating.area_char, VIGILANT_ISLAND_FACTORS, 1.0);
    if (main_driver_is_retired(rating)) premium *= VIGILANT_RETIRED_FACTOR;
    // The base premium already allows for the full bonus, so those with exactly three years pay a
    // quarter more to make up for their smaller one.
    if (rating.ncd_years == 3) premium *= VIGILANT_3_YEARS_NCD_FACTOR;
    // The minimum is applied after rounding. With base 60.29, age 50, area 1, group 1 and a car of
    // 12 years, the sum is 60.29 x 1.15 x 1.106 + 13.5, about 90.18, well above it.
    return std::max(round_to_step(premium + VIGILANT_FIXED_ADDITION, WHOLE_POUNDS),
                    VIGILANT_MINIMUM_PREMIUM);
}

}  // namespace

void rate_itt_vigilant(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    // Needed before pricing, because the grid is indexed by area number; the island's own factor
    // is applied separately.
    if (is_island(rating)) rating.area_number = 1;
    check_acceptance(rating);
    if (is_refused(rating)) return;

    rating.excess = VIGILANT_EXCESS;
    // This records the bonus, with a minus sign, but takes nothing off: the premium below is net
    // already.
    rating.ncd_percent = -rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE);
    rating.endorsement_code = ENDORSEMENT_PROOF_OF_NCD;

    const double premium = net_premium(rating);
    record_note(rating, BD_NET_PREMIUM_POLICY);
    start_premium(rating, premium);
    // The protected price is worked out before the tracker discount, which then reduces both:
    // premiums of 100 and 110 become 90 and 99.
    offer_protected_bonus(
        rating, round_to_step(premium * VIGILANT_PROTECTED_BONUS_FACTOR, WHOLE_POUNDS), 0);
    if (is_fitted(rating, Device::TRACKER))
        apply_factor_to_both(rating, BD_TRACKER_FITTED, VIGILANT_TRACKER_FACTOR);
    store_scheme_result(rating);
}

}  // namespace itt
