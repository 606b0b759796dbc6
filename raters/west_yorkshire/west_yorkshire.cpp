/*
 * Prices one risk by checking it, choosing a rating age, and multiplying a base premium by
 * factors. Two premiums travel side by side in the rating: the ordinary one and protected_premium,
 * the price with a protected bonus, so a step that changes one has to change the other. The
 * acceptance checks mark refusals, which are tested once before pricing starts. The later checks
 * on claims and convictions use stop_if instead, because they are made in the middle of pricing.
 */
#include "raters/west_yorkshire/west_yorkshire.hpp"

#include "raters/west_yorkshire/rates.hpp"

namespace west_yorkshire {
namespace {

// The same scheme number as in the dispatch entry of west_yorkshire.hpp; the two have to agree.
constexpr int SETUP_ROW = setup_row_of(44);

// Moves the rating to the youngest driver if that driver is young and probably drives the car
// often: the main licence is of type P, there are no no-claims years, or the family has two or
// more cars. Otherwise the rating age stays as it was.
void rate_on_likely_young_user(RatingContext& rating) {
    const bool likely_user =
        rating.main_licence_type == 'P' || rating.ncd_years == 0 || rating.family_cars >= 2;
    if (rating.young_driver && likely_user) rate_on_youngest_driver(rating);
}

// A code above 0 is declined if DISABILITY_FACTORS has no entry for it, or if it has lasted less
// than a year. The table is therefore both the list of accepted codes and the source of the factor
// applied later, so a new entry also widens acceptance.
void check_disabilities(RatingContext& rating) {
    const auto is_declined = [](const DriverRecord& driver) {
        return driver.disability > 0 &&
               (!find_rate(driver.disability, DISABILITY_FACTORS) || driver.disability_years < 1);
    };
    rating.endorsement_code = ENDORSEMENT_FITNESS_CERTIFICATE;
    refuse_if(rating, any_driver(rating, is_declined), STATUS_DECLINE_DISABILITY);
}

// The under-25 rule reads the rating age, so it depends on which driver has been chosen by then.
// The rule for C looks at the drivers themselves.
void check_occupation(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);

