// The standard scheme.
#include "raters/northern_star/northern_star.hpp"

#include "raters/northern_star/common.hpp"

namespace northern_star {
namespace {

// The acceptance rules lower the rating age as they go, and each sees the age as it then stands.

void check_group_letters(RatingContext& rating) {
    // Runs only for lettered car groups, and before the general rules, so a change of rating age
    // made here carries into them.
    refuse_if(rating, has_learner(rating), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, any_driver(rating, licensed_under(1)), STATUS_REFER_LICENCE_YEARS);
    // Has to come before rating_age is read below, so that the letter rules judge the youngest
    // driver where others may drive.
    if (!is_insured_or_spouse_only(rating)) rate_on_youngest_driver(rating);

    const int age = rating.rating_age;
    const int youngest = rating.youngest_driver_age;
    const int ncd_years = rating.ncd_years;
    // The letters grow stricter from A to C. A rating age of 26 with one year of bonus and no
    // young driver passes A and B, but fails C, which wants 30 and two years.
    const bool fails_a = age < 21 || (rating.young_driver && youngest < 21) || ncd_years < 1;
    const bool fails_b = age < 25 || rating.young_driver || ncd_years < 1;
    const bool fails_c = age < 30 || has_named_driver_under(rating, 30) || ncd_years < 2;
    refuse_if(rating, group_has(rating, 'A') && fails_a, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, group_has(rating, 'B') && fails_b, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, group_has(rating, 'C') && fails_c, STATUS_REFER_DRIVER_AGE);

    if (group_has_any(rating, "BC")) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    // Replaces whatever excess was held: 25 for letter A, and 0 for a letter that the table does
    // not list. Other covers keep their excess as it was.
    if (is_comprehensive(rating))
        rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
}

// An older main driver who has not been insured lately may be a front for a younger one.
bool rate_on_youngest_if_newly_insured(RatingContext& rating) {
    // Zero years since insured counts as not lately insured, just as three or more do; only one or
    // two years count as recent.
    const bool newly_insured = rating.ncd_years == 0 &&
                               (rating.years_since_insured == 0 || rating.years_since_insured > 2);
    // The call changes the rating age, so it stands last and runs only when the other conditions
    // hold. Its own answer then becomes the result.
    return rating.main_driver_age > 25 && newly_insured && rate_on_youngest_driver(rating);
}

// So may one whose family has a second car.
bool rate_on_youngest_if_several_cars(RatingContext& rating) {
    // As above, the call that changes the rating age is reached only after every condition has
    // passed.
    return rating.family_cars > 1 && rating.young_driver && !is_insured_and_spouse(rating) &&
           rate_on_youngest_driver(rating);
}

void check_drivers_and_occupation(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);

