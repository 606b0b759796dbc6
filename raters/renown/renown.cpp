// The standard scheme, and PELLOWBY SENIOR, which starts from the same base premium.
#include "raters/renown/renown.hpp"

#include "raters/renown/common.hpp"
#include "raters/renown/underwriting.hpp"

namespace renown {
namespace {

// Writes the area into the same row that rate_renown then hands to set_up_scheme, so it has to run
// before that call. Both the postcode and the installation must match.
void use_local_area(RatingContext& rating) {
    if (starts_with_any(rating.postcode, "DH05,DH06"_codes) &&
        installation_is(rating, "renown_district_installations"))
        rating.area_codes[SETUP_ROW] = "A";
}

// Comprehensive cover is rated on the main driver; other covers may move to the youngest when
// others may drive. The acceptance rules and nearly all the pricing conditions read rating_age, so
// this must come before them.
void choose_rating_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    if (!is_comprehensive(rating)) rate_on_youngest_when_others_may_drive(rating);
}

// Used twice: it is one way into the general scheme, and price_standard tests it again to give a
// further factor of 0.925. A change here therefore moves both.
bool is_qualified_class_b_or_t(const RatingContext& rating) {
    return is_one_of(first_occupation_class(rating).first(), "BT") &&
           rating.main_licence_type == 'F' && rating.rating_age >= 30;
}

// The order of the tests decides the answer. The two occupation rules at the top can accept before
// the rule on named drivers under 30 is reached, so an F13 occupation with only the insured
// driving qualifies at whatever age.
bool qualifies_for_general_scheme(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const std::string_view job = rating.main_occupation;
    const bool insured_only = is_insured_only(rating);
    const bool social_from_30 = is_social_use(rating) && rating.rating_age >= 30;

    if (job.starts_with(INSURED_ONLY_GENERAL_SCHEME_OCCUPATION) && insured_only) return true;
    if (job.starts_with(EXPERIENCED_GENERAL_SCHEME_OCCUPATION) && social_from_30 &&
        rating.main_licence_type == 'F' && rating.youngest_driver_age >= 30)
        return true;
    // Rules out everything tested below it, including classes B, T and G.
    if (has_named_driver_under(rating, 30) ||
        (job.starts_with(HOUSEWIFE_OCCUPATION) && !insured_only))
        return false;
    return is_qualified_class_b_or_t(rating) || occupation == 'G' ||
           (is_one_of(occupation, "FH") && social_from_30) ||
           (occupation == 'I' && is_social_use(rating) && rating.rating_age >= 55);
}

// The first match wins, so a class E client who qualifies for the general scheme gets that and not
// the electric one. The pointer refers to a constant, and null means ordinary rates, which also
// opens the social-use discount in price_standard.
const SchemeRate* find_scheme_rate(const RatingContext& rating) {
    if (qualifies_for_general_scheme(rating)) return &GENERAL_SCHEME;
    if (first_occupation_class(rating).first() == 'E') return &ELECTRIC_SCHEME;
    if (rating.main_occupation.starts_with(GLAXO_OCCUPATION) && is_social_use(rating))
        return &GLAXO_SCHEME;
    return nullptr;
}

// Also serves price_senior, which passes the general scheme whatever the occupation. For
// comprehensive cover in area A, group 1, the grid gives 550, and the general scheme makes that
// 550 x 0.78 + 0.49 = 429.49 before rounding.
double base_premium(RatingContext& rating, const SchemeRate* scheme) {
    const CoverGrid& grid = by_cover(rating, COMPREHENSIVE_GRID, OTHER_COVER_GRID);
    // X, Y and Z have no rows of their own; they take row 0, area A, and their discounts follow in
    // price_standard.
    const int area = is_one_of(rating.area_char, "XYZ") ? 0 : area_index_without_e(rating);
    const double premium = at_group(rating, grid_entry(rating, grid, area, NO_RATE_FOR_AREA));
    if (scheme == nullptr) return premium;

    const double factor =
        by_cover(rating, scheme->comprehensive_factor, scheme->other_cover_factor);
    return round_to_step(premium * factor + scheme->addition, WHOLE_POUNDS);
}

// Comprehensive only. A voluntary excess of 75 falls in the 50 to 99 band, so it adds 50 to the
// excess and takes 25 pounds off. The excess is added to, not replaced, because check_acceptance
// may already have set one.
void deduct_voluntary_excess(RatingContext& rating) {
    const double deduction = rate_lookup(rating.voluntary_excess, VOLUNTARY_EXCESS_DEDUCTIONS);
    if (!is_comprehensive(rating) || deduction == 0) return;
    rating.excess += rate_lookup(rating.voluntary_excess, VOLUNTARY_EXCESSES);
    add_pounds(rating, BD_EXCESS_DISCOUNT, -deduction);
}

// Needs at least five years' bonus and four years of a full licence. These conditions also exclude
// provisional licences, classes 2 and 3 and covers other than comprehensive, which is why several
// later steps adjust the ordinary premium alone.
bool may_protect_bonus(const RatingContext& rating) {
    return rating.ncd_years > 4 && is_comprehensive(rating) && rating.rating_age >= 30 &&
           rating.main_licence_type == 'F' && rating.main_licence_years > 3 &&
           !any_claim(rating, within_months(48)) && has_good_licence(rating) &&
           !is_one_of(rating.class_of_use, "23");
}

// Years are two digits, and 90 onwards earns nothing, so it must return before the lookup: the
// table stops at 89. A car of 84 takes 0.85 and one of 85 takes 0.9.
void apply_car_age_discount(RatingContext& rating) {
    const int year = rating.year_of_make_number;
    if (year >= 90) return;
    apply_factor_to_both(rating, BD_CAR_AGE,
                         required_rate(rating, year, YEAR_OF_MAKE_FACTORS, NO_RATE_FOR_CAR_AGE));
}

void add_fire_theft_load(RatingContext& rating) {
    // A value of exactly 2000 still counts as low and adds 45 pounds; 2001 adds 60.
    const bool low_value = rating.vehicle_value <= FIRE_THEFT_LOW_VALUE;
    add_pounds(rating, BD_FIRE_THEFT_LOAD, low_value ? FIRE_THEFT_LOW_VALUE_LOAD : FIRE_THEFT_LOAD);
}

// The ordinary premium takes a bonus by years, or the introductory one from renown_discount_rule.
// The protected premium takes the full bonus, a factor of 0.4, however many years are held.
void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, renown_discount_rule,
                                       NcdSign::NEGATIVE, WHOLE_POUNDS);
    rating.protected_premium *= FULL_BONUS_FACTOR;
}

