/*
 * Holds the pricing steps that the schemes of this family share, each a function that changes the
 * premium in the rating context and records a breakdown line. A scheme calls them in sequence: the
 * base premium first, then loadings and discounts, and the no claims discount near the end. The
 * driver age step also settles the rating age that the later discount and open driving lookups
 * read, so it must come before them. Percentages are passed as positive loadings or negative
 * discounts.
 */
#include "raters/sun_alliance/common.hpp"
#include "raters/sun_alliance/driver_grids.hpp"

namespace sun_alliance {
namespace {

// Each step may replace the age chosen before it, so the order matters. The proposer's age caps
// either driver's age, and a firm's vehicle comes last so that its fixed age stands whatever the
// drivers' ages are.
void choose_rating_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    if (rating.family_cars > 2 && rating.young_driver) rate_on_youngest_driver(rating);
    rate_no_older_than(rating, rating.proposer_age);
    if (is_firms_vehicle(rating)) rate_at_age(rating, FIRMS_RATING_AGE);
}

int at_age_and_group(RatingContext& rating, const AgeGrid& grid) {
    // Rows count up from the youngest rating age, so rating_age must already have been chosen.
    const int row = rating.rating_age - YOUNGEST_RATING_AGE;
    return at_group(rating, grid_entry(rating, grid, row, NO_RATE_FOR_DRIVER_AGE));
}

const AgeGrid& insured_or_spouse_grid(const Risk& risk) {
    // Tested before the proposer's sex, so a woman insuring herself and her spouse is rated on the
    // spouse grid, not the female one.
    if (is_insured_and_spouse(risk)) {
        return by_cover(risk, COMPREHENSIVE_SPOUSE_GRID, FIRE_THEFT_SPOUSE_GRID,
                        THIRD_PARTY_SPOUSE_GRID);
    }
    if (risk.proposer_sex == 'F') {
        return by_cover(risk, COMPREHENSIVE_FEMALE_GRID, FIRE_THEFT_FEMALE_GRID,
                        THIRD_PARTY_FEMALE_GRID);
    }
    return by_cover(risk, COMPREHENSIVE_INSURED_GRID, OTHER_COVER_INSURED_GRID);
}

std::size_t value_band(const Risk& risk) {
    // Finds the first top that is not below the value, so a car worth exactly a band's top stays
    // in that band and one pound more moves it to the next. A value above the last top gives an
    // index equal to the number of tops.
    return std::ranges::lower_bound(VALUE_BAND_TOPS, risk.vehicle_value) - VALUE_BAND_TOPS.begin();
}

bool has_claim_in_3_years(const Risk& risk, const DriverRecord& driver) {
    return any_claim(risk, [&](const Claim& claim) {
        // The limit is exclusive: a claim 35 months ago counts, one 36 months ago does not.
        return belongs_to(claim, driver) && claim.months_ago < 36;
    });
}

bool is_old_enough_for_intro(const Risk& risk) {
    // With a spouse insured both drivers must be 30, and the lower age for a woman is not
    // considered.
    if (is_insured_and_spouse(risk)) {
        return risk.main_driver_age >= 30 && risk.youngest_driver_age >= 30;
    }
    return risk.main_driver_age >= (risk.proposer_sex == 'F' ? INTRO_AGE_OF_A_WOMAN : 30);
}

bool earns_introductory_bonus(const Risk& risk) {
    return is_comprehensive(risk) && !is_firms_vehicle(risk) && is_insured_or_spouse_only(risk) &&
           is_old_enough_for_intro(risk) && !lacks_year_of_full_licence(main_driver_of(risk)) &&
           min_years_resident(risk) >= 3;
}

double introductory_ncd_percent(RatingContext& rating, bool has_demerits) {
    // Demerits rule the bonus out before the other conditions are looked at, so no sight of the
    // licence is asked for in that case.
    if (has_demerits || !earns_introductory_bonus(rating)) return 0;
    return grant_on_sight_of_licence(rating, INTRO_NCD);
}

}  // namespace

void set_base_premium(RatingContext& rating, const BaseGrids& grids) {
    // Each cover has two characters in the area code. For "C0D1D0", comprehensive reads "C0", fire
    // and theft "D1" and third party "D0".
    const std::string_view area = slice(area_code(rating), by_cover(rating, 0, 2, 4), 2);
    const BaseGrid& grid =
        by_cover(rating, grids.comprehensive, grids.fire_and_theft, grids.third_party);
    // The letter counts from A, so D is index 3 within the car group's row.
    const double premium =
        grid_entry(rating, at_group(rating, grid), char_at(area, 0) - 'A', NO_RATE_FOR_AREA);
    const double factor = rate_lookup(char_at(area, 1), BP_CAR_AREA_FACTORS, 1.0);
    // A digit of 0 looks up 0.0, which must not multiply the premium to nothing, so the grid
    // figure is then used as it is. A digit of 1 multiplies it by 1.02.
    start_premium(rating, factor > 0 ? premium * factor : premium);
}

