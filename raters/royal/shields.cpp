// AUTOSHIELD, for main drivers under 50, and CAR SHIELD 50, for those of 50 to 73. Both quote net
// comprehensive premiums for named drivers.
#include "raters/royal/common.hpp"
#include "raters/royal/royal.hpp"

namespace royal {
namespace {

// Both schemes.

void set_up_shield(RatingContext& rating) {
    // Both shields share the set-up row of MOTORSHIELD.
    set_up_scheme(rating, SETUP_ROW);
    stop_if(rating, group_has(rating, 'N'), STATUS_REFER_CAR_GROUP);
}

bool is_declined_occupation(const RatingContext& rating) {
    // AUTOSHIELD reads this row too. MOTORSHIELD charges points for occupations 'A' and 'B', where
    // the shields refuse them.
    constexpr int SHIELD_OCCUPATION_ROW = own_row_of(25);
    return is_one_of(first_occupation_class(rating, SHIELD_OCCUPATION_ROW).first(), "AB");
}

bool is_ungaraged_in_marked_area(const RatingContext& rating) {
    // Any marker is enough here, unlike in MOTORSHIELD, where the letter and the cover decide
    // together.
    return rating.garaged != 'Y' && royal_area_marker(rating) != AreaMarker::NONE;
}

// In three years, one windscreen claim and so many others; and two speeding convictions ever.
void check_driving_record(RatingContext& rating, int other_claims_allowed) {
    // With nothing declared, neither claims nor convictions are read.
    if (rating.incidents_declared <= 0) return;
    const int other = count_claims(rating, within_months(36, is_not_windscreen));
    // There is no separate count for windscreens, so they are what remains of all claims. Three
    // claims of which one is of another kind give other = 1 and windscreen = 2, which is referred
    // whatever the allowance.
    const int windscreen = count_claims(rating, within_months(36)) - other;
    stop_if(rating, windscreen > 1 || other > other_claims_allowed, STATUS_REFER_CLAIMS);

    if (rating.convictions_count == 0) return;
    stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    const std::span<const Conviction> offences = coded_convictions(rating);
    // One conviction of another kind is enough to refer, and so is a third for speeding. No age
    // limit is applied to them here.
    stop_if(rating, offences.size() > 2 || std::ranges::any_of(offences, is_not_speeding),
            STATUS_REFER_CONVICTIONS);
}

int shield_area_row(const RatingContext& rating) {
    const SubArea* sub_area = find_sub_area(rating);
    // Code 2A goes to row 3 and area 3 to row 5. Area 1 without a listed letter falls through to
    // the table and row 0.
    return sub_area ? sub_area->shield_row : whole_lookup(rating.area_number, CAR_SHIELD_AREA_ROWS);
}

// Puts both premiums in place, so it has to run before any apply_factor_to_both call.
void start_net_premiums(RatingContext& rating, double premium, double protected_premium) {
    record_note(rating, BD_NET_PREMIUM_POLICY);
    start_premium(rating, premium);
    rating.protected_premium = protected_premium;
}

void store_shield_result(RatingContext& rating, double excess) {
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    // This only records the bonus. The net premiums already stand for a driver with a full one, so
    // no discount is worked out here.
    rating.ncd_percent = SHIELD_NCD;
    rating.excess = excess;
    offer_protected_bonus(rating, rating.protected_premium, 0);
    store_scheme_result(rating);
}

// AUTOSHIELD.

// Last month every driver needed three years.
int autoshield_licence_years_needed(const DriverRecord& driver) {
    // The condition reads as a whole before the 3 : 1 choice. Outside rate set B, a named driver
    // of 40 needs one year, while the proposer, or anyone under 30, needs three.
    return IS_RATE_SET_B || driver.slot == 0 || driver.age < 30 ? 3 : 1;
}

void check_autoshield_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        const bool proposer = driver.slot == 0;
        const int years_needed = autoshield_licence_years_needed(driver);
        // The proposer must be under 50, but a named driver may be as old as 73. The lower limit
        // is the same for both and depends on the rate set.
        refuse_if(rating,
                  driver.age < AUTOSHIELD_YOUNGEST_DRIVER || driver.age > (proposer ? 49 : 73),
                  STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < years_needed, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

void check_autoshield_acceptance(RatingContext& rating) {
    const auto is_newcomer = [](const DriverRecord& driver) { return driver.residency_years < 3; };
    // Worked out once for the group limit below, which keeps groups 17 to 19 from risks with any
    // such driver. In the rate set whose top group is 16 that limit changes nothing.
    const bool under_30 = rating.main_driver_age < 30 || has_named_driver_under(rating, 30);

    check_autoshield_drivers(rating);
    refuse_if(rating, is_declined_occupation(rating), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating,
              std::ranges::any_of(first_three_drivers(rating), is_newcomer) ||
                  has_newcomer_and_foreign_licence(rating),
              STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.group_number > AUTOSHIELD_TOP_GROUP, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.group_number > 16 && under_30, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.vehicle_value > 25'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_one_of(rating.driving_restriction, "A345"),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    // Four years is where MOTORSHIELD_NCD_SCALE reaches 60 per cent, the bonus that SHIELD_NCD
    // records for these net premiums.
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, is_three_wheeler_or_sports_car(rating) || is_van(rating),
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    // The premium goes by main_driver_age and its table ends at 49, whereas the limit of 49 in
    // check_autoshield_drivers is put to the first slot. The two agree only if the proposer is the
    // main driver.
    refuse_if(rating, rating.drivers[0].relation != 'M', STATUS_PROPOSER_NOT_MAIN_DRIVER);
    refuse_if(rating, is_ungaraged_in_marked_area(rating), STATUS_REFER_NO_GARAGE);
    check_driving_record(rating, AUTOSHIELD_OTHER_CLAIMS_ALLOWED);
}

// None of these factors is shown in the breakdown.
double autoshield_amount(RatingContext& rating) {
    // Multiplies the base amount by one factor after another. In area row 0, with group 5, a
    // 4-year-old car, a main driver of 40 and no named driver under 30, it is 76.74 * 1.4885 *
    // 0.8762 * 1.3512, about 135.24.
    const int age = rating.main_driver_age;
    // A lettered area wins over the area number, so 'A' gives row 9 and the factor 0.79 even if
    // the number has a row of its own.
    const auto row = static_cast<int>(find_rate(rating.area_char, AUTOSHIELD_LETTERED_AREA_ROWS)
                                          .value_or(shield_area_row(rating)));

    double amount = AUTOSHIELD_BASE_AMOUNT;
    amount *= required_rate(rating, row, AUTOSHIELD_AREA_FACTORS, NO_RATE_FOR_AREA);
    // This comes on top of the main driver's own age factor, and its key is the main driver's age,
    // not that of the younger one.
    if (has_named_driver_under(rating, 30))
        amount *=
            required_rate(rating, age, AUTOSHIELD_YOUNG_DRIVER_FACTORS, NO_RATE_FOR_DRIVER_AGE);
    amount *=
        required_rate(rating, rating.group_number, AUTOSHIELD_GROUP_FACTORS, NO_RATE_FOR_GROUP);
    amount *=
        required_rate(rating, rating.car_age, AUTOSHIELD_CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE);
    return amount * required_rate(rating, age, AUTOSHIELD_AGE_FACTORS, NO_RATE_FOR_DRIVER_AGE);
}

void set_autoshield_premiums(RatingContext& rating) {
    const double amount = autoshield_amount(rating);
    const double use = rating.class_of_use == '1' ? AUTOSHIELD_CLASS_1_FACTOR : 1;
    // Both factors go in before the flat 32 is added, so protection costs less than 17.5 per cent
    // more. An amount of 135.24 in a class other than '1' gives about 191.08, and about 218.30
    // when protected.
    start_net_premiums(rating, autoshield_gross_premium(amount * use),
                       autoshield_gross_premium(amount * AUTOSHIELD_PROTECTED_FACTOR * use));
}

// CAR SHIELD 50.

// A wife or husband may be as young as 35.
bool is_outside_car_shield_ages(const DriverRecord& driver) {
    // The upper limit holds for a spouse as well; only the lower one is relaxed.
    return driver.age > 73 || driver.age < (is_spouse(driver) ? 35 : 50);
}

void check_car_shield_drivers(RatingContext& rating) {
    // The loop below sees three drivers at most, so a fourth has to be found from the slot itself.
    const bool fourth_slot_used = rating.drivers[3].smoker != ' ';  // asked of every driver
    // The main driver is tested apart from the loop. That covers a policy for the insured only,
    // which skips it, and keeps a main driver of 40 from passing under the lower limit for a
    // spouse.
    bool outside_ages = rating.main_driver_age < 50;
    if (!is_insured_only(rating)) {
        for (const DriverRecord& driver : first_three_drivers(rating)) {
            refuse_unless_fully_licensed_for(rating, driver, 3);
            if (is_outside_car_shield_ages(driver)) outside_ages = true;
        }
    }
    refuse_if(rating, rating.main_licence_type != 'F', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, fourth_slot_used, STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, outside_ages, STATUS_REFER_DRIVER_AGE);
}

void check_car_shield_acceptance(RatingContext& rating) {
    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, is_declined_occupation(rating), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, has_newcomer_and_foreign_licence(rating), STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.group_number > CAR_SHIELD_TOP_GROUP, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.vehicle_value > 25'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, rating.young_driver, STATUS_REFER_ADDITIONAL_DRIVER);
    // With the lower limit of 50 in check_car_shield_drivers this keeps the main driver within
    // CAR_SHIELD_AGE_BANDS, which run from 50 to 73.
    refuse_if(rating, rating.main_driver_age > 73, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, is_three_wheeler_or_sports_car(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    check_car_shield_drivers(rating);
    refuse_if(rating, is_ungaraged_in_marked_area(rating), STATUS_REFER_NO_GARAGE);
    // No claim but a single windscreen one is allowed in the three years.
    check_driving_record(rating, 0);
}

void set_car_shield_premiums(RatingContext& rating) {
    // The premium is found by age band, then area row, then car group.
    const BandGrid& grid =
        at_age_band(rating, CAR_SHIELD_GRID, rating.main_driver_age, CAR_SHIELD_AGE_BANDS);
    double premium =
        at_group(rating, grid_entry(rating, grid, shield_area_row(rating), NO_RATE_FOR_AREA));
    // Group 16 is charged as the grid has it. For age 51, area row 0 and group 1 the grid holds
    // 135.78, and 135.78 * 0.95 = 128.99 is rounded to 129. The protected premium is taken from
    // the rounded figure.
    if (rating.group_number != CAR_SHIELD_TOP_GROUP)
        premium = round_to_step(premium * CAR_SHIELD_BELOW_TOP_GROUP_FACTOR, WHOLE_POUNDS);
    start_net_premiums(rating, premium, premium * CAR_SHIELD_PROTECTED_FACTOR);
}

// Island X has no discount on the protected premium.
void apply_car_shield_factors(RatingContext& rating) {
    if (rating.area_char == 'B') apply_factor_to_both(rating, BD_ISLAND_DISCOUNT, ISLAND_B_FACTOR);
    if (rating.area_char == 'X') apply_factor(rating, BD_ISLAND_DISCOUNT, ISLAND_X_FACTOR);
    // The factor table starts at 2 years, so a newer car must not be looked up in it. Acceptance
    // has refused cars over 20 years old, well before the table ends at 30.
    if (rating.car_age > 1) {
        apply_factor_to_both(
            rating, BD_CAR_AGE,
            required_rate(rating, rating.car_age, CAR_SHIELD_CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE));
    }
    if (rating.garaged != 'Y') apply_factor_to_both(rating, BD_GARAGE, NO_GARAGE_FACTOR);
}

}  // namespace

void rate_royal_autoshield(RatingContext& rating) {
    set_up_shield(rating);
    check_autoshield_acceptance(rating);
    if (is_refused(rating)) return;

    set_autoshield_premiums(rating);
    // The tracker discount needs both premiums in place, and storing comes last so that the result
    // includes it. AUTOSHIELD has no loading for a car without a garage: it is either refused for
    // its area or charged the same.
    apply_tracker_discount(rating);
    store_shield_result(rating, AUTOSHIELD_EXCESS);
}

void rate_royal_car_shield_50(RatingContext& rating) {
    set_up_shield(rating);
    check_car_shield_acceptance(rating);
    if (is_refused(rating)) return;

    set_car_shield_premiums(rating);
    apply_car_shield_factors(rating);
    apply_tracker_discount(rating);
    // Matches the refusal of a used fourth slot in check_car_shield_drivers, and has to be set
    // before the result is stored.
    rating.endorsement_code = ENDORSEMENT_MAX_3_DRIVERS;
    store_shield_result(rating, CAR_SHIELD_EXCESS);
}

}  // namespace royal
