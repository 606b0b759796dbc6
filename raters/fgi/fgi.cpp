/*
 * Checks a risk, prices it and keeps two premiums in step: the normal one, net of the no-claims
 * discount, and a protected one taken from the gross. Both live in the RatingContext, so a later
 * factor has to reach both unless the risk cannot have a protected premium. The checks also set
 * the excess, endorsement and restriction, and pricing adds to that excess. Refusal is tested
 * once, between the checks and the pricing.
 */
#include "raters/fgi/fgi.hpp"

#include "raters/fgi/rates.hpp"

namespace fgi {
namespace {

constexpr int SETUP_ROW = setup_row_of(105);

// Group letters can be combined, and the strictest then decides: a code with D and E ends up
// needing age 30 and three licence years.
void require_of_all_drivers(RatingContext& rating, int least_age, int least_licence_years) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age, STATUS_REFER_AGE_CAR_GROUP);
        refuse_if(rating, is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.licence_years < least_licence_years, STATUS_REFER_LICENCE_YEARS);
    }
}

// Even one that comes after an empty record.
bool has_recent_incident(const Risk& risk) {
    // An incident 35 months old is recent, one of 36 is not. The present test is needed because
    // the whole record lists are scanned, empty entries included.
    const auto is_recent = [](const IncidentRecord& incident) {
        return incident.present && incident.months_ago < 36;
    };
    const auto counts = [&](const Claim& claim) { return is_recent(claim) && may_be_fault(claim); };
    return std::ranges::any_of(risk.claim_records, counts) ||
           std::ranges::any_of(risk.conviction_records, is_recent);
}

void check_letter_f(RatingContext& rating) {
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
    rating.restriction_code = RESTRICTION_ALL_OVER_30_AND_NAMED;
    require_of_all_drivers(rating, 30, 1);
    refuse_if(rating, rating.incidents_declared > 0 && has_recent_incident(rating),
              STATUS_REFER_DRIVER_EXPERIENCE);
}

void check_group_letters(RatingContext& rating) {
    // Assigned, so it must come before the voluntary and young driver excesses, which are added.
    // Without a matching letter it is 0.
    if (is_comprehensive(rating))
        rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
    if (group_has(rating, 'D')) require_of_all_drivers(rating, 25, 1);
    if (group_has(rating, 'E')) require_of_all_drivers(rating, 30, 3);
    if (group_has(rating, 'F')) check_letter_f(rating);
    refuse_if(rating, group_has(rating, 'T') && !is_third_party_only(rating),
              STATUS_REFER_COVER_TYPE);
}

void check_occupation(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    if (occupation == 'S') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    refuse_if(rating, occupation == 'S' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation == 'B' && rating.main_driver_age < 25,
              STATUS_REFER_OCCUPATION_AGE);
}

// Two claims are too many whatever their age or cost, while a single one passes if it is within
// LARGEST_CLAIM and not a recent one by a driver under 25.
void fgi_claims_convictions(RatingContext& rating) {
    for (const Claim& claim : claims(rating)) {
        stop_if(rating, driver_of(rating, claim).age < 25 && claim.months_ago < 36,
                STATUS_REFER_CLAIMS);
        stop_if(rating, claim.claim_value > LARGEST_CLAIM, STATUS_REFER_CLAIMS_COST);
    }
    stop_if(rating, claims(rating).size() > 1, STATUS_REFER_CLAIMS);

    // One conviction within 60 months is accepted if its offence is on neither list; a second
    // within that time is not.
    const auto recently_referred = within_months(60, offence_begins(OFFENCES_REFERRED_FOR_5_YEARS));
    stop_if(rating,
            any_conviction(rating, offence_begins(ALWAYS_REFERRED_OFFENCES)) ||
                any_conviction(rating, recently_referred) ||
                count_convictions(rating, within_months(60)) > 1,
            STATUS_REFER_CONVICTIONS);
}

