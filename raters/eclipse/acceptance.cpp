/*
 * Decides whether a risk is accepted, and turns claims and convictions into points that raise the
 * excess. check_acceptance tests the group letters, drivers, car and use, and leaves refusals and
 * the letter excess in the RatingContext. eclipse_claims_convictions adds to that same excess, so
 * it has to run afterwards, or the letter excess could overwrite its addition.
 */
#include "raters/eclipse/acceptance.hpp"

namespace eclipse {
namespace {

// The table for any cover has the last word. A rate found there replaces the comprehensive one,
// and value_or keeps the earlier figure when there is none. For other cover without a match the
// excess stays as it was.
void set_group_letter_excess(RatingContext& rating) {
    if (is_comprehensive(rating))
        rating.excess = group_letter_rate(rating, COMPREHENSIVE_LETTER_EXCESSES).value_or(0);
    rating.excess = group_letter_rate(rating, ANY_COVER_LETTER_EXCESSES).value_or(rating.excess);
}

void check_group_letters(RatingContext& rating) {
    const bool letter_a = group_has(rating, 'A');
    const bool letter_b = group_has(rating, 'B');
    const bool over_25s_only = is_comprehensive(rating) && group_has_any(rating, "BC");
    // One of the three devices is enough, and only letter Y asks for it.
    const bool secured = is_fitted(rating, Device::ANTI_THEFT_BS6803) ||
                         is_fitted(rating, Device::APPROVED_ALARM) ||
                         is_fitted(rating, Device::TRACKER);

    set_group_letter_excess(rating);
    refuse_if(rating, group_has(rating, 'X') && !is_third_party_only(rating),
              STATUS_REFER_COVER_TYPE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, (letter_a && driver.age < 30) || (over_25s_only && driver.age < 25),
                  STATUS_REFER_UNACCEPTABLE_VEHICLE);
        // Letter A or B asks for 2 where other letters ask for 1, and the same two letters need a
        // minimum bonus below.
        refuse_unless_fully_licensed_for(rating, driver, letter_a || letter_b ? 2 : 1);
    }
    refuse_if(rating, (letter_a && rating.ncd_years < 3) || (letter_b && rating.ncd_years < 2),
              STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, group_has(rating, 'Y') && !secured, STATUS_NO_APPROVED_SECURITY);
}

void check_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 75, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.age > 25 && occupation_class(rating, driver).first() == 'B',
                  STATUS_DECLINE_OCCUPATION);
        refuse_if(rating, driver.age > 50 && lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
}

// Occupation 'Z' is accepted only with use '3', which is one of the two uses refused to 'X'. A
// class not named here bars no use.
bool is_use_barred_for_occupation(const RatingContext& rating) {
    switch (first_occupation_class(rating).first()) {
        case 'X': return is_one_of(rating.class_of_use, "23");
        case 'Z': return rating.class_of_use != '3';
        case 'S': return is_business_use(rating);
        default: return false;
    }
}

bool may_have_left_hand_drive(const RatingContext& rating) {
    return rating.main_driver_age >= 23 && rating.group_number <= 12 &&
           rating.main_licence_type != 'P' && rating.main_licence_years >= 2;
}

int claims_points(RatingContext& rating) {
    const auto is_large = [](const Claim& claim) {
        return may_be_fault_fire_or_theft(claim) && claim.claim_value > 2500;
    };
    const int recent = count_claims(rating, within_months(36));
    const bool blameless = !any_claim(rating, within_months(36, may_be_fault_fire_or_theft));

    stop_if(rating, any_claim(rating, within_months(36, is_large)), STATUS_REFER_CLAIMS);
    // The order matters. A lone claim of 3,000 that cannot be for fault, fire or theft scores 0
    // here, because is_large leaves it out and the total is tested only afterwards. With a
    // conviction on the rating, the same claim goes on to that test and is referred.
    if (recent == 1 && blameless && rating.convictions_count == 0) return 0;
    stop_if(rating, recent > 2 || rating.claims_total > 2500, STATUS_REFER_CLAIMS);

    // Small means up to 1,500. If the claims are all older than 36 months, recent is 0 and the
    // other table is used.
    const bool one_small_claim = recent == 1 && rating.claims_total < 1501;
    return whole_lookup(rating.main_driver_age,
                        one_small_claim ? ONE_SMALL_CLAIM_POINTS : OTHER_CLAIMS_POINTS);
}

int offence_points(const Conviction& conviction) {
    int points = 0;
    // Points add up over the matching rows until one with ends_scoring, so the order of
    // OFFENCE_POINTS matters. Codes match by their opening characters, and an exception skips its
    // row without ending the search.
    for (const OffencePointsByAge& row : OFFENCE_POINTS) {
        const std::string& code = conviction.offence_code;
        if (!starts_with_any(code, row.offences) || starts_with_any(code, row.except)) continue;
        points += conviction.months_ago <= 36 ? row.within_3_years : row.older;
        if (row.ends_scoring) break;
    }
    return points;
}

int convictions_points(RatingContext& rating) {
    int points = 0;
    int serious = 0;
    for (const Conviction& conviction : convictions(rating)) {
        const std::string& code = conviction.offence_code;
        decline_if_banned_over(rating, conviction, 12);
        // The ban is tested first, so even an offence that is overlooked when it stands alone can
        // decline the risk if its ban is over 12.
        if (rating.convictions_count == 1 && starts_with_any(code, OVERLOOKED_SINGLE_OFFENCES))
            return 0;

        if (starts_with_any(code, SERIOUS_OFFENCES)) ++serious;
        // One serious offence is scored like the rest; the second refers the risk, even if another
        // driver committed it.
        stop_if(rating, serious > 1, STATUS_REFER_CONVICTIONS);
        points += offence_points(conviction);
    }
    return points;
}

}  // namespace

void check_acceptance(RatingContext& rating) {
    const int value = rating.vehicle_value;

    if (group_is_lettered(rating)) check_group_letters(rating);
    check_drivers(rating);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.year_of_make_number < 74, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.year_of_make_number < 79 && value > 2000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if_over_value_limit(rating, 25'000, 3000);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_use_barred_for_occupation(rating), STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, rating.group_number > 15, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    // A second limit on the value of old cars, by age where the earlier one goes by year of make.
    // Either is enough to refuse a car worth over 2,000.
    refuse_if(rating, rating.car_age > 15 && value > 2000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_left_hand_drive(rating) && !may_have_left_hand_drive(rating),
              STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, is_one_of(rating.area_char, "X0"), STATUS_REFER_RATING_AREA);
}

int eclipse_claims_convictions(RatingContext& rating) {
    int points = rating.claims_count > 0 ? claims_points(rating) : 0;
    points += convictions_points(rating);
    // With no points the excess and endorsement stay untouched, so a single overlooked conviction
    // does not call for a look at the licence. If claims score points beside it, it does.
    if (points == 0) return 0;

    if (rating.convictions_count > 0) rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    stop_if(rating, points > MOST_POINTS, STATUS_REFER_CLAIMS);
    rating.excess += rate_lookup(
        points, by_cover(rating, COMPREHENSIVE_POINTS_EXCESSES, OTHER_COVER_POINTS_EXCESSES));
    return points;
}

}  // namespace eclipse
