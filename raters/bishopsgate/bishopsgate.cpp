// The standard scheme.
#include "raters/bishopsgate/bishopsgate.hpp"

#include "raters/bishopsgate/common.hpp"

namespace bishopsgate {
namespace {

struct RatedDriver {
    char sex;
    bool is_youngest = false;
    int other_under_25_age = 0;  // of the youngest additional driver who is not rated on, or 0
};

// Sets the rating age and reports whose age it is. The rating starts on the main driver and moves
// to the youngest only if a young driver exists, that person looks like the real user of the car,
// and rate_on_youngest_driver agrees. Signs of that are a main licence of type P, a car the
// proposer does not own, or several family cars with under two years of bonus.
RatedDriver choose_rated_driver(RatingContext& rating) {
    RatedDriver rated{.sex = rating.proposer_sex};
    rate_on_main_driver(rating);
    if (!rating.young_driver) return rated;

    const bool likely_user = rating.main_licence_type == 'P' || proposer_is_not_owner(rating) ||
                             (rating.family_cars > 1 && rating.ncd_years < 2);
    rated.is_youngest = likely_user && rate_on_youngest_driver(rating);

    bool found = false;
    int& other_age = rated.other_under_25_age;
    for (const DriverRecord& driver : additional_drivers(rating)) {
        // Only the first driver of the rated age is taken as the rated one; a second of the same
        // age counts as another young driver. Rated at 20 with additional drivers of 20, 20 and
        // 23, the first gives the sex and the other age becomes 20.
        if (!found && driver.age == rating.rating_age) {
            rated.sex = driver.sex;
            found = true;
        } else if (driver.age < 25 && (other_age == 0 || driver.age < other_age)) {
            other_age = driver.age;
        }
    }
    return rated;
}

void check_group_letters(RatingContext& rating) {
    // Later letters overwrite earlier ones, so the strictest age limit stands: a group with both C
    // and D is restricted to drivers over 35, and the least age below is 35 to match.
    if (group_has_any(rating, "AB")) rating.restriction_code = RESTRICTION_NAMED_DRIVERS;
    if (group_has(rating, 'C')) rating.restriction_code = RESTRICTION_ALL_OVER_25;
    if (group_has(rating, 'D')) rating.restriction_code = RESTRICTION_ALL_OVER_35;
    // This assigns the excess instead of adding to it, so it must run before the steps that add,
    // such as the conviction loading.
    if (is_comprehensive(rating))
        rating.excess = group_letter_rate(rating, GROUP_LETTER_EXCESSES).value_or(0);
    if (!group_has_any(rating, "CD")) return;

    const int least_age = group_has(rating, 'D') ? 35 : 25;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 1);
    }
}

bool occupation_conflicts_with_use(const RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    const char use = rating.class_of_use;
    // A conflicts with uses 1 and 2, B with use 1, and C with every use except 3, so a C
    // occupation with use S is refused.
    return (occupation.holds('A') && is_one_of(use, "12")) ||
           (occupation.holds('B') && use == '1') || (occupation.holds('C') && use != '3') ||
           (occupation.holds('S') && is_business_use(rating));
}

// In percent; nothing when the disability is declined.
std::optional<double> disability_loading(const DriverRecord& driver) {
    const auto listed = [&](NumberList codes) { return number_in_list(driver.disability, codes); };
    // The loading lapses once the disability has lasted the given time: on the three-year list, 2
    // years is loaded and 3 is not.
    const auto moderate_for = [&](int years) {
        return driver.disability_years < years ? MODERATE_DISABILITY_LOADING : 0;
    };
    if (driver.disability == 0 || listed(UNLOADED_DISABILITIES)) return 0;
    if (listed(SEVERE_DISABILITIES)) return SEVERE_DISABILITY_LOADING;
    if (listed(MODERATE_DISABILITIES)) return MODERATE_DISABILITY_LOADING;
    if (listed(MODERATE_FOR_3_YEARS)) return moderate_for(3);
    if (listed(MODERATE_FOR_10_YEARS)) return moderate_for(10);
    // Empty means declined, while 0 means accepted at no charge. Callers must keep the two apart.
    return std::nullopt;
}

// That of the worst driver.
std::optional<double> bishopsgate_disability_loading(const Risk& risk) {
    double worst = 0;
    if (!risk.disabled_driver) return worst;
    for (const DriverRecord& driver : present_drivers(risk)) {
        const std::optional<double> loading = disability_loading(driver);
        // One declined driver declines the whole risk, however mild the others are.
        if (!loading) return std::nullopt;
        worst = std::max(worst, *loading);
    }
    return worst;
}

