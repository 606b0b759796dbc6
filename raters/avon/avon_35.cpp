// AVON 35: main drivers of 35 or over with the full bonus.
#include "raters/avon/avon.hpp"
#include "raters/avon/common.hpp"

namespace avon {
namespace {

// The excess that the guide gives for a lettered group never stands: on comprehensive cover the
// voluntary excess replaces it, and the other covers have none.
void check_group_letters(RatingContext& rating) {
    refuse_if(rating, group_has_any(rating, "BC"), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, has_driver_under_25(rating), STATUS_REFER_DRIVER_AGE);
    // None of the tests above reads the rating age directly, so the switch can come last. It
    // matters later, when group_letter_factor looks up its table at that age.
    rate_on_youngest_when_others_may_drive(rating);
}

// Claims and convictions either refuse the risk or leave the price alone; this scheme has no
// loading for them.
void avon_35_incident_rules(RatingContext& rating) {
    refuse_if(rating, has_several_recent_claims(rating), STATUS_REFER_CLAIMS);
    refuse_if(rating, has_referred_conviction(rating), STATUS_REFER_CONVICTIONS);
}

void check_acceptance(RatingContext& rating) {
    if (group_is_lettered(rating)) check_group_letters(rating);
    refuse_if(rating, rating.main_driver_age < 35, STATUS_REFER_DRIVER_AGE);
    // The limit of 35 is for the main driver. Additional drivers are held to 25 years of age and
    // one year of licence.
    check_sister_drivers(rating, additional_drivers(rating), {.age = 25, .licence_years = 1});
    // Ties acceptance to the outcome of the standard scheme, so a stricter rule in rate_avon can
    // close this scheme too.
    check_parent_quoted(rating, STANDARD_SCHEME);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    // Four years are required here because the bonus is later given as one flat factor, without
    // looking at the years again.
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    check_sister_use(rating);
    refuse_if(rating, has_fourth_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_value_too_high_for_cover(rating), STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, lacks_garage_for_theft_cover(rating), STATUS_REFER_NO_GARAGE);
    refuse_if(rating, rating.garaged != 'Y' && rating.area_number > 4, STATUS_REFER_NO_GARAGE);
    if (rating.incidents_declared > 0) avon_35_incident_rules(rating);
}

void set_base_premium(RatingContext& rating) {
    const auto& grid = by_cover(rating, AVON_35_COMPREHENSIVE_GRID, AVON_35_FIRE_THEFT_GRID);
    // Third party only was refused in check_acceptance, so two grids and two factors are enough.
    // The factor is applied before rounding, which lets later steps start from whole pounds.
    const double factor = by_cover(rating, AVON_35_COMPREHENSIVE_FACTOR, AVON_35_FIRE_THEFT_FACTOR);
    start_premium(rating, round_to_step(grid_premium(rating, grid) * factor, WHOLE_POUNDS));
}

// A plain group gets no factor. For a lettered one the factor depends on the rating age, not on
// which letter it is.
std::optional<double> group_letter_factor(const RatingContext& rating) {
    if (!group_is_lettered(rating)) return std::nullopt;
    return optional_factor(rating.rating_age, AVON_35_GROUP_LETTER_FACTORS);
}

// A sole driver gets a factor by sex and age. Restrictions S and 2 share one flat factor, which a
// young driver on the policy takes away.
std::optional<double> driver_discount_factor(const Risk& risk) {
    const int age = risk.main_driver_age;
    const bool alone = is_insured_only(risk);

    if (alone && risk.proposer_sex == 'F') return optional_factor(age, AVON_35_WOMAN_ONLY_FACTORS);
    if (alone && risk.proposer_sex == 'M') return optional_factor(age, AVON_35_MAN_ONLY_FACTORS);
    if (is_one_of(risk.driving_restriction, "S2") && !risk.young_driver)
        return AVON_35_TWO_DRIVERS_FACTOR;
    return std::nullopt;
}

}  // namespace

void rate_avon_35(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    apply_driver_age(rating, AVON_35_AGE_FACTORS_COMPREHENSIVE, AVON_35_AGE_FACTORS_OTHER);
    apply_car_age_and_value(rating);
    apply_factor(rating, BD_GROUP_VEHICLE_TERMS, group_letter_factor(rating));
    if (is_social_use(rating)) apply_factor(rating, BD_CLASS_OF_USE, SOCIAL_USE_FACTOR);
    apply_no_garage_loading(rating);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_voluntary_excess(rating, AVON_35_VOLUNTARY_EXCESS);
    apply_island_discount(rating);
    apply_factor(rating, BD_NO_CLAIMS_BONUS, AVON_35_NCD_FACTOR, WHOLE_POUNDS);
    // The bonus went in as a plain factor and not through apply_ncd, so the percentage is recorded
    // by hand before the result is stored.
    rating.ncd_percent = FULL_NCD;

    // The protected bonus is quoted on comprehensive cover alone and brings its own excess.
    if (is_comprehensive(rating))
        quote_protected_bonus(rating, AVON_35_PROTECTED_BONUS_FACTOR,
                              AVON_35_PROTECTED_BONUS_EXCESS);
    store_scheme_result(rating);
}

}  // namespace avon
