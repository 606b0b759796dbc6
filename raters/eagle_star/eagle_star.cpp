/*
 * Prices a risk from a grid of car groups and areas, then adjusts the figure step by step to a
 * whole-pound premium and, after a long bonus, a protected one as well. rate_eagle_star_motorstar
 * runs the steps on one shared RatingContext. The acceptance checks come first because a refused
 * risk is not priced and because the grid has rows only up to group 18. The excess, restriction
 * and endorsement are replaced or added to along the way, so the order of the steps shapes the
 * result.
 */
#include "raters/eagle_star/eagle_star.hpp"

#include "raters/eagle_star/rates.hpp"

namespace eagle_star {
namespace {

// The 7 is the scheme number that SCHEMES pairs with rate_eagle_star_motorstar, so the two have to
// agree.
constexpr int SETUP_ROW = setup_row_of(7);

const CoverFactors& cover_factors(const Risk& risk) {
    return by_cover(risk, COMPREHENSIVE_FACTORS, OTHER_COVER_FACTORS);
}

void check_letter_a(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, is_provisional(driver) || rating.main_non_uk_licence,
                  STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.licence_years < 1, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, driver.age < 25, STATUS_REFER_DRIVER_AGE);
    }
}

void check_letter_b(RatingContext& rating) {
    rating.restriction_code = RESTRICTION_ALL_OVER_30_AND_NAMED;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_unless_fully_licensed_for(rating, driver, 2);
        refuse_if(rating, driver.age < 30, STATUS_REFER_DRIVER_AGE);
    }
}

void check_group_letters(RatingContext& rating) {
    // This is only a starting value. Letter B tightens it to over 30 and named, and check_drivers,
    // which runs later, replaces either with named drivers only if someone is under 26.
    rating.restriction_code = RESTRICTION_ALL_OVER_25;
    if (group_has(rating, 'A')) check_letter_a(rating);
    if (group_has(rating, 'B')) check_letter_b(rating);
}

// The insurer reads the drivers only as far as the first with a disability that it declines.
std::span<const DriverRecord> drivers_before_declined_disability(const Risk& risk) {
    const auto drivers = present_drivers(risk);
    // find_if returns the end when no driver has a listed disability, so the span then covers the
    // whole list. If the first driver has one, the span is empty. It owns nothing, so the risk has
    // to outlive it.
    return {drivers.begin(), std::ranges::find_if(drivers, [](const DriverRecord& driver) {
                return number_in_list(driver.disability, EAGLE_STAR_DECLINED_DISABILITIES);
            })};
}

void check_disabilities(RatingContext& rating) {
    bool any_accepted = false;
    for (const DriverRecord& driver : drivers_before_declined_disability(rating)) {
        if (driver.disability == 0) continue;
        any_accepted = true;
        rating.endorsement_code = ENDORSEMENT_DVLC_NOTIFIED;
        refuse_if(rating, driver.has_claim == 'Y', STATUS_REFER_CLAIMS);
    }
    // The flag stays false when the span is empty or holds only drivers with disability 0, and the
    // risk is declined. With 44 on the first driver and 72 on the second, the reading ends after
    // the first and this test passes.
    refuse_if(rating, !any_accepted, STATUS_DECLINE_DISABILITY);
}

void check_drivers(RatingContext& rating) {
    const int group = rating.group_number;
    for (const DriverRecord& driver : present_drivers(rating)) {
        // A driver of 21 may go up to group 9, and one of 22 to 24 up to group 11. At 23, group 11
        // passes and group 12 is refused.
        refuse_if(rating, (driver.age < 22 && group > 9) || (driver.age < 25 && group > 11),
                  STATUS_REFER_AGE_CAR_GROUP);
        refuse_if(rating, lacks_full_licence(driver) && (driver.age > 65 || group > 9),
                  STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, driver.age > 75, STATUS_REFER_DRIVER_AGE);
        if (driver.age < 26) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    }
}