void check_acceptance(RatingContext& rating) {
    // Read once, before set_firms_rating_age can change it, so the limits below apply to the age
    // that choose_rated_driver settled.
    const int age = rating.rating_age;

    stop_if(rating, group_has(rating, 'F'), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    if (group_is_lettered(rating)) check_group_letters(rating);
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, age > 79 || rating.youngest_driver_age > 79, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, occupation_conflicts_with_use(rating), STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, rating.main_licence_type == 'P' && age >= 60, STATUS_REFER_LICENCE_TYPE);
    refuse_if_over_value_limit(rating, 20'000, FIRE_THEFT_VALUE_LIMIT);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    // Tests for an empty result, not for zero: an accepted disability without a loading passes.
    refuse_if(rating, !bishopsgate_disability_loading(rating), STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_too_old_for_cover(rating), STATUS_REFER_CAR_AGE);
    refuse_if(rating, age < 25 && rating.group_number > 8, STATUS_REFER_AGE_CAR_GROUP);
}

void set_terms(RatingContext& rating) {
    set_occupation_endorsement(rating);
    if (rating.rating_age >= 25) return;
    // Being under 25 outranks the occupation and the group letters, so these two codes replace any
    // set earlier.
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
}

// A firm's car is priced at a fixed age, unless there is a young driver and the rating can move to
// the youngest. When choose_rated_driver has already moved it there, nothing changes.
void set_firms_rating_age(RatingContext& rating, const RatedDriver& rated) {
    if (!is_firms_vehicle(rating) || rated.is_youngest) return;
    if (!(rating.young_driver && rate_on_youngest_driver(rating)))
        rate_at_age(rating, FIRM_RATING_AGE);
}

void add_car_value(RatingContext& rating) {
    if (is_third_party_only(rating)) return;
    // Third party cover has left by now, so the second charge is for fire and theft.
    add_value_charge(rating, by_cover(rating, COMPREHENSIVE_VALUE_CHARGE, FIRE_THEFT_VALUE_CHARGE));
}

// The firm's factor is tested first and covers uses S, X, 1 and 2. Use 3 takes the class 3 factor
// whoever owns the car, and other cases have no factor.
std::optional<double> class_of_use_factor(const Risk& risk) {
    if (is_firms_vehicle(risk) && is_one_of(risk.class_of_use, "SX12")) return FIRM_USE_FACTOR;
    if (risk.class_of_use == '3') return CLASS_3_FACTOR;
    return std::nullopt;
}

std::optional<double> young_driver_factor(const Risk& risk, const RatedDriver& rated) {
    if (!risk.young_driver) return std::nullopt;
    // A youngest driver who sets the rating age is already paid for in the base premium, so the
    // loading then needs a second driver under 25, or a main driver under 25 on a policy that is
    // not for the insured only.
    const bool another_is_young = !rated.is_youngest || rated.other_under_25_age > 0;
    const bool main_driver_is_young = !is_insured_only(risk) && risk.main_driver_age < 25;
    if (!another_is_young && !main_driver_is_young) return std::nullopt;

    // The age of the other driver can decide the factor. Rated on a driver of 19 with another of
    // 22, the lower test fails on 19 but passes on 22, so the under 25 factor applies.
    const bool over_20 = risk.youngest_driver_age > 20 || rated.other_under_25_age > 20;
    return over_20 ? DRIVER_UNDER_25_FACTOR : DRIVER_UNDER_21_FACTOR;
}

void apply_disability_loading(RatingContext& rating) {
    // check_acceptance has already refused an empty result, so the fallback of 0 is a formality
    // here.
    const double loading = bishopsgate_disability_loading(rating).value_or(0);
    if (loading > 0) apply_factor(rating, BD_DISABILITY, 1 + loading / 100);
}

void apply_driver_discounts(RatingContext& rating) {
    const int age = rating.rating_age;
    if (rating.firms_vehicle == 'N' && is_insured_or_spouse_only(rating)) {
        // Groups lettered C or D are held to a narrower rule: ages 55 to 69 and a car group up to
        // 16. Other groups need an age of 25 or more.
        if (!group_has_any(rating, "CD")) {
            if (age > 24) apply_factor(rating, BD_DRIVER_DISCOUNT, RESTRICTED_DRIVING_FACTOR);
        } else if (age >= 55 && age <= 69 && rating.group_number <= 16) {
            apply_factor(rating, BD_DRIVER_DISCOUNT, MATURE_RESTRICTED_DRIVING_FACTOR);
        }
    }
    if (!group_is_lettered(rating) && is_one_of(rating.driving_restriction, "23") &&
        !has_driver_under_25(rating)) {
        apply_factor(rating, BD_EXCLUDE_UNDER_25, NO_UNDER_25_FACTOR);
    }
}

// Allows a single speeding conviction within 60 months, provided it is more than 12 months old:
// one at 13 months passes, one at 12 does not, and two fail at any age. Another kind of offence in
// that time rules the discount out.
bool record_allows_intro_ncd(const Risk& risk) {
    int speeding = 0;
    for (const Conviction& conviction : dated_convictions_within(risk, 60)) {
        if (!is_speeding(conviction) || conviction.months_ago <= 12) return false;
        ++speeding;
    }
    return speeding <= 1 &&
           std::ranges::none_of(dated_claims(risk), within_months(24, is_fault_fire_or_theft));
}

// Returns whole percent, with 0 for no discount. One unproven driver is enough to lose it for the
// policy, and so is insurance held within the last two years.
int introductory_ncd_percent(const Risk& risk) {
    const auto is_unproven = [](const DriverRecord& driver) {
        return driver.residency_years < 1 || lacks_full_licence(driver) ||
               driver.licence_years < 2 || driver.age < 25;
    };
    if (is_firms_vehicle(risk) || proposer_is_not_owner(risk) || risk.main_licence_type != 'F')
        return 0;
    if (risk.previous_insurance == 'Y' && risk.years_since_insured < 2) return 0;
    if (any_driver(risk, is_unproven) || !record_allows_intro_ncd(risk)) return 0;

    const bool gave_up_company_car = risk.company_car_experience == 'Y' &&
                                     risk.company_car_years > 0 && risk.still_company_car == 'N';
    return gave_up_company_car ? COMPANY_CAR_INTRO_NCD : INTRO_NCD;
}

void apply_no_claims_discount(RatingContext& rating) {
    const bool introductory = rating.ncd_years == 0;
    const int percent = introductory ? introductory_ncd_percent(rating)
                                     : whole_lookup(rating.ncd_years, STANDARD_NCD_SCALE);
    if (percent == 0) return;

    // The kind of discount is told from the percentage alone, so the two introductory figures have
    // to stay different.
    const bool from_company_car = introductory && percent == COMPANY_CAR_INTRO_NCD;
    if (introductory) {
        // Replaces the endorsement that set_terms chose.
        rating.endorsement_code = from_company_car ? ENDORSEMENT_EMPLOYER_CONFIRMATION
                                                   : ENDORSEMENT_INTRO_NEW_PURCHASE_ONLY;
    }
    // Kept as a negative number for the record, while the factor below is looked up by the
    // positive one.
    rating.ncd_percent = -percent;
    apply_factor(rating, from_company_car ? BD_COMPANY_CAR_INTRO : BD_NO_CLAIMS_BONUS,
                 rate_lookup(percent, NCD_FACTORS));
}

// A loading in pounds, the same on both premiums, and on comprehensive cover an excess.
void add_conviction_loading(RatingContext& rating) {
    const DrivingRecord record = assess_driving_record(rating);
    if (record.refusal) return stop_rating(rating, *record.refusal);
    if (record.points == 0) return;

    if (is_comprehensive(rating)) rating.excess += rate_lookup(record.points, POINTS_EXCESSES);
    // Rows start at one point, so the index is one less. It stays in range because zero points
    // returned above and assess_driving_record refuses more than MOST_POINTS.
    const PointsRow& loadings =
        by_cover(rating, COMPREHENSIVE_CONVICTION_LOADINGS, OTHER_COVER_CONVICTION_LOADINGS);
    const double pounds = round_to_step(
        loadings[record.points - 1] * rate_lookup(rating.ncd_years, BISHOPSGATE_LOADING_NCD),
        WHOLE_POUNDS);
    if (pounds > 0) add_pounds_to_both(rating, BD_CLAIMS_CONVICTIONS, pounds);
}

}  // namespace

