// The standard scheme.
#include "raters/avon/avon.hpp"

#include "raters/avon/common.hpp"

namespace avon {
namespace {

// The switch to the youngest driver comes first because the age tests below read the rating age.
// The restriction set at the end is read again in driver_discount_factor, where it rules out the
// lady and restricted driving discounts.
void check_group_letters(RatingContext& rating) {
    rate_on_youngest_when_others_may_drive(rating);
    refuse_if(rating, rating.rating_age < 25 || rating.young_driver, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, group_has(rating, 'C') && is_comprehensive(rating) && rating.rating_age < 30,
              STATUS_REFER_AGE_COVER);
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

// Men are taken from 25 and women from 21, both up to and including 69.
bool is_main_driver_age_referred(const Risk& risk) {
    const int age = risk.main_driver_age;
    return (risk.proposer_sex == 'M' && age < 25) || (risk.proposer_sex == 'F' && age < 21) ||
           age > 69;
}

// The limits tighten as the main driver gets younger: group 8 below 23, 10 below 25 and 13 below
// 30. Areas 6 and 7 add a limit of 9 that goes by the rating age. A driver of 24 with a group 10
// car passes the first three but is refused in area 6.
bool is_group_too_high_for_age(const RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int group = rating.group_number;
    const bool city = rating.area_number == 6 || rating.area_number == 7;
    return (age < 23 && group > 8) || (age < 25 && group > 10) || (age < 30 && group > 13) ||
           (city && rating.rating_age < 30 && group > 9);
}

void check_drivers_and_occupations(RatingContext& rating) {
    refuse_if(rating, any_driver(rating, licensed_under(1)), STATUS_REFER_LICENCE_YEARS);
    for (const DriverRecord& driver : additional_drivers(rating)) {
        refuse_if(rating, driver.age < 25 || driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, starts_with_any(driver.occupation, DECLINED_NAMED_DRIVER_OCCUPATIONS),
                  STATUS_DECLINE_OCCUPATION);
    }
    const OccupationClass occupation = first_occupation_class(rating);
    refuse_if(rating, occupation.holds('A'), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, occupation.holds('S') && !is_social_use(rating), STATUS_REFER_OCCUPATION_USE);
    // This class is accepted, but with an endorsement on the cover in place of a refusal.
    if (occupation.holds('Q')) rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
}

void check_acceptance(RatingContext& rating) {
    const bool ungaraged = rating.garaged != 'Y';

    // The letter rules may move the rating age to the youngest driver, and
    // is_group_too_high_for_age reads it further down, so they run first.
    if (group_is_lettered(rating)) check_group_letters(rating);
    refuse_if(rating, ungaraged && is_in_districts(rating, AVON_NO_GARAGE_POSTCODES),
              STATUS_REFER_NO_GARAGE);
    refuse_if(rating, lacks_garage_for_theft_cover(rating), STATUS_REFER_NO_GARAGE);
    refuse_if(rating, rating.group_number > 16, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_main_driver_age_referred(rating), STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_third_party_only(rating) && rating.main_driver_age < 25,
              STATUS_REFER_COVER_TYPE);
    refuse_if(rating, std::ranges::count_if(dated_claims(rating), within_months(36)) > 1,
              STATUS_REFER_CLAIMS);
    refuse_if(rating, rating.young_driver, STATUS_REFER_YOUNG_ADDITIONAL_DRIVER);
    refuse_if(rating, rating.vehicle_value > 30'000 || is_value_too_high_for_cover(rating),
              STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, rating.car_age > 29, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_group_too_high_for_age(rating), STATUS_REFER_AGE_CAR_GROUP);
    // Areas 4 to 7 need a garage whatever the postcode. The district list above catches addresses
    // in other areas as well.
    refuse_if(rating, ungaraged && rating.area_number >= 4 && rating.area_number <= 7,
              STATUS_REFER_NO_GARAGE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, is_one_of(rating.driving_restriction, "45"), STATUS_REFER_NUMBER_OF_DRIVERS);
    check_drivers_and_occupations(rating);
}

// Sets the excess that the group's letters call for, and gives their loading.
double set_group_letter_terms(RatingContext& rating) {
    const int age = rating.rating_age;
    double loading = 0;
    if (group_has(rating, 'C') && is_third_party_fire_and_theft(rating) && age < 30)
        loading = LETTER_C_UNDER_30_LOADING;

    for (const LetterTerms& terms : LETTER_TERMS) {
        if (!group_has(rating, terms.letter)) continue;
        // A letter with no entry for this age leaves the loading as it was. When several letters
        // have one, the last in LETTER_TERMS wins; the loadings are not added together.
        loading = find_rate(age, terms.loadings).value_or(loading);
        // The excess is replaced in the same way, but on comprehensive cover alone, so the other
        // covers keep the value they came with.
        if (is_comprehensive(rating))
            rating.excess = find_rate(age, terms.excesses).value_or(rating.excess);
    }
    return loading;
}

void set_base_premium(RatingContext& rating) {
    const auto& grid =
        by_cover(rating, AVON_COMPREHENSIVE_GRID, AVON_FIRE_THEFT_GRID, AVON_THIRD_PARTY_GRID);
    start_premium(rating, round_to_step(grid_premium(rating, grid), WHOLE_POUNDS));
}

// Class 3 is tested first and can come from the occupation alone, so a driver in occupation class
// 3 pays it even for social use. A firm's vehicle turns use 1 into class 2.
std::optional<double> class_of_use_factor(const RatingContext& rating) {
    const char use = rating.class_of_use;
    if (use == '3' || first_occupation_class(rating).first() == '3') return CLASS_3_FACTOR;
    if (use == '2' || (use == '1' && is_firms_vehicle(rating))) return CLASS_2_FACTOR;
    if (is_social_use(rating)) return SOCIAL_USE_FACTOR;
    return std::nullopt;
}

// The listed prefixes count however old the conviction is. UT codes count up to and including 60
// months.
bool is_serious_offence(const Conviction& conviction) {
    const std::string_view code = conviction.offence_code;
    return starts_with_any(code, "DD,DR,IN,XX,TT,MS6,MS5"_codes) ||
           (code.starts_with("UT") && conviction.months_ago <= 60);
}

// Points are summed for each driver separately and the highest sum is returned: two drivers with 4
// points each give 4, not 8. The array starts at zero, so no convictions give 0. The driver slot
// is used directly as an index and has to be below MAX_DRIVERS.
int most_points_on_one_licence(const Risk& risk) {
    std::array<int, MAX_DRIVERS> points{};
    for (const Conviction& conviction : dated_convictions(risk)) {
        points[conviction.driver_slot] += conviction.points;
    }
    return std::ranges::max(points);
}

void avon_conviction_check(RatingContext& rating) {
    const int points = most_points_on_one_licence(rating);
    stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    stop_if(rating,
            std::ranges::any_of(coded_convictions(rating), is_serious_offence) || points > 7,
            STATUS_REFER_CONVICTIONS);
    // Up to 5 points cost nothing, 6 or 7 bring the excess and the factor below, and 8 or more
    // were referred above.
    if (points < 6) return;
    // Added to the excess that the group letters may have set. set_group_letter_terms assigns its
    // value, so it has to run before this.
    rating.excess += PENALTY_POINTS_EXCESS;
    apply_factor(rating, BD_CLAIMS_CONVICTIONS, PENALTY_POINTS_FACTOR);
}

std::optional<double> driver_discount_factor(const RatingContext& rating) {
    const int age = rating.main_driver_age;
    const bool alone = is_insured_only(rating);

    // Age is tested before sex, so a woman of 22 who drives alone takes this table and not the
    // lady discount.
    if (alone && age < 25) return optional_factor(age, YOUNG_INSURED_ONLY_FACTORS);
    if (rating.restriction_code == RESTRICTION_NAMED_DRIVERS_ONLY) return std::nullopt;
    if (alone && rating.proposer_sex == 'F') return optional_factor(age, AVON_LADY_DISCOUNT);
    if ((alone && rating.proposer_sex == 'M') || is_one_of(rating.driving_restriction, "S2"))
        return optional_factor(age, RESTRICTED_DRIVING_FACTORS);
    return std::nullopt;
}

// Earned years go by the standard scale. With none, the introductory percentage applies if
// avon_discount_rule allows it, and otherwise 0.
double no_claims_percent(const RatingContext& rating) {
    if (rating.ncd_years > 0) return rate_lookup(rating.ncd_years, STANDARD_NCD_SCALE);
    return avon_discount_rule(rating) ? INTRO_NCD : 0;
}

}  // namespace

void rate_avon(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    // The letters go by the drivers' own ages, even on a firm's vehicle.
    const double letter_loading = set_group_letter_terms(rating);
    // From here on the rating age of a firm's vehicle is one fixed age, which the driver age
    // factor and the young driver excess then use. The letter loading was worked out above and is
    // kept until its own step.
    if (is_firms_vehicle(rating)) rate_at_age(rating, FIRMS_VEHICLE_RATING_AGE);

    set_base_premium(rating);
    apply_driver_age(rating, AVON_AGE_FACTORS_COMPREHENSIVE, AVON_AGE_FACTORS_OTHER);
    apply_car_age_and_value(rating);
    apply_loading_unless_zero(rating, BD_GROUP_VEHICLE_TERMS, letter_loading);
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating));
    apply_no_garage_loading(rating);
    if (rating.convictions_count > 0) avon_conviction_check(rating);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_voluntary_excess(rating, AVON_VOLUNTARY_EXCESS);
    apply_island_discount(rating);
    apply_rounding(rating, WHOLE_POUNDS);
    apply_ncd(rating, no_claims_percent(rating), NcdSign::NEGATIVE, WHOLE_POUNDS);

    // At 68 the protected bonus can still be quoted, at 69 no longer, and it takes at least four
    // years of bonus.
    if (rating.rating_age < 69 && rating.firms_vehicle == 'N' && rating.ncd_years > 3)
        quote_protected_bonus(rating, PROTECTED_BONUS_FACTOR);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace avon
