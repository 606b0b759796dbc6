/*
 * Turns a risk into a premium, an excess and a set of breakdown steps for either variant of the
 * scheme. rate_zenith is the one entry point, and the helpers above it each read and change the
 * same RatingContext. The rating age is chosen first because underwriting needs it, and a refused
 * risk leaves before any premium is set. After that the steps run on a running premium, so their
 * order affects both the figures and the breakdown. The bonus discount follows the loadings, and
 * the last steps deal with excesses, the protected bonus and the endorsement.
 */
#include "raters/zenith/zenith.hpp"

#include "raters/zenith/rates.hpp"
#include "raters/zenith/underwriting.hpp"

namespace zenith {
namespace {

// Both variants are set up from the row of scheme 116, so 117 has no row of its own here.
constexpr int SETUP_ROW = setup_row_of(116);

// Says whether it is the youngest driver's.
bool choose_rating_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    // The youngest driver counts as a likely user when the main driver is under 25, the family has
    // a second car, or at least two drivers are under 25. A main driver of 40 with one car and one
    // driver of 19 meets none of these and stays the basis of the rating.
    const bool likely_user = rating.main_driver_age < 25 || rating.family_cars > 1 ||
                             count_drivers(rating, aged_under(25)) > 1;
    return likely_user && rate_on_youngest_driver(rating);
}

void set_base_premium(RatingContext& rating, Variant variant) {
    start_premium(rating, at_area(rating, by_cover(rating, ZENITH_COMPREHENSIVE_AREA_BASE,
                                                   ZENITH_OTHER_AREA_BASE)));
    apply_factor_unless_one(
        rating, BD_GROUP_VEHICLE_TERMS,
        required_rate(rating, rating.group_number, ZENITH_GROUP_FACTORS, NO_RATE_FOR_GROUP));
    if (variant == Variant::SILVER) apply_factor(rating, BD_SCHEME, SILVER_FACTOR);
}

void charge_for_car_value(RatingContext& rating) {
    if (is_comprehensive(rating)) add_value_charge(rating, VALUE_CHARGE);
    if (is_third_party_fire_and_theft(rating)) {
        // The charge is a share of the car's value, but a cheap car still pays the least load.
        add_pounds(
            rating, BD_FIRE_THEFT_LOAD,
            std::max(rating.vehicle_value * FIRE_THEFT_SHARE_OF_VALUE, LEAST_FIRE_THEFT_LOAD));
    }
}

// For the car, or failing that for the occupation.
void apply_scheme_discount(RatingContext& rating) {
    if (!is_comprehensive(rating)) return;
    // A starred group earns the special rate only with a group of 13 or less, a car that is not a
    // firm's, no young driver and a rating age of 25 or more. A starred car that fails one of
    // these can still get the occupation discount below, but no risk gets both.
    if (group_has(rating, '*') && rating.group_number < 14 && rating.firms_vehicle == 'N' &&
        !rating.young_driver && rating.rating_age > 24) {
        rating.restriction_code = RESTRICTION_SPECIAL_RATE;
        apply_factor(rating, BD_SCHEME, STARRED_CAR_FACTOR);
    } else if (first_occupation_class(rating).first() == 'T' &&
               !is_one_of(rating.class_of_use, "23")) {
        apply_factor(rating, BD_SCHEME, OCCUPATION_T_FACTOR);
    }
}

void apply_driver_ages(RatingContext& rating, bool rated_on_youngest) {
    double factor =
        required_rate(rating, rating.rating_age, ZENITH_AGE_FACTORS, NO_RATE_FOR_DRIVER_AGE);
    // The addition goes onto the factor before it is applied, so the breakdown has one step for
    // age and occupation together.
    if (first_occupation_class(rating).first() == 'J') factor += OCCUPATION_J_AGE_ADDITION;
    apply_factor(rating, BD_DRIVER_AGE, factor);

    // This load is for a young driver whose age was not made the rating age at the start. Without
    // the flag, that driver could be charged through the age factor and again here.
    if (rating.young_driver && !rated_on_youngest) {
        apply_factor(
            rating, BD_YOUNG_DRIVER_LOAD,
            rating.youngest_driver_age < 21 ? DRIVER_UNDER_21_FACTOR : DRIVER_UNDER_25_FACTOR);
    }
}

void apply_left_hand_drive(RatingContext& rating) {
    if (!is_left_hand_drive(rating)) return;
    apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    if (is_comprehensive(rating)) rating.excess += LEFT_HAND_DRIVE_EXCESS;
}

// Some occupations pay for class 1 as for a higher class.
void apply_class_of_use(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;
    // With class 1 use, X and Z pay the class 2 factor and Y pays the class 3 factor. With class 2
    // use, Y gets the endorsement but still pays the class 2 factor.
    const bool altered =
        (use == '1' && is_one_of(occupation, "XYZ")) || (use == '2' && occupation == 'Y');
    if (altered) rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;

    if (use == '3' || (use == '1' && occupation == 'Y')) {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
    } else if (use == '2' || altered) {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    }
}

// The breakdown shows the factor itself here, and not a percentage.
void apply_occupation_factor(RatingContext& rating) {
    // Zero means that no occupation here calls for a factor. The amounts are summed, one for each
    // additional driver under 25 in class J, and the early return keeps a zero from wiping out the
    // premium.
    double factor = 0;
    if (first_occupation_class(rating).first() == 'F') {
        factor = OCCUPATION_F_FACTOR;
        if (!is_third_party_only(rating)) rating.excess += OCCUPATION_F_EXCESS;
    }
    for (const DriverRecord& driver : additional_drivers(rating)) {
        if (driver.age < 25 && occupation_class(rating, driver).first() == 'J') {
            factor += YOUNG_OCCUPATION_J_FACTOR;
        }
    }
    if (factor == 0) return;
    rating.premium *= factor;
    record_step(rating, BD_OCCUPATION, factor);
}

void apply_car_age(RatingContext& rating) {
    if (!is_comprehensive(rating)) return;
    apply_factor(
        rating, BD_CAR_AGE,
        required_rate(rating, rating.car_age, ZENITH_CAR_AGE_FACTORS, NO_RATE_FOR_CAR_AGE));
}

// Empty means no discount from this table. A young driver, a main licence other than F or another
// provisional driver rules it out before the restriction is looked up.
std::optional<double> driver_discount_factor(const Risk& risk) {
    if (risk.young_driver || risk.main_licence_type != 'F' || risk.other_provisional) {
        return std::nullopt;
    }
    // The table is chosen by the main driver's own age, even where the rating age is someone
    // else's.
    return find_rate(risk.driving_restriction,
                     risk.main_driver_age < 25 ? DRIVER_FACTORS_UNDER_25 : DRIVER_FACTORS);
}

void add_compulsory_excesses(RatingContext& rating) {
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age,
                            lacks_year_of_full_licence);
    // Added to what the car, the drivers and the earlier steps have already put on the excess, so
    // this must not become an assignment.
    if (is_comprehensive(rating))
        rating.excess += rate_lookup(rating.area_number, ZENITH_AREA_EXCESS);
}

