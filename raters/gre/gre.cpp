/*
 * Rates one risk in a fixed order: acceptance checks, a base premium from an area and car group
 * grid, one net factor, the voluntary excess and last the no-claims discount. The steps share one
 * RatingContext and change its premium, excess and rating age in place, so a step moved elsewhere
 * works on different figures. The rating age is chosen before the checks and loadings that read
 * it, and a refused risk leaves before any grid is read. IS_RATE_SET_B switches single rules to
 * last month's form. The driving record is checked later, while the loadings are added up.
 */
#include "raters/gre/gre.hpp"

#include "raters/gre/rates.hpp"

namespace gre {
namespace {

// The 9 is the number under which the SCHEMES table lists rate_gre, so the two must change
// together.
constexpr int SETUP_ROW = setup_row_of(9);
constexpr int LAST_MONTHS_AREA_ROW = own_row_of(5);  // CORNHILL - PREMIUM SAVER's

// G.R.E. rounds up only from 60 pence.
double in_whole_pounds(double amount) {
    // Taking off 10 pence moves the rounding point from 50 to 60 pence: 100.55 becomes 100.45 and
    // gives 100, while 100.65 becomes 100.55 and gives 101.
    return round_to_step(amount - 0.1, WHOLE_POUNDS);
}

void apply_group_letters(RatingContext& rating) {
    refuse_if(rating, group_has_any(rating, "GH") && has_driver_under_25(rating),
              STATUS_REFER_DRIVER_AGE);
    if (group_has_any(rating, "BCGH")) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (!is_comprehensive(rating)) return;
    // This assigns the excess, so it has to come before the steps that add to it, such as the
    // voluntary excess. A letter without an entry gives 0. A group with both H and * comes to 200
    // + 300 = 500.
    rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESS).value_or(0);
    if (group_has_any(rating, "*Z")) rating.excess += MARKED_GROUP_EXTRA_EXCESS;
}

// Frequency 'F' counts whatever the number of cars. 'O' does not count in a one-car family. In the
// remaining cases the driver counts unless young_driver_no_car is set.
bool was_likely_user_last_month(const Risk& risk, const DriverRecord& driver) {
    if (driver.age >= 25 || (driver.use_frequency == 'O' && risk.family_cars == 1)) return false;
    return driver.use_frequency == 'F' || !risk.young_driver_no_car;
}

// Last month the youngest named driver likely to use the car was rated on, however many cars the
// family had.
void rate_on_likely_user_last_month(RatingContext& rating) {
    rate_on_youngest_additional_driver(rating, [&](const DriverRecord& driver) {
        return was_likely_user_last_month(rating, driver);
    });
}

void rate_on_young_driver(RatingContext& rating) {
    if (IS_RATE_SET_B) return rate_on_likely_user_last_month(rating);
    // With one car the rating stays on the main driver, and this_months_young_drivers_loading
    // charges for the young ones instead. That loading is 0 for other numbers of cars, so the two
    // rules do not charge for the same driver twice.
    if (rating.family_cars > 1) rate_on_youngest_driver(rating);
}

void choose_rating_age(RatingContext& rating) {
    // The main driver is the starting choice, which a young driver may then replace. In the other
    // order the main driver would win every time.
    rate_on_main_driver(rating);
    if (rating.young_driver) rate_on_young_driver(rating);
}

void check_occupations(RatingContext& rating) {
    const auto is_refused_occupation = [](const DriverRecord& driver) {
        // Matches the start of the occupation code, in upper case because the list is written so.
        return starts_with_any(upper_case(driver.occupation), GRE_REFUSED_OCCUPATIONS);
    };
    const char occupation = first_occupation_class(rating).first();

    refuse_if(rating, occupation == 'S' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
    if (occupation == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
    if (occupation == 'T') rating.endorsement_code = ENDORSEMENT_NO_HIRE;
    if (occupation == 'M') rating.endorsement_code = ENDORSEMENT_NO_MOTOR_TRADE_USE;
    // Additional drivers' occupations matter only when the cover lets someone other than the
    // insured drive.
    refuse_if(rating,
              !is_insured_only(rating) && any_additional_driver(rating, is_refused_occupation),
              STATUS_DECLINE_OCCUPATION);
}

void check_acceptance(RatingContext& rating) {
    check_occupations(rating);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, is_third_party_fire_and_theft(rating) && allows_any_driver(rating),
              STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    // The age tables end at 74, so an older main driver has no rate there.
    refuse_if(rating, rating.main_driver_age > 74, STATUS_REFER_DRIVER_AGE);
    // 49,999 is also the end of the last band in TOP_GROUP_VALUE_FACTORS. Raising the limit means
    // adding a band.
    refuse_if(rating, rating.vehicle_value > 49'999, STATUS_REFER_VEHICLE_VALUE);
    // GRE_AGE_FACTORS_HIGH_GROUPS starts at 25, so this refusal keeps age_loading from looking for
    // a younger age in it.
    refuse_if(rating, rating.group_number > 10 && rating.rating_age < 25,
              STATUS_REFER_AGE_CAR_GROUP);
    // The grids have 18 columns, one for each car group up to TOP_GROUP.
    refuse_if(rating, rating.group_number > TOP_GROUP, STATUS_REFER_CAR_GROUP);
    if (rating.rating_age < 25) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

bool is_class_2_or_3(const Risk& risk) {
    return is_one_of(risk.class_of_use, "23");
}

int area_row(RatingContext& rating) {
    if (rating.area_char == 'A') return AREA_A_ROW;
    if (rating.area_char == 'B') return AREA_B_ROW;

    // These letters have the numbers of other areas.
    stop_if(rating, rating.area_char >= 'C' && rating.area_char <= 'K', STATUS_REFER_UNKNOWN_AREA);
    // Last month the first row was 1, so area 0 stops here for either cover, though the
    // comprehensive grid has a row for it.
    stop_if(rating, rating.area_number < FIRST_AREA_ROW, NO_RATE_FOR_AREA);
    return rating.area_number;
}

// Last month business use without comprehensive cover was loaded.
bool loads_business_fire_theft(const Risk& risk) {
    return IS_RATE_SET_B && !is_comprehensive(risk) && is_class_2_or_3(risk);
}

void set_base_premium(RatingContext& rating) {
    // Business use outside classes 2 and 3 gets the business grid only with occupation class 'B'.
    // Such a risk does not get last month's extra loading below, which looks at the class of use
    // alone.
    const bool business_rates =
        is_class_2_or_3(rating) ||
        (is_business_use(rating) && first_occupation_class(rating).first() == 'B');
    const CoverGrid& grid =
        business_rates ? by_cover(rating, BUSINESS_COMPREHENSIVE_GRID, BUSINESS_FIRE_THEFT_GRID)
                       : by_cover(rating, COMPREHENSIVE_GRID, FIRE_THEFT_GRID);

    double premium = at_group(rating, grid_entry(rating, grid, area_row(rating), NO_RATE_FOR_AREA));
    // Ordinary rounding, not the 60 pence rule: 394 x 1.1 = 433.4 gives 433. It is done before
    // start_premium, so the loaded figure is the base for what follows.
    if (loads_business_fire_theft(rating))
        premium = round_to_step(premium * LAST_MONTH_BUSINESS_FIRE_THEFT_FACTOR, WHOLE_POUNDS);
    start_premium(rating, premium);
    // The value bands start at 30,000 and include both ends: a car worth 35,000 has 1.05 and one
    // worth 35,001 has 1.10.
    if (rating.group_number == TOP_GROUP) {
        apply_factor(rating, BD_CAR_VALUE,
                     optional_factor(rating.vehicle_value, TOP_GROUP_VALUE_FACTORS));
    }
}

void check_driving_record(RatingContext& rating) {
    const auto is_listed = [](const Conviction& conviction) {
        return code_in_list(conviction.offence_code, GRE_SERIOUS_OFFENCES) ||
               code_in_list(conviction.offence_code, GRE_MINOR_OFFENCES);
    };
    // Two claims pass and a third stops the rating. Claims are counted over 36 months, but
    // convictions over 60.
    stop_if(rating, count_claims(rating, within_months(36, may_be_fault)) > 2, STATUS_REFER_CLAIMS);
    stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    stop_if(rating, any_conviction(rating, within_months(60, offence_begins(REFUSED_OFFENCES))),
            STATUS_REFER_CONVICTIONS);
    stop_if(rating, count_convictions(rating, within_months(60, is_listed)) > 2,
            STATUS_REFER_CONVICTIONS);
}

// The loading in percent.
double gre_conviction_classes(const Risk& risk) {
    int minor = 0;
    int serious = 0;
    for (const Conviction& conviction : dated_convictions_within(risk, 36)) {
        const std::string code = base_offence(conviction);
        // A code counts once here even if the list holds it twice, as it does MS70 and MS80.
        if (code_in_list(code, GRE_MINOR_OFFENCES)) ++minor;
        if (code_in_list(code, GRE_SERIOUS_OFFENCES)) ++serious;
    }
    // Two minor offences must be tested before the sum, which is also 2 for them and would give 25
    // percent instead of 20. A serious offence with a minor or another serious one gives 25, a
    // serious one alone 10 and a single minor one nothing.
    if (minor == 2) return TWO_MINOR_OFFENCES_PERCENT;
    if (minor + serious == 2) return SERIOUS_AND_ANOTHER_PERCENT;
    return serious == 1 && minor == 0 ? ONE_SERIOUS_OFFENCE_PERCENT : 0;
}

double age_loading(const RatingContext& rating) {
    // The car group picks the table and the rating age the row: at 22, group 8 gives 0.20 and
    // group 9 gives 0.35.
    const int group = rating.group_number;
    return rate_lookup(rating.rating_age, group <= 8    ? GRE_AGE_FACTORS_LOW_GROUPS
                                          : group <= 10 ? GRE_AGE_FACTORS_MID_GROUPS
                                                        : GRE_AGE_FACTORS_HIGH_GROUPS);
}

double occupation_loading(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    // Class W goes by the main driver's age, not the rating age. From 25 it has no entry in the
    // table and so no loading.
    if (occupation == 'W' && rating.main_driver_age < 25) return CLASS_W_UNDER_25_LOADING;
    return find_rate(occupation, OCCUPATION_LOADINGS).value_or(0);
}

double this_months_young_drivers_loading(const RatingContext& rating, int young_drivers) {
    if (rating.family_cars != 1 || young_drivers == 0) return 0;
    const bool high_group = rating.group_number > 10;
    // One young driver in group 12 costs 0.5 if the youngest driver is 20 and 0.25 if 22. With two
    // or more it is 0.75 and 0.5.
    const YoungDriverLoadings& loadings =
        young_drivers == 1 ? (high_group ? ONE_YOUNG_DRIVER_HIGH_GROUP : ONE_YOUNG_DRIVER)
                           : (high_group ? MORE_YOUNG_DRIVERS_HIGH_GROUP : MORE_YOUNG_DRIVERS);
    return rating.youngest_driver_age < 21 ? loadings.under_21 : loadings.from_21;
}

// Last month the young drivers were loaded by who they were and the car's group, however many cars
// the family had.
double last_months_young_drivers_loading(const RatingContext& rating, int young_drivers) {
    const auto is_son_or_daughter = [](const DriverRecord& driver) {
        return is_one_of(driver.relation, "SD");
    };
    if (is_insured_only(rating)) return 0;

    // When the rating age is already the youngest driver's, these two loadings are passed over and
    // only the last line can add something. Otherwise one young driver gives 0.3 in group 12, and
    // in group 8 gives 0.15 if there is a son or daughter. Two young drivers in group 8 fall
    // through to 0.25.
    if (rating.rating_age != rating.youngest_driver_age) {
        const bool high_group = rating.group_number > 10;
        if (high_group && young_drivers > 0) return LAST_MONTH_HIGH_GROUP_LOADING;
        if (!high_group && young_drivers <= 1 && any_additional_driver(rating, is_son_or_daughter))
            return LAST_MONTH_SON_OR_DAUGHTER_LOADING;
    }
    return rating.main_driver_age < 25 || young_drivers > 1 ? LAST_MONTH_YOUNG_DRIVERS_LOADING : 0;
}

double additional_drivers_loading(const RatingContext& rating) {
    if (!rating.young_driver) return 0;
    // Counts additional drivers alone, so a main driver under 25 is not among them.
    const auto young_drivers =
        static_cast<int>(std::ranges::count_if(additional_drivers(rating), aged_under(25)));
    return IS_RATE_SET_B ? last_months_young_drivers_loading(rating, young_drivers)
                         : this_months_young_drivers_loading(rating, young_drivers);
}

// Also a condition of the introductory NCD, so a change here moves both the discount and that
// bonus.
bool earns_driver_discount(const RatingContext& rating) {
    const bool two_over_20 =
        is_one_of(rating.driving_restriction, "S2") && rating.youngest_driver_age > 20;
    return rating.rating_age > 20 && (is_insured_only(rating) || two_over_20);
}

void apply_net_adjustment(RatingContext& rating) {
    // Notes a part in percent and hands the fraction back for the sum. Parts of 0 leave no note.
    const auto listed = [&](BreakdownCode code, double fraction) {
        if (fraction != 0) record_note(rating, code, fraction * 100);
        return fraction;
    };

    double loading = 0;
    if (rating.incidents_declared > 0) {
        // Runs before the loading is worked out, so a record that is not acceptable is caught
        // first. Without declared incidents both are skipped.
        check_driving_record(rating);
        loading = listed(BD_CLAIMS_CONVICTIONS, gre_conviction_classes(rating) / 100);
    }
    loading += listed(BD_DRIVER_AGE, age_loading(rating));
    loading += listed(BD_OCCUPATION, occupation_loading(rating));
    loading += listed(BD_ADDITIONAL_DRIVERS, additional_drivers_loading(rating));

    double reduction =
        listed(BD_DRIVER_AGE, -rate_lookup(rating.rating_age, MATURE_DRIVER_DISCOUNTS));
    if (earns_driver_discount(rating)) {
        reduction += listed(BD_DRIVER_DISCOUNT, -by_cover(rating, COMPREHENSIVE_DRIVER_DISCOUNT,
                                                          FIRE_THEFT_DRIVER_DISCOUNT));
    }

    // The parts are added, not multiplied. An insured-only comprehensive driver of 22 in group 2
    // with occupation class X has 0.20 + 0.25 - 0.15, a factor of 1.30, so a base of 609 becomes
    // 791.70 and then 792.
    const double factor = loading + reduction + 1;
    // With no parts, or parts that cancel out, the premium is left unrounded and no step is
    // recorded.
    if (factor == 1) return;
    rating.premium = in_whole_pounds(rating.premium * factor);
    record_step(rating, BD_NET_ADJUSTMENT, percent_change(factor));
}

void take_voluntary_excess(RatingContext& rating) {
    // The excess asked for is cut to one of three steps, which is then the key for the pounds off:
    // 180 gives an excess of 100 and 70 pounds off. The pounds come off after the net factor but
    // before the NCD, so at 50 percent NCD those 70 are worth 35.
    const int excess = whole_lookup(rating.voluntary_excess, VOLUNTARY_EXCESSES);
    if (!is_comprehensive(rating) || excess == 0) return;
    rating.excess += excess;
    add_pounds(rating, BD_EXCESS_DISCOUNT, -rate_lookup(excess, VOLUNTARY_EXCESS_POUNDS));
}

bool is_proposers(const IncidentRecord& incident) {
    // Slot 0 is the proposer. The test of present keeps unfilled records from counting as theirs.
    return incident.present && incident.driver_slot == 0;
}

bool comes_from_company_car(const Risk& risk) {
    const bool with_spouse_from_21 = is_insured_and_spouse(risk) && risk.youngest_driver_age >= 21;
    return risk.company_car_experience == 'Y' && risk.still_company_car == 'N' &&
           risk.years_since_company_car <= 3 && (is_insured_only(risk) || with_spouse_from_21);
}

// The introductory NCD.
double gre_ncd_conviction_list(RatingContext& rating) {
    const auto bars_bonus = [](const Conviction& conviction) {
        return is_proposers(conviction) &&
               !code_in_list(base_offence(conviction), GRE_MINOR_OFFENCES);
    };
    // The proposer's own claim within 36 months bars both bonuses, so it is tested first. The
    // company car bonus is settled next, before convictions and driving experience are looked at,
    // and those tests apply to the introductory bonus alone.
    if (std::ranges::any_of(rating.claim_records, within_months(36, is_proposers))) return 0;
    if (comes_from_company_car(rating)) {
        grant_company_car_bonus(rating);
        return rate_lookup(rating.company_car_years, GRE_COMPANY_CAR_NCD_PERCENT);
    }
    if (std::ranges::any_of(rating.conviction_records, within_months(60, bars_bonus))) return 0;
    // No time limit here: two convictions of the proposer bar the bonus whatever their age or
    // kind.
    if (std::ranges::count_if(rating.conviction_records, is_proposers) > 1) return 0;
    if (rating.rating_age < 25 || !earns_driver_discount(rating)) return 0;
    if (rating.previous_insurance == 'Y' && rating.years_since_insured < 3) return 0;
    return rating.main_licence_years < 2 || rating.main_licence_type == 'P' ? 0 : INTRO_NCD;
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, GRE_NCD_PERCENT, gre_ncd_conviction_list,
                                       NcdSign::NEGATIVE);
    // 792 with five years' NCD of 65 percent is 277.20, which gives 277.
    rating.premium = in_whole_pounds(rating.premium);
    record_step(rating, BD_ROUND);
}

// After one recent claim it is offered only to a client whose bonus is already protected.
void quote_protected_bonus(RatingContext& rating, double premium_before_ncd) {
    if (rating.ncd_years < 5 || rating.rating_age < 21) return;
    if (is_firms_vehicle(rating) && is_class_2_or_3(rating)) return;
    const int recent_claims = count_claims(rating, within_months(24, may_be_fault_fire_or_theft));
    if (recent_claims > 1) return;

    // Worked from the premium before NCD, not from the discounted one. 792 x 0.4 = 316.80 gives
    // 317, against 277 at the 65 percent that five years earn unprotected.
    rating.protected_premium = in_whole_pounds(premium_before_ncd * PROTECTED_SHARE);
    rating.protected_excess = rating.excess;
    add_breakdown_step(rating, recent_claims == 0 ? BD_PROTECTED_BONUS : BD_PROTECTED_SEE_BELOW, 0,
                       rating.protected_premium);
    if (recent_claims == 1) record_note(rating, BD_PREVIOUS_MUST_BE_PROTECTED);
}

}  // namespace

void rate_gre(RatingContext& rating) {
    use_last_months_area_row(rating, SETUP_ROW, LAST_MONTHS_AREA_ROW);
    set_up_scheme(rating, SETUP_ROW);
    if (group_is_lettered(rating)) apply_group_letters(rating);
    choose_rating_age(rating);
    check_acceptance(rating);
    // Must come before the grid and age lookups, which have no figures for some refused risks,
    // such as a group above 18.
    if (is_refused(rating)) return;

    set_base_premium(rating);
    apply_net_adjustment(rating);
    take_voluntary_excess(rating);
    // Kept here because the next call overwrites the premium and the protected quote needs the
    // earlier one.
    const double premium_before_ncd = rating.premium;
    apply_no_claims_discount(rating);
    quote_protected_bonus(rating, premium_before_ncd);

    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    // A minimum, not an addition: 150 becomes 200 and 350 stays. It comes after the additions so
    // that it is compared with their total.
    if (area_has(rating, '*')) rating.excess = std::max(rating.excess, MARKED_AREA_LEAST_EXCESS);
    store_scheme_result(rating);
}

}  // namespace gre
