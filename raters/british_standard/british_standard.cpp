/*
 * Prices one scheme as a running premium: acceptance tests, then terms, then a base premium that
 * later steps multiply or add to. The state lives in the RatingContext handed from function to
 * function, so the order of calls in rate_british_standard affects the result. The starting excess
 * is assigned before claims and young drivers add to it. The protected premium is split off after
 * the last factor, and flat charges then go on both premiums.
 */
#include "raters/british_standard/british_standard.hpp"

#include "raters/british_standard/driving_record.hpp"
#include "raters/british_standard/rates.hpp"

namespace british_standard {
namespace {

constexpr int SETUP_ROW = setup_row_of(90);

// U alone asks for drivers of 25 with one year's full licence, V for 30 and one year, W for 30 and
// two. Letters combine: U with W asks for 25 and two years. A single driver who falls short is
// enough to refuse.
void check_letters_u_v_w(RatingContext& rating) {
    const int least_age = group_has(rating, 'U') ? 25 : 30;
    const int least_licence_years = group_has(rating, 'W') ? 2 : 1;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age, STATUS_REFER_UNACCEPTABLE_VEHICLE);
        refuse_unless_fully_licensed_for(rating, driver, least_licence_years);
    }
}

void check_drivers(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int group = rating.group_number;

    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_if(
            rating,
            driver.age < 25 && starts_with_any(driver.occupation, OCCUPATIONS_REFERRED_UNDER_25),
            STATUS_REFER_OCCUPATION_AGE);
    }
    refuse_if(rating, rating.young_driver && group > 10, STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, age < 21 && is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    // Under 21 the highest group is 3; from 21 to 24 it is 8 for comprehensive and 4 otherwise. At
    // 22 with group 6, comprehensive passes and other cover is refused.
    refuse_if(rating, (age < 21 && group > 3) || (age < 25 && group > by_cover(rating, 8, 4)),
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, age < 25 && allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
}

void check_acceptance(RatingContext& rating) {
    const int value = rating.vehicle_value;

    if (group_is_lettered(rating) && group_has_any(rating, "UVW")) check_letters_u_v_w(rating);
    refuse_if(rating, rating.group_number > 18, STATUS_REFER_RATING_AREA);
    refuse_if(rating, !is_third_party_only(rating) && rating.car_age > 29, STATUS_REFER_CAR_AGE);
    // From 15 years old, a car on this cover must be worth 1000 or less; the test before refuses
    // it from 30 years whatever the value.
    refuse_if(rating, is_third_party_fire_and_theft(rating) && rating.car_age > 14 && value > 1000,
              STATUS_REFER_CAR_AGE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, first_occupation_class(rating).first() == 'E' && has_driver_under_25(rating),
              STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if_over_value_limit(rating, 30'000, 3000);
    check_drivers(rating);
}

// Empty means that no excess is listed for the group's letters, which is not the same as an excess
// of zero. set_terms turns it into 0, while apply_excess_discount tests for it.
std::optional<double> group_letter_excess(const RatingContext& rating) {
    return group_letter_rate(
        rating, by_cover(rating, COMPREHENSIVE_LETTER_EXCESSES, OTHER_COVER_LETTER_EXCESSES));
}

void set_terms(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    // This assigns the excess rather than adding to it, so it has to come before the claims and
    // young driver steps, which add theirs.
    rating.excess = group_letter_excess(rating).value_or(0);
    if (group_has(rating, 'W')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (occupation == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
    if (occupation == 'C') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

const CoverRates& cover_rates(const Risk& risk) {
    return by_cover(risk, COMPREHENSIVE_RATES, OTHER_COVER_RATES);
}

// It takes the place of the discounts for social use and for the broker group.
bool has_occupation_discount(const RatingContext& rating) {
    return is_one_of(first_occupation_class(rating).first(), "JX");
}

void set_base_premium(RatingContext& rating) {
    const CoverRates& rates = cover_rates(rating);
    // An area missing from the table falls back to 1.0, whereas the group goes through
    // required_rate and needs an entry.
    double premium = rates.base_premium * rate_lookup(rating.area_char, rates.area, 1.0);
    premium *= required_rate(rating, rating.group_number, rates.group, NO_RATE_FOR_GROUP);
    start_premium(rating, round_to_step(premium, WHOLE_POUNDS));
    if (has_occupation_discount(rating))
        apply_factor(rating, BD_OCCUPATION, OCCUPATION_FACTOR, WHOLE_POUNDS);
}

// Fire and theft pays a flat sum by area up to LOW_VALUE, and above it a percentage of the whole
// value. Comprehensive pays a percentage of just the part over INCLUDED_VALUE. Third party only
// adds nothing.
void charge_for_value(RatingContext& rating) {
    const int value = rating.vehicle_value;
    const int area = rating.area_number;
    if (is_third_party_fire_and_theft(rating)) {
        add_pounds(rating, BD_FIRE_THEFT_LOAD,
                   value <= LOW_VALUE ? rate_lookup(area, FIRE_THEFT_POUNDS)
                                      : percent_of(value, rate_lookup(area, FIRE_THEFT_PERCENTS)));
    }
    if (is_comprehensive(rating) && value > INCLUDED_VALUE) {
        add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT,
                   percent_of(value - INCLUDED_VALUE, EXTRA_VALUE_PERCENT));
    }
}

// A record counts only if it is marked present. An incident exactly 24 months old is still recent.
bool has_recent_incident(const Risk& risk) {
    const auto is_recent = [](const IncidentRecord& incident) {
        return incident.present && incident.months_ago <= 24;
    };
    return std::ranges::any_of(risk.claim_records, is_recent) ||
           std::ranges::any_of(risk.conviction_records, is_recent);
}

// Needs a main driver of 25 or over with a full licence held for two years. The incident records
// are consulted only when incidents were declared.
bool earns_social_use_discount(const RatingContext& rating) {
    return is_social_use(rating) && !has_occupation_discount(rating) &&
           rating.main_licence_type == 'F' && rating.main_driver_age > 24 &&
           rating.main_licence_years > 1 &&
           !(rating.incidents_declared > 0 && has_recent_incident(rating));
}

// The order settles mixed cases: class of use 3 with an occupation class starting with 2 gets
// CLASS_2_FACTOR. The social use discount is tried last, and with no match the result is empty.
std::optional<double> class_of_use_factor(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    if (rating.class_of_use == '2' || occupation == '2') return CLASS_2_FACTOR;
    if (rating.class_of_use == '3' || occupation == '3') return CLASS_3_FACTOR;
    if (earns_social_use_discount(rating)) return SOCIAL_USE_FACTOR;
    return std::nullopt;
}

void apply_age_factors(RatingContext& rating) {
    const CoverRates& rates = cover_rates(rating);
    const int age = rating.main_driver_age;

    if (rating.proposer_sex == 'F' && !any_driver(rating, is_male))
        apply_factor(rating, BD_LADY_DRIVER, find_rate(age, LADY_DRIVER_FACTORS));
    // The age factor is left out in one case: a main driver of 40 or over with young_driver set.
    // apply_drivers_factor has its own factor for the young driver.
    if (age < 40 || !rating.young_driver) {
        apply_factor_unless_one(rating, BD_DRIVER_AGE,
                                required_rate(rating, age, rates.age, NO_RATE_FOR_DRIVER_AGE));
    }
    apply_factor_unless_one(
        rating, BD_CAR_AGE,
        required_rate(rating, rating.car_age, rates.car_age, NO_RATE_FOR_CAR_AGE));
}

bool earns_driver_discount(const RatingContext& rating) {
    return is_one_of(rating.driving_restriction, "1S2") && !group_has(rating, 'W') &&
           !any_driver(rating, aged_under(25)) && !any_driver(rating, lacks_full_licence);
}

// At most one branch applies. Without the first discount or the young_driver flag, a main driver
// of 45 with a youngest driver of 27 misses the under-30 branch and takes
// NO_DRIVER_UNDER_25_FACTOR. An insured-only policy can get neither of the last two.
void apply_drivers_factor(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const bool insured_only = is_insured_only(rating);

    if (earns_driver_discount(rating)) {
        const RateTable factors = insured_only ? INSURED_ONLY_FACTORS : TWO_DRIVERS_FACTORS;
        apply_factor(rating, BD_DRIVER_DISCOUNT,
                     required_rate(rating, age, factors, NO_RATE_FOR_DRIVER_AGE));
    } else if (rating.young_driver) {
        apply_factor(
            rating, BD_ADDITIONAL_DRIVERS,
            rating.youngest_driver_age < 21 ? DRIVER_UNDER_21_FACTOR : DRIVER_UNDER_25_FACTOR);
    } else if (!insured_only && age > 29 && rating.youngest_driver_age > 29) {
        apply_factor(rating, BD_EXCL_DRIVERS_UNDER_30, NO_DRIVER_UNDER_30_FACTOR);
    } else if (!insured_only && age > 24) {
        apply_factor(rating, BD_EXCLUDE_UNDER_25, NO_DRIVER_UNDER_25_FACTOR);
    }
}

// The voluntary excess takes the place of any excess for claims and convictions.
void apply_excess_discount(RatingContext& rating) {
    if (group_letter_excess(rating)) return;
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
}

// One driver under 25, with less than two years' licence or without a full one brings this to 0,
// as does a recent incident. The grant is reached only when all the tests have passed.
double introductory_ncd_percent(RatingContext& rating) {
    const auto is_beginner = [](const DriverRecord& driver) {
        return driver.age < 25 || driver.licence_years < 2 || lacks_full_licence(driver);
    };
    if (allows_any_driver(rating) || any_driver(rating, is_beginner)) return 0;
    if (has_recent_incident(rating) || !has_nearly_clean_licence(rating)) return 0;
    return grant_on_sight_of_licence(rating, INTRO_NCD);
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE);
}

// The two factors are independent: area 8 with a tracker and no garage takes both. The tracker
// counts in areas 7 to 11, the garage from area 5 up.
void apply_theft_factors(RatingContext& rating) {
    const int area = rating.area_number;
    if (area >= 7 && area <= 11 && is_fitted(rating, Device::TRACKER))
        apply_factor(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
    if (area > 4 && rating.garaged != 'Y') apply_factor(rating, BD_NO_GARAGE, NO_GARAGE_FACTOR);
}

// Worked from the premium after all factors but before the flat charges, so those are not
// multiplied by PROTECTED_BONUS_FACTOR.
void quote_protected_bonus(RatingContext& rating) {
    if (rating.ncd_years < 4 || any_claim(rating, within_months(24, is_fault_or_theft))) return;
    offer_protected_bonus(rating, rating.premium * PROTECTED_BONUS_FACTOR,
                          percent_change(PROTECTED_BONUS_FACTOR), PROTECTED_EXTRA_EXCESS);
}

// On both premiums, so the step shows neither.
void add_flat_charge(RatingContext& rating, BreakdownCode code, double pounds) {
    rating.premium += pounds;
    // Relies on quote_protected_bonus having run, since a quote made later would already contain
    // the charge.
    if (offers_protected_bonus(rating)) rating.protected_premium += pounds;
    note_pounds(rating, code, pounds);
}

void add_flat_charges(RatingContext& rating) {
    if (!is_comprehensive(rating) && rating.windscreen == 'Y')
        add_flat_charge(rating, BD_WINDSCREEN, WINDSCREEN_CHARGE);
    if (!is_third_party_only(rating)) {
        add_flat_charge(
            rating, BD_DELETE_FIRE_THEFT_XS,
            rating.area_number > 4 ? HIGH_AREA_EXCESS_WAIVER_CHARGE : EXCESS_WAIVER_CHARGE);
    }
}

}  // namespace

void rate_british_standard(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;
    set_terms(rating);

    set_base_premium(rating);
    charge_for_value(rating);
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating));
    apply_age_factors(rating);
    apply_drivers_factor(rating);
    // With no incidents declared the scoring is skipped, and with it the loading, the extra excess
    // and the referrals it can raise.
    if (rating.incidents_declared > 0) british_standard_claims_convictions(rating);
    if (is_left_hand_drive(rating))
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    apply_excess_discount(rating);
    if (installation_begins_with(rating, "british_standard_discount_installations"))
        apply_factor(rating, BD_SCHEME, OFFICE_DISCOUNT_FACTOR);
    apply_no_claims_discount(rating);
    if (is_broker_group_office(rating) && !has_occupation_discount(rating))
        apply_factor(rating, BD_BROKER_SCHEME_DISCOUNT, BROKER_GROUP_FACTOR);
    if (!is_third_party_only(rating)) apply_theft_factors(rating);

    quote_protected_bonus(rating);
    add_flat_charges(rating);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
    store_scheme_result(rating);
}

}  // namespace british_standard
