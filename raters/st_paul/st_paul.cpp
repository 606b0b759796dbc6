/*
 * Prices a risk for either variant: it checks acceptance, rates the risk on its dearest driver,
 * applies the factors that belong to the whole risk, and finishes with minimums and excesses. The
 * rating context carries the group, premium, excess and refusal from step to step, so the steps
 * depend on their order. Group marks must change the group number before the grid is read, and the
 * rated driver must be known before the excesses are added. Demerit points found while pricing the
 * drivers are handed on to the no claims discount and to the excesses.
 */
#include "raters/st_paul/st_paul.hpp"

#include "raters/st_paul/rates.hpp"

namespace st_paul {
namespace {

// Both variants are set up from this row, including the one dispatched under 156.
constexpr int SETUP_ROW = setup_row_of(86);

// Lowers the group number for marked groups and sets the excess that goes with the group letter.
// It must run before the grid is read, because the grid row is chosen by the lowered number.
void apply_group_marks(RatingContext& rating) {
    if (!is_comprehensive(rating)) {
        // The two marks can act together, the second on the result of the first: group 5 with both
        // becomes 4 and then 2. Group 4 with both becomes 3 and stays there, since the second mark
        // needs a group above 3.
        if (group_has(rating, '<') && rating.group_number > 2) rating.group_number -= 1;
        if (group_has(rating, '*') && rating.group_number > 3) rating.group_number -= 2;
    }
    // Third party only cover has neither the device requirement nor the letter excess.
    if (is_third_party_only(rating)) return;

    refuse_if(rating, group_has(rating, 'V') && has_neither_immobiliser_nor_alarm(rating),
              STATUS_NO_IMMOBILISER);
    // This sets the excess, and add_excesses later adds to it. A letter that is not in the table
    // counts as 0.
    rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
}

bool needs_questionnaire(const DriverRecord& driver) {
    return number_in_list(driver.disability, "20,22"_numbers) && driver.disability_years > 1;
}

// Code 14 is accepted whatever its duration, and 44 needs more than 4 years. Codes 20 and 22 need
// more than 1 year and also bring the questionnaire endorsement.
bool has_accepted_disability(const DriverRecord& driver) {
    return needs_questionnaire(driver) || driver.disability == 14 ||
           (driver.disability == 44 && driver.disability_years > 4);
}

void check_disabilities(RatingContext& rating) {
    refuse_if(rating, !any_driver(rating, has_accepted_disability), STATUS_DECLINE_DISABILITY);
    if (any_driver(rating, needs_questionnaire))
        rating.endorsement_code = ENDORSEMENT_QUESTIONNAIRE;
}

// Records refusals on the context and leaves it to rate_st_paul to test for them before pricing.
// It also runs the group marks and the disability endorsement, so it changes the risk as well as
// checking it.
void check_acceptance(RatingContext& rating, Variant variant) {
    const char occupation = first_occupation_class(rating).first();

    refuse_if(rating, rating.area_char == 'R', STATUS_REFER_RATING_AREA);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    // Tested before the group marks, so a group 21 that a mark would bring down to 19 is still
    // referred.
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    if (group_is_lettered(rating)) apply_group_marks(rating);
    refuse_if(rating, occupation == 'S' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
    // Looks at the main driver's age alone; 35 itself is accepted.
    refuse_if(rating, occupation == 'A' && rating.main_driver_age < 35,
              STATUS_REFER_OCCUPATION_AGE);
    if (rating.disabled_driver) check_disabilities(rating);
    refuse_if(rating, any_driver(rating, aged_over(74)), STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if_over_value_limit(rating, 48'000, 5000, ThirdPartyOnly::UNLIMITED);
    refuse_if(rating, occupation == '3' && rating.class_of_use == '3', STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, variant == Variant::FIRST_BASE && !is_comprehensive(rating),
              STATUS_REFER_COVER_TYPE);
}

// Applies where C is among the occupation's letters but is not the leading one. The main driver
// must also be at least 21 and hold a licence of a type other than P.
bool excludes_driving_other_cars(const RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    return occupation.holds('C') && occupation.first() != 'C' && rating.main_licence_type != 'P' &&
           rating.main_driver_age >= 21;
}

// Gives 3 points for each claim of this driver in the last 36 months that may be a fault claim, so
// two such claims give 6. One worth more than 5,000 refers the risk, while exactly 5,000 passes.
int claim_points(RatingContext& rating, const DriverRecord& driver) {
    int points = 0;
    int thefts = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        if (!belongs_to(claim, driver)) continue;
        // Counted before the fault test, so that a theft that was nobody's fault still counts
        // towards the limit of one.
        if (is_theft(claim)) ++thefts;
        if (!may_be_fault(claim)) continue;
        stop_if(rating, claim.claim_value > 5000, STATUS_REFER_CLAIMS);
        points += CLAIM_POINTS;
    }
    stop_if(rating, thefts > 1 && !is_third_party_only(rating), STATUS_REFER_CLAIMS);
    return points;
}

// Expects a conviction no older than 48 months, which its caller ensures. At 40 months a serious
// offence still scores and another scores 0; at exactly 36 months both score.
int offence_points(const Conviction& conviction) {
    if (const auto points = find_offence_points(conviction, SERIOUS_OFFENCE_POINTS)) return *points;
    if (conviction.months_ago > 36) return 0;
    return find_offence_points(conviction, LESSER_OFFENCE_POINTS).value_or(OTHER_OFFENCE_POINTS);
}

// Adds up the incident points of one driver; personal_points are added separately by the caller.
// The ban points do not depend on the 36 month limit: a lesser offence 40 months old with a 30
// month ban gives 4 + 0 = 4.
int st_paul_claims_conviction_points(RatingContext& rating, const DriverRecord& driver) {
    int points = claim_points(rating, driver);
    for (const Conviction& conviction : convictions_within(rating, 48)) {
        if (!belongs_to(conviction, driver)) continue;
        if (conviction.ban_months > 24) points += LONG_BAN_POINTS;
        points += offence_points(conviction);
    }
    return points;
}

// The two can add up: a driver resident for under 2 years who also lacks a year of full licence
// gets 12.
int personal_points(const DriverRecord& driver) {
    return (driver.residency_years < 2 ? NEW_RESIDENT_POINTS : 0) +
           (lacks_year_of_full_licence(driver) ? INEXPERIENCE_POINTS : 0);
}

double area_factor(const RatingContext& rating) {
    const std::optional<int> area_class = find_code_in_list(area_code(rating), AREA_CLASSES);
    // The position in the code list is the index into the factors, so the two must keep the same
    // order. A1 is at position 8 and takes 1.02.
    return area_class ? AREA_CLASS_FACTORS[*area_class] : 1.0;
}

// The price for one driver before demerit points, discounts and the net adjustment. Standard group
// 1, age 30, area A, third party only gives 240.92 x 1.0 x 0.5029, about 121.16.
double driver_premium(RatingContext& rating, const GroupGrid& grid, const DriverRecord& driver) {
    double premium =
        grid_entry(rating, at_group(rating, grid), whole_lookup(driver.age, ST_PAUL_AGE_BANDS),
                   NO_RATE_FOR_DRIVER_AGE);
    premium *= area_factor(rating);
    premium *= by_cover(rating, 1.0, FIRE_THEFT_FACTOR, THIRD_PARTY_FACTOR);
    if (is_third_party_only(rating)) return premium;
    return premium * required_rate(rating, rating.car_age, CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE);
}

// Up to 13 points the table factor stands alone. Above that, 5 % a point is added on top: 16
// points give 1.5 x (1 + 3 x 5 / 100) = 1.725. More than 30 points refers the risk.
double loaded_for_points(RatingContext& rating, double premium, int points) {
    stop_if(rating, points > 30, STATUS_REFER_DRIVER_EXPERIENCE);
    premium *= required_rate(rating, points, POINTS_FACTORS, NO_RATE_FOR_POINTS);
    if (points <= HIGH_POINTS) return premium;
    return premium * (1 + (points - HIGH_POINTS) * PERCENT_PER_POINT_ABOVE / 100);
}

// The first figure includes personal points, and the second holds claims and convictions alone.
// Both stay 0 where nothing sets them.
struct DemeritPoints {
    int of_rated_driver = 0;
    int for_incidents_of_last_driver = 0;
};

// Sets the premium and the rating age. Of equally dear drivers the first is rated on.
DemeritPoints rate_on_dearest_driver(RatingContext& rating, const GroupGrid& grid) {
    DemeritPoints demerits;
    for (const DriverRecord& driver : present_drivers(rating)) {
        const double unloaded = driver_premium(rating, grid, driver);
        // With no incidents declared the figure keeps its initial 0, and personal points alone can
        // load the driver.
        if (rating.incidents_declared > 0)
            demerits.for_incidents_of_last_driver =
                st_paul_claims_conviction_points(rating, driver);
        const int points = demerits.for_incidents_of_last_driver + personal_points(driver);
        const double premium = loaded_for_points(rating, unloaded, points);
        // The context's premium serves as the highest so far. The dearest driver need not have the
        // most points: 500 with no points beats 400 with 12, and the points kept are then 0.
        if (premium <= rating.premium) continue;

        rating.premium = premium;
        rate_on_driver(rating, driver);
        demerits.of_rated_driver = points;
    }
    if (demerits.of_rated_driver > 0)
        record_note(rating, BD_DEMERIT_POINT_LOAD, demerits.of_rated_driver);
    // The rounded figure goes to the breakdown; the premium is not assigned here and goes on
    // unrounded.
    add_breakdown_step(rating, BD_BASE_PREMIUM, 0, round_to_step(rating.premium, WHOLE_POUNDS));
    return demerits;
}

void apply_occupation_and_car(RatingContext& rating) {
    if (first_occupation_class(rating).first() == 'X')
        apply_factor(rating, BD_OCCUPATION, OCCUPATION_X_FACTOR);
    // Applies to third party only cover too, unlike the excess for the same letter.
    apply_factor(rating, BD_GROUP_VEHICLE_TERMS, group_letter_rate(rating, GROUP_LETTER_FACTORS));
    // The test keeps the difference positive. A car worth 31,000 is 3 thousands above the standard
    // value and is loaded by 12 %.
    if (rating.vehicle_value > STANDARD_CAR_VALUE) {
        const int thousands = started_units(rating.vehicle_value - STANDARD_CAR_VALUE, 1000);
        apply_loading(rating, BD_CAR_VALUE_ADJUSTMENT, PERCENT_PER_1000_ABOVE * thousands);
    }
}

void apply_driver_discounts(RatingContext& rating, Variant variant) {
    if (is_insured_or_spouse_only(rating))
        apply_factor(rating, BD_DRIVER_DISCOUNT, INSURED_OR_SPOUSE_FACTOR, WHOLE_POUNDS);
    // Can follow the discount above, when the two come to 0.9 x 0.85 = 0.765 before rounding.
    if (variant == Variant::STANDARD && is_insured_only(rating) && rating.proposer_sex == 'F')
        apply_factor(rating, BD_LADY_DRIVER, LADY_DRIVER_FACTOR);
}

// The breakdown has no step for it.
double class_of_use_factor(const Risk& risk) {
    // Tested first, so a firm's vehicle used in class 3 is charged 1.6 and not 1.3.
    if (risk.class_of_use == '3') return CLASS_3_FACTOR;
    return risk.class_of_use == '2' || is_firms_vehicle(risk) ? CLASS_2_FACTOR : 1.0;
}

// Not where the group requires a device anyway.
void apply_alarm_discount(RatingContext& rating) {
    if (is_fitted(rating, Device::APPROVED_ALARM) && !group_has(rating, 'V') &&
        !is_third_party_only(rating))
        apply_factor(rating, BD_APPROVED_SECURITY_DISCOUNT, APPROVED_ALARM_FACTOR);
}

// The firm's vehicle answer must be exactly N; a blank or any other letter fails. The licence test
// covers the drivers together, while the age of 30 is asked of the main driver.
bool earns_company_car_bonus(const Risk& risk) {
    return risk.company_car_experience == 'Y' && risk.company_car_years >= 4 &&
           risk.main_driver_age >= 30 && risk.firms_vehicle == 'N' &&
           !any_driver(risk, lacks_full_licence) && has_nearly_clean_licence(risk);
}

// Returns the percentage for a risk with no years of no claims discount. Young drivers, new
// licences and recent fault claims rule out both bonuses. The company car bonus is tried first and
// allows 3 points; the introductory one allows 4, so a risk with 4 points can get 20 % but not 50
// %.
double st_paul_discount_eligibility(RatingContext& rating, int points) {
    if (any_driver(rating, aged_under(25)) || any_driver(rating, licensed_under(2))) return 0;
    if (any_claim(rating, within_months(35, may_be_fault))) return 0;
    if (points <= 3 && earns_company_car_bonus(rating)) {
        grant_company_car_bonus(rating);
        return COMPANY_CAR_NCD;
    }
    if (points > 4 || any_driver(rating, is_provisional) || is_firms_vehicle(rating)) return 0;
    return exceeds_one_speeding_conviction(rating, 48) ? 0 : INTRO_NCD;
}

// Years earned are looked up in the standard scale. With 0 years the scale's figure is replaced by
// the bonus the risk qualifies for.
void apply_no_claims_discount(RatingContext& rating, const DemeritPoints& demerits) {
    double percent = rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE);
    if (rating.ncd_years == 0) {
        percent = st_paul_discount_eligibility(rating, demerits.for_incidents_of_last_driver);
        // This total includes personal points, so a new resident or an inexperienced driver, at 6
        // points, loses the bonus when rated on.
        if (demerits.of_rated_driver > 4) percent = 0;
    }
    apply_ncd(rating, percent, NcdSign::NEGATIVE);
}

// The results program lists such a quotation as St. PAUL - EXECUTIVE.
bool is_executive_risk(const RatingContext& rating) {
    const bool all_mature = rating.main_driver_age >= 50 && !has_named_driver_under(rating, 50);
    return all_mature && is_comprehensive(rating) && !is_broker_group_office(rating);
}

// Adds to the letter excess set by apply_group_marks, and relies on the rating age set with the
// dearest driver. Group 8, 9 points, a value of 30,000 and age 24 add 125 + 75 + 150 + 75 = 425.
void add_excesses(RatingContext& rating, int points) {
    rating.excess += rate_lookup(rating.group_number, GROUP_EXCESSES) +
                     rate_lookup(points, POINTS_EXCESSES) +
                     rate_lookup(rating.vehicle_value, VALUE_EXCESSES) +
                     rate_lookup(rating.rating_age, AGE_EXCESSES);
    // Up to 24 the age table already charges an excess; from 25 it gives 0, and a licence held for
    // under a year is charged here instead.
    if (rating.rating_age > 24 && rating.main_licence_years < 1)
        rating.excess += NEW_LICENCE_EXCESS;
}

// Needs comprehensive cover, 4 years of discount, a class of use other than 2 or 3, no driver
// under 25 and no recent fault, fire or theft claim.
void quote_protected_bonus(RatingContext& rating) {
    if (!is_comprehensive(rating) || rating.ncd_years < 4 || is_one_of(rating.class_of_use, "23"))
        return;
    if (has_driver_under_25(rating) || any_claim(rating, within_months(35, is_fault_fire_or_theft)))
        return;
    offer_protected_bonus_at_factor(rating, PROTECTED_BONUS_FACTOR, PROTECTED_EXTRA_EXCESS);
}

}  // namespace

void rate_st_paul(RatingContext& rating, Variant variant) {
    const bool first_base = variant == Variant::FIRST_BASE;
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating, variant);
    // Pricing must not go on for a refused risk: its group may be above 20, for which the grids
    // have no row.
    if (is_refused(rating)) return;
    if (excludes_driving_other_cars(rating))
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;