// The two tests are independent, so class 3 with self_employed set to 'Y' takes both factors on
// the ordinary premium: 1.3 x 1.6 = 2.08.
void apply_business_use(RatingContext& rating) {
    if (rating.class_of_use == '2' || rating.self_employed == 'Y' || is_firms_vehicle(rating))
        apply_factor_to_both(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    if (rating.class_of_use == '3') apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
}

void apply_provisional_terms(RatingContext& rating) {
    if (rating.main_licence_type != 'P') return;
    // In practice the age test catches 50 to 59, since check_acceptance refuses provisional
    // licences from 60.
    if (rating.other_provisional || rating.rating_age >= 50)
        apply_factor(rating, BD_LICENCE_TYPE, PROVISIONAL_FACTOR);
    // Set before the endorsement at the end of price_standard, which gives way to one already
    // present.
    if (rating.rating_age < 25) rating.endorsement_code = ENDORSEMENT_LEARNERS_ACCOMPANIED;
}

// Comprehensive clients bear a larger excess at the same premium; other covers pay a quarter more
// instead.
void apply_left_hand_drive_terms(RatingContext& rating) {
    if (is_comprehensive(rating)) {
        rating.excess += LEFT_HAND_DRIVE_EXCESS;
    } else {
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    }
}

void apply_social_use_discount(RatingContext& rating) {
    if (!is_social_use(rating) || rating.rating_age < 30 || has_named_driver_under(rating, 30))
        return;
    // Both fields must say 'N' outright; a blank or other value loses the discount, although
    // apply_business_use loads self_employed only on 'Y'.
    if (rating.self_employed != 'N' || rating.firms_vehicle != 'N') return;
    const bool special =
        is_comprehensive(rating) && installation_is(rating, "renown_class_discount_installations");
    apply_factor_to_both(rating, BD_CLASS_OF_USE,
                         special ? SPECIAL_SOCIAL_USE_FACTOR : SOCIAL_USE_FACTOR);
}

// A woman driving alone reaches the 0.8 factor at 30, everyone else at 40. At 35 she gets 0.8,
// while a couple rated at 35 gets 0.9. The 0.7 for cars before 79 lies beyond the first return, so
// it is not open to her.
double insured_or_spouse_factor(const RatingContext& rating) {
    if (is_insured_only(rating) && rating.proposer_sex == 'F')
        return rating.rating_age < 30 ? YOUNGER_DRIVER_FACTOR : MATURE_DRIVER_FACTOR;
    if (rating.rating_age < 40) return YOUNGER_DRIVER_FACTOR;
    return rating.year_of_make_number < 79 ? MATURE_DRIVER_OLD_CAR_FACTOR : MATURE_DRIVER_FACTOR;
}

// A learner rules out both discounts. The two tests below are otherwise separate, each with its
// own breakdown entry.
void apply_driver_discount(RatingContext& rating) {
    if (has_learner(rating)) return;
    if (is_insured_or_spouse_only(rating) && !any_driver(rating, aged_under(21)))
        apply_factor_to_both(rating, BD_DRIVER_DISCOUNT, insured_or_spouse_factor(rating));
    if (is_for_named_drivers(rating, 2) && rating.rating_age >= 25 && !rating.young_driver &&
        rating.main_licence_type == 'F')
        apply_factor_to_both(rating, BD_EXCLUDE_UNDER_25, TWO_DRIVERS_FROM_25_FACTOR);
}

// These two come on top of the minimum premium.

void apply_no_garage_loading(RatingContext& rating) {
    // Anything but 'Y' counts as not garaged, a blank included.
    if (rating.garaged != 'Y' && rating.area_number >= 4 && rating.area_number <= 19)
        apply_factor_to_both(rating, BD_GARAGE, NO_GARAGE_FACTOR);
}

// Charged per head: two drivers under 21 add 100 pounds. With only the insured driving, nothing is
// added.
void add_young_driver_load(RatingContext& rating) {
    const int under_21 = count_drivers(rating, aged_under(21));
    if (!is_insured_only(rating) && under_21 > 0)
        add_pounds_to_both(rating, BD_YOUNG_DRIVER_LOAD, LOAD_PER_DRIVER_UNDER_21 * under_21);
}

// Builds the ordinary premium and, where the bonus may be protected, a second premium beside it.
// Steps that act on both keep the two in line, so moving a step across the point where the second
// one starts changes what it contains.
void price_standard(RatingContext& rating) {
    const SchemeRate* scheme = find_scheme_rate(rating);
    // Replaces a restriction code left by check_acceptance, such as the one for a rating age under
    // 25.
    if (scheme != nullptr) rating.restriction_code = scheme->listed_as;

    start_premium(rating, base_premium(rating, scheme));
    apply_island_discount(rating);
    if (rating.area_char == 'Z') apply_factor(rating, BD_AREA, AREA_Z_FACTOR);
    deduct_voluntary_excess(rating);
    // The protected premium branches off here, after the area and voluntary-excess steps, so it
    // inherits them through the ordinary premium. It has to precede the bonus, because it takes
    // its own.
    if (may_protect_bonus(rating))
        rating.protected_premium = rating.premium * PROTECTED_BONUS_FACTOR;
    apply_car_age_discount(rating);
    if (is_third_party_fire_and_theft(rating)) add_fire_theft_load(rating);
    apply_no_claims_discount(rating);
    if (is_qualified_class_b_or_t(rating))
        apply_factor_to_both(rating, BD_SCHEME, CLASSES_B_T_FACTOR);
    if (rating.rating_age < 30)
        apply_loading(rating, BD_DRIVER_AGE, rate_lookup(rating.rating_age, AGE_LOADINGS));
    if (rating.incidents_declared > 0) renown_conviction_classes(rating);
    apply_business_use(rating);
    apply_provisional_terms(rating);
    if (is_left_hand_drive(rating)) apply_left_hand_drive_terms(rating);
    apply_tracker_discount(rating);
    if (scheme == nullptr) apply_social_use_discount(rating);
    // RENOWN allows for a tracker a second time, once the social-use discount is in.
    apply_tracker_discount(rating);
    apply_driver_discount(rating);
    apply_minimum(rating, MINIMUM_PREMIUM);
    apply_no_garage_loading(rating);
    add_young_driver_load(rating);

    offer_protected_bonus_if_priced(rating, PROTECTED_EXTRA_EXCESS);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    endorse_unless_endorsed(rating, ENDORSEMENT_REFER_Q_PLATES);
}

// Works out a net premium in one go instead of step by step, with the excess deduction, full bonus
// and driver discount inside it. Area A, group 1 starts from about 429, comes to roughly 97 net
// and is raised to the minimum of 100.
void price_senior(RatingContext& rating) {
    const double gross =
        base_premium(rating, &GENERAL_SCHEME) * SENIOR_OCCUPATION_FACTOR - SENIOR_EXCESS_DEDUCTION;
    rating.excess = SENIOR_EXCESS;
    const double net = gross * FULL_BONUS_FACTOR * SENIOR_DRIVER_FACTOR;
    start_premium(rating, std::max(round_to_step(net, WHOLE_POUNDS), MINIMUM_PREMIUM));
    // Only records the bonus; the net premium already contains it.
    rating.ncd_percent = -SENIOR_NCD;

    // Years 60 to 83 give 0.85, 84 to 88 give 0.9, and 89 to 94 give 1.0, for which no step is
    // applied.
    const double car_age_factor = required_rate(rating, rating.year_of_make_number,
                                                SENIOR_YEAR_OF_MAKE_FACTORS, NO_RATE_FOR_CAR_AGE);
    apply_factor_unless_one(rating, BD_CAR_AGE, car_age_factor, WHOLE_POUNDS);
    // Starts from the unrounded net, before the minimum, so it need not equal the ordinary premium
    // times 1.125.
    rating.protected_premium =
        round_to_step(net * SENIOR_PROTECTED_BONUS_FACTOR * car_age_factor, WHOLE_POUNDS);
    add_breakdown_step(rating, BD_PROTECTED_BONUS, 0, rating.protected_premium);
    rating.endorsement_code = ENDORSEMENT_PELLOWBY_AND_TORBECK_ONLY;
}

}  // namespace

// The order is fixed: area, set-up, rating age, acceptance, then price. PELLOWBY SENIOR must pass
// the standard rules as well as its own, and a refusal by either leaves before pricing and
// storing.
void rate_renown(RatingContext& rating, Variant variant) {
    const bool senior = variant == Variant::PELLOWBY_SENIOR;
    use_local_area(rating);
    set_up_scheme(rating, SETUP_ROW);
    choose_rating_age(rating);
    check_acceptance(rating);
    if (senior) check_senior_acceptance(rating);
    if (is_refused(rating)) return;

    if (senior) {
        price_senior(rating);
    } else {
        price_standard(rating);
    }
    store_scheme_result(rating);
}

}  // namespace renown