void apply_driver_age(RatingContext& rating) {
    // Must come first, because the age grid below and the later discounts all look up rating_age.
    choose_rating_age(rating);
    const int loading = at_age_and_group(
        rating,
        by_cover(rating, COMPREHENSIVE_AGE_GRID, FIRE_THEFT_AGE_GRID, THIRD_PARTY_AGE_GRID));
    apply_loading_unless_zero(rating, BD_DRIVER_AGE, loading);

    // Judged on the main driver's own age, not on the rating age, which may be another driver's.
    if (is_comprehensive(rating) && rating.main_driver_age >= 30 && rating.main_driver_age <= 60) {
        apply_factor(rating, BD_AGE_AREA_ADJUSTMENT, AGED_30_TO_60_FACTOR);
    }
}

double percent_for_age(const RatingContext& rating, std::span<const AgeBand> bands) {
    for (const AgeBand& band : bands) {
        if (band.ages.holds(rating.rating_age)) {
            return rate_lookup(rating.group_number, band.by_group);
        }
    }
    // An age outside all the bands is no error. It means neither loading nor discount.
    return 0;
}

double insured_or_spouse_discount(RatingContext& rating) {
    return at_age_and_group(rating, insured_or_spouse_grid(rating));
}

double light_open_driving_load(const RatingContext& rating) {
    // From 25 to 44 the load comes from the table, from 45 it is flat and for groups 13 and up
    // only. Group 18 pays 7 percent at 40 and 4 at 50, while group 12 pays nothing at either age.
    if (rating.rating_age < 25) return 0;
    if (rating.rating_age < 45)
        return rate_lookup(rating.group_number, OPEN_DRIVING_LOADS_UNDER_45);
    return rating.group_number >= 13 ? OPEN_DRIVING_LOAD_FROM_45 : 0;
}

void apply_driving_restriction(RatingContext& rating, double percent) {
    apply_loading_unless_zero(rating, percent > 0 ? BD_ANY_DRIVER_LOAD : BD_DRIVER_DISCOUNT,
                              percent);
}

void apply_car_age_and_value(RatingContext& rating) {
    if (is_third_party_only(rating)) return;
    const CarAgeGrid& grid = by_cover(rating, COMPREHENSIVE_CAR_AGE_GRID, FIRE_THEFT_CAR_AGE_GRID);
    const int loading =
        grid_entry(rating, grid, rating.car_age, NO_RATE_FOR_CAR_AGE)[value_band(rating)];
    // REFER is a marker kept among the percentages of the grid, so it has to be tested before the
    // entry is used as a loading.
    stop_if(rating, loading == REFER, STATUS_REFER_CAR_AGE);
    apply_loading_unless_zero(rating, BD_CAR_AGE, loading);
}

bool is_charged_for_business(const Risk& risk) {
    // A firm's vehicle is charged for class 1 as well.
    return is_one_of(risk.class_of_use, is_firms_vehicle(risk) ? "123" : "23");
}

// With three cars or more, the young driver's age is rated on instead.
void apply_young_driver_load(RatingContext& rating) {
    if (!rating.young_driver || rating.family_cars > 2) return;
    const YoungDriverFactors& factors =
        rating.family_cars == 1 ? YOUNG_DRIVER_ONE_CAR : YOUNG_DRIVER_TWO_CARS;
    apply_factor(rating, BD_YOUNG_DRIVER_LOAD,
                 required_rate(rating, rating.youngest_driver_age,
                               by_cover(rating, factors.comprehensive, factors.other),
                               NO_RATE_FOR_DRIVER_AGE));
}

