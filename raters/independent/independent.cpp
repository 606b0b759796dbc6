// The premium of both schemes. The protected premium is worked out alongside it.
#include "raters/independent/independent.hpp"

#include "raters/independent/common.hpp"

namespace independent {
namespace {

constexpr int SETUP_ROW = setup_row_of(1);
// LION - OPTION's: BY DESIGN, numbered past the last row, has none of its own.
constexpr int DESIGN_OCCUPATION_ROW = own_row_of(119);

// Third party cover with and without fire and theft shares one set of tables. What tells the two
// apart is the factor of 0.704 or 0.569 in multiply_basic_factors.
const CoverFactors& cover_factors(const Risk& risk) {
    return by_cover(risk, COMPREHENSIVE_FACTORS, OTHER_COVER_FACTORS);
}

void set_standard_terms(RatingContext& rating) {
    // A restriction that came with the car group is kept, so over 30 and named is not loosened to
    // over 25 here.
    if (allows_any_driver(rating) && !rating.young_driver &&
        rating.restriction_code == RESTRICTION_NONE) {
        rating.restriction_code = RESTRICTION_ALL_OVER_25;
    }
    if (is_comprehensive(rating)) rating.excess += COMPULSORY_EXCESS;
}

// Until the premium is in pounds, the breakdown shows each factor as it is.
void multiply(RatingContext& rating, BreakdownCode code, double factor) {
    // Nothing is rounded at this point. Both premiums have to take the same factor, or they would
    // differ by more than their bonus.
    rating.premium *= factor;
    rating.protected_premium *= factor;
    record_step(rating, code, factor);
}

double age_factor(RatingContext& rating) {
    // The flat 0.98 replaces the table, so the rating age does not touch the price of a firm's
    // vehicle unless a driver under 25 is on it.
    if (is_firms_vehicle(rating) && !has_driver_under_25(rating)) return FIRM_AGE_FACTOR;
    return required_rate(rating, rating.rating_age, cover_factors(rating).age,
                         NO_RATE_FOR_DRIVER_AGE);
}

// For comprehensive cover in area 1, group 5, at age 35, the product is 0.745 x 0.84 x 1.48 x
// 0.98, about 0.908. Four years of bonus then bring it to 0.363 and a car of 3 years to 0.338,
// which is rounded to 0.34. The base amount of 852 turns that into 289.68.
void multiply_basic_factors(RatingContext& rating) {
    const CoverFactors& factors = cover_factors(rating);
    start_premium(rating,
                  required_rate(rating, rating.area_number, factors.area, NO_RATE_FOR_AREA));
    multiply(rating, BD_GROUP_VEHICLE_TERMS,
             required_rate(rating, rating.group_number, factors.group, NO_RATE_FOR_GROUP));
    multiply(rating, BD_FACTOR,
             by_cover(rating, COMPREHENSIVE_FACTOR, FIRE_THEFT_FACTOR, THIRD_PARTY_FACTOR));
    multiply(rating, BD_DRIVER_AGE, age_factor(rating));
}

// Whether a proposer without a bonus is given an introductory one.
bool independent_new_driver_ncd(const RatingContext& rating) {
    // Someone insured within the last 3 years who still has no bonus gets none here. Insurance
    // that ended 3 or more years ago does not count against them.
    if (rating.previous_insurance == 'Y' && rating.years_since_insured < 3) return false;
    if (is_firms_vehicle(rating) || rating.incidents_declared > 0) return false;
    if (!is_insured_or_spouse_only(rating) || has_learner(rating)) return false;
    if (rating.group_number > 10 || rating.rating_age < 24 || rating.young_driver) return false;
    return rating.main_licence_years >= 3;
}

bool may_protect_bonus(const RatingContext& rating) {
    // Reads the years on file. The introductory year is not written back to ncd_years, so it
    // cannot be protected.
    if (rating.ncd_years < 5 || !is_comprehensive(rating)) return false;
    if (is_firms_vehicle(rating) || is_one_of(rating.class_of_use, "23")) return false;
    if (rating.rating_age < 25 || rating.rating_age > 70) return false;
    return !any_claim(rating, within_months(48, is_fault));
}

void apply_no_claims_discount(RatingContext& rating, Variant variant) {
    int years = rating.ncd_years;
    if (years == 0 && variant == Variant::PRIVATE_CAR && independent_new_driver_ncd(rating)) {
        years = NEW_DRIVER_NCD_YEARS;
        rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    }
    if (years == 0) return;

    // Has to be taken from the premium before the next line discounts it. With 5 years the two
    // factors are 0.41 and 0.35, each on the full premium; in the other order the protected
    // premium would carry both, about 0.14.
    if (may_protect_bonus(rating)) rating.protected_premium = rating.premium * PROTECTED_NCD_FACTOR;
    rating.premium *= rate_lookup(years, NCD_FACTORS);
    // Kept as a negative percentage, so 4 years of bonus show as -60.
    rating.ncd_percent = -rate_lookup(years, NCD_PERCENTS);
    record_step(rating, BD_NO_CLAIMS_BONUS, rating.ncd_percent);
}

// The product of the factors is rounded to two decimals here, before it becomes pounds.
void apply_car_age(RatingContext& rating) {
    const double factor =
        required_rate(rating, rating.car_age, cover_factors(rating).car_age, NO_RATE_FOR_CAR_AGE);
    // The rounding is part of the price: one step of 0.01 is worth 8.52 once multiplied by the
    // comprehensive base amount of 852. Moving it past the base amount would change premiums.
    rating.premium = round_to_step(rating.premium * factor, PENNY);
    rating.protected_premium = round_to_step(rating.protected_premium * factor, PENNY);
    // Cars of up to 2 years have a factor of 1.0 and so get no line in the breakdown.
    if (factor != 1.0) record_step(rating, BD_CAR_AGE, factor);
}

std::optional<double> driver_discount_factor(const Risk& risk) {
    const int age = risk.main_driver_age;
    const bool insured_only = is_insured_only(risk);
    const bool young_woman = insured_only && risk.proposer_sex == 'F' && age >= 18 && age <= 29;

    // An incident costs her this factor but does not bring in the next test. Insured alone at 27
    // she still gets 0.85 from the restricted table, while at 22 she finds 0.0 there, which is no
    // discount.
    if (young_woman && risk.incidents_declared == 0) return YOUNG_WOMAN_FACTOR;
    if (!young_woman && (any_driver(risk, aged_under(25)) || any_driver(risk, is_novice)))
        return std::nullopt;
    // Has to come before the restricted table, which would give 0.85 from age 50. That rate is
    // left for the insured with a spouse.
    if (insured_only && age >= 50) return MATURE_INSURED_ONLY_FACTOR;
    if (is_insured_or_spouse_only(risk))
        return optional_factor(age, INDEPENDENT_DISCOUNT_RESTRICTED);

    // With restriction 2 or 3, a main driver of 52 whose youngest driver is 45 gets nothing, while
    // one of 40 whose youngest is 36 gets 0.9.
    const bool of_like_age = risk.youngest_driver_age >= (age >= 50 ? 50 : 35);
    if (!is_one_of(risk.driving_restriction, "23") || !of_like_age) return std::nullopt;
    return optional_factor(age, INDEPENDENT_DISCOUNT_NAMED);
}

std::optional<double> class_of_use_factor(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;

    // The first match decides. Occupation Z lifts uses 1 and 2 to the class 3 factor, so use 2
    // with Z costs 1.4 and not 1.25. Y lifts use 1 alone.
    if (use == '3' || (occupation == 'Z' && is_one_of(use, "12"))) return CLASS_3_FACTOR;
    if (use == '2' || (use == '1' && (occupation == 'Y' || is_firms_vehicle(rating))))
        return CLASS_2_FACTOR;
    return std::nullopt;
}

// Unless their use or their occupation has been loaded already.
bool pays_self_employed_loading(const RatingContext& rating) {
    // Has to stay in step with class_of_use_factor. Use 1 with occupation Y or Z is loaded there,
    // and a further 1.25 here would charge for the occupation twice.
    const bool loaded_occupation =
        rating.class_of_use == '1' && is_one_of(first_occupation_class(rating).first(), "YZ");
    return rating.self_employed == 'Y' && !is_one_of(rating.class_of_use, "23") &&
           !loaded_occupation;
}

std::optional<double> young_driver_factor(const Risk& risk) {
    if (!risk.young_driver) return std::nullopt;
    if (risk.family_cars <= 1)
        return optional_factor(risk.youngest_driver_age, ONE_CAR_YOUNG_DRIVER_FACTORS);
    // On other cover choose_rating_age has already put the youngest driver's age into the age
    // factor, so a loading here would count that driver twice.
    if (!is_comprehensive(risk)) return std::nullopt;
    return optional_factor(risk.youngest_driver_age, SEVERAL_CARS_YOUNG_DRIVER_FACTORS);
}

void apply_loadings(RatingContext& rating) {
    if (const auto factor = class_of_use_factor(rating))
        apply_factor_to_both(rating, BD_CLASS_OF_USE, *factor);
    if (pays_self_employed_loading(rating))
        apply_factor_to_both(rating, BD_SELF_EMPLOYED, SELF_EMPLOYED_FACTOR);
    if (is_left_hand_drive(rating))
        apply_factor_to_both(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    if (const auto factor = young_driver_factor(rating))
        apply_factor_to_both(rating, BD_ADDITIONAL_DRIVERS, *factor);
}

// The breakdown has no step for it.
void raise_to_minimum(RatingContext& rating) {
    // Comes before the garage terms, so a comprehensive premium lifted to 100 can still rise to
    // 110 there.
    rating.premium = std::max(rating.premium, MINIMUM_PREMIUM);
    if (offers_protected_bonus(rating))
        rating.protected_premium = std::max(rating.protected_premium, MINIMUM_PREMIUM);
}

void apply_no_garage_terms(RatingContext& rating, Variant variant) {
    const bool by_district = is_in_districts(rating, INDEPENDENT_GARAGE_POSTCODES);
    const bool by_area = rating.area_number >= 7 && rating.area_number <= 11;
    if (!by_district && !by_area) return;

    // For a comprehensive risk in a listed district PRIVATE CAR goes on to the factor of 1.1,
    // while MOTOR BY DESIGN stops. Cover for third party only is not loaded by either scheme.
    stop_if(rating,
            is_third_party_fire_and_theft(rating) ||
                (by_district && variant == Variant::MOTOR_BY_DESIGN),
            STATUS_REFER_NO_GARAGE);
    if (is_comprehensive(rating)) apply_factor_to_both(rating, BD_NO_GARAGE, NO_GARAGE_FACTOR);
}

void quote_protected_bonus(RatingContext& rating) {
    if (!offers_protected_bonus(rating)) return;
    offer_protected_bonus(rating, round_to_step(rating.protected_premium, WHOLE_POUNDS), 0,
                          PROTECTED_BONUS_EXCESS);
}

}  // namespace

void rate_independent(RatingContext& rating, Variant variant) {
    const bool by_design = variant == Variant::MOTOR_BY_DESIGN;

    set_up_scheme(rating, SETUP_ROW, by_design ? DESIGN_OCCUPATION_ROW : SETUP_ROW);
    // Has to happen before the number is read. The theft area test in acceptance, the area factor
    // and the garage terms, whose range ends at 11, all compare or look up the number and not the
    // letter.
    if (const auto number = find_rate(rating.area_char, LETTERED_AREA_NUMBERS))
        rating.area_number = static_cast<int>(*number);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;
    set_standard_terms(rating);

    multiply_basic_factors(rating);
    apply_no_claims_discount(rating, variant);
    apply_car_age(rating);
    multiply(rating, BD_FACTOR, cover_factors(rating).base_amount);

    // Follows the base amount because the bands hold caps in pounds, which mean nothing against a
    // bare product of factors.
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    if (const auto factor = driver_discount_factor(rating))
        apply_factor_to_both(rating, BD_DRIVER_DISCOUNT, *factor);
    if (is_fitted(rating, Device::TRACKER)) apply_factor(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
    // PRIVATE CAR scores incidents alone. MOTOR BY DESIGN is scored below even without any, since
    // occupation, disability, residency and the car bring points too.
    if (!by_design && rating.incidents_declared > 0) independent_incident_points(rating);
    apply_loadings(rating);
    raise_to_minimum(rating);
    if (rating.garaged != 'Y') apply_no_garage_terms(rating, variant);
    if (by_design) independent_design_points_loading(rating);
    apply_rounding(rating, WHOLE_POUNDS);

    // Comes after the points loading, which can withdraw the protected bonus and otherwise changes
    // its premium.
    quote_protected_bonus(rating);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    if (group_has(rating, 'H')) rating.endorsement_code = ENDORSEMENT_VECTA_IMMOBILISER;
    store_scheme_result(rating);
}

}  // namespace independent
