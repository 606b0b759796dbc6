// The standard scheme.
#include "raters/provincial/provincial.hpp"

#include "raters/provincial/common.hpp"

namespace provincial {
namespace {

// Sets the terms of the letters after the car group, and gives their loading.
std::optional<double> set_group_terms(RatingContext& rating) {
    // A group without letters has no factor, and its excess and restriction are left as they were.
    if (!group_is_lettered(rating)) return std::nullopt;
    const int age = rating.main_driver_age;
    std::optional<double> factor;

    refuse_if(rating, age < 25 && has_fifth_driver(rating), STATUS_REFER_DRIVER_AGE);
    // Letter D looks at every driver's age, while letter C below looks only at the main driver's.
    if (group_has(rating, 'D')) {
        const bool under_30 = any_driver(rating, aged_under(30));
        refuse_if(rating, any_driver(rating, aged_under(25)), STATUS_REFER_DRIVER_AGE);
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        rating.excess = under_30 ? LETTER_D_UNDER_30_EXCESS : LETTER_D_EXCESS;
        if (under_30) factor = LETTER_D_UNDER_30_FACTOR;
    }
    // Comes after D, so its terms win when a group has both letters. For a main driver of 27, D
    // sets an excess of 150 and C then replaces it with 100; the amounts are not added.
    if (group_has(rating, 'C') && age < 30) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        rating.excess = rate_lookup(age, LETTER_C_EXCESSES);
        factor = optional_factor(age, LETTER_C_FACTORS);
    }
    refuse_if(rating, group_has_any(rating, "EF"), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    // Has to follow both letters, as either may have set an excess. The factor is still returned,
    // so other covers pay the loading without the excess.
    if (!is_comprehensive(rating)) rating.excess = 0;
    return factor;
}

void check_occupation(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    if (occupation.holds_any("AN")) {
        rating.endorsement_code = ENDORSEMENT_MAX_4_NAMED_DRIVERS;
        refuse_if(rating, has_fifth_driver(rating) || allows_any_driver(rating),
                  STATUS_REFER_NUMBER_OF_DRIVERS);
    }
    refuse_if(rating, occupation.holds('S') && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    // The restriction also affects the price, since apply_driving_restriction gives no discount
    // once it is set.
    if (rating.main_occupation.starts_with(NAMED_DRIVERS_ONLY_OCCUPATION))
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

void check_acceptance(RatingContext& rating) {
    const bool fire_and_theft = is_third_party_fire_and_theft(rating);

    check_drivers(rating);
    check_occupation(rating);
    refuse_if(rating, is_convertible(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if_over_value_limit(rating, 25'000, 3000);
    // Fire and theft cover refers in a starred area, but third party only passes, and is then
    // exempt from the starred area loadings.
    refuse_if(rating, is_starred_area(rating) && fire_and_theft, STATUS_REFER_COVER_TYPE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.car_age > 29, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.group_number > 16, STATUS_REFER_CAR_GROUP);
}

void set_base_premium(RatingContext& rating) {
    const double premium =
        grid_premium(rating, by_cover(rating, PROVINCIAL_GRID_COMPREHENSIVE, PROVINCIAL_GRID_TPFT,
                                      PROVINCIAL_GRID_THIRD_PARTY));
    record_note(rating, BD_HIGHEST_RATED_DRIVER);
    start_premium(rating, premium);
}

void apply_class_of_use(RatingContext& rating) {
    const char use = rating.class_of_use;
    // Uses 2 and 3 are loaded whatever the occupation, but use 1 only when the first occupation
    // class holds a B.
    if (is_one_of(use, "23") || (use == '1' && first_occupation_class(rating).holds('B')))
        apply_factor(rating, BD_CLASS_OF_USE, BUSINESS_USE_FACTOR);
}

// Settles rating_age, which the steps for occupation, driving restriction, no claims discount and
// protected bonus all read. They must stay after this one.
void apply_driver_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    rate_on_youngest_when_others_may_drive(rating);
    const std::optional<double> factor = optional_factor(rating.rating_age, PROVINCIAL_AGE_FACTORS);
    // Ages 30 to 49 have a factor of exactly 1 and are skipped. An empty optional also differs
    // from 1.0, so a missing rate does go on to apply_factor.
    if (factor != 1.0) apply_factor(rating, BD_DRIVER_AGE, factor);
}

// Says whether the premium was loaded.
bool provincial_claims_convictions_check(RatingContext& rating) {
    // Every recent claim and conviction is counted, but claims of type W and those that cannot be
    // a fault are not loaded. Two W claims, one fault claim and one conviction give 4 counted and
    // 2 loaded, hence a factor of 1.25.
    int counted = 0;
    int loaded = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        // The age is that of the driver who had the claim, and the type of claim makes no
        // difference.
        stop_if(rating, driver_of(rating, claim).age < 30, STATUS_REFER_CLAIMS);
        ++counted;
        if (claim.claim_type != 'W' && may_be_fault(claim)) ++loaded;
    }
    stop_if(rating, rating.convictions_count > 0 && rating.disqualified,
            STATUS_DECLINE_DISQUALIFICATION);
    for (const Conviction& conviction : convictions_within(rating, 60)) {
        stop_if(rating,
                starts_with_any(conviction.offence_code, PROVINCIAL_REFER_OFFENCES) ||
                    driver_of(rating, conviction).age < 25,
                STATUS_REFER_CONVICTIONS);
        ++counted;
        ++loaded;
    }
    stop_if(rating, counted > 4, STATUS_REFER_CLAIMS);
    // The loading table has entries for 0 to 3, so this limit cannot be raised without adding to
    // the table.
    stop_if(rating, loaded > 3, STATUS_REFER_DRIVER_AGE);

    const double loading = rate_lookup(loaded, PROVINCIAL_INCIDENT_LOADING);
    if (loading != 0) apply_factor(rating, BD_CLAIMS_CONVICTIONS, 1 + loading);
    // A single loaded incident costs nothing and gives false, so it does not by itself rule out
    // the protected bonus.
    return loading != 0;
}

std::optional<double> occupation_factor(const RatingContext& rating, const DriverRecord& driver) {
    const char occupation = occupation_class(rating, driver).first();
    // The occupation and frequency of use are the driver's own, but the age is rating_age, which
    // is the same for every driver in the loop.
    if (occupation == 'W' && rating.rating_age < 30 && driver.use_frequency != 'O')
        return OCCUPATION_W_FACTOR;
    if (occupation == 'X') return OCCUPATION_X_FACTOR;
    if (occupation == 'Y') return OCCUPATION_Y_FACTOR;
    return std::nullopt;
}

void apply_occupation_loadings(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Loadings build up from driver to driver: one in class X and one in class Y give 1.25
        // times 1.5, or 1.875.
        apply_factor(rating, BD_OCCUPATION, occupation_factor(rating, driver));
    }
}

// There is no discount for a restriction that the insurer has imposed.
void apply_driving_restriction(RatingContext& rating) {
    const char drivers = rating.driving_restriction;
    // Stands before the return below, so that the load for any driver is charged even when the
    // insurer has restricted the drivers.
    if (drivers == 'A') apply_factor(rating, BD_ANY_DRIVER_LOAD, ANY_DRIVER_FACTOR);
    if (rating.restriction_code == RESTRICTION_NAMED_DRIVERS_ONLY) return;

    if (drivers == 'S' && rating.rating_age >= 21)
        apply_factor(rating, BD_DRIVER_DISCOUNT, SPOUSE_FACTOR);
    // The spouse discount starts at 21 and the others at 25. At 22, S earns 0.85 while 1 earns
    // nothing.
    if (rating.rating_age < 25) return;
    if (drivers == '1' && rating.proposer_sex == 'F')
        apply_factor(rating, BD_DRIVER_DISCOUNT, WOMAN_ONLY_FACTOR);
    if (drivers == '1' && rating.proposer_sex == 'M')
        apply_factor(rating, BD_DRIVER_DISCOUNT, MAN_ONLY_FACTOR);
    if (is_one_of(drivers, "23"))
        apply_factor(rating, BD_DRIVING_RESTRICTION, TWO_OR_THREE_DRIVERS_FACTOR);
}

void apply_excess_discount(RatingContext& rating) {
    if (!is_comprehensive(rating)) return;
    // The amount added is that of the band, not the amount asked for: 75 adds 50 and earns 0.925,
    // and 120 adds 100 and earns 0.875.
    rating.excess += rate_lookup(rating.voluntary_excess, VOLUNTARY_EXCESSES);
    apply_factor(rating, BD_EXCESS_DISCOUNT,
                 optional_factor(rating.voluntary_excess, VOLUNTARY_EXCESS_FACTORS));
}

double introductory_ncd_percent(RatingContext& rating) {
    const auto counts = [](const Conviction& conviction) {
        // A conviction that brought a ban counts however old it is; others drop out after 60
        // months.
        return conviction.months_ago <= 60 || conviction.ban_months > 0;
    };
    if (rating.rating_age < 25 || rating.young_driver || main_driver_is_novice(rating)) return 0;
    if (any_claim(rating, within_months(36)) || any_conviction(rating, counts)) return 0;
    return grant_on_sight_of_licence(rating, INTRO_NCD);
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, PROVINCIAL_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE);
}

}  // namespace

void rate_provincial(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    // Only the terms are set at this point. The factor is held until the base premium exists, as
    // there is nothing to multiply yet.
    const std::optional<double> group_factor = set_group_terms(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    apply_class_of_use(rating);
    apply_driver_age(rating);
    apply_factor(rating, BD_GROUP_VEHICLE_TERMS, group_factor);
    // The check runs only when incidents are declared, and otherwise loaded is false.
    const bool loaded =
        rating.incidents_declared > 0 && provincial_claims_convictions_check(rating);
    apply_starred_area_loadings(rating);
    apply_occupation_loadings(rating);
    apply_car_age(rating);
    if (earns_retired_discount(rating)) apply_factor(rating, BD_OCCUPATION, RETIRED_FACTOR);
    apply_driving_restriction(rating);
    apply_excess_discount(rating);
    apply_no_claims_discount(rating);

    // Needs the finished premium, so it follows all the factors. Being unloaded is not enough, as
    // quote_protected_bonus still turns away a fault claim within 24 months.
    if (rating.rating_age > 20 && rating.ncd_years > 3 && !loaded) quote_protected_bonus(rating);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace provincial
