// MOTORSHIELD: points give the base premium, and loadings follow the bonus.
#include "raters/royal/common.hpp"
#include "raters/royal/royal.hpp"

namespace royal {
namespace {

bool is_high_group(const RatingContext& rating) {
    return rating.group_number >= FIRST_HIGH_GROUP;
}

// A high group is rated on its youngest driver.
void check_high_group(RatingContext& rating) {
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    record_note(rating, BD_HIGHEST_RATED_DRIVER);
    rate_on_youngest_when_others_may_drive(rating);

    // The capture is by reference, so rating_age is read after the call above has had its chance
    // to change it. Drivers who share that age are all tested, so of two aged 26 either one
    // without a full licence brings the referral.
    const auto is_rated_without_full_licence = [&](const DriverRecord& driver) {
        return driver.age == rating.rating_age && lacks_full_licence(driver);
    };
    refuse_if(rating, any_driver(rating, is_rated_without_full_licence), STATUS_REFER_LICENCE_TYPE);
    // An older claim is not refused. If it is the one listed last, high_group_excess can answer it
    // with an excess instead.
    refuse_if(rating, is_comprehensive(rating) && any_claim(rating, within_months(35)),
              STATUS_REFER_CLAIMS);
}

// Any value but 'Y' counts as no garage. STAR bars all but third party cover, X bars fire and
// theft alone, and Z is not refused here but costs more in no_garage_factor.
void check_garage(RatingContext& rating) {
    if (rating.garaged == 'Y') return;
    const AreaMarker marker = royal_area_marker(rating);
    refuse_if(rating, marker == AreaMarker::STAR && !is_third_party_only(rating),
              STATUS_REFER_NO_GARAGE);
    refuse_if(rating, marker == AreaMarker::X && is_third_party_fire_and_theft(rating),
              STATUS_REFER_NO_GARAGE);
}

// The caller refuses fire and theft on cars of up to 5 years, so with the first check these two
// postcode areas cannot have it at any car age. The space after L keeps out longer area letters
// such as LS.
void check_fire_and_theft(RatingContext& rating) {
    constexpr CodeList LIVERPOOL_AND_WARRINGTON = "L ,WA"_codes;
    refuse_if(rating,
              rating.car_age > 5 && starts_with_any(rating.postcode, LIVERPOOL_AND_WARRINGTON),
              STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, any_claim(rating, within_months(1)), STATUS_REFER_CLAIMS);
}

void check_acceptance(RatingContext& rating) {
    // This has to come first, as it may change rating_age, which the lower age limit below tests
    // and total_points later prices.
    if (is_high_group(rating)) check_high_group(rating);
    refuse_if(rating, has_newcomer_and_foreign_licence(rating), STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.rating_age < 25, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.group_number > 15, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.vehicle_value > 25'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    // rating_age stands for one driver only, so the upper limit is put to all of them: a named
    // driver of 75 refers the risk even when someone of 40 is rated.
    refuse_if(rating, std::ranges::any_of(rating.drivers, aged_over(74)), STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, is_third_party_fire_and_theft(rating) && rating.car_age <= 5,
              STATUS_REFER_COVER_TYPE);
    refuse_if(rating, is_three_wheeler_or_sports_car(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    check_garage(rating);
    if (is_third_party_fire_and_theft(rating)) check_fire_and_theft(rating);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    if (allows_any_driver(rating)) {
        refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
        rating.endorsement_code = ENDORSEMENT_NO_DAMAGE_COVER_UNNAMED_UNDER_25;
    }
}

// Of the claim listed last, which need not be the latest; 0 without one.
int last_claim_months(const Risk& risk) {
    // back() on an empty range is undefined, so the empty case is answered first. Its 0 earns no
    // excess in high_group_excess but does fall under the 36 months of high_group_factor.
    return claims(risk).empty() ? 0 : claims(risk).back().months_ago;
}

// With group 14 and a last claim 40 months old, a rating age of 28 gives 75 and one of 30 gives
// 50. A claim 20 months old gives 0.
double high_group_excess(const RatingContext& rating) {
    const int months = last_claim_months(rating);
    if (!is_high_group(rating) || months < 36 || months == 60) return 0;
    return rating.rating_age < 30 ? HIGH_GROUP_UNDER_30_EXCESS : HIGH_GROUP_EXCESS;
}

// The two ranges meet at 36 months, where the order decides: fire and theft takes 1.16 and third
// party 1.19. At 40 months fire and theft still takes 1.16, but third party has no factor.
std::optional<double> high_group_factor(const RatingContext& rating) {
    if (!is_high_group(rating) || is_comprehensive(rating)) return std::nullopt;
    const int months = last_claim_months(rating);
    if (is_third_party_fire_and_theft(rating) && months >= 36 && months < 60)
        return HIGH_GROUP_OLDER_CLAIM_FACTOR;
    if (months <= 36) return HIGH_GROUP_FACTOR;
    return std::nullopt;
}

double area_points(const RatingContext& rating) {
    const SubArea* sub_area = find_sub_area(rating);
    // The code 1B takes its own 18 points, while area 3, which is not divided, takes 37 from the
    // table.
    return sub_area ? sub_area->motorshield_points
                    : rate_lookup(rating.area_number, MOTORSHIELD_AREA_POINTS);
}

// Some occupations pay for a business class on top of the class asked for.
double class_of_use_points(RatingContext& rating) {
    const UsePoints points = by_cover(rating, COMPREHENSIVE_USE_POINTS, OTHER_COVER_USE_POINTS);
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;

    if ((occupation == 'A' && use != '2') || (occupation == 'B' && use != '3'))
        rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
    // Each class is charged once, whether the occupation, the use or both call for it. Occupation
    // 'B' with use '2' on comprehensive cover pays for both: 19 + 35 = 54.
    return (occupation == 'A' || use == '2' ? points.class_2 : 0) +
           (occupation == 'B' || use == '3' ? points.class_3 : 0);
}

// Adds the points that raise the premium and takes off those that lower it. Comprehensive cover at
// age 35 (529), group 5 (27), area 1A (6), a 4-year-old car (-15) and a voluntary excess of 100
// (-8), with no use or restriction points, comes to 539. It also sets the endorsement, through
// class_of_use_points.
double total_points(RatingContext& rating) {
    const RateTable by_age =
        by_cover(rating, MOTORSHIELD_AGE_POINTS_COMPREHENSIVE, MOTORSHIELD_AGE_POINTS_TPFT,
                 MOTORSHIELD_AGE_POINTS_THIRD_PARTY);
    const RateTable by_group =
        by_cover(rating, MOTORSHIELD_GROUP_POINTS_COMPREHENSIVE, MOTORSHIELD_GROUP_POINTS_OTHER);
    const RateTable by_car_age = by_cover(rating, MOTORSHIELD_CAR_AGE_POINTS_COMPREHENSIVE,
                                          MOTORSHIELD_CAR_AGE_POINTS_OTHER);

    double points = rate_lookup(rating.rating_age, by_age);
    points += rate_lookup(rating.group_number, by_group);
    points += area_points(rating);
    points += class_of_use_points(rating);
    points -= rate_lookup(rating.car_age, by_car_age);
    points -= find_rate(rating.driving_restriction, RESTRICTED_DRIVING_POINTS).value_or(0);
    // set_excess gives an excess to comprehensive cover only, so no other cover may earn points
    // for one.
    if (is_comprehensive(rating))
        points -= rate_lookup(rating.voluntary_excess, VOLUNTARY_EXCESS_POINTS);
    return points;
}

void set_base_premium(RatingContext& rating) {
    const double points = total_points(rating);
    stop_if(rating, points > 799, STATUS_DECLINE_POINTS);
    // 539 points give 1.335 * 10^2.695, about 661.
    const double premium = PREMIUM_AT_NO_POINTS * std::pow(10.0, points / POINTS_PER_TENFOLD);
    start_premium(rating, round_to_step(premium, TEN_PENCE));
}

void set_excess(RatingContext& rating) {
    if (!is_comprehensive(rating)) return;
    // This assignment replaces whatever the excess was, so the young driver's part has to be added
    // after it.
    rating.excess =
        high_group_excess(rating) + rate_lookup(rating.voluntary_excess, VOLUNTARY_EXCESSES);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
}

void apply_island_discount(RatingContext& rating) {
    if (rating.area_char == 'B') apply_factor(rating, BD_ISLAND_DISCOUNT, ISLAND_B_FACTOR);
    if (rating.area_char == 'X') apply_factor(rating, BD_ISLAND_DISCOUNT, ISLAND_X_FACTOR);
}

void apply_young_driver_loading(RatingContext& rating) {
    // A high group has already been through the youngest driver's rating in check_high_group, so
    // it is not loaded again for youth.
    if (!rating.young_driver || is_high_group(rating)) return;
    const RateTable factors =
        rating.family_cars == 1 ? ONE_CAR_YOUNG_DRIVER_FACTORS : OTHER_YOUNG_DRIVER_FACTORS;
    apply_factor(
        rating, BD_YOUNG_DRIVER_LOAD,
        required_rate(rating, rating.youngest_driver_age, factors, NO_RATE_FOR_DRIVER_AGE));
}

// With nothing declared the records are not read at all. Otherwise the present flag keeps unused
// slots from passing as incidents 0 months old.
bool has_incident_under_five_years_old(const Risk& risk) {
    const auto is_recent = [](const IncidentRecord& incident) {
        return incident.present && incident.months_ago < 60;
    };
    return risk.incidents_declared > 0 && (std::ranges::any_of(risk.claim_records, is_recent) ||
                                           std::ranges::any_of(risk.conviction_records, is_recent));
}

// Gives 30 per cent or nothing. Without a garage the answer must be 'N' and the area unmarked; a
// garage answer other than 'Y' or 'N' fails. The terms rest on the drivers tested here, so
// granting them also restricts the policy to named drivers.
double introductory_ncd_percent(RatingContext& rating) {
    const bool safely_kept =
        rating.garaged == 'Y' ||
        (rating.garaged == 'N' && royal_area_marker(rating) == AreaMarker::NONE);
    if (!safely_kept || !is_comprehensive(rating) || allows_any_driver(rating)) return 0;
    if (any_driver(rating, aged_under(25)) || any_driver(rating, lacks_year_of_full_licence))
        return 0;
    if (has_incident_under_five_years_old(rating)) return 0;
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    return INTRO_NCD;
}

// The step shows the premium before it is rounded.
void apply_no_claims_discount(RatingContext& rating) {
    const double percent = apply_ncd_by_years_or_introductory(
        rating, MOTORSHIELD_NCD_SCALE, introductory_ncd_percent, NcdSign::NEGATIVE);
    // A premium without a discount keeps its pence until the last rounding in
    // rate_royal_motorshield.
    if (percent > 0) round_premium(rating, WHOLE_POUNDS);
}

void quote_protected_bonus(RatingContext& rating) {
    if (!is_one_of(rating.class_of_use, "SX1") || !is_comprehensive(rating)) return;
    if (rating.incidents_declared > 0 || rating.ncd_years < 4) return;
    offer_protected_bonus_at_factor(rating, MOTORSHIELD_PROTECTED_FACTOR);
}

// The caller leaves out third party cover, and check_garage has refused the STAR areas for the
// rest, so the default serves unmarked areas. X is left with comprehensive cover, which is why
// only Z needs a rate by cover.
double no_garage_factor(const RatingContext& rating) {
    switch (royal_area_marker(rating)) {
        case AreaMarker::X: return AREA_X_NO_GARAGE_FACTOR;
        case AreaMarker::Z:
            return by_cover(rating, AREA_Z_COMPREHENSIVE_NO_GARAGE_FACTOR,
                            AREA_Z_FIRE_THEFT_NO_GARAGE_FACTOR);
        default: return NO_GARAGE_FACTOR;
    }
}

// Every conviction is looked at here, however old.
void apply_offence_loading(RatingContext& rating) {
    // Codes match by their beginning, so this must precede the classes: BA1 would otherwise be
    // loaded as a plain BA.
    stop_if(rating, any_conviction(rating, offence_begins(REFERRED_OFFENCES)),
            STATUS_REFER_CONVICTIONS);
    int counted = 0;
    double loading = 0;
    for (const OffenceClass& offence_class : OFFENCE_CLASSES) {
        const int count = count_convictions(rating, offence_begins(offence_class.offences));
        counted += count;
        loading += count * offence_class.loading;
    }
    // Past this line at most one classed conviction is left, so the factor is 1.1 or 1.25, or none
    // for a class with no loading.
    stop_if(rating, counted > 1, STATUS_REFER_CONVICTIONS);
    if (loading > 0) apply_factor(rating, BD_CLAIMS_CONVICTIONS, 1 + loading);
}

void royal_claims_convictions_check(RatingContext& rating) {
    stop_if(rating, count_claims(rating, within_months(60, is_not_windscreen)) > 1,
            STATUS_REFER_CLAIMS);

    // The speeding convictions are part of this count, so recent > speeding means that there is
    // another kind. Two for speeding alone pass without a loading; a third is referred.
    const int recent = count_convictions(rating, within_months(60));
    const int speeding = count_convictions(rating, within_months(60, is_speeding));
    stop_if(rating, speeding > 0 && recent > 2, STATUS_REFER_CONVICTIONS);
    if (recent > speeding) apply_offence_loading(rating);
}

}  // namespace

void rate_royal_motorshield(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_base_premium(rating);
    set_excess(rating);
    apply_island_discount(rating);
    apply_young_driver_loading(rating);
    apply_no_claims_discount(rating);
    quote_protected_bonus(rating);

    if (!is_third_party_only(rating) && rating.garaged != 'Y')
        apply_factor_to_both(rating, BD_GARAGE, no_garage_factor(rating));
    if (rating.incidents_declared > 0) royal_claims_convictions_check(rating);
    // This factor and the offence loading leave the protected premium alone. That bonus is quoted
    // only for comprehensive cover with nothing declared, where neither of them arises.
    apply_factor(rating, BD_GROUP_VEHICLE_TERMS, high_group_factor(rating));
    apply_tracker_discount(rating);
    apply_rounding_to_both(rating, WHOLE_POUNDS);
    store_scheme_result(rating);
}

}  // namespace royal