void rate_bishopsgate(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    // Has to come before check_acceptance, which reads the rating age, and the rated driver it
    // returns is needed again for the base premium and the young driver loading.
    const RatedDriver rated = choose_rated_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    set_terms(rating);
    set_firms_rating_age(rating, rated);
    start_from_base_premium(
        rating, bishopsgate_base_premium(rating, STANDARD_BASE, rating.rating_age, rated.sex));
    add_car_value(rating);
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating));
    if (min_years_resident(rating) < 3 && rating.main_licence_type != 'F')
        apply_factor(rating, BD_RESIDENCY, NEW_RESIDENT_FACTOR);
    apply_factor(rating, BD_YOUNG_DRIVER_LOAD, young_driver_factor(rating, rated));
    apply_disability_loading(rating);
    apply_driver_discounts(rating);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    apply_no_claims_discount(rating);

    // Taken after the no claims discount and before the conviction loading, so that the loading
    // adds the same pounds to both premiums instead of being multiplied by the protection factor.
    if (rating.ncd_years > 3 && !has_claim_against_bonus(rating)) {
        rating.protected_premium = rating.premium * PROTECTED_BONUS_FACTOR;
    }
    // The driving record is judged here and not in check_acceptance, so a risk can still be
    // refused after it has been priced.
    add_conviction_loading(rating);
    offer_protected_bonus_if_priced(rating);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age,
                            lacks_year_of_full_licence);
    store_scheme_result(rating);
}

}  // namespace bishopsgate
