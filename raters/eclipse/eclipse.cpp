/*
 * Prices a risk under either ECLIPSE variant, or turns it away. rate_eclipse_select first runs the
 * acceptance check, then starts from a grid premium and passes one RatingContext through steps
 * that multiply the premium or add to it, with the minimum and the rounding last. The excess
 * builds up in the same context and later steps test or replace it, so the order of the calls
 * matters. The protected bonus and the young driver excess follow once the premium is settled.
 */
#include "raters/eclipse/eclipse.hpp"

#include "raters/eclipse/acceptance.hpp"

namespace eclipse {
namespace {

// Scheme 97 runs on this row too, since rate_eclipse_select sets up either variant with it.
constexpr int SETUP_ROW = setup_row_of(56);

// The second grid serves fire and theft as well as third party only, so the latter takes a further
// 0.85. In area B, group 1 starts at 300 pounds with fire and theft and comes to 255 without.
void set_base_premium(RatingContext& rating) {
    const CoverGrid& grid = by_cover(rating, ECLIPSE_COMPREHENSIVE_GRID, ECLIPSE_THIRD_PARTY_GRID);
    const int row = static_cast<int>(rate_lookup(rating.area_char, AREA_ROWS, UNLISTED_AREA_ROW));
    start_premium(rating, at_group(rating, grid[row]));
    if (is_third_party_only(rating))
        apply_factor(rating, BD_THIRD_PARTY_ONLY, THIRD_PARTY_ONLY_FACTOR);
}

// A car worth 15,000 pays 5,000 x 0.02 = 100 pounds on comprehensive cover, but 13,000 x 0.05 =
// 650 on the others. The load goes in before the later factors, which therefore scale it too.
void add_value_load(RatingContext& rating) {
    const ValueLoad load = by_cover(rating, COMPREHENSIVE_VALUE_LOAD, OTHER_COVER_VALUE_LOAD);
    if (rating.vehicle_value <= load.included) return;
    const double pounds = (rating.vehicle_value - load.included) * load.share;
    rating.premium += pounds;
    record_step(rating, BD_CAR_VALUE_ADJUSTMENT, pounds);
}

// One branch at most applies, so these loads do not stack. Occupation J takes 1.25 even with class
// of use 3, while a self-employed class 3 risk of another occupation goes on to 1.5.
void apply_class_of_use(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    if ((rating.self_employed == 'Y' && rating.class_of_use != '3') || occupation == 'J') {
        apply_factor(rating, BD_SELF_EMPLOYED_VEHICLE, SELF_EMPLOYED_FACTOR);
    } else if (rating.class_of_use == '3' || occupation == '3') {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
    } else if (rating.class_of_use == '2') {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    }
}

void apply_left_hand_drive(RatingContext& rating) {
    if (!is_left_hand_drive(rating)) return;
    apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    if (is_comprehensive(rating)) rating.excess += LEFT_HAND_DRIVE_EXCESS;
}

// The loading for claims and convictions is added to the age factor.
void apply_age_and_driving_record(RatingContext& rating) {
    double loading = 0;
    if (rating.incidents_declared > 0) {
        loading = PERCENT_PER_POINT * eclipse_claims_convictions(rating);
        record_note(rating, BD_CLAIMS_CONVICTIONS, loading);
    }
    // The lookup below reads rating_age, so the age to rate on has to be settled first.
    rate_on_youngest_when_others_may_drive(rating);
    const double factor =
        required_rate(rating, rating.rating_age, AGE_FACTORS, NO_RATE_FOR_DRIVER_AGE);
    // Five points make a loading of 50, so at age 30 the factor is 1.1 + 0.5 = 1.6, not 1.1 x 1.5
    // = 1.65.
    apply_factor_unless_one(rating, BD_DRIVER_AGE, factor + loading / 100);
}

// A parent as second driver counts as driving alone.
RateTable driver_discount_factors(const Risk& risk) {
    if (is_insured_and_spouse(risk)) return SPOUSE_FACTORS;
    // The number of drivers is tested first, so drivers[1] is read only where there is a second
    // driver.
    const bool alone =
        is_insured_only(risk) || (is_for_named_drivers(risk, 2) && risk.drivers[1].relation == 'P');
    if (alone && risk.proposer_sex == 'M') return MAN_ONLY_FACTORS;
    if (alone && risk.proposer_sex == 'F') return WOMAN_ONLY_FACTORS;
    return {};
}

std::optional<double> occupation_factor(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    // OCCUPATION_FACTORS has no M, so an M driver of 55 or younger finds no factor there.
    if (occupation == 'M' && rating.main_driver_age > 55) return OCCUPATION_M_OVER_55_FACTOR;
    return find_rate(occupation, OCCUPATION_FACTORS);
}

bool has_low_mileage(const Risk& risk) {
    return risk.class_of_use == 'X' || (risk.class_of_use == 'S' && risk.annual_mileage < 8000);
}

// It takes the place of the excess so far, which only a letter F car may have had.
void take_voluntary_excess(RatingContext& rating) {
    if (rating.rating_age < 25) return;
    // An excess already set, as by left-hand drive on comprehensive cover, bars the voluntary one
    // unless the car has letter F. The steps that raise the excess must therefore run before this
    // one.
    if (group_has_any(rating, "GHJ") || (rating.excess != 0 && !group_has(rating, 'F'))) return;
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
}

// A letter Y car must have its device, and earns nothing for it.
void apply_security_discount(RatingContext& rating) {
    const bool secured = is_fitted(rating, Device::IMMOBILISER) ||
                         is_fitted(rating, Device::APPROVED_ALARM) ||
                         is_fitted(rating, Device::TRACKER);
    if (!secured || group_has(rating, 'Y')) return;
    apply_factor(rating, BD_APPROVED_SECURITY_DISCOUNT,
                 by_cover(rating, COMPREHENSIVE_SECURITY_FACTOR, OTHER_COVER_SECURITY_FACTOR));
}

double introductory_ncd_percent(RatingContext& rating) {
    if (any_driver(rating, aged_under(25)) || any_driver(rating, lacks_year_of_full_licence))
        return 0;
    if (any_claim(rating, is_fire_or_theft) || any_claim(rating, within_months(12))) return 0;
    if (rating.incidents_declared > 0) return 0;
    if (rating.company_car_experience != 'Y' || rating.company_car_years < 4) return 0;
    if (rating.still_company_car != 'N' || rating.years_since_company_car != 0) return 0;

    // Reached only when the tests above have passed, so a return of 0 leaves the endorsement as it
    // was.
    rating.endorsement_code = ENDORSEMENT_EMPLOYER_CONFIRMATION;
    return COMPANY_CAR_NCD;
}

// The proposer is not the main driver, and not all the drivers are family.
bool forfeits_ncd(const Risk& risk) {
    const auto is_unrelated = [](const DriverRecord& driver) {
        return is_one_of(driver.relation, "OC");
    };
    return risk.main_driver != 0 && !is_insured_and_spouse(risk) && any_driver(risk, is_unrelated);
}

void apply_no_claims_discount(RatingContext& rating) {
    const bool introductory = rating.ncd_years == 0;
    const double percent =
        ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, introductory_ncd_percent);
    if (percent == 0 || forfeits_ncd(rating)) return;
    // The context keeps the discount as a negative percentage, while apply_discount is given the
    // positive one.
    rating.ncd_percent = -percent;
    apply_discount(rating, introductory ? BD_COMPANY_CAR_INTRO : BD_NO_CLAIMS_BONUS, percent);
}

void quote_protected_bonus(RatingContext& rating) {
    // A driver on the introductory discount has no NCD years, and so has no bonus to protect.
    if (rating.ncd_years == 0 || is_third_party_only(rating) ||
        any_claim(rating, within_months(11)))
        return;
    const double factor =
        by_cover(rating, COMPREHENSIVE_PROTECTED_FACTOR, FIRE_THEFT_PROTECTED_FACTOR);
    offer_protected_bonus_at_factor(rating, factor, PROTECTED_EXTRA_EXCESS);
    // The extra excess for protection is kept for comprehensive cover only.
    if (!is_comprehensive(rating)) rating.protected_excess = 0;
}

}  // namespace