void apply_occupations(RatingContext& rating) {
    // The business use charge is made once, however many drivers have an occupation of class 2.
    bool use_altered = false;
    double factor = 1;
    for (const DriverRecord& driver : present_drivers(rating)) {
        const char occupation = occupation_class(rating, driver).first();
        stop_if(rating, occupation == 'S' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
        if (occupation == '2' && rating.class_of_use == '1' && !use_altered) {
            use_altered = true;
            rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
            apply_factor(rating, BD_CLASS_OF_USE, BUSINESS_USE_FACTOR);
        }
        if (occupation == 'C') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
        // The occupation factor is gathered over all the drivers and applied once after the loop.
        // Drivers of classes A and B together cost 1.2, not 1.1 times 1.2.
        if (occupation == 'A') factor = std::max(factor, OCCUPATION_A_FACTOR);
        if (occupation == 'B' || (occupation == 'H' && driver.age < 25)) {
            factor = OCCUPATION_B_FACTOR;
        }
    }
    apply_factor_unless_one(rating, BD_OCCUPATION, factor);
}

bool is_retired_early(const Risk& risk) {
    return main_driver_is_retired(risk) && risk.main_driver_age >= 55 &&
           risk.main_driver_age <= 64 && is_insured_or_spouse_only(risk);
}

// A later driver's restricted licence lowers an earlier driver's heavier factor.
void apply_disabilities(RatingContext& rating, NumberList loaded_codes) {
    if (!rating.disabled_driver) return;
    double factor = 1;
    for (const DriverRecord& driver : present_drivers(rating)) {
        const int code = driver.disability;
        stop_if(rating, driver.age >= 70 || code == DECLINED_DISABILITY, STATUS_DECLINE_DISABILITY);
        // Stands before the test for a code, so a restricted licence alone brings the light
        // factor.
        if (driver.licence_restricted) factor = LIGHT_DISABILITY_FACTOR;
        if (code == 0) continue;

        if (has_claim_in_3_years(rating, driver) || driver.disability_years < 3 ||
            lacks_year_of_full_licence(driver) || code == ALWAYS_HEAVY_DISABILITY) {
            factor = HEAVY_DISABILITY_FACTOR;
        }
        // Taking the larger keeps a heavy factor already set. A code that is not listed and meets
        // none of the conditions above adds nothing.
        if (number_in_list(code, loaded_codes)) factor = std::max(factor, LIGHT_DISABILITY_FACTOR);
    }
    apply_factor_unless_one(rating, BD_DISABILITY, factor);
}

void apply_residency(RatingContext& rating) {
    if (min_years_resident(rating) >= 3) return;
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;

    // Fewer than two years of bonus is enough for the load. With exactly two, it also takes a
    // driver with a non-UK licence and under a year of residence.
    bool loaded = rating.ncd_years < 2;
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (!has_non_uk_licence(driver)) continue;
        stop_if(rating, driver.residency_years > 1, STATUS_DECLINE_RESIDENCY);
        if (driver.residency_years < 1 && rating.ncd_years < 3) loaded = true;
    }
    if (loaded) apply_factor(rating, BD_RESIDENCY, NEW_RESIDENT_FACTOR);
}

void apply_scheme_rates(RatingContext& rating, const SchemeRates& scheme, ExcessRates excesses) {
    if (!is_comprehensive(rating)) return;
    apply_factor(rating, BD_SCHEME, scheme.comprehensive_factor);

    // A scheme's least excess counts even when the customer asked for less.
    const int voluntary = std::max(rating.voluntary_excess, scheme.least_voluntary_excess);
    // Finds the first row above the excess, so the row before it is the highest one reached. This
    // relies on the rows being in ascending order. An excess of 120 stops at the 150 row and earns
    // the 100 row's discount, capped at 100 pounds.
    const auto beyond = std::ranges::upper_bound(excesses, voluntary, {}, &ExcessRate::excess);
    if (beyond == excesses.begin()) return;

    const ExcessRate& reached = *std::prev(beyond);
    const double pounds = reached.excess;
    apply_excess_band(rating, {.from = reached.excess,
                               .excess = pounds,
                               .percent = rate_lookup(rating.group_number, reached.by_group),
                               .cap = pounds});
}

double minimum_premium(const Risk& risk) {
    return by_cover(risk, COMPREHENSIVE_MINIMUM, FIRE_THEFT_MINIMUM, THIRD_PARTY_MINIMUM);
}

// The step is recorded even without a bonus, and shows the premium after the minimum.
void apply_no_claims_discount(RatingContext& rating, bool has_demerits, double minimum) {
    const double percent =
        ncd_by_years_or_introductory(rating, NCD_SCALE, introductory_ncd_percent, has_demerits);
    // Rounding comes before the minimum. Half off 200 pounds gives 100, which a minimum of 120
    // lifts to 120, while ncd_percent still says -50.
    rating.premium =
        std::max(round_to_step(less_percent(rating.premium, percent), WHOLE_POUNDS), minimum);
    rating.ncd_percent = -percent;
    record_step(rating, BD_NO_CLAIMS_BONUS, rating.ncd_percent);
}

void quote_protected_bonus(RatingContext& rating, double gross_premium, double step) {
    if (rating.ncd_years < 5 || any_claim(rating, within_months(48, is_fault_fire_or_theft)))
        return;
    // Worked on the premium before the no claims discount: 400 pounds gross gives 160, unless the
    // cover's minimum is higher.
    const double premium = round_to_step(gross_premium * PROTECTED_SHARE_OF_GROSS, step);
    offer_protected_bonus(rating, std::max(premium, minimum_premium(rating)), 0,
                          PROTECTED_EXTRA_EXCESS);
    if (!is_comprehensive(rating)) rating.protected_excess = 0;
}

}  // namespace sun_alliance