void quote_protected_bonus(RatingContext& rating) {
    const bool recent_claim = rating.incidents_declared > 0 && any_claim(rating, within_months(11));
    // Protection needs comprehensive cover, at least 4 years of bonus, a rating age of 25 or more,
    // a car that is not a firm's and no recent claim.
    if (!is_comprehensive(rating) || rating.ncd_years < 4 || rating.rating_age < 25 ||
        rating.firms_vehicle != 'N' || recent_claim) {
        return;
    }
    offer_protected_bonus_at_factor(rating, PROTECTED_BONUS_FACTOR, PROTECTED_EXTRA_EXCESS);
}

}  // namespace

void rate_zenith(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    const bool rated_on_youngest = choose_rating_age(rating);
    underwrite(rating);
    refuse_if(rating, variant == Variant::SILVER && !is_comprehensive(rating),
              STATUS_REFER_COVER_TYPE);
    if (is_refused(rating)) return;
    // Done after underwriting, which therefore sees the age chosen from the drivers, while the
    // premium steps below use the fixed age.
    if (is_firms_vehicle(rating)) rate_at_age(rating, FIRMS_RATING_AGE);

    set_base_premium(rating, variant);
    charge_for_car_value(rating);
    apply_scheme_discount(rating);
    apply_driver_ages(rating, rated_on_youngest);
    apply_left_hand_drive(rating);
    if (rating.incidents_declared > 0) zenith_incident_points(rating);
    if (has_loaded_disability(rating)) apply_factor(rating, BD_DISABILITY, DISABILITY_FACTOR);
    apply_class_of_use(rating);
    apply_occupation_factor(rating);
    apply_car_age(rating);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_ncd(rating, rate_lookup(rating.ncd_years, ZENITH_NCD_SCALE), NcdSign::NEGATIVE,
              WHOLE_POUNDS);

    add_compulsory_excesses(rating);
    quote_protected_bonus(rating);
    // Set near the end so that, with no years of bonus, it replaces an endorsement set earlier,
    // such as the one for altered use.
    if (rating.ncd_years == 0) rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    store_scheme_result(rating);
}

}  // namespace zenith