void check_acceptance(RatingContext& rating) {
    if (group_is_lettered(rating)) check_group_letters(rating);
    if (rating.disabled_driver) check_disabilities(rating);
    check_drivers(rating);
    refuse_if(rating, rating.car_age < 2 && !is_comprehensive(rating), STATUS_REFER_CAR_AGE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if_over_value_limit(rating, 40'000, 5000);
    refuse_if(rating, rating.group_number > 18, STATUS_REFER_CAR_GROUP);
}

// An occupation that is charged as class 3 is endorsed to say so.
double settle_class_of_use(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    // Occupation 'B' is charged as class 3 whatever the declared use, but 'A' is moved there only
    // from class 1; with class 2 it falls through to the 1.15 below. An endorsement set here
    // replaces the one from check_disabilities.
    if (occupation == 'B') {
        rating.endorsement_code = ENDORSEMENT_CLASS_1_AT_CLASS_3_RATES;
        return CLASS_3_FACTOR;
    }
    if (occupation == 'A' && rating.class_of_use == '1') {
        rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
        return CLASS_3_FACTOR;
    }
    if (rating.class_of_use == '3') return CLASS_3_FACTOR;
    return rating.class_of_use == '2' ? CLASS_2_FACTOR : 1.0;
}

void set_base_premium(RatingContext& rating) {
    const std::optional<double> island_factor = find_rate(rating.area_char, ISLAND_FACTORS);
    const std::optional<int> column = find_code_in_list(area_code(rating), EAGLE_STAR_AREA_COLUMNS);
    stop_if(rating, !column && !island_factor, NO_RATE_FOR_AREA);

    const CoverGrid& grid = by_cover(rating, EAGLE_STAR_GRID_COMPREHENSIVE, EAGLE_STAR_GRID_TPFT,
                                     EAGLE_STAR_GRID_THIRD_PARTY);
    // An island without a column reads column 0 and gets its factor after start_premium. In area
    // 'M' a premium of 659 times .8 is 527.20 before rounding. The group has a row because
    // check_acceptance has refused those above 18.
    const double premium = at_group(rating, grid)[column.value_or(0)];
    start_premium(rating, round_to_step(premium * settle_class_of_use(rating), WHOLE_POUNDS));
    apply_factor(rating, BD_ISLAND_DISCOUNT, island_factor, WHOLE_POUNDS);
}

// Up to age 30 the table depends on experience, cover and sex, and a sex other than 'F' or 'M'
// gets an empty table. From 31 only the age counts.
RateTable driver_age_factors(const Risk& risk) {
    if (risk.main_driver_age > 30) return OVER_30_AGE_FACTORS;

    const bool is_new = main_driver_is_novice(risk) || risk.main_non_uk_licence;
    const YoungMainDriverFactors& factors =
        is_new ? cover_factors(risk).new_main_driver : cover_factors(risk).experienced_main_driver;
    if (risk.proposer_sex == 'F') return factors.woman;
    return risk.proposer_sex == 'M' ? factors.man : RateTable{};
}

void apply_driver_age(RatingContext& rating) {
    // From 50 the table holds only reductions, .9 and .85, so this return withholds a discount and
    // never a loading.
    if (rating.main_driver_age >= 50 && has_named_driver_under(rating, 26)) return;
    if (const auto factor = optional_factor(rating.main_driver_age, driver_age_factors(rating)))
        apply_factor_unless_one(rating, BD_DRIVER_AGE, *factor);
}

std::optional<double> young_driver_factor(const RatingContext& rating) {
    // A main driver of 25 or under is rated on their own age in apply_driver_age, with no young
    // driver loading on top.
    if (rating.main_driver_age <= 25 || is_insured_only(rating) || !rating.young_driver)
        return std::nullopt;

    // One inexperienced additional driver of 25 or under selects the tables for new drivers, even
    // if the youngest driver, whose age is looked up, is someone else. For an experienced driver
    // of 18, comprehensive cover and group 10, the factor is 1.60.
    const bool any_new = any_additional_driver(rating, [](const DriverRecord& driver) {
        return driver.age <= 25 && lacks_year_of_full_licence(driver);
    });
    const CoverFactors& cover = cover_factors(rating);
    const YoungAdditionalDriverFactors& factors =
        any_new ? cover.new_additional_driver : cover.experienced_additional_driver;
    const int group = rating.group_number;
    return optional_factor(rating.youngest_driver_age, group <= 9    ? factors.to_group_9
                                                       : group <= 11 ? factors.to_group_11
                                                                     : factors.from_group_12);
}

// In percent.
double eagle_star_incident_loading(RatingContext& rating) {
    const int recent_claims = count_claims(rating, within_months(36, is_not_windscreen));
    // Up to two claims are accepted with less than two years of bonus and up to three otherwise,
    // windscreen claims aside. A second theft is too many in either case.
    stop_if(rating,
            recent_claims > (rating.ncd_years < 2 ? 2 : 3) ||
                count_claims(rating, within_months(36, is_theft)) > 1,
            STATUS_REFER_CLAIMS);

    // Bans and listed offences are looked for over 60 months, while the points below are added up
    // over only 36.
    for (const Conviction& conviction : convictions_within(rating, 60)) {
        decline_if_banned_over(rating, conviction, 0);
        refer_if_offence_listed(rating, conviction, EAGLE_STAR_REFER_OFFENCES);
    }
    const int points = penalty_points_within(rating, 36);
    stop_if(rating, recent_claims > 0 && points > 5 && rating.ncd_years == 0, STATUS_REFER_CLAIMS);
    stop_if(rating, count_convictions(rating, within_months(36)) > 2 || points > 9,
            STATUS_REFER_CONVICTIONS);
    return rate_lookup(points, PENALTY_POINTS_LOADINGS);
}

bool has_loaded_disability(const Risk& risk) {
    const auto is_loaded = [](const DriverRecord& driver) {
        return driver.disability == DISABILITY_LOADED_IN_FIRST_YEAR && driver.disability_years < 1;
    };
    return risk.disabled_driver &&
           std::ranges::any_of(drivers_before_declined_disability(risk), is_loaded);
}

std::optional<double> new_resident_factor(const Risk& risk) {
    if (risk.main_licence_type == 'F') return std::nullopt;
    return optional_factor(min_years_resident(risk), NEW_RESIDENT_FACTORS);
}

// Adds the loadings instead of multiplying them. A young driver factor of 1.60, an incident
// loading of 25 per cent and a residency factor of 1.25 make .60 + .25 + .25 = 1.10, so the
// premium is multiplied by 2.10, where chained factors would give 2.50. The notes show separate
// parts, but only the sum reaches the premium.
void apply_combined_loading(RatingContext& rating) {
    double loading = 0;  // a fraction of the premium
    if (const auto factor = young_driver_factor(rating)) {
        loading = *factor - 1;
        record_note(rating, BD_YOUNG_DRIVER_LOAD, percent_change(*factor));
    }
    if (rating.incidents_declared > 0) loading += eagle_star_incident_loading(rating) / 100;
    if (has_loaded_disability(rating)) {
        loading += DISABILITY_LOADING / 100;
        record_note(rating, BD_DISABILITY, DISABILITY_LOADING);
    }
    if (const auto factor = new_resident_factor(rating)) {
        loading = loading + *factor - 1;
        record_note(rating, BD_RESIDENCY, percent_change(*factor));
        // This comes after acceptance, so it replaces whatever restriction the group letters or
        // check_drivers left.
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        if (is_comprehensive(rating)) rating.excess += NEW_RESIDENT_EXCESS;
    }
    if (loading > 0) apply_factor(rating, BD_NET_ADJUSTMENT, 1 + loading);
}

std::optional<double> driver_discount_factor(const RatingContext& rating) {
    // Another provisional driver or a group letter A or B forfeits the discount, however few
    // people may drive.
    if (rating.main_licence_type != 'F' || rating.other_provisional || group_has_any(rating, "AB"))
        return std::nullopt;
    if (is_insured_only(rating))
        return optional_factor(rating.main_driver_age, cover_factors(rating).insured_only);
    if (is_insured_and_spouse(rating) && !has_named_driver_under(rating, 26))
        return optional_factor(rating.main_driver_age, cover_factors(rating).insured_and_spouse);
    return std::nullopt;
}

double introductory_ncd_percent(const Risk& risk) {
    const auto counted_claims_within = [&](int months) {
        return std::ranges::count_if(dated_claims(risk), within_months(months, is_not_windscreen));
    };
    // A second claim within a year or a third within three years leaves no discount. The higher
    // rate needs comprehensive cover, fewer than 6 points and a year without a counted claim, so
    // one claim 20 months ago does not rule it out.
    if (counted_claims_within(12) > 1 || counted_claims_within(36) > 2) return 0;
    if (lacks_year_of_full_licence(main_driver_of(risk))) return LOWER_INTRO_NCD;
    if (risk.main_driver_age < 26 || has_named_driver_under(risk, 26)) return LOWER_INTRO_NCD;
    const bool clean = penalty_points_within(risk, 36) < 6 && counted_claims_within(12) == 0;
    return clean && is_comprehensive(risk) ? HIGHER_INTRO_NCD : LOWER_INTRO_NCD;
}

// Shown even when it is 0.
void apply_no_claims_discount(RatingContext& rating) {
    const double percent =
        ncd_by_years_or_introductory(rating, EAGLE_STAR_NCD_SCALE, introductory_ncd_percent);
    // Kept as a change to the premium: a discount of 50 is stored as -50, while apply_discount
    // takes the positive figure.
    rating.ncd_percent = -percent;
    apply_discount(rating, BD_NO_CLAIMS_BONUS, percent);
}

// Only for a car that is plainly not a firm's.
void quote_protected_bonus(RatingContext& rating, double unrounded_premium) {
    // Six years of bonus is the least that qualifies, and the window for claims is 35 months here,
    // not the 36 used for the loadings.
    if (rating.firms_vehicle != 'N' || rating.ncd_years <= 5) return;
    if (any_claim(rating, within_months(35, is_not_windscreen))) return;
    offer_protected_bonus(rating,
                          round_to_step(unrounded_premium * PROTECTED_BONUS_FACTOR, WHOLE_POUNDS),
                          percent_change(PROTECTED_BONUS_FACTOR));
}

}  // namespace

void rate_eagle_star_motorstar(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    apply_driver_age(rating);
    // The charge is a sum added to the premium, so it escapes the driver age factor above but is
    // scaled by the factors that follow.
    if (is_comprehensive(rating)) add_value_charge(rating, VALUE_CHARGE);
    apply_factor(rating, BD_CAR_AGE,
                 optional_factor(rating.year_of_make_number, cover_factors(rating).year_of_make));
    apply_combined_loading(rating);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    if (is_fitted(rating, Device::TRACKER)) apply_factor(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
    apply_no_claims_discount(rating);

    // Kept so that the protected premium is not built on a rounded figure. From 500.40 it comes to
    // 575.46 before its own rounding, but from 500 it would be 575.00.
    const double unrounded_premium = rating.premium;
    apply_rounding(rating, WHOLE_POUNDS);
    quote_protected_bonus(rating, unrounded_premium);
    // This has to follow apply_voluntary_excess, which is set to replace an excess already held
    // and would otherwise discard this one.
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
    // By now the earlier steps have set their endorsements, and one of those takes precedence over
    // this.
    if (allows_any_driver(rating))
        endorse_unless_endorsed(rating, ENDORSEMENT_UNDECLARED_UNDER_25_EXCLUDED);
    store_scheme_result(rating);
}

}  // namespace eagle_star