void check_drivers(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int group = rating.group_number;

    // Main drivers under 23 may have groups up to 3, those from 23 to 29 up to 5, and older ones
    // up to the general limit of 8. A main driver of 25 in group 6 is refused.
    refuse_if(rating, (age < 23 && group > 3) || (age < 30 && group > 5),
              STATUS_REFER_AGE_CAR_GROUP);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 21 || driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.age > 55 && is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.slot > 0 && lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

void check_acceptance(RatingContext& rating) {
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    if (rating.group_code.size() > 1) check_group_letters(rating);
    check_occupation(rating);
    if (rating.incidents_declared > 0) fgi_claims_convictions(rating);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, rating.group_number > 8, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    check_drivers(rating);
    refuse_if_over_value_limit(rating, 20'000, 4000);
    refuse_if(rating, rating.main_licence_type != 'F', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, min_years_resident(rating) < 2, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.young_driver && rating.youngest_driver_age < 21,
              STATUS_REFER_ADDITIONAL_DRIVER);
    if (rating.other_provisional) rating.endorsement_code = ENDORSEMENT_LEARNERS_ACCOMPANIED;
}

// The order matters. Letter F rules out the discount first. Restriction 1 is then settled before
// other_provisional is looked at, so that flag costs S and 2 their discount but not 1.
double restricted_driving_factor(const RatingContext& rating) {
    const char restriction = rating.driving_restriction;
    if (group_has(rating, 'F')) return 1;
    if (restriction == '1') return INSURED_OR_SPOUSE_FACTOR;
    if (rating.other_provisional) return 1;
    if (restriction == 'S') return INSURED_OR_SPOUSE_FACTOR;
    return restriction == '2' && !rating.young_driver ? TWO_DRIVERS_FACTOR : 1;
}

// Multiplies the base by the age, area, group and restriction factors and rounds once at the end,
// so rounding errors do not build up between steps.
double gross_premium(RatingContext& rating, const CoverRates& rates) {
    double premium = rates.base_amount;
    premium *=
        required_rate(rating, rating.main_driver_age, rates.age_factors, NO_RATE_FOR_DRIVER_AGE);
    premium *= required_rate(rating, rating.area_number, rates.area_factors, NO_RATE_FOR_AREA);
    premium *= required_rate(rating, rating.group_number, rates.group_factors, NO_RATE_FOR_GROUP);
    return round_to_step(premium * restricted_driving_factor(rating), WHOLE_POUNDS);
}

bool may_protect_bonus(const RatingContext& rating) {
    if (rating.ncd_years < 4 || is_firms_vehicle(rating)) return false;
    if (has_driver_under_25(rating) || !is_one_of(rating.driving_restriction, "1S2")) return false;
    if (first_occupation_class(rating).first() == 'A' || rating.class_of_use == '3') return false;
    return !any_claim(rating, within_months(11));
}

bool comes_from_company_car(const Risk& risk) {
    return risk.company_car_experience == 'Y' && risk.company_car_years >= 2 &&
           risk.still_company_car == 'N' && risk.years_since_company_car < 1 &&
           !has_driver_under_25(risk) && risk.main_licence_years >= 3 && !risk.other_provisional &&
           risk.incidents_declared == 0;
}

bool earns_intro_ncd(const Risk& risk) {
    if (risk.second_car == 'Y' || is_one_of(risk.driving_restriction, "A345")) return false;
    // Earlier insurance is no bar once two years have passed since it ended.
    if (risk.previous_insurance == 'Y' && risk.years_since_insured < 2) return false;
    if (lacks_year_of_full_licence(main_driver_of(risk))) return false;
    if (is_for_named_drivers(risk, 2) && (risk.young_driver || risk.other_provisional))
        return false;
    return !any_claim(risk, within_months(36, is_fault_fire_or_theft)) &&
           !exceeds_one_speeding_conviction(risk, 60);
}

// Company car experience is tried first and needs at least two years to qualify, so the last line
// gives the three-year rate from 3 and the other rate below that.
double introductory_ncd_percent(RatingContext& rating) {
    if (!comes_from_company_car(rating)) return earns_intro_ncd(rating) ? INTRO_NCD : 0;
    grant_company_car_bonus(rating);
    return rating.company_car_years >= 3 ? THREE_COMPANY_CAR_YEARS_NCD : TWO_COMPANY_CAR_YEARS_NCD;
}

// The breakdown shows the NCD first, and then a base premium that is net of it.
void start_net_of_ncd(RatingContext& rating, double gross) {
    const double percent =
        ncd_by_years_or_introductory(rating, FGI_NCD_SCALE, introductory_ncd_percent);
    if (percent > 0) {
        rating.ncd_percent = -percent;
        record_note(rating, take_ncd_step_code(rating), -percent);
    }
    // A gross of 400 with 30 percent gives a base of 280. At 0 percent no discount step is noted
    // and the base is the gross itself.
    start_premium(rating, round_to_step(less_percent(gross, percent), WHOLE_POUNDS));
}

// No value means no step. That is the outcome for a comprehensive car with letter J, and on other
// covers for a car up to 5 years old.
std::optional<double> car_age_factor(const Risk& risk) {
    if (is_comprehensive(risk) && risk.registration_letter != 'J')
        return optional_factor(risk.car_age, FGI_CAR_AGE_FACTORS);
    if (!is_comprehensive(risk) && risk.car_age > 5) return FIRE_THEFT_OLD_CAR_FACTOR;
    return std::nullopt;
}

// To both premiums; the protected one keeps its pence until the end.
void apply_rounded_factor(RatingContext& rating, BreakdownCode code, double factor) {
    apply_factor(rating, code, factor, WHOLE_POUNDS);
    rating.protected_premium *= factor;
}

void apply_excess_discount(RatingContext& rating) {
    // The first entry at or below the chosen excess wins and ends the loop, so the table has to
    // run from the highest excess down. A choice below the lowest entry changes nothing.
    for (const ExcessFactor& offered : VOLUNTARY_EXCESSES) {
        if (rating.voluntary_excess < offered.pounds) continue;
        rating.excess += offered.pounds;
        return apply_factor_to_both(rating, BD_EXCESS_DISCOUNT, offered.factor);
    }
}

void apply_use_and_occupation(RatingContext& rating) {
    if (const auto factor = find_rate(rating.class_of_use, CLASS_OF_USE_FACTORS))
        apply_rounded_factor(rating, BD_CLASS_OF_USE, *factor);
    // Leaves the protected premium alone, because may_protect_bonus turns occupation A away and
    // there is none to adjust.
    if (first_occupation_class(rating).first() == 'A' && !is_one_of(rating.class_of_use, "23"))
        apply_factor(rating, BD_OCCUPATION, OCCUPATION_FACTOR);
}

}  // namespace

void rate_fgi(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    const CoverRates& rates = by_cover(rating, COMPREHENSIVE_RATES, FIRE_THEFT_RATES);
    const double gross = gross_premium(rating, rates);
    start_net_of_ncd(rating, gross);
    // Taken from gross, not from rating.premium, which already has the no-claims discount off. It
    // must be set before the factors below, or they would miss it.
    if (may_protect_bonus(rating)) rating.protected_premium = gross * rates.protected_share;

    if (const auto factor = car_age_factor(rating))
        apply_factor_to_both(rating, BD_CAR_AGE, *factor);
    if (rating.vehicle_value > rates.highest_plain_value)
        apply_rounded_factor(rating, BD_CAR_VALUE_ADJUSTMENT, rates.high_value_factor);
    if (is_comprehensive(rating)) apply_excess_discount(rating);
    apply_use_and_occupation(rating);
    if (is_left_hand_drive(rating))
        apply_factor_to_both(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);

    add_young_driver_excess(
        rating, main_driver_is_novice(rating) ? NEW_DRIVER_EXCESSES : EXPERIENCED_DRIVER_EXCESSES,
        rating.main_driver_age);
    // The pence carried so far are rounded off here. The percentage passed is 0 because
    // protected_share has already priced the protection.
    if (offers_protected_bonus(rating))
        offer_protected_bonus(rating, round_to_step(rating.protected_premium, WHOLE_POUNDS), 0);
    store_scheme_result(rating);
}

}  // namespace fgi
