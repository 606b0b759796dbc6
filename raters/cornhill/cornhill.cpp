// The standard scheme.
#include "raters/cornhill/cornhill.hpp"

#include "raters/cornhill/common.hpp"

namespace cornhill {
namespace {

// Groups lettered A, F or G carry the stricter driver rules of check_group_letters, and
// may_have_driver_discount denies them the driver discount.
bool is_restricted_group(const RatingContext& rating) {
    return group_has_any(rating, "AFG");
}

void check_group_letters(RatingContext& rating) {
    // Set for every lettered group, before the return that lets the letters outside A, F and G
    // skip the driver rules below.
    rating.restriction_code = RESTRICTION_ALL_OVER_30_AND_NAMED;
    // On comprehensive cover this replaces the excess, and a letter that GROUP_LETTER_EXCESSES
    // lacks gives 0. Other covers keep the excess they had.
    if (is_comprehensive(rating))
        rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
    if (!is_restricted_group(rating)) return;

    refuse_if(rating, rating.main_driver_age < 30 || rating.youngest_driver_age < 30,
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_one_of(rating.main_licence_type, "PN"), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.main_licence_years < 5, STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, rating.incidents_declared > 0, STATUS_REFER_DRIVER_EXPERIENCE);
}

// Class C is accepted and only gains an endorsement. The other classes are barred by use: S from
// all but social use, B from class 1, A from social use.
void check_occupation(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    if (occupation == 'C') rating.endorsement_code = ENDORSEMENT_NO_OTHER_CARS_AT_WORK;
    refuse_if(rating,
              (occupation == 'S' && !is_social_use(rating)) ||
                  (occupation == 'B' && rating.class_of_use == '1') ||
                  (occupation == 'A' && is_social_use(rating)),
              STATUS_REFER_OCCUPATION_USE);
}

void check_main_driver(RatingContext& rating) {
    const int age = rating.main_driver_age;
    // Under 25 the young_driver flag must also be set for this refusal. Without it the driver may
    // pass, but only with no incidents and a car group of 4 or below.
    refuse_if(rating, age > 74 || (age < 25 && rating.young_driver), STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, age < 25 && rating.incidents_declared > 0, STATUS_REFER_DRIVER_EXPERIENCE);
    refuse_if(rating, age < 25 && rating.group_number > 4, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, age > 60 && rating.main_licence_type == 'P', STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, age > 60 && rating.main_licence_years < 1, STATUS_REFER_LICENCE_YEARS);
}

void check_claims(RatingContext& rating) {
    refuse_if(rating, rating.claims_count > 1, STATUS_REFER_CLAIMS);
    for (const Claim& claim : claims(rating)) {
        // Only fire and theft claims of the last 36 months count here. On comprehensive cover one
        // of exactly 5,000 passes; on any other cover one of any size is referred.
        if (claim.months_ago > 36 || !is_fire_or_theft(claim)) continue;
        refuse_if(rating, claim.claim_value > 5000, STATUS_REFER_CLAIMS_COST);
        refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_CLAIMS);
    }
}

int young_additional_drivers(const Risk& risk) {
    return static_cast<int>(std::ranges::count_if(additional_drivers(risk), aged_under(25)));
}

// In a family with several cars the youngest driver is taken for the real user, and rated on.
void check_young_drivers(RatingContext& rating) {
    // Two young additional drivers are the most that comprehensive cover takes, and one the most
    // on other covers. This keeps the count within the keys of the YOUNG_DRIVERS_FACTORS tables.
    const int count = young_additional_drivers(rating);
    refuse_if(rating, count > 2, STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, count == 2 && !is_comprehensive(rating),
              STATUS_REFER_YOUNG_ADDITIONAL_DRIVER);
    if (rating.family_cars <= 1) return;

    const bool high_group = rating.group_number > 9;
    // Called on its own line because it re-rates the risk as well as giving a result. Inside the
    // && below it would be skipped for groups up to 9.
    const bool rated_on_youngest = rate_on_youngest_driver(rating);
    refuse_if(rating, high_group, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, high_group && count > 0 && !rated_on_youngest, STATUS_REFER_CAR_GROUP);
}

// Runs before any pricing, and its limits match the tables used there: group 15 is the last grid
// column, 60 the first year of make, and 74 the last driver age. Widen a limit here and the table
// must grow with it.
void check_acceptance(RatingContext& rating) {
    const bool comprehensive = is_comprehensive(rating);

    if (group_is_lettered(rating)) check_group_letters(rating);
    refuse_if(rating, area_has(rating, '*') && !comprehensive, STATUS_REFER_COVER_TYPE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_one_of(char_at(rating.group_code, 0), "R0"), STATUS_REFER_CAR_GROUP);
    check_occupation(rating);
    check_main_driver(rating);
    refuse_if(rating, rating.group_number > 15, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if_over_value_limit(rating, 100'000, 5000);
    check_claims(rating);
    refuse_if(rating, rating.convictions_count > 2, STATUS_REFER_CONVICTIONS);
    refuse_if(rating, rating.main_non_uk_licence, STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.year_of_make_number < 60, STATUS_REFER_CAR_AGE);
    refuse_if(rating, allows_any_driver(rating) && !comprehensive, STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, any_driver(rating, aged_over(74)), STATUS_REFER_DRIVER_AGE);
    if (rating.young_driver) check_young_drivers(rating);
    // A risk that reaches pricing with no bonus years is therefore comprehensive.
    refuse_if(rating, !comprehensive && rating.ncd_years == 0, STATUS_REFER_NCD_LEVEL);
}

// The area band picks the row and the car group the column. An area code that fits no band ends as
// NO_RATE_FOR_AREA.
void set_base_premium(RatingContext& rating) {
    const CoverGrid& grid =
        by_cover(rating, CORNHILL_GRID_COMPREHENSIVE, CORNHILL_GRID_THIRD_PARTY);
    start_premium(rating, at_group(rating, at_band(rating, grid)));
}

// Uses rating_age, not main_driver_age, because check_young_drivers may have moved the rating to
// the youngest driver. Age 22 gives 1.5; ages 35 to 49 give 1, which is not applied.
void apply_driver_age(RatingContext& rating) {
    const double factor =
        required_rate(rating, rating.rating_age, CORNHILL_DRIVER_AGE, NO_RATE_FOR_DRIVER_AGE);
    apply_factor_unless_one(rating, BD_DRIVER_AGE, factor);
}

std::optional<double> class_of_use_factor(const Risk& risk) {
    if (risk.class_of_use == '3') return CLASS_3_FACTOR;
    if (risk.class_of_use == '2') return CLASS_2_FACTOR;
    // Reached only when the class is neither 3 nor 2, so a firm's vehicle in class 3 keeps 1.6 and
    // is not loaded twice.
    if (is_firms_vehicle(risk) && is_one_of(risk.class_of_use, "XS1")) return CLASS_2_FACTOR;
    return std::nullopt;
}

// Loads a family with one car only; with more cars check_young_drivers rates on the youngest
// driver instead. Two young drivers give 1.6 in group 9 and 2.2 in group 10.
std::optional<double> young_drivers_factor(const RatingContext& rating) {
    if (!rating.young_driver || rating.family_cars != 1) return std::nullopt;
    return optional_factor(young_additional_drivers(rating),
                           rating.group_number > 9 ? YOUNG_DRIVERS_FACTORS_FROM_GROUP_10
                                                   : YOUNG_DRIVERS_FACTORS_TO_GROUP_9);
}

void cornhill_conviction_check(RatingContext& rating) {
    const auto is_acceptable = [](const Conviction& conviction) {
        const std::string code = base_offence(conviction);
        return code_in_list(code, CORNHILL_OFFENCES_A) || code_in_list(code, CORNHILL_OFFENCES_B);
    };
    const int count = rating.convictions_count;
    // Each conviction must be in one of the two lists, or the counts differ. It uses stop_if
    // because rate_cornhill has already tested is_refused by now.
    stop_if(rating, std::ranges::count_if(rating.conviction_records, is_acceptable) != count,
            STATUS_REFER_CONVICTIONS);

    // The acceptance checks leave at most two convictions, so the second list serves for exactly
    // two.
    const auto is_loaded = [count](const Conviction& conviction) {
        return code_in_list(base_offence(conviction),
                            count == 1 ? CORNHILL_OFFENCES_A : CORNHILL_OFFENCES_B);
    };
    // All the convictions must match. One recent CD10 is loaded and one SP30 is not, but two
    // recent SP30s are. A count of 0 would match too, hence the caller's test.
    if (std::ranges::count_if(dated_convictions(rating), within_months(60, is_loaded)) == count)
        apply_factor(rating, BD_CLAIMS_CONVICTIONS, CONVICTIONS_FACTOR);
}

bool may_have_driver_discount(const RatingContext& rating) {
    return !is_restricted_group(rating) && !any_driver(rating, aged_under(25)) &&
           !any_driver(rating, lacks_year_of_full_licence);
}

double driver_discount_factor(const Risk& risk) {
    const bool insured_only = is_insured_only(risk);
    if (is_one_of(risk.class_of_use, "23"))
        return insured_only ? BUSINESS_INSURED_ONLY_FACTOR : 1.0;
    if (insured_only)
        return risk.advanced_driver == 'A' ? ADVANCED_INSURED_ONLY_FACTOR : INSURED_ONLY_FACTOR;
    return is_one_of(risk.driving_restriction, "S2") ? TWO_DRIVERS_FACTOR : 1.0;
}

int fire_theft_load(RatingContext& rating) {
    const int value = rating.vehicle_value;
    if (value <= 1000) return at_band(rating, FIRE_THEFT_LOADS_TO_1000);
    if (value <= 2000) return at_band(rating, FIRE_THEFT_LOADS_TO_2000);

    // Values from 2,001 to 3,000 take no further units, which keeps the subtraction from going
    // negative. In the first band 4,500 has two started units: 90 + 2 x 30 = 150.
    const int further = value <= 3000 ? 0 : started_units(value - 3000, 1000);
    return at_band(rating, FIRE_THEFT_LOADS_TO_3000) +
           further * at_band(rating, FIRE_THEFT_LOADS_PER_FURTHER_1000);
}

// The three tests are independent and their factors compound: an advanced motorist with left-hand
// drive gets 0.8 x 1.25, which cancels out.
void apply_special_terms(RatingContext& rating) {
    if (rating.advanced_driver == 'A') apply_factor(rating, BD_SCHEME, ADVANCED_MOTORIST_FACTOR);
    if (is_left_hand_drive(rating))
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    if (is_fitted(rating, Device::TRACKER)) apply_factor(rating, BD_TRACKER_FITTED, TRACKER_FACTOR);
}

// Any bonus can be protected, from the first year on.
void apply_no_claims_discount(RatingContext& rating) {
    if (rating.ncd_years == 0) return;
    const double percent = rate_lookup(rating.ncd_years, CORNHILL_NCD_SCALE);
    // Must come before apply_ncd, as it needs the undiscounted premium. With 500 and three years,
    // the protected premium is 550 less 50%, or 275, against 250 unprotected.
    rating.protected_premium = less_percent(rating.premium * PROTECTED_BONUS_FACTOR, percent);
    record_note(rating, BD_PROTECTED, percent_change(PROTECTED_BONUS_FACTOR));
    apply_ncd(rating, percent, NcdSign::NEGATIVE);
}

// A flat charge, added after the discounts and rounding so that they don't reduce it. The
// protected premium needs it too, and so this must run before that premium is offered.
void add_windscreen_cover(RatingContext& rating) {
    rating.premium += WINDSCREEN_CHARGE;
    if (offers_protected_bonus(rating)) rating.protected_premium += WINDSCREEN_CHARGE;
    rating.endorsement_code = ENDORSEMENT_WINDSCREEN_INCLUDED;
    note_pounds(rating, BD_WINDSCREEN, WINDSCREEN_CHARGE);
}

void add_compulsory_excesses(RatingContext& rating) {
    add_young_driver_excess(
        rating, main_driver_is_novice(rating) ? YOUNG_NOVICE_EXCESSES : YOUNG_DRIVER_EXCESSES,
        rating.rating_age);
    // The table starts at 20,001. A car worth 30,000 in such a group adds 500.
    if (group_has_any(rating, "XF"))
        add_excess_to_both(rating, rate_lookup(rating.vehicle_value, HIGH_VALUE_EXCESSES));
}

}  // namespace

void rate_cornhill(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    // Must precede check_acceptance, which may switch the rating to the youngest driver; done
    // later, it would undo that.
    rate_on_main_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    apply_car_age(rating, by_cover(rating, CORNHILL_CAR_AGE_COMPREHENSIVE, CORNHILL_CAR_AGE_OTHER));
    // Added before the driver factors, so they scale the charge as well: 50 pounds becomes 65 at
    // age 24.
    if (is_comprehensive(rating)) add_value_charge(rating, VALUE_CHARGE);
    apply_driver_age(rating);
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating));
    apply_factor(rating, BD_ADDITIONAL_DRIVERS, young_drivers_factor(rating));
    if (rating.convictions_count > 0) cornhill_conviction_check(rating);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    if (may_have_driver_discount(rating))
        apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    // Added after the driver and use factors, which leave it alone, but before the special terms
    // and the no-claims discount, which change it.
    if (is_third_party_fire_and_theft(rating))
        add_pounds(rating, BD_FIRE_THEFT_LOAD, fire_theft_load(rating));
    apply_special_terms(rating);
    apply_no_claims_discount(rating);
    apply_rounding(rating, WHOLE_POUNDS);

    if (!is_comprehensive(rating) && rating.windscreen == 'Y') add_windscreen_cover(rating);
    if (offers_protected_bonus(rating))
        offer_protected_bonus(rating, round_to_step(rating.protected_premium, WHOLE_POUNDS), 0);
    add_compulsory_excesses(rating);
    store_scheme_result(rating);
}

}  // namespace cornhill