    // Covers each driver present, so one additional driver of 70 is enough to refuse the risk.
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, rating.vehicle_code.starts_with('9') && is_business_use(rating),
              STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, occupation.holds('S') && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, occupation.holds('X') && rating.main_driver_age < 25,
              STATUS_REFER_OCCUPATION_AGE);
    refuse_if(rating, rating.group_number > 14, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    // Uses the rating age, which may by now be the youngest driver's. A main driver of 45 who is
    // newly insured can therefore meet this rule through a young additional driver.
    refuse_if(rating, rating.rating_age < 21 && rating.group_number > 6,
              STATUS_REFER_AGE_CAR_GROUP);
}

bool is_restricted_district(const RatingContext& rating) {
    const std::string_view postcode = rating.postcode;
    // Only area 4 postcodes beginning with B, other than BR, are in question. Those with a second
    // letter are restricted outright, while "B 21" is on the accepted list and "B 22" is not.
    if (rating.area_number != 4 || !postcode.starts_with('B') || postcode.starts_with("BR"))
        return false;
    return !postcode.starts_with("B ") ||
           !number_in_list(to_int(slice(postcode, 2, 2)), NORTHERN_STAR_DISTRICTS);
}

// The first conviction of the last five years decides.
bool has_serious_conviction(const Risk& risk) {
    // Stops at the first record within 60 months and ignores later ones. A risk with more than one
    // conviction is refused by count in check_record_and_car, whatever the offences.
    const auto records = convictions(risk);
    const auto first = std::ranges::find_if(records, within_months(60));
    return first != records.end() && !starts_with_any(first->offence_code, MINOR_PREFIXES);
}

bool northern_star_claims_refer(const Risk& risk) {
    // Called only when there is a claim, so a main driver under 25 with less than two years of
    // bonus refers on a single claim of any kind or date. Others refer on the second relevant
    // claim within 36 months.
    return (risk.main_driver_age < 25 && risk.ncd_years < 2) ||
           count_claims(risk, within_months(36, may_be_fault_fire_or_theft)) > 1;
}

void check_record_and_car(RatingContext& rating) {
    const int age = rating.rating_age;
    // All three conditions are needed to escape the district rule, and the age is the rating age,
    // so a switch to a young driver can lose the exception.
    const bool best_risk = rating.ncd_years >= 3 && age >= 30 && is_comprehensive(rating);

    refuse_if(rating, is_restricted_district(rating) && !best_risk, STATUS_REFER_RATING_AREA);
    refuse_if(rating, rating.convictions_count > 1, STATUS_REFER_CONVICTIONS);
    refuse_if(rating, age < 25 && rating.group_number > 8, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, has_serious_conviction(rating), STATUS_REFER_CONVICTIONS);
    refuse_if(rating, rating.claims_count > 0 && northern_star_claims_refer(rating),
              STATUS_REFER_CLAIMS);
    refuse_if_over_value_limit(rating, 24'000, 5000);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, rating.main_driver_age < 25 && allows_any_driver(rating),
              STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, count_drivers(rating, aged_under(25)) > 2, STATUS_REFER_ADDITIONAL_DRIVER);
}

// Says whether a younger driver is rated on as the car's likely user, and so takes no loading.
bool check_acceptance(RatingContext& rating) {
    // Sets the starting age that the later steps may lower. Where each switch stands decides which
    // rules see it, so moving one changes who is accepted.
    rate_on_main_driver(rating);
    if (group_is_lettered(rating)) check_group_letters(rating);
    const bool newly_insured = rate_on_youngest_if_newly_insured(rating);
    check_drivers_and_occupation(rating);
    // Comes after the driver rules and before the record rules, so for a firm's car only the
    // latter see the lowered age.
    if (is_firms_vehicle(rating)) rate_on_youngest_driver(rating);
    check_record_and_car(rating);
    // Placed after the last refusal rule, so in area 6 the youngest driver's age affects the price
    // and terms but not acceptance.
    if (rating.area_number == 6) rate_on_youngest_driver(rating);
    // The call is on the left of the || so that it still runs when newly_insured is true. The
    // switches for firms' cars and area 6 are not reported, so those risks can still take the
    // young driver loading.
    return rate_on_youngest_if_several_cars(rating) || newly_insured;
}

void set_terms(RatingContext& rating) {
    // Within area 6, postcodes beginning with G or L escape the named-driver restriction unless
    // the occupation brings it in.
    const bool restricted_area =
        rating.area_number == 6 && !is_one_of(char_at(rating.postcode, 0), "GL");
    if (restricted_area || first_occupation_class(rating).holds_any("XY"))
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    set_occupation_endorsement(rating);
}

void apply_driving_restriction(RatingContext& rating) {
    const auto apply_discount_from = [&](RateTable factors) {
        apply_factor_unless_one(
            rating, BD_DRIVER_DISCOUNT,
            required_rate(rating, rating.main_driver_age, factors, NO_RATE_FOR_DRIVER_AGE));
    };
    const char restriction = rating.driving_restriction;
    // Any-driver cover is loaded only when it is not comprehensive.
    if (restriction == 'A' && !is_comprehensive(rating))
        apply_factor(rating, BD_ADDITIONAL_DRIVERS, ANY_DRIVER_FACTOR);
    // The discounts below are for cars marked as not a firm's. At a main driver age of 30 the
    // factor is .9 for the insured and spouse or a man alone, and .85 for a woman alone.
    if (rating.firms_vehicle != 'N') return;
    if (restriction == 'S' || (restriction == '1' && rating.proposer_sex == 'M'))
        apply_discount_from(NORTHERN_STAR_DRIVER_FACTORS);
    if (restriction == '1' && rating.proposer_sex == 'F')
        apply_discount_from(NORTHERN_STAR_FEMALE_DRIVER_FACTORS);
}

void apply_class_of_use(RatingContext& rating) {
    // Business use in an occupation holding B is charged as class 3 even if class 2 was declared.
    // The endorsement replaces the one from set_terms, so this must run after it.
    const bool altered_use = first_occupation_class(rating).holds('B') && is_business_use(rating);
    if (altered_use) rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;

    if (altered_use || rating.class_of_use == '3') {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
    } else if (rating.class_of_use == '2' || is_firms_vehicle(rating)) {
        apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    }
}

void apply_young_occupation_load(RatingContext& rating) {
    const auto is_loaded = [&](const DriverRecord& driver) {
        return driver.age < 25 && occupation_class(rating, driver).first() == 'Y';
    };
    // The factor is applied once, however many drivers meet the test.
    if (any_driver(rating, is_loaded)) apply_factor(rating, BD_OCCUPATION, YOUNG_OCCUPATION_FACTOR);
}

bool may_have_introductory_bonus(const RatingContext& rating) {
    if (lacks_year_of_full_licence(main_driver_of(rating)) || rating.main_driver_age < 21)
        return false;
    if (is_firms_vehicle(rating) || group_has_any(rating, "ABC")) return false;
    // Any claim in 36 months bars the bonus, whoever was at fault.
    if (any_claim(rating, within_months(36))) return false;
    // Equal counts mean that every conviction is minor; with no convictions, 0 equals 0 and the
    // test passes.
    return rating.convictions_count == count_convictions(rating, offence_begins(MINOR_PREFIXES));
}

// The first car's bonus, for no longer than the insured and any spouse have held their licences.
double grant_first_cars_bonus(RatingContext& rating) {
    // The shortest period wins: five years on the first car, with licences held for three and two
    // years, earns the rate for two.
    int years = std::min(rating.first_car_ncd, rating.drivers[0].licence_years);
    if (is_insured_and_spouse(rating)) years = std::min(years, rating.drivers[1].licence_years);
    grant_second_car_bonus(rating);
    return rate_lookup(years, STANDARD_NCD_SCALE);
}

// The introductory discount. Each kind replaces the one before.
double northern_star_ncd(RatingContext& rating) {
    if (!may_have_introductory_bonus(rating)) return 0;
    const int age = rating.main_driver_age;

    double percent = 0;
    // Set even if no discount follows, as long as the risk is eligible.
    rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    // An uninsured newcomer of 55 gets 30 percent here, but four years with a company car since
    // given up raises that to 50 below.
    if (rating.previous_insurance == 'N') percent = age > 50 ? INTRO_NCD_OVER_50 : INTRO_NCD;
    if (rating.company_car_experience == 'Y' && rating.still_company_car == 'N' && age >= 30) {
        grant_company_car_bonus(rating);
        percent = rating.company_car_years >= 4 ? FOUR_YEARS_COMPANY_CAR_NCD : COMPANY_CAR_NCD;
    }

    if (rating.second_car != 'Y' || !is_insured_or_spouse_only(rating)) return percent;
    const bool young_spouse = is_insured_and_spouse(rating) && rating.youngest_driver_age < 30;
    if (age < 30 || young_spouse || rating.other_provisional) return percent;
    // Gives 0 rather than percent, so a claim also removes a discount found above. As claims
    // within 36 months have already been ruled out, this bites on relevant claims between then and
    // 60 months.
    if (any_claim(rating, within_months(60, may_be_fault_fire_or_theft))) return 0;
    if (rating.group_number > 10 || rating.area_number > 4 || is_one_of(rating.class_of_use, "23"))
        return percent;
    return grant_first_cars_bonus(rating);
}

bool may_protect_bonus(const RatingContext& rating) {
    // Tests the rating age, so a risk rated on a younger driver loses the option even if the main
    // driver is over 35.
    return rating.ncd_years >= 5 && rating.rating_age >= 35 && !is_firms_vehicle(rating) &&
           !is_one_of(rating.class_of_use, "23") && !has_claim_against_protection(rating);
}

void apply_no_claims_discount(RatingContext& rating) {
    // Must come before apply_ncd, while the premium is still undiscounted.
    if (may_protect_bonus(rating)) rating.protected_premium = rating.premium * PROTECTED_FACTOR;
    const double percent =
        ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, northern_star_ncd);