void rate_eclipse_select(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    // A refused risk leaves here before it has a premium, and store_scheme_result is not reached.
    if (is_refused(rating)) return;

    set_base_premium(rating);
    add_value_load(rating);
    apply_class_of_use(rating);
    apply_left_hand_drive(rating);
    apply_age_and_driving_record(rating);
    apply_factor(rating, BD_DRIVER_DISCOUNT,
                 optional_factor(rating.main_driver_age, driver_discount_factors(rating)));
    if (is_comprehensive(rating))
        apply_factor(rating, BD_CAR_AGE, optional_factor(rating.car_age, CAR_AGE_FACTORS));
    if (variant == Variant::SELECT) apply_factor(rating, BD_OCCUPATION, occupation_factor(rating));
    if (variant == Variant::ECONOMY) apply_factor(rating, BD_SCHEME, ECONOMY_FACTOR);
    if (has_low_mileage(rating)) apply_factor(rating, BD_MILEAGE, LOW_MILEAGE_FACTOR);
    take_voluntary_excess(rating);
    apply_security_discount(rating);
    apply_no_claims_discount(rating);
    apply_minimum(rating, by_cover(rating, COMPREHENSIVE_MINIMUM, OTHER_COVER_MINIMUM));
    apply_rounding(rating, WHOLE_POUNDS);

    quote_protected_bonus(rating);
    // This comes after take_voluntary_excess, which replaces the excess so far and would wipe this
    // addition out.
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    endorse_unless_endorsed(rating, ENDORSEMENT_REFER_Q_PLATES);
    store_scheme_result(rating);
}

}  // namespace eclipse
