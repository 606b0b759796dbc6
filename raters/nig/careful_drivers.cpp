// CAREFUL DRIVERS: named drivers of 35 or more, at a premium with the full bonus inside it.
#include "raters/nig/common.hpp"
#include "raters/nig/nig.hpp"

namespace nig {
namespace {

// It has car groups and occupations of its own, and borrows the areas of STANDARD.
constexpr int CAREFUL_ROW = setup_row_of(121);

// Tightens nig_incident_rules, which has already run by now and lets one recent claim through.
void nig_careful_incident_rules(RatingContext& rating) {
    const int recent = count_convictions(rating, within_months(60));
    // The same count limited to accepted offences, so any shortfall against the first count
    // reveals an offence that is not accepted.
    const int accepted =
        count_convictions(rating, within_months(60, offence_begins(CAREFUL_ACCEPTED_PREFIXES)));
    stop_if(rating, any_claim(rating, within_months(35)), STATUS_REFER_CLAIMS);
    // Two recent convictions with both accepted pass; two with one accepted fail as 2 > 1; three
    // fail whatever they are for.
    stop_if(rating, recent > accepted || recent > 2, STATUS_REFER_CONVICTIONS);
}

// For a risk that has passed the rules of STANDARD.
void check_acceptance(RatingContext& rating) {
    // The age and licence tests cover whoever is present, not the main driver alone.
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 35, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 3);
    }
    refuse_if(rating, group_has(rating, '*'), STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_use_above_class_1(rating), STATUS_REFER_CLASS_OF_USE);
    // Since this cover is turned away, the second table in the by_cover calls below never prices
    // it.
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    if (rating.incidents_declared > 0) nig_careful_incident_rules(rating);
    refuse_if(rating, allows_any_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
}

void set_base_premium(RatingContext& rating) {
    const CoverGrid& grid =
        by_cover(rating, NIG_CAREFUL_GRID_COMPREHENSIVE, NIG_CAREFUL_GRID_OTHER);
    const RateTable age_discounts =
        by_cover(rating, NIG_CAREFUL_AGE_DISCOUNT_COMPREHENSIVE, NIG_CAREFUL_AGE_DISCOUNT_OTHER);
    // The age discount is taken off the grid premium alone; the fire and theft addition joins
    // after it, undiscounted.
    const double for_age = less_percent(at_group(rating, at_area(rating, grid)),
                                        rate_lookup(rating.main_driver_age, age_discounts));
    const double gross =
        round_to_step(for_age, WHOLE_POUNDS) + fire_theft_addition(rating, NIG_TPFT_ADDITIONS);
    // One pound is held out of the scaling and put back after rounding. Comprehensive in area 1,
    // group 1 starts at 397, so with no age discount 396 is scaled and rounded, then 1 is added.
    start_premium(rating, round_to_step((gross - 1) * CAREFUL_NET_FACTOR, WHOLE_POUNDS) + 1);
}

void add_driver_discounts(const Risk& risk, RunningTotal& percent) {
    if (is_insured_or_spouse_only(risk))
        percent.add(BD_DRIVER_DISCOUNT, CAREFUL_RESTRICTED_DRIVING_PERCENT);
    // Retirement earns nothing before 60. From then on it can be had together with the restricted
    // driving discount.
    if (main_driver_is_retired(risk) && risk.main_driver_age >= 60)
        percent.add(BD_RETIRED_DISCOUNT, CAREFUL_RETIRED_PERCENT);
}

void add_no_garage_load(const RatingContext& rating, RunningTotal& percent) {
    // Any value other than 'Y' counts as not garaged.
    if (rating.garaged == 'Y') return;
    const double load = rate_lookup(rating.area_number, NIG_CAREFUL_NO_GARAGE_LOAD);
    // Fire and theft cover pays double: a table load of 5 goes on as 10.
    percent.add_unless_zero(BD_NO_GARAGE, is_third_party_fire_and_theft(rating) ? 2 * load : load);
}

// Protection is one more percentage, for those who have never claimed.
void apply_percentages(RatingContext& rating, double percent) {
    const double protection =
        by_cover(rating, CAREFUL_PROTECTED_PERCENT_COMPREHENSIVE, CAREFUL_PROTECTED_PERCENT_OTHER);
    // Must be worked out before apply_loading changes the premium, or the percentage would count
    // twice. With a premium of 400, a percentage of -10 and protection of 5, the protected price
    // is 400 less 5 percent, 380.
    const double protected_premium = plus_percent(rating.premium, percent + protection);

    if (percent != 0) apply_loading(rating, BD_NET_ADJUSTMENT, percent, WHOLE_POUNDS);
    if (rating.claims_count == 0)
        offer_protected_bonus(rating, round_to_step(protected_premium, WHOLE_POUNDS), 0);
}

}  // namespace

void rate_nig_careful_drivers(RatingContext& rating) {
    // The borrowed area codes have to be in this scheme's row before set_up_scheme is given that
    // row.
    rating.area_codes[CAREFUL_ROW] = rating.area_codes[SETUP_ROW];
    set_up_scheme(rating, CAREFUL_ROW);
    nig_acceptance_rules(rating);
    if (is_refused(rating)) return;
    check_acceptance(rating);
    if (is_refused(rating)) return;

    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    rating.endorsement_code = ENDORSEMENT_Q_PLATES_TP_ONLY;
    if (is_comprehensive(rating)) rating.excess = CAREFUL_EXCESS;

    set_base_premium(rating);
    // The car year works as a factor on the premium here and stays out of the percentages, which
    // are gathered separately and applied in one go at the end.
    apply_factor_unless_one(rating, BD_CAR_AGE, car_year_factor(rating));
    RunningTotal percent(rating);
    add_driver_discounts(rating, percent);
    apply_tracker_discount(rating);
    add_no_garage_load(rating, percent);
    apply_percentages(rating, percent.value());
    store_scheme_result(rating);
}

}  // namespace nig