    // No proof is asked of a bonus that came to nothing.
    if (percent == 0 && is_introductory_bonus(rating.status))
        rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    apply_ncd(rating, percent, NcdSign::NEGATIVE);
}

void apply_young_driver_load(RatingContext& rating) {
    const int youngest = rating.youngest_driver_age;
    // Loads only for a driver younger than the main one, since a young main driver's age is
    // already in the age factor. A premium of 200 becomes 300 with a youngest driver of 20, or 250
    // at 22.
    if (!rating.young_driver || is_insured_or_spouse_only(rating) ||
        youngest >= rating.main_driver_age) {
        return;
    }
    apply_factor_to_both(rating, BD_YOUNG_DRIVER_LOAD,
                         youngest < 21 ? DRIVER_UNDER_21_FACTOR : DRIVER_UNDER_25_FACTOR);
    round_premium(rating, WHOLE_POUNDS);
    round_protected_premium(rating, WHOLE_POUNDS);
}

void finish_premiums(RatingContext& rating) {
    apply_rounding(rating, WHOLE_POUNDS);
    // Read before apply_minimum lifts the premium, after which the comparison could not succeed. A
    // premium of 24 sets a floor of 30 for the protected premium too; one of 31 sets none.
    const double least_protected = rating.premium < MINIMUM_PREMIUM ? MINIMUM_PREMIUM : 0;
    apply_minimum(rating, MINIMUM_PREMIUM);
    if (!offers_protected_bonus(rating)) return;
    const double protected_premium = std::max(rating.protected_premium, least_protected);
    offer_protected_bonus(rating, round_to_step(protected_premium, WHOLE_POUNDS), 0);
}

}  // namespace

void rate_northern_star(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    // Kept until after the discount, where it decides whether the young driver loading is due.
    const bool rated_on_likely_user = check_acceptance(rating);
    if (is_refused(rating)) return;

    set_terms(rating);
    start_premium(rating, northern_star_group_factors(rating));
    apply_car_age(rating);
    apply_driving_restriction(rating);
    // Rounding comes before the value load, so the added pounds go on to a whole-pound premium and
    // are then scaled by the use and occupation factors.
    apply_rounding(rating, WHOLE_POUNDS);
    add_value_load(rating, NORTHERN_STAR_VALUE_LIMITS);
    apply_class_of_use(rating);
    apply_young_occupation_load(rating);
    // A main driver under 25 gets no reduction for a voluntary excess.
    if (rating.main_driver_age >= 25) apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    round_premium(rating, WHOLE_POUNDS);

    apply_no_claims_discount(rating);
    // A risk already rated on the likely user has the young age in its base premium, so the
    // loading would charge for it twice.
    if (!rated_on_likely_user) apply_young_driver_load(rating);
    if (is_left_hand_drive(rating))
        apply_factor_to_both(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    finish_premiums(rating);
    // Goes by the rating age left by the acceptance switches, not by the main driver's age.
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace northern_star
