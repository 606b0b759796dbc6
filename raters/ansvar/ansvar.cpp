/*
 * Accepts or refuses one risk for the ANSVAR scheme, then prices it, with a single RatingContext
 * carrying the facts, the status and the running premium through the steps. Acceptance comes
 * first, and a refusal there ends the run before a premium is started. An accepted risk gets a
 * base premium from a cover grid, which factors and loadings then change in turn. Rounding falls
 * between some of those steps, so moving a step can change the final price. Functions that choose
 * an optional factor return an empty value when none applies, and recent claims and convictions
 * are looked up together as one combined record.
 */
#include "raters/ansvar/ansvar.hpp"

#include "raters/ansvar/rates.hpp"

namespace ansvar {
namespace {

constexpr int SETUP_ROW = setup_row_of(0);

// Shared by letters A and S, with a least age of 30, and by B and T, with 25; the status for a
// driver who is too young differs between the two. The bonus belongs to the whole risk, so that
// test gives the same answer for each driver.
void check_experienced_drivers(RatingContext& rating, int least_age, SchemeStatus if_younger) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age, if_younger);
        refuse_if(rating, driver.licence_years < 2, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

void check_letters_a_s(RatingContext& rating) {
    check_experienced_drivers(rating, 30, STATUS_REFER_AGE_CAR_GROUP);
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (is_comprehensive(rating)) rating.excess = SPORTS_GROUP_EXCESS;
}

void check_letters_c_u(RatingContext& rating) {
    // The main driver has to be 25, but the loop below takes others from 21. A named driver of 22
    // with one year on a full licence therefore passes beside a main driver of 40 with two years'
    // bonus.
    refuse_if(rating, rating.main_driver_age < 25, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 21, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.licence_years < 1, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

// The letter tests are not exclusive: a group that carries several letters has to satisfy the
// rules of each one. Rules that hold for lettered and plain groups alike are in check_acceptance.
void check_group_letters(RatingContext& rating) {
    stop_if(rating, rating.main_non_uk_licence, STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, group_has(rating, 'X'), STATUS_REFER_CAR_GROUP);
    if (group_has_any(rating, "AS")) check_letters_a_s(rating);
    if (group_has_any(rating, "BT")) check_experienced_drivers(rating, 25, STATUS_REFER_DRIVER_AGE);
    if (group_has_any(rating, "CU")) check_letters_c_u(rating);
    if (group_has_any(rating, "DV")) {
        refuse_if(rating, has_driver_under_25(rating), STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, rating.main_licence_type != 'F', STATUS_REFER_LICENCE_TYPE);
    }
    if (group_has(rating, 'F')) {
        refuse_if(rating, rating.main_driver_age < 23, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, rating.main_licence_type != 'F', STATUS_REFER_LICENCE_TYPE);
    }
    // This comes last and overwrites the restriction. A group with S ends up with the over-35
    // restriction, while one with A alone keeps the named-drivers one from check_letters_a_s.
    if (group_has_any(rating, "ESTUV")) rating.restriction_code = RESTRICTION_ALL_OVER_35;
}

void check_acceptance(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const int group = rating.group_number;

    if (group_is_lettered(rating)) check_group_letters(rating);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, occupation == 'S' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation == 'G' && has_driver_under_25(rating),
              STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, occupation == 'F', STATUS_REFER_VEHICLE_VALUE);
    // A main driver under 23 may have a car up to group 6 on comprehensive cover and up to group 9
    // on other covers. At 22, group 7 is refused comprehensive but passes this test otherwise.
    refuse_if(rating, rating.main_driver_age < 23 && group > by_cover(rating, 6, 9),
              STATUS_REFER_AGE_CAR_GROUP);
    // Unlike the test above, this one looks at the whole set of drivers, so a named driver of 24
    // also limits the car to group 10.
    refuse_if(rating, has_driver_under_25(rating) && group > 10, STATUS_REFER_AGE_CAR_GROUP);
    // The premium grids have columns for groups 1 to 20, so this range must hold before
    // set_base_premium looks up a price.
    refuse_if(rating, group < 1 || group > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, !is_comprehensive(rating) && rating.vehicle_value > 6000,
              STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, rating.main_driver_age > 74, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.main_non_uk_licence, STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
}

void set_base_premium(RatingContext& rating) {
    const CoverGrid& grid = by_cover(rating, COMPREHENSIVE_GRID, FIRE_THEFT_GRID, THIRD_PARTY_GRID);
    double premium = at_group(rating, at_area(rating, grid));
    if (!is_comprehensive(rating))
        premium = round_to_step(premium * NON_COMPREHENSIVE_FACTOR, WHOLE_POUNDS);
    start_premium(rating, premium);
}

// A young driver who is likely to be the real user of the car is rated on; any other is a loading.
void apply_driver_ages(RatingContext& rating) {
    const bool likely_user =
        rating.main_licence_type != 'F' || rating.family_cars > 1 || rating.ncd_years == 0;
    // The call stands last in the condition so that the rating basis is switched to the youngest
    // driver only when there is a young driver who is a likely user. Its result is kept because it
    // decides about the additional driver loading below.
    const bool rated_on_youngest =
        rating.young_driver && likely_user && rate_on_youngest_driver(rating);

    // A firm's vehicle takes an age factor only while its main driver is under 25. The factor
    // itself is read at the rating age, which may by now be the youngest driver's.
    if (rating.firms_vehicle == 'N' || (is_firms_vehicle(rating) && rating.main_driver_age < 25)) {
        const double factor =
            required_rate(rating, rating.rating_age, ANSVAR_AGE_FACTORS, NO_RATE_FOR_DRIVER_AGE);
        apply_factor_unless_one(rating, BD_DRIVER_AGE, factor, FIVE_PENCE);
    }
    // A young driver whose age already set the rating age is not charged for a second time here.
    if (rating.young_driver && !rated_on_youngest) {
        apply_factor(rating, BD_ADDITIONAL_DRIVERS, YOUNG_ADDITIONAL_DRIVER_FACTOR);
    }
}

// The first match wins, so the order of the tests is part of the rule. A firm's vehicle used
// socially by the insured or the couple escapes before the firm test would give 1.25. Occupation
// counts only when neither the use nor the firm has decided: class U with use 1 gives 1.5.
std::optional<double> class_of_use_factor(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;
    const bool firm = is_firms_vehicle(rating);

    if (firm && is_social_use(rating) && is_insured_or_spouse_only(rating)) return std::nullopt;
    if (use == '3') return CLASS_3_FACTOR;
    if (use == '2' || firm) return CLASS_2_FACTOR;
    if (occupation == '3' || (occupation == 'U' && use == '1')) return CLASS_3_FACTOR;
    if (occupation == '2' || (occupation == 'T' && use == '1')) return CLASS_2_FACTOR;
    return std::nullopt;
}

// The one conviction of the last three years that the scheme allows.
Offence recent_offence(RatingContext& rating) {
    Offence offence = Offence::NONE;
    for (const Conviction& conviction : convictions(rating)) {
        const std::string code = base_offence(conviction);
        // This runs before the 36-month cut below, so a listed code or prefix refers the risk
        // however old the conviction is.
        stop_if(rating,
                code_in_list(code, ANSVAR_REFER_CODES) || starts_with_any(code, REFER_PREFIXES),
                STATUS_REFER_CONVICTIONS);
        if (conviction.months_ago > 36) continue;

        // A second conviction within 36 months refers the risk even when both are light. One of
        // exactly 36 months still counts as recent.
        stop_if(rating, offence != Offence::NONE, STATUS_REFER_CONVICTIONS);
        // A code on neither list becomes OTHER. No row of ACCEPTED_RECORDS holds OTHER, so
        // find_accepted_record returns null and the risk is referred.
        offence = code_in_list(code, ANSVAR_LIGHT_CODES)    ? Offence::LIGHT
                  : code_in_list(code, ANSVAR_LOADED_CODES) ? Offence::LOADED
                                                            : Offence::OTHER;
    }
    return offence;
}

// The one claim of the last two years that the scheme allows.
bool has_recent_claim(RatingContext& rating) {
    int recent = 0;
    for (const Claim& claim : rating.claim_records) {
        // The size limit has no time limit, so an old claim above 2000 refers the risk too;
        // exactly 2000 passes. The 24 months matter only for the count.
        stop_if(rating, claim.claim_value > LARGEST_CLAIM, STATUS_REFER_CLAIMS);
        if (claim.present && claim.months_ago <= 24) ++recent;
    }
    stop_if(rating, recent > 1, STATUS_REFER_CLAIMS);
    return recent > 0;
}

// Returns a pointer into the constant table, so the caller owns nothing, or null when the
// combination is not accepted. At most one row can fit, since rows with the same claim and offence
// cover separate ages.
const AcceptedRecord* find_accepted_record(const Risk& risk, bool claim, Offence offence) {
    const int age = risk.main_driver_age;
    // At 22 with a recent claim, a claims total of 1000 is referred here, while 999 goes on to the
    // table.
    if (claim && age <= SMALL_CLAIMS_ONLY_AGE && risk.claims_total >= SMALL_CLAIMS_TOTAL)
        return nullptr;
    for (const AcceptedRecord& record : ACCEPTED_RECORDS) {
        if (record.ages.holds(age) && record.claim == claim && record.offence == offence)
            return &record;
    }
    return nullptr;
}

void ansvar_claims_convictions(RatingContext& rating) {
    const Offence offence = recent_offence(rating);
    const bool claim = has_recent_claim(rating);
    if (!claim && offence == Offence::NONE) return;

    const AcceptedRecord* record = find_accepted_record(rating, claim, offence);
    if (record == nullptr) return stop_rating(rating, STATUS_REFER_DRIVER_EXPERIENCE);

    const bool has_ncd = rating.ncd_years > 0;
    // A loading of 0 without a bonus can mean either no charge or not accepted. The status in the
    // row tells the two apart, so it is tested before the loading is read.
    stop_if(rating, !has_ncd && is_refusal(record->refusal_without_ncd),
            record->refusal_without_ncd);
    const double loading = has_ncd ? record->with_ncd : record->without_ncd;
    if (loading > 0) apply_loading(rating, BD_CLAIMS_CONVICTIONS, loading);
}

// Restriction 2 loses the discount when a driver is under 25, but restriction S keeps it whatever
// the ages.
std::optional<double> driver_discount_factor(const Risk& risk) {
    const char restriction = risk.driving_restriction;
    if (restriction == '1' && risk.proposer_sex == 'F') return WOMAN_ONLY_FACTOR;
    if (restriction == '1' && risk.proposer_sex == 'M') return MAN_ONLY_FACTOR;
    if (restriction == 'S' || (restriction == '2' && !has_driver_under_25(risk)))
        return TWO_DRIVERS_FACTOR;
    return std::nullopt;
}

// The older band is tested first, since a car of 83 would satisfy both tests. It gets 0.85, years
// 84 to 88 get 0.9, and 89 gets no factor.
std::optional<double> car_age_factor(const Risk& risk) {
    if (risk.year_of_make_number < 84) return BEFORE_1984_FACTOR;
    if (risk.year_of_make_number < 89) return BEFORE_1989_FACTOR;
    return std::nullopt;
}

// Gives the percentage for a driver without earned years, and 0 as soon as one condition fails. At
// 24 a group 6 car earns 15 and a group 7 car nothing; at 25 the group 7 car can earn 30.
double introductory_ncd_percent(const RatingContext& rating) {
    const int group = rating.group_number;
    const bool under_25 = rating.main_driver_age < 25;

    if (lacks_year_of_full_licence(main_driver_of(rating))) return 0;
    if (is_firms_vehicle(rating) || min_years_resident(rating) < 3) return 0;
    if (group > 10 || (group == 10 && char_at(rating.group_code, 1) != 'F')) return 0;
    if (any_claim(rating, within_months(35, may_be_fault))) return 0;
    if (exceeds_one_speeding_conviction(rating, 36)) return 0;
    if (under_25 && group > 6) return 0;
    return under_25 ? INTRO_NCD_UNDER_25 : INTRO_NCD;
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, ANSVAR_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE, FIVE_PENCE);
    round_premium(rating, FIVE_PENCE);
}

void apply_provisional_loading(RatingContext& rating) {
    const bool aged_23_or_24 = rating.main_driver_age == 23 || rating.main_driver_age == 24;
    if (group_has(rating, 'F') && rating.main_licence_type == 'P' && aged_23_or_24) {
        apply_factor(rating, BD_LICENCE_TYPE, PROVISIONAL_FACTOR);
    }
}

void quote_protected_bonus(RatingContext& rating) {
    if (rating.ncd_years < 4) return;
    offer_protected_bonus_at_factor(rating, PROTECTED_BONUS_FACTOR);
}

}  // namespace

void rate_ansvar(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_driver_ages(rating);
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating));
    if (rating.incidents_declared > 0) ansvar_claims_convictions(rating);
    if (min_years_resident(rating) < 3) apply_factor(rating, BD_RESIDENCY, NEW_RESIDENT_FACTOR);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating), FIVE_PENCE);
    round_premium(rating, FIVE_PENCE);
    apply_factor(rating, BD_CAR_AGE, car_age_factor(rating));
    apply_no_claims_discount(rating);
    apply_provisional_loading(rating);
    round_premium(rating, WHOLE_POUNDS);

    // The protected price is a multiple of the premium, so it is quoted before the windscreen
    // charge is added. The charge then goes on both prices as plain pounds and is not multiplied
    // by 1.125.
    quote_protected_bonus(rating);
    if (!is_comprehensive(rating) && rating.windscreen == 'Y')
        add_pounds_to_both(rating, BD_WINDSCREEN, WINDSCREEN_CHARGE);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    rating.endorsement_code = ENDORSEMENT_ABSTAINER;
    store_scheme_result(rating);
}

}  // namespace ansvar