    refuse_if(
        rating,
        rating.main_occupation.starts_with(OCCUPATION_REFERRED_UNDER_25) && rating.rating_age < 25,
        STATUS_REFER_OCCUPATION_AGE);
    note_if(rating, occupation.holds('T'), STATUS_NOTE_OCCUPATION);
    refuse_if(rating,
              (occupation.holds('S') && is_business_use(rating)) ||
                  (occupation.holds('Y') && rating.class_of_use != '3') ||
                  (occupation.holds('C') && has_driver_under_25(rating)),
              STATUS_REFER_OCCUPATION_USE);
    // Each assignment replaces the endorsement before it, including the one from
    // check_disabilities. If the class begins with Q and also holds T, the Q endorsement stays.
    if (occupation.holds('T')) rating.endorsement_code = ENDORSEMENT_OCCASIONAL_DRIVERS_ONLY;
    if (occupation.first() == 'Q') rating.endorsement_code = ENDORSEMENT_REFER_PERSONALITIES;
}

// Left-hand drive raises the group, but only after the rules on young drivers have seen it.
void check_acceptance(RatingContext& rating) {
    refuse_if(rating, group_has(rating, 'W'), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    if (rating.disabled_driver) check_disabilities(rating);
    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    check_occupation(rating);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    // Both rules on group 9 read the group before the left-hand drive increase below, so moving
    // them would refuse more cars.
    refuse_if(rating, rating.group_number > 9 && rating.rating_age < 25,
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, rating.group_number > 9 && has_named_driver_under(rating, 21),
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_third_party_fire_and_theft(rating) && rating.vehicle_value > 3000,
              STATUS_REFER_VEHICLE_VALUE);

    // A left-hand drive car in group 8 becomes 10: it is still accepted but takes the excess
    // below. Group 11 becomes 13 and is refused, as the factor tables end at 12.
    if (is_left_hand_drive(rating)) rating.group_number += LEFT_HAND_DRIVE_GROUPS;
    refuse_if(rating, rating.group_number > 12, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, !is_insured_only(rating) && rating.youngest_driver_age > 79,
              STATUS_REFER_ADDITIONAL_DRIVER);
    // These limits match the ends of the driver-age tables, 21 and 75.
    refuse_if(rating, rating.main_driver_age > 75 || rating.rating_age < 21,
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    if (rating.group_number > 9) rating.excess = HIGH_GROUP_EXCESS;
}

// Turns company-car years into a discount if the main driver is 25 or over and gave up the car no
// more than two years ago. The latest claim caps the result: with a claim 30 months ago the cap is
// 40, so a scale value of 50 would come down to 40.
double company_car_ncd_percent(const Risk& risk) {
    if (risk.company_car_experience != 'Y' || risk.still_company_car != 'N') return 0;
    if (risk.main_driver_age < 25 || risk.years_since_company_car > 2) return 0;

    const double earned = rate_lookup(risk.company_car_years, STANDARD_NCD_SCALE);
    // Also guards the next line, since std::ranges::min must not be given an empty range.
    if (claims(risk).empty()) return earned;
    const Claim latest = std::ranges::min(claims(risk), {}, &Claim::months_ago);
    return std::min(earned, rate_lookup(latest.months_ago, COMPANY_CAR_NCD_CAPS));
}

// A spouse who is young or a novice does not spoil this discount, but another such driver does.
// Fire claims count against it for 24 months and fault claims for 36.
bool earns_intro_ncd(const Risk& risk) {
    const auto is_untried = [](const DriverRecord& driver) {
        return !is_spouse(driver) && (driver.age < 25 || is_novice(driver));
    };
    const auto is_against_bonus = [](const Claim& claim) {
        return (claim.claim_type == 'F' && claim.months_ago < 25) ||
               (is_fault(claim) && claim.months_ago <= 36);
    };
    if (risk.previous_insurance == 'Y' || risk.disabled_driver || is_firms_vehicle(risk))
        return false;
    if (any_driver(risk, is_untried) || std::ranges::any_of(dated_claims(risk), is_against_bonus))
        return false;
    // A single conviction of another kind passes once it is more than 36 months old; two
    // convictions fail whatever they are.
    return convictions(risk).size() <= 1 &&
           !any_conviction(risk, within_months(36, is_not_speeding));
}

// Handed to ncd_by_years_or_introductory as the source of the introductory discount. Company-car
// years come first, and if they give 0, for instance because a claim 8 months ago caps them, the
// ordinary introductory test still applies.
double introductory_ncd_percent(RatingContext& rating) {
    if (const double percent = company_car_ncd_percent(rating); percent > 0) {
        rating.status = STATUS_NCD_COMPANY_CAR_INTRO;  // without the usual endorsement
        return percent;
    }
    return earns_intro_ncd(rating) ? INTRO_NCD : 0;
}

// Both premiums, net of their bonus.
void set_area_premiums(RatingContext& rating) {
    // An area character of 0 selects area 0, with its factor of .68, whatever area_number holds.
    const int area = rating.area_char == '0' ? 0 : rating.area_number;
    const double premium = by_cover(rating, COMPREHENSIVE_BASE, FIRE_THEFT_BASE, THIRD_PARTY_BASE) *
                           required_rate(rating, area, AREA_FACTORS, NO_RATE_FOR_AREA);
    const double percent =
        ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, introductory_ncd_percent);

    // Both premiums start from the same amount before discount. Comprehensive in area 4 gives
    // 1245.20 x 1.3 = 1618.76; a 60 percent bonus leaves 647.50, while the protected premium is 45
    // percent of 1618.76, or 728.44.
    rating.premium = less_percent(premium, percent);
    // Kept negative, as the breakdown shows it as a reduction.
    rating.ncd_percent = -percent;
    if (rating.ncd_years > 3 && !any_claim(rating, within_months(36, may_be_fault_fire_or_theft)))
        rating.protected_premium = premium * PROTECTED_BONUS_SHARE;
}

// Runs after acceptance, so the checks have seen the age as it stood before. This time an
// insured-only risk can move to the youngest driver too. For a firm's vehicle any age over 24 is
// then replaced by 28: a driver of 25 goes from 1.45 to 1.25, and one of 50 on comprehensive from
// 1.0 to 1.25.
void settle_rating_age(RatingContext& rating) {
    if (!is_insured_and_spouse(rating)) rate_on_likely_young_user(rating);
    if (is_firms_vehicle(rating) && rating.rating_age > 24)
        rate_at_age(rating, FIRMS_VEHICLE_RATING_AGE);
}

// The breakdown shows only their outcome, as the base premium.
void apply_rating_factors(RatingContext& rating) {
    const CoverFactors& factors = by_cover(rating, COMPREHENSIVE_FACTORS, OTHER_COVER_FACTORS);
    // The four factors are looked up in this order before the first multiplication. On
    // comprehensive, a car aged 7 in group 5 with a driver of 40, insured only, gives 0.9 x 1.29 x
    // 1.0 x 0.8 = 0.9288.
    for (const double factor : {
             required_rate(rating, rating.car_age, factors.car_age, NO_RATE_FOR_CAR_AGE),
             required_rate(rating, rating.group_number, factors.group, NO_RATE_FOR_GROUP),
             required_rate(rating, rating.rating_age, factors.driver_age, NO_RATE_FOR_DRIVER_AGE),
             is_insured_or_spouse_only(rating) ? INSURED_OR_SPOUSE_FACTOR : 1.0,
         }) {
        rating.premium *= factor;
        rating.protected_premium *= factor;
    }
}

// Class 1 is normally free, but on a firm's vehicle it is loaded like class 2, by 25 percent.
void apply_class_of_use(RatingContext& rating) {
    const char use = rating.class_of_use;
    if (use != '2' && use != '3' && !(use == '1' && is_firms_vehicle(rating))) return;

    const double loading = use == '3' ? CLASS_3_LOADING : CLASS_2_LOADING;
    apply_loading(rating, BD_CLASS_OF_USE, loading, WHOLE_POUNDS);
    // apply_loading deals with the ordinary premium, so the protected one is loaded and rounded
    // here to keep in step.
    rating.protected_premium = plus_percent(rating.protected_premium, loading);
    round_protected_premium(rating, WHOLE_POUNDS);
}

// Counts claims of the last 36 months that may be the driver's fault or are thefts, and adds the
// loads for large and small ones. One large and two small give .25 + .25 = .5.
double claims_load(RatingContext& rating) {
    int small = 0;
    int large = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        if (!(may_be_fault(claim) || is_theft(claim))) continue;
        ++(claim.claim_value < LARGE_CLAIM ? small : large);
    }
    const double load =
        rate_lookup(large, LARGE_CLAIM_LOADS) + rate_lookup(small, SMALL_CLAIM_LOADS);
    // The limits on the counts are where the tables end. Two large and two small claims come to
    // exactly 1.0 and pass; a third small one makes 1.5 and stops the rating.
    stop_if(rating, large > 2 || small > 3 || load > HIGHEST_LOAD, STATUS_REFER_CLAIMS);
    return load;
}

double convictions_load(RatingContext& rating) {
    struct Tally {
        int recent = 0;
        int older = 0;

        // Up to 36 months is recent, 37 to 60 is older, and anything beyond that is not counted.
        void count(const Conviction& conviction) {
            if (conviction.months_ago <= 60) ++(conviction.months_ago <= 36 ? recent : older);
        }
    } major, minor;

    const auto is_major = offence_begins(MAJOR_OFFENCES);
    const auto is_minor = offence_begins(MINOR_OFFENCES);
    for (const Conviction& conviction : convictions(rating)) {
        if (is_major(conviction)) major.count(conviction);
    }
    // Majors are counted from convictions and minors from coded_convictions, so the two loops
    // cannot simply be merged.
    for (const Conviction& conviction : coded_convictions(rating)) {
        if (is_minor(conviction) && !is_major(conviction)) minor.count(conviction);
    }

    // Disqualification comes first, so it is declined before any referral is considered. The
    // referred offences that follow have no limit on their age here.
    stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    stop_if(rating, any_conviction(rating, offence_begins(REFERRED_OFFENCES)),
            STATUS_REFER_CONVICTIONS);
    stop_if(rating, major.recent > 2 || major.older > 2 || minor.recent + minor.older > 3,
            STATUS_REFER_CONVICTIONS);
    return rate_lookup(major.recent, RECENT_MAJOR_LOADS) +
           rate_lookup(major.older, OLDER_MAJOR_LOADS) +
           rate_lookup(minor.recent, RECENT_MINOR_LOADS) +
           rate_lookup(minor.older, OLDER_MINOR_LOADS);
}

void west_yorkshire_claims_convictions(RatingContext& rating) {
    double load = claims_load(rating);  // first, as its referral comes first
    load += convictions_load(rating);
    // Tests the two loads together: .5 for claims and .75 for convictions each pass alone, but
    // their sum of 1.25 stops the rating.
    stop_if(rating, load > HIGHEST_LOAD, STATUS_REFER_CONVICTIONS);
    if (load == 0) return;

    apply_factor_to_both(rating, BD_CLAIMS_CONVICTIONS, 1 + load);
    apply_rounding(rating, WHOLE_POUNDS);
}

// The last disabled driver's factor counts.
void apply_disability_factor(RatingContext& rating) {
    double factor = 1.0;
    for (const DriverRecord& driver : present_drivers(rating)) {
        // A driver without an entry keeps the factor found so far. Code 36 followed by code 16
        // gives 1.5 and then 1.25, and 1.25 is applied.
        factor = find_rate(driver.disability, DISABILITY_FACTORS).value_or(factor);
    }
    if (factor != 1.0) apply_factor_to_both(rating, BD_DISABILITY, factor);
}

}  // namespace

void rate_west_yorkshire(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    // Before acceptance, so that the age rules judge the driver the risk will probably be rated
    // on.
    if (!is_insured_only(rating)) rate_on_likely_young_user(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    settle_rating_age(rating);
    set_area_premiums(rating);
    apply_rating_factors(rating);
    // Rounded before the breakdown records the base premium, so the later steps start from the
    // whole-pound figure shown there.
    round_premium(rating, WHOLE_POUNDS);
    round_protected_premium(rating, WHOLE_POUNDS);
    record_note(rating, take_ncd_step_code(rating), rating.ncd_percent);
    record_step(rating, BD_BASE_PREMIUM);

    apply_class_of_use(rating);
    if (rating.incidents_declared > 0) west_yorkshire_claims_convictions(rating);
    if (rating.disabled_driver) apply_disability_factor(rating);
    round_premium(rating, WHOLE_POUNDS);
    if (offers_protected_bonus(rating))
        offer_protected_bonus(rating, round_to_step(rating.protected_premium, WHOLE_POUNDS), 0);

    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace west_yorkshire
