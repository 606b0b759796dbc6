/*
 * Prices a scheme by adding up points. A risk that passes acceptance gathers points for area, car,
 * drivers, use, incidents and excess in one running total, and a scale turns that total into a
 * premium once they are all in. The no-claims discount and the minimum premium then work in
 * pounds. The excess grows beside the points in rating.excess, over several steps, and is settled
 * at the end. Order matters, since score_drivers sets the rating age that the later discounts
 * read.
 */
#include "raters/doric/doric.hpp"

#include "raters/doric/rates.hpp"

namespace doric {
namespace {

constexpr int SETUP_ROW = setup_row_of(88);

// Has to run before check_acceptance, which tests the lowered number: a starred group 15 on third
// party cover becomes 14 and is within the limit.
void lower_starred_group(RatingContext& rating) {
    if (!is_comprehensive(rating) && group_has(rating, '*') && rating.left_hand_drive == 'N')
        --rating.group_number;
}

// Men and women meet different tests. A man must be 19 or over and in occupation class 'W'; a
// woman must be 25 or over and have at least a year of no-claims discount.
void check_proposer(RatingContext& rating) {
    const int age = rating.main_driver_age;
    if (rating.proposer_sex == 'M') {
        refuse_if(rating, age < 19, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, first_occupation_class(rating).first() != 'W', STATUS_DECLINE_OCCUPATION);
    }
    refuse_if(rating, rating.proposer_sex == 'F' && (age < 25 || rating.ncd_years == 0),
              STATUS_REFER_DRIVER_EXPERIENCE);
}

bool is_too_young_for_occupation(const DriverRecord& driver) {
    return driver.age < 30 && starts_with_any(driver.occupation, OCCUPATIONS_REFERRED_UNDER_30);
}

void check_acceptance(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const int age = rating.main_driver_age;
    const int group = rating.group_number;
    const int value = rating.vehicle_value;
    const bool comprehensive = is_comprehensive(rating);
    const bool open_driving = allows_any_driver(rating);

    compound_plan::check_group_letters(rating);
    refuse_if(rating, occupation == 'S' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation == 'A' && rating.class_of_use == '1', STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, rating.drivers[0].residency_years < 2, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, group > 14, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    check_proposer(rating);
    refuse_if(rating, rating.area_number > 5, STATUS_REFER_RATING_AREA);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 65, STATUS_REFER_DRIVER_AGE);
        // A provisional driver is refused from 56, a full licence holder from 66.
        refuse_if(rating, driver.age > 55 && is_provisional(driver), STATUS_REFER_LICENCE_TYPE);
    }
    // A main driver of 20 is refused on comprehensive cover whatever the group, while one of 22 is
    // refused here just for groups 13 and up.
    refuse_if(rating,
              (age < 19 && group > 10) || (age < 21 && comprehensive) || (age < 25 && group > 12),
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, open_driving && is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, open_driving && age < 25, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, age < 25 && rating.young_driver, STATUS_REFER_YOUNG_ADDITIONAL_DRIVER);
    refuse_if_over_value_limit(rating, 10'000, 2500);
    // With the age test above, this leaves comprehensive cover for main drivers of 21 to 24 to
    // cars worth 5000 or more.
    refuse_if(rating, age < 25 && comprehensive && value < 5000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, any_driver(rating, is_too_young_for_occupation), STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
}

void set_terms(RatingContext& rating) {
    if (first_occupation_class(rating).first() == 'Q')
        rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
    if (is_sports_car(rating)) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    // Added and not set, because the claims, left-hand-drive and voluntary excess steps put their
    // own parts into the same field.
    if (is_comprehensive(rating)) rating.excess += COMPREHENSIVE_EXCESS;
}

// Gives null for third party cover. Both callers test for that before they read the terms, and a
// new caller must do the same.
const OwnDamageTerms* own_damage_terms(const Risk& risk) {
    return by_cover<const OwnDamageTerms*>(risk, &COMPREHENSIVE_TERMS, &FIRE_THEFT_TERMS, nullptr);
}

void score_area_and_car(RatingContext& rating, RunningTotal& points) {
    const PointsGrid& grid = by_cover(rating, DORIC_COMPREHENSIVE_POINTS, DORIC_FIRE_THEFT_POINTS,
                                      DORIC_THIRD_PARTY_POINTS);
    points.add(BD_BASE_POINTS, at_group(rating, at_area(rating, grid)));

    const OwnDamageTerms* terms = own_damage_terms(rating);
    // A car worth exactly the included value gets no points for its value.
    if (terms == nullptr || rating.vehicle_value <= terms->included_value) return;
    points.add(BD_CAR_VALUE_ADJUSTMENT,
               started_units(rating.vehicle_value - terms->included_value, terms->value_per_point));
}

// Only one man under 25 may be an additional driver.
double young_man_points(RatingContext& rating) {
    int young_men = 0;
    bool loaded = false;
    for (const DriverRecord& driver : additional_drivers(rating)) {
        if (driver.age >= 25 || driver.sex == 'F') continue;
        ++young_men;
        // A man of 22 with a full licence counts towards the limit of one but brings no points. At
        // 20, or with a provisional licence, he brings YOUNG_MAN_POINTS.
        loaded = loaded || is_provisional(driver) || driver.age < 21;
    }
    stop_if(rating, young_men > 1, STATUS_REFER_NUMBER_OF_DRIVERS);
    return loaded ? YOUNG_MAN_POINTS : 0;
}

void score_drivers(RatingContext& rating, RunningTotal& points) {
    const bool male = rating.proposer_sex == 'M';
    rate_on_main_driver(rating);
    // With any no-claims discount the rating age stays the main driver's, even if a younger person
    // drives. The choice must come before the age points, which are looked up by it.
    if (rating.young_driver && rating.ncd_years == 0) rate_on_youngest_driver(rating);

    points.add_unless_zero(
        BD_DRIVER_AGE, rate_lookup(rating.rating_age, male ? MALE_AGE_POINTS : FEMALE_AGE_POINTS));
    if (rating.young_driver) points.add_unless_zero(BD_YOUNG_DRIVER_LOAD, young_man_points(rating));
    // A main driver of 17 is left out, so being unlicensed at that age adds nothing here.
    if (rating.main_licence_type != 'F' && rating.main_driver_age > 17)
        points.add(BD_LICENCE_TYPE, male ? MALE_LICENCE_POINTS : FEMALE_LICENCE_POINTS);
}

void score_use(const RatingContext& rating, RunningTotal& points) {
    const char occupation = first_occupation_class(rating).first();
    points.add_unless_zero(BD_OCCUPATION, find_rate(occupation, OCCUPATION_POINTS).value_or(0));
    points.add_unless_zero(BD_CLASS_OF_USE,
                           find_rate(rating.class_of_use, CLASS_OF_USE_POINTS).value_or(0));
    // Anything but 'Y' is charged as no garage, a blank included.
    if (rating.garaged != 'Y')
        points.add_unless_zero(BD_NO_GARAGE, rate_lookup(rating.area_number, NO_GARAGE_POINTS));
}

int claim_points(RatingContext& rating) {
    int counted = 0;
    int total = 0;
    for (const Claim& claim : claims(rating)) {
        // Claims of 36 months or more, and those that cannot be fault, are skipped before the cost
        // test, so they neither stop the scheme nor use up one of the two claims allowed.
        if (claim.months_ago > 35 || !may_be_fault(claim)) continue;
        stop_if(rating, claim.claim_value > LARGEST_CLAIM, STATUS_REFER_CLAIMS_COST);
        ++counted;
        total += claim.claim_value;
    }
    stop_if(rating, counted > 2, STATUS_REFER_CLAIMS);
    // Looks up the joint cost and not each claim: 400 and 700 are read as 1100 in the table for
    // two. With no claim counted, a total of 0 is read in the table for one.
    return whole_lookup(total, counted == 2 ? TWO_CLAIMS_POINTS : ONE_CLAIM_POINTS);
}

bool is_fully_licensed(const Risk& risk) {
    return risk.main_licence_type == 'F' && !risk.other_provisional;
}

// A minor offence has no points of its own.
std::optional<int> offence_points(const Risk& risk, const Conviction& conviction) {
    // Grave offences are looked for first, at any age that the caller lets through, so they still
    // score after the other offences have stopped at 36 months.
    const auto& grave =
        conviction.months_ago < 36 ? GRAVE_OFFENCE_POINTS : OLDER_GRAVE_OFFENCE_POINTS;
    if (const auto points = find_offence_points(conviction, grave)) return points;
    // Gives 0 and not an empty result, because conviction_points counts an empty result as a minor
    // offence.
    if (conviction.months_ago > 36) return 0;
    // The points for these depend on whether the main driver now has a full licence and no other
    // driver is provisional.
    if (conviction.offence_code.starts_with("PL"))
        return is_fully_licensed(risk) ? PAST_LEARNER_OFFENCE_POINTS : LEARNER_OFFENCE_POINTS;
    return find_offence_points(conviction, OFFENCE_POINTS);
}

int conviction_points(RatingContext& rating) {
    int points = 0;
    int minor = 0;
    for (const Conviction& conviction : convictions(rating)) {
        // Stands before the skip below, so that a long ban is still seen on a conviction of 60
        // months or more, or on a PL4.
        decline_if_banned_over(rating, conviction, 18);
        if (conviction.months_ago > 59 || conviction.offence_code.starts_with("PL4")) continue;
        refer_if_offence_listed(rating, conviction, REFERRED_OFFENCES);

        // Accident points come on top of the offence's own, and a minor offence can bring them
        // too.
        if (conviction.accident == 'Y') points += ACCIDENT_POINTS;
        const std::optional<int> for_offence = offence_points(rating, conviction);
        points += for_offence.value_or(0);
        if (!for_offence) ++minor;
    }
    // Without the max, having fewer minor offences than are free would take points off.
    return points + MINOR_OFFENCE_POINTS * std::max(minor - FREE_MINOR_OFFENCES, 0);
}

// Gives the points, and adds the excess that goes with them.
int doric_claims_convictions(RatingContext& rating) {
    int points = claim_points(rating);
    points += conviction_points(rating);
    stop_if(rating, points > MOST_INCIDENT_POINTS, STATUS_REFER_DRIVER_EXPERIENCE);
    // The excess goes by the claims and conviction points together. Since it is added here, a
    // second call for the same risk would charge it twice.
    rating.excess += rate_lookup(points, INCIDENT_EXCESSES);
    return points;
}

void score_left_hand_drive(RatingContext& rating, RunningTotal& points) {
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    // Comprehensive cover pays for left-hand drive through the excess, the other covers through
    // points.
    if (is_comprehensive(rating)) {
        rating.excess += LEFT_HAND_DRIVE_EXCESS;
    } else {
        points.add(BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_POINTS);
    }
}

double driver_discount(const RatingContext& rating) {
    const bool old_enough = (rating.proposer_sex == 'M' && rating.main_driver_age >= 25) ||
                            (rating.proposer_sex == 'F' && rating.rating_age >= 21);
    // One young driver or one provisional licence on the risk loses the discount for everybody.
    if (!old_enough || rating.young_driver || !is_fully_licensed(rating)) return 0;
    return driver_discount_for_restriction(rating, INSURED_ONLY_DISCOUNT, SPOUSE_DISCOUNT)
        .value_or(0);
}

void score_voluntary_excess(RatingContext& rating, RunningTotal& points) {
    const OwnDamageTerms* terms = own_damage_terms(rating);
    const int asked = rating.voluntary_excess;
    // The null test must come first, as the next one reads through the pointer. From group 11 up,
    // a voluntary excess is neither added nor rewarded.
    if (terms == nullptr || asked < terms->least_voluntary_excess || rating.group_number >= 11)
        return;
    rating.excess += rate_lookup(asked, terms->voluntary_excesses);
    // Negated because the table holds the discount as a positive number, while the total needs it
    // taken off.
    points.add(BD_EXCESS_DISCOUNT, -rate_lookup(asked, terms->voluntary_excess_discounts));
}

// Too young for the introductory bonus, but otherwise fit for it.
bool is_young_starter(const RatingContext& rating) {
    return rating.ncd_years == 0 && rating.rating_age < 30 && rating.incidents_declared == 0 &&
           rating.main_licence_type == 'F';
}

// Any driver under 30 bars this discount, so it does not meet the young starter discount, which
// needs a rating age under 30.
double introductory_ncd_percent(const Risk& risk) {
    const bool barred = risk.incidents_declared > 0 || any_driver(risk, aged_under(30)) ||
                        any_driver(risk, lacks_full_licence) || any_driver(risk, licensed_under(2));
    return barred ? 0 : INTRO_NCD;
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, DORIC_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE);
}

// The step is shown for any premium that stands at either minimum.
void apply_minimum_premium(RatingContext& rating) {
    rating.premium = std::max(rating.premium, by_cover(rating, COMPREHENSIVE_MINIMUM_PREMIUM,
                                                       OTHER_COVER_MINIMUM_PREMIUM));
    // Exact equality works here because std::max returns the minimum itself and not a newly
    // calculated figure.
    if (rating.premium == COMPREHENSIVE_MINIMUM_PREMIUM ||
        rating.premium == OTHER_COVER_MINIMUM_PREMIUM) {
        record_pounds(rating, BD_MINIMUM, 0);
    }
}

}  // namespace

void rate_doric(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    lower_starred_group(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;
    set_terms(rating);

    RunningTotal points(rating);
    score_area_and_car(rating, points);
    score_drivers(rating, points);
    score_use(rating, points);
    // Called once and kept, since the call also adds to the excess and the result is needed twice:
    // for the total, and to decide on the driver discount.
    const int for_incidents = rating.incidents_declared > 0 ? doric_claims_convictions(rating) : 0;
    points.add_unless_zero(BD_CLAIMS_CONVICTIONS, for_incidents);
    if (is_left_hand_drive(rating)) score_left_hand_drive(rating, points);
    // The driver discount is lost as soon as incidents bring points; declared incidents that score
    // 0 leave it open.
    if (for_incidents == 0) points.add_unless_zero(BD_DRIVER_DISCOUNT, -driver_discount(rating));
    score_voluntary_excess(rating, points);
    if (rating.year_of_make_number < 90)
        points.add(BD_CAR_AGE, -rate_lookup(rating.year_of_make_number, YEAR_OF_MAKE_DISCOUNTS));
    if (is_young_starter(rating)) points.add(BD_NO_CLAIMS_BONUS, -YOUNG_STARTER_DISCOUNT);

    // Whatever adds or takes points must stand above this line, or the premium will not show it.
    PREMIUM_SCALE.price(rating, points);
    apply_no_claims_discount(rating);
    apply_minimum_premium(rating);
    // Comes after all the steps that add to the excess, so that it settles the full amount.
    compound_plan::settle_excess(rating);
    store_scheme_result(rating);
}

}  // namespace doric
