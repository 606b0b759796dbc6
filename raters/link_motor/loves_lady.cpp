// LINK LOVES LADY: women only, in small cars, for social use. The bonus cannot be protected.
#include "raters/link_motor/common.hpp"
#include "raters/link_motor/link_motor.hpp"

namespace link_motor {
namespace {

// 60 is the number that SCHEMES pairs with this rater. The row feeds the occupation side of
// set_up_scheme, beside the shared SETUP_ROW.
constexpr int OCCUPATION_ROW = own_row_of(60);

void check_acceptance(RatingContext& rating) {
    const int age = rating.main_driver_age;

    if (group_is_lettered(rating)) set_group_letter_terms(rating);
    refuse_if(rating,
              starts_with_any(rating.postcode, LADY_REFERRED_POSTCODES) || area_has(rating, '*'),
              STATUS_REFER_RATING_AREA);
    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    check_occupation_age_and_terms(rating);
    refuse_if(rating, first_occupation_class(rating).holds_any("BF"), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.car_age > 25, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_high_rated_area(rating), STATUS_REFER_RATING_AREA);
    refuse_if(rating, any_driver(rating, is_male), STATUS_DECLINE_MALE_DRIVER);
    refuse_if(rating, age > 65, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.main_licence_type == 'P' && age > 49, STATUS_REFER_LICENCE_TYPE);
    refuse_if_over_value_limit(rating, 10'000, 2500, ThirdPartyOnly::UNLIMITED);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    // With the test two steps below, groups 9 and 10 are open only when every driver is at least
    // 19: group 9 with a driver of 18 is refused, while group 8 passes both tests.
    refuse_if(rating, rating.group_number > 10, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.group_number > 8 && any_driver(rating, aged_under(19)),
              STATUS_REFER_CAR_GROUP);
}

// Gives an empty span for an insured-only policy, so apply_additional_drivers counts nobody even
// if driver records are present. The span owns nothing, so the risk must outlive it.
std::span<const DriverRecord> named_additional_drivers(const Risk& risk) {
    if (is_insured_only(risk)) return {};
    return additional_drivers(risk);
}

// Must run before set_base_premium, which reads rating_age to find its row of age factors.
void choose_rating_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    if (!is_insured_only(rating)) rate_on_youngest_additional_driver(rating);
}

void set_base_premium(RatingContext& rating) {
    const double grid_factor =
        area_and_group_factor(rating, by_cover(rating, LADY_COMP_GRID, LADY_NON_COMP_GRID));
    // Two lookups: LADY_AGE_BANDS turns the rating age into a row index, then at_group picks the
    // car group's figure from that row. The bands and the rows must therefore stay in step.
    const auto& age_factors = by_cover(rating, LADY_COMP_AGE_FACTORS, LADY_NON_COMP_AGE_FACTORS);
    const double age_factor =
        at_group(rating, age_factors[whole_lookup(rating.rating_age, LADY_AGE_BANDS)]);
    const double premium = for_cover(rating, LADY_BASE_PREMIUMS) * grid_factor * age_factor;
    start_premium(rating, round_to_step(premium, WHOLE_POUNDS));
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, NCD_SCALE, grant_introductory_ncd,
                                       NcdSign::POSITIVE);
}

// The same whole pounds for each of them.
void apply_additional_drivers(RatingContext& rating) {
    const auto count = static_cast<int>(named_additional_drivers(rating).size());
    if (count == 0) return;
    // The share is truncated for one driver and then multiplied. At a premium of 338 the share is
    // 33, so two drivers add 66, where truncating the total of 67.6 would add 67.
    rating.premium += count * std::trunc(rating.premium * LADY_ADDITIONAL_DRIVER_SHARE);
    // Records the nominal rate, 20 percent for two drivers, and not the slightly smaller rise that
    // truncation leaves.
    record_step(rating, BD_ADDITIONAL_DRIVERS, count * LADY_ADDITIONAL_DRIVER_SHARE * 100);
}

}  // namespace

// A refused risk leaves before any premium is started. The order of the steps affects the price,
// because pounds are rounded or truncated between factors: the additional drivers pay a share of
// the premium after the no claims discount but before the occupation and conviction loadings.
void rate_link_loves_lady(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW, OCCUPATION_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    choose_rating_age(rating);
    set_base_premium(rating);
    apply_factor(rating, BD_SCHEME, LADY_SCHEME_FACTOR, WHOLE_POUNDS);
    apply_comprehensive_discounts(rating);
    apply_no_claims_discount(rating);
    apply_additional_drivers(rating);
    apply_letter_z_terms(rating);
    apply_factor(rating, BD_OCCUPATION, occupation_factor(rating, LADY_OCCUPATION_FACTORS));
    link_conviction_points(rating);
    apply_left_hand_drive_loading(rating);
    round_to_minimum_premium(rating);

    if (is_third_party_fire_and_theft(rating)) rating.excess += LADY_FIRE_THEFT_EXCESS;
    // Goes by the main driver's age and not by rating_age, so a young additional driver can affect
    // the premium without changing this excess.
    add_young_driver_excess(rating, LADY_YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
    store_scheme_result(rating);
}

}  // namespace link_motor