    const DemeritPoints demerits =
        rate_on_dearest_driver(rating, first_base ? FIRST_BASE_GRID : STANDARD_GRID);
    apply_occupation_and_car(rating);
    apply_driver_discounts(rating, variant);
    rating.premium *= class_of_use_factor(rating);
    apply_alarm_discount(rating);
    apply_no_claims_discount(rating, demerits);
    // Comes before the minimums, which are in adjusted pounds. A First Base premium of 110 becomes
    // 440 and is then raised to 500.
    apply_factor(rating, BD_NET_ADJUSTMENT, NET_ADJUSTMENT_FACTOR, WHOLE_POUNDS);
    if (first_base) apply_minimum(rating, FIRST_BASE_MINIMUM);
    apply_minimum(rating, by_cover(rating, COMPREHENSIVE_MINIMUM, NON_COMPREHENSIVE_MINIMUM));

    // Marks the result without changing the price.
    if (is_executive_risk(rating)) rating.restriction_code = RESTRICTION_SPECIAL_RATE;
    // The points are those of the driver rated on, in keeping with the rating age used for the age
    // excess.
    if (!is_third_party_only(rating)) add_excesses(rating, demerits.of_rated_driver);
    if (first_base) rating.excess += FIRST_BASE_EXCESS;
    if (!first_base) quote_protected_bonus(rating);
    store_scheme_result(rating);
}

}  // namespace st_paul
