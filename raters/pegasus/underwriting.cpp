/*
 * Decides whether a risk is accepted and on what terms, then turns its claims and convictions into
 * one premium load and one excess. check_acceptance runs before pricing and writes the status,
 * excess, restriction and endorsement into the RatingContext; pegasus_claims_convictions runs
 * later, among the loadings, and adds to that excess. Some checks assign these fields and others
 * add to them, so their order decides which terms survive. Codes are plain assignments, and the
 * last check to set one wins.
 */
#include "raters/pegasus/underwriting.hpp"

#include "raters/pegasus/rates.hpp"

namespace pegasus {
namespace {

void set_group_letter_terms(RatingContext& rating) {
    // Assigns the excess instead of adding to it, so this has to run before any check that adds,
    // such as check_disability.
    rating.excess = group_letter_rate(rating, LETTER_EXCESSES).value_or(0);
    if (group_has(rating, 'W') && !is_comprehensive(rating)) rating.excess = LETTER_W_EXCESS;
    if (group_has(rating, 'E')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS;
    // Tested after E so that a group holding both letters ends with the C restriction.
    if (group_has(rating, 'C')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

void check_disability(RatingContext& rating, const DriverRecord& driver) {
    stop_if(rating, lacks_year_of_full_licence(driver), STATUS_DECLINE_DISABILITY);
    for (const DisabilityTerms& terms : DISABILITY_TERMS) {
        // Condition 36 held for four years fits the three-year line and carries no excess. Held
        // for two years it falls through to the last line, with an excess of 50.
        if (number_in_list(driver.disability, terms.disabilities) &&
            driver.disability_years >= terms.least_years) {
            rating.endorsement_code = terms.endorsement;
            // The function runs once for each disabled driver: excesses add up, while the
            // endorsement of the last one stands.
            rating.excess += terms.excess;
            // Without this return an accepted disability would go on to the decline below.
            return;
        }
    }
    rating.status = STATUS_DECLINE_DISABILITY;
}

void check_car(RatingContext& rating) {
    // The limits are exclusive: a car aged 25, or one in group 16, still passes.
    refuse_if(rating, rating.car_age > 25, STATUS_REFER_CAR_AGE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_third_party_fire_and_theft(rating) && rating.vehicle_value > 3500,
              STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, rating.group_number > 16, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.main_driver_age < 21 && rating.group_number > 8,
              STATUS_REFER_AGE_CAR_GROUP);
}

void check_drivers(RatingContext& rating, int oldest) {
    const int group = rating.group_number;

    // A single young or inexperienced driver brings in these two limits for the whole risk,
    // whoever had the claims.
    if (has_driver_under_25(rating) || any_driver(rating, is_novice)) {
        refuse_if(rating, rating.claims_total > LARGEST_CLAIMS_TOTAL, STATUS_REFER_CLAIMS);
        refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    }
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > oldest, STATUS_REFER_DRIVER_AGE);
        // Relation O is refused under 25 only from group 13 up; the other tests in this loop
        // ignore the relation.
        refuse_if(rating, driver.relation == 'O' && driver.age < 25 && group > 12,
                  STATUS_REFER_ADDITIONAL_DRIVER);
        refuse_if(rating, is_provisional(driver) && group > 8, STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating, rating.main_licence_type != 'F' && group > 8, STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.main_driver_age > 65 && rating.main_licence_type == 'P',
              STATUS_REFER_LICENCE_TYPE);
}

void check_young_main_driver(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const int convicted = rating.convictions_count;

    if (is_comprehensive(rating)) {
        refuse_if(rating, age == 17, STATUS_REFER_AGE_COVER);
        refuse_if(rating, age < 21 && rating.vehicle_value > 10'000, STATUS_REFER_VEHICLE_VALUE);
        // The letters are compared by code, so X, the islands, is refused along with F and beyond.
        refuse_if(rating, age < 21 && rating.area_char >= 'F', STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, age < 25 && rating.group_number > 8, STATUS_REFER_AGE_COVER);
    }
    if (age < 21 && rating.group_number > 8) {
        refuse_if(rating, has_learner(rating) || rating.claims_count > 0 || convicted > 1,
                  STATUS_REFER_AGE_COVER);
        // The first record is read only when the count is exactly one, so an empty list is not
        // indexed. A lone speeding conviction passes.
        refuse_if(rating, convicted == 1 && is_not_speeding(rating.conviction_records[0]),
                  STATUS_REFER_CONVICTIONS);
    }
    if (age < 21) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

void check_occupation(RatingContext& rating, Variant variant) {
    const OccupationClass occupation = first_occupation_class(rating);
    const bool under_30 = rating.main_driver_age < 30;

    refuse_if(rating, occupation.first() == 'A' && is_one_of(rating.class_of_use, "XS1"),
              STATUS_REFER_OCCUPATION_USE);
    // B and C bring the endorsement at any age, N and V only below 30. These look through the
    // whole class, whereas the refusals here test its first letter.
    if (occupation.holds_any("BC") || (under_30 && occupation.holds_any("NV")))
        rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    if (under_30 && occupation.holds('V')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    refuse_if(rating, variant == Variant::CIVIL_SERVANT && occupation.first() != 'F',
              STATUS_DECLINE_OCCUPATION);
}

void pegasus_careful_motorist_incidents(RatingContext& rating) {
    // Stricter than the penalties of the other variants: one claim of any kind within the period
    // is enough to stop.
    stop_if(rating, any_claim(rating, within_months(36)), STATUS_REFER_CLAIMS);
    for (const Conviction& conviction : convictions_within(rating, 60)) {
        decline_if_banned_over(rating, conviction, 12);
        stop_if(rating, !starts_with_any(conviction.offence_code, CAREFUL_MOTORIST_OFFENCES),
                STATUS_REFER_CONVICTIONS);
    }
    // Two speeding convictions each pass the loop above, so the limit of one needs this separate
    // count.
    stop_if(rating, count_convictions(rating, within_months(60)) > 1, STATUS_REFER_CONVICTIONS);
}

bool is_private_car(const Risk& risk) {
    return !is_van(risk) && !risk.body_type.starts_with("MOTOR") &&
           !risk.vehicle_code.starts_with('9');
}

void check_careful_motorist(RatingContext& rating) {
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 45, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating, is_one_of(rating.driving_restriction, "A345"),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    // Leaves A to D and G. The second comparison also shuts out X.
    refuse_if(rating, rating.area_char == 'F' || rating.area_char >= 'H', STATUS_REFER_RATING_AREA);
    refuse_if(rating, rating.self_employed == 'Y', STATUS_SELF_EMPLOYED_USE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, main_driver_is_unemployed(rating) && rating.main_driver_age < 60,
              STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, !is_private_car(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    if (rating.incidents_declared > 0) pegasus_careful_motorist_incidents(rating);
    // Replaces whatever excess the earlier checks built up, such as one from a group letter. Later
    // loadings still add to it, so left-hand drive brings it to 125.
    rating.excess = CAREFUL_MOTORIST_EXCESS;
}

// Loads add up, but of the excesses only the highest is imposed.
struct Penalty {
    double load = 0;
    double excess = 0;

    // Adding 0.5 with an excess of 100 and then 0.25 with 75 leaves a load of 0.75 and an excess
    // of 100.
    void add(double extra_load, double least_excess) {
        load += extra_load;
        excess = std::max(excess, least_excess);
    }
};

Penalty claims_penalty(RatingContext& rating) {
    int count = 0;
    int cost = 0;
    for (const Claim& claim : claims_within(rating, 36)) {
        // Claims skipped here count towards neither the number nor the cost, but the limit below
        // also tests claims_total, which is kept separately.
        if (!may_be_fault_fire_or_theft(claim)) continue;
        ++count;
        cost += claim.claim_value;
    }
    stop_if(rating, count > 3 || rating.claims_total > LARGEST_CLAIMS_TOTAL, STATUS_REFER_CLAIMS);

    // For each no-claims state the higher threshold must come first in the table, or it would not
    // be reached. Without no-claims years, a cost of 2,600 gives 0.5 and 2,200 gives 0.3333;
    // exactly 2,000 gives nothing.
    for (const ClaimsTerms& terms : CLAIMS_TERMS) {
        if (terms.has_ncd == (rating.ncd_years > 0) && cost > terms.cost_above)
            return {terms.load, terms.excess};
    }
    return {};
}

bool is_referred(const Conviction& conviction) {
    // A ban of any length refers the risk, except that drink driving is allowed up to 12 months.
    const int longest_ban = is_drink_driving(conviction) ? 12 : 0;
    return conviction.ban_months > longest_ban ||
           starts_with_any(conviction.offence_code, REFERRED_OFFENCES);
}

void add_drink_driving_penalty(RatingContext& rating, Penalty& penalty) {
    const auto is_counted = within_months(72, is_drink_driving);
    stop_if(rating, count_convictions(rating, is_counted) > 1, STATUS_REFER_CONVICTIONS);
    for (const Conviction& conviction : convictions(rating)) {
        if (!is_counted(conviction)) continue;
        // A conviction 30 months ago with a 12-month ban counts as 18 months and loads 0.3333. A
        // ban still running would come out negative, so it is held at 0 and takes the highest
        // load.
        const int months_since_ban = std::max(conviction.months_ago - conviction.ban_months, 0);
        penalty.add(rate_lookup(months_since_ban, DRINK_DRIVING_LOADS), DRINK_DRIVING_EXCESS);
    }
}

void add_convictions_penalty(RatingContext& rating, Penalty& penalty) {
    // Referral looks back 60 months, further than the 36 used for loads, and comes first so that
    // no penalty is built for a risk that is not taken.
    stop_if(rating, any_conviction(rating, within_months(60, is_referred)),
            STATUS_REFER_CONVICTIONS);
    for (const OffenceTerms& terms : OFFENCE_TERMS) {
        const int count =
            count_convictions(rating, within_months(36, offence_begins(terms.offences)));
        stop_if(rating, count > terms.most_allowed, STATUS_REFER_CONVICTIONS);
        // A count with no entry adds neither load nor excess. One conviction in the last group is
        // therefore free, while two add 0.25 and an excess of 75.
        if (const auto load = find_rate(count, terms.loads)) penalty.add(*load, terms.excess);
    }
    add_drink_driving_penalty(rating, penalty);
    // Added straight to the load, so it brings no excess of its own. The caller gets here only
    // when there are convictions.
    if (is_firms_vehicle(rating)) penalty.load += FIRMS_VEHICLE_CONVICTION_LOAD;
}

}  // namespace

void check_acceptance(RatingContext& rating, Variant variant) {
    const bool careful_motorist = variant == Variant::CAREFUL_MOTORIST;

    // The sequence matters: group letters assign the excess, disabilities add to it, and the
    // careful motorist checks come last because they set it afresh.
    if (group_is_lettered(rating)) set_group_letter_terms(rating);
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (rating.disabled_driver && driver.disability > 0) check_disability(rating, driver);
    }
    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    check_car(rating);
    check_drivers(rating, careful_motorist ? 80 : 75);
    check_young_main_driver(rating);
    check_occupation(rating, variant);
    if (careful_motorist) check_careful_motorist(rating);
}

void pegasus_claims_convictions(RatingContext& rating) {
    Penalty penalty = claims_penalty(rating);
    if (rating.convictions_count > 0) add_convictions_penalty(rating, penalty);
    rating.excess += penalty.excess;
    // Loads are summed before they become a factor: 0.3333 for claims and 0.25 for convictions
    // give 1.5833, not the product of two factors.
    apply_factor_unless_one(rating, BD_CLAIMS_CONVICTIONS, 1 + penalty.load);
}

}  // namespace pegasus
