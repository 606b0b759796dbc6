// MASTER MOTORIST: a net premium with the bonus inside it, protected at no extra charge.
#include "raters/norman/common.hpp"
#include "raters/norman/norman.hpp"

namespace norman {
namespace {

void check_acceptance(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Both ends are allowed: 30 and 70 pass, 29 and 71 do not. One driver outside the range is
        // enough to refuse the policy.
        refuse_if(rating, driver.age < 30 || driver.age > 70, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 4);
    }
    refuse_if(rating, has_declined_occupation(rating), STATUS_DECLINE_OCCUPATION);
    // No later step looks at the years of bonus, so the fixed bonus shown at the end rests on this
    // minimum.
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, first_occupation_class(rating).first() == 'C', STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, !is_insured_or_spouse_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, is_third_party_fire_and_theft(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, rating.group_number > 12, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    check_car_and_residency(rating);
}

// One windscreen claim and one speeding conviction are allowed.
void norman_master_motorist_check_incidents(RatingContext& rating) {
    // The first test refuses any claim other than windscreen; the second catches a second
    // windscreen claim.
    stop_if(rating,
            any_claim(rating, within_months(60, is_not_windscreen)) ||
                count_claims(rating, within_months(60)) > 1,
            STATUS_REFER_CLAIMS);
    stop_if(rating, exceeds_one_speeding_conviction(rating, 48), STATUS_REFER_CONVICTIONS);
}

double net_premium(RatingContext& rating) {
    // Unlike on LADYCAR, 1A and 2A count here even with a further mark behind them.
    const int row = sub_area_row(area_code(rating)).value_or(plain_area_row(rating));
    double premium =
        at_group(rating, grid_entry(rating, NORMAN_MASTER_MOTORIST_GRID, row, NO_RATE_FOR_AREA));
    // Multiplied in directly, not through apply_cover_factor, because the whole net premium is
    // worked out before start_premium is called.
    if (is_third_party_only(rating)) premium *= THIRD_PARTY_FACTOR;
    premium *= age_factor(rating, rating.main_driver_age);
    premium *= car_age_factor(rating);
    return round_to_step(premium, WHOLE_POUNDS);
}

void set_excess(RatingContext& rating) {
    rating.excess = MASTER_MOTORIST_EXCESS;
    // Only a request for 100 or more earns the discount; 50 or 75 changes nothing. A group whose
    // letter brings an excess gets none either.
    if (rating.voluntary_excess < 100 || has_group_letter_excess(rating)) return;
    rating.premium = round_to_step(discounted_for(SECOND_50, rating.premium), WHOLE_POUNDS);
    rating.excess += SECOND_50.excess;
}

}  // namespace

void rate_norman_master_motorist(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (rating.incidents_declared > 0) norman_master_motorist_check_incidents(rating);
    if (is_refused(rating)) return;

    // Stored at once because set_excess reads rating.premium and may discount it.
    rating.premium = net_premium(rating);
    set_excess(rating);
    record_note(rating, BD_NET_PREMIUM_POLICY);
    // The minimum is applied after the excess discount, so that discount cannot take the premium
    // below it.
    start_premium(rating, std::max(rating.premium, MASTER_MOTORIST_MINIMUM));
    // The premium is passed on as it stands, so protection costs the same as the ordinary policy.
    offer_protected_bonus(rating, rating.premium, 0);
    // Only the bonus to be shown is set here; the premium is not reduced again.
    rating.ncd_percent = -MASTER_MOTORIST_NCD;
    store_scheme_result(rating);
}

}  // namespace norman
