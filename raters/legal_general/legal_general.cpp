// The standard scheme.
#include "raters/legal_general/legal_general.hpp"

#include "raters/legal_general/common.hpp"

namespace legal_general {
namespace {

// Last month's areas and groups. OVER 60, which is rated next, finds them in place too.
void use_last_months_codes(RatingContext& rating) {
    constexpr int LAST_MONTHS_ROW = own_row_of(13);
    use_last_months_area_row(rating, SETUP_ROW, LAST_MONTHS_ROW);
    use_last_months_group_row(rating, SETUP_ROW, LAST_MONTHS_ROW);
}

// A young driver sets the rating age only if somebody under 25 is likely to use the car: by
// frequent use, or because the family has another car. A driver of 22 with use_frequency 'F' is
// enough; the policy is then rated on the youngest driver.
void choose_rating_age(RatingContext& rating) {
    const auto is_likely_user = [&](const DriverRecord& driver) {
        return driver.age < 25 &&
               (driver.use_frequency == 'F' || rating.family_cars > 1 || rating.second_car == 'Y');
    };
    rate_on_main_driver(rating);
    if (is_insured_or_spouse_only(rating) || !rating.young_driver) return;
    // The order matters, as rate_on_youngest_driver changes the rating and must not run without a
    // likely user.
    if (any_driver(rating, is_likely_user) && rate_on_youngest_driver(rating)) {
        record_note(rating, BD_HIGHEST_RATED_DRIVER);
    }
}

// Goes by the main driver's age, not the rating age. At 20 comprehensive cover is refused; from 21
// to 24 it is taken with an excess and named drivers only; from 25 neither term applies.
void check_letter_a(RatingContext& rating) {
    const int age = rating.main_driver_age;
    const bool high_group = rating.group_number > 11;

    refuse_if(rating, age < 21 && is_comprehensive(rating), STATUS_REFER_AGE_COVER);
    refuse_if(rating, age < 21 && has_learner(rating), STATUS_REFER_LICENCE_TYPE);
    if (age < 25) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (age >= 21 && age < 25) rating.excess = LETTER_A_EXCESS;

    const bool covers_under_21 =
        is_comprehensive(rating) && any_additional_driver(rating, aged_under(21));
    // Two separate reasons: a further provisional driver in group 12 or above, or comprehensive
    // cover with an additional driver under 21 where the main driver is under 25 or the group is
    // 12 or above.
    if ((high_group && rating.other_provisional) || ((age < 25 || high_group) && covers_under_21)) {
        rating.endorsement_code = ENDORSEMENT_UNDER_22_AND_LEARNERS_TPFT;
    }
}

void check_letter_b(RatingContext& rating) {
    const int age = rating.main_driver_age;

    refuse_if(rating, has_named_driver_under(rating, 21), STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, age < 21, STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, age < 25 && is_comprehensive(rating), STATUS_REFER_AGE_COVER);
    refuse_if(rating, has_learner(rating), STATUS_REFER_LICENCE_TYPE);

    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    if (allows_any_driver(rating)) rating.endorsement_code = ENDORSEMENT_YOUNG_DRIVERS_TP_ONLY;
    // Replaces the endorsement of the line above when both apply.
    if (rating.young_driver) rating.endorsement_code = ENDORSEMENT_UNDER_25_TP_ONLY;
    // Both conditions must hold for the ordinary excess: a main driver of 30 has it in group 11
    // but the high risk one in group 12. Either replaces an excess set for letter A.
    rating.excess =
        age >= 25 && rating.group_number < 12 ? LETTER_B_EXCESS : LETTER_B_HIGH_RISK_EXCESS;
}

// Last month a car of letter B was taken on terms of its own, and loaded; this month it is
// referred.
bool takes_letter_b(const RatingContext& rating) {
    return IS_RATE_SET_B && group_has(rating, 'B');
}

void check_group_letters(RatingContext& rating) {
    refuse_if(rating, group_has_any(rating, REFERRED_GROUP_LETTERS), STATUS_REFER_CAR_GROUP);
    if (group_has(rating, 'A')) check_letter_a(rating);
    if (takes_letter_b(rating)) check_letter_b(rating);
    // Comes last to clear what the letters set, as their excess is for comprehensive cover only.
    if (!is_comprehensive(rating)) rating.excess = 0;
}

void check_acceptance(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    // This is the age of the driver rated on, so choose_rating_age must have run. A young named
    // driver can therefore have the policy referred.
    const int age = rating.rating_age;
    const int group = rating.group_number;

    if (group_is_lettered(rating)) check_group_letters(rating);
    refuse_if(rating, any_driver(rating, has_non_uk_licence), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.area_char == '0', STATUS_REFER_RATING_AREA);
    refuse_if(rating, occupation.holds('S') && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.car_age > 20 && !is_third_party_only(rating), STATUS_REFER_AGE_COVER);
    // An age of 20 passes in group 7 and is referred in group 8; an age of 24 passes in group 9
    // and is referred in group 10.
    refuse_if(rating, (age < 21 && group > 7) || (age < 25 && group > 9),
              STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating, group > 16, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, is_van(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, age > 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_value_too_high(rating), STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
}

// Runs before the rating factors, because a restriction set here rules out the driver discount.
void set_occupation_terms(RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    if (occupation.holds('X')) rating.excess = OCCUPATION_EXCESS;
    if (occupation.holds('N')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

void set_base_premium(RatingContext& rating) {
    const AgeRow& premiums = premiums_by_age(rating);
    // The table gives a column number, held as a double like its other rates. AGE_BANDS must yield
    // 0 to 10, the columns of an AgeRow, as the index is not checked.
    const double band = required_rate(rating, rating.rating_age, AGE_BANDS, NO_RATE_FOR_DRIVER_AGE);
    start_premium(rating, premiums[static_cast<int>(band)]);
}

// The dearer class is tested first, so an occupation can raise the declared use but not lower it:
// class 2 with occupation C pays the class 3 loading.
double class_of_use_loading(const RatingContext& rating) {
    const OccupationClass occupation = first_occupation_class(rating);
    if (rating.class_of_use == '3' || occupation.holds('C')) return CLASS_3_LOADING;
    if (rating.class_of_use == '2' || occupation.holds('B')) return CLASS_2_LOADING;
    return 0;
}

// A restriction already set by a group letter or the occupation excludes the discount, so this
// must be asked after those terms are set and before the young driver step sets its own.
bool may_have_driver_discount(const RatingContext& rating) {
    return !group_has(rating, 'A') && rating.restriction_code == RESTRICTION_NONE &&
           rating.rating_age > 20 && rating.firms_vehicle == 'N' &&
           first_occupation_class(rating).first() != 'X';
}

double named_drivers_percent(const RatingContext& rating) {
    // The younger age counts: with a rating age of 45 and a youngest driver of 28, the percentage
    // is that for 28.
    const int least_age = std::min(rating.rating_age, rating.youngest_driver_age);
    return rate_lookup(least_age, NAMED_DRIVERS_PERCENTS);
}

// This month two or more named drivers are held to those named, and a partner alone earns the
// spouse's discount when their ages earn none.
double grant_named_drivers_discount_a(RatingContext& rating) {
    const double percent = named_drivers_percent(rating);
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    // The second driver is read only once is_for_named_drivers has answered true.
    const bool with_partner = is_for_named_drivers(rating, 2) && rating.drivers[1].relation == 'C';
    return percent == 0 && with_partner ? rate_lookup(rating.rating_age, SPOUSE_PERCENTS) : percent;
}

// Last month only a discount came with a restriction, to those named and drivers over 30.
double grant_named_drivers_discount_b(RatingContext& rating) {
    const double percent = named_drivers_percent(rating);
    if (percent != 0) rating.restriction_code = RESTRICTION_ALL_OVER_30_AND_NAMED;
    return percent;
}

double grant_named_drivers_discount(RatingContext& rating) {
    if (IS_RATE_SET_B) return grant_named_drivers_discount_b(rating);
    return grant_named_drivers_discount_a(rating);
}

// The default branch may also set a restriction, so this is called only when the discount is
// really to be given. Any value of driving_restriction not listed is treated as named drivers, and
// a proposer sex other than F or M earns nothing.
double grant_driver_discount(RatingContext& rating) {
    const int age = rating.rating_age;
    switch (rating.driving_restriction) {
        case 'A': return 0;
        case 'S': return rate_lookup(age, SPOUSE_PERCENTS);
        case '1':
            if (rating.proposer_sex == 'F') return rate_lookup(age, WOMAN_ONLY_PERCENTS);
            return rating.proposer_sex == 'M' ? rate_lookup(age, MAN_ONLY_PERCENTS) : 0;
        default: return grant_named_drivers_discount(rating);
    }
}

// The total is 0 when nothing was added, but also when loadings and discounts cancel out; in
// either case no step is applied.
void apply_net_adjustment(RatingContext& rating, const RunningTotal& percent) {
    if (percent.value() != 0) apply_loading(rating, BD_NET_ADJUSTMENT, percent.value());
}

void apply_rating_factors(RatingContext& rating) {
    RunningTotal percent(rating);
    const RateTable car_age_percents =
        by_cover(rating, COMPREHENSIVE_CAR_AGE_PERCENTS, OTHER_COVER_CAR_AGE_PERCENTS);
    percent.add_unless_zero(BD_CAR_AGE, rate_lookup(rating.car_age, car_age_percents));

    if (rating.rating_age > 24) add_voluntary_excess(rating, VOLUNTARY_EXCESS, percent);
    percent.add_unless_zero(BD_CLASS_OF_USE, class_of_use_loading(rating));
    // Must stay ahead of the young driver step, whose restriction would otherwise make
    // may_have_driver_discount false.
    if (may_have_driver_discount(rating))
        percent.add(BD_DRIVER_DISCOUNT, grant_driver_discount(rating));
    if (rating.young_driver) {
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        percent.add(BD_YOUNG_DRIVER_LOAD, YOUNG_DRIVER_LOADING);
    }
    if (!is_third_party_only(rating) && is_ungaraged_in_theft_area(rating)) {
        percent.add(BD_NO_GARAGE, by_cover(rating, COMPREHENSIVE_NO_GARAGE_LOADING,
                                           FIRE_THEFT_NO_GARAGE_LOADING));
    }
    apply_net_adjustment(rating, percent);
}

// Counts claims of up to 48 months that may be for fault, fire or theft. As a second one is
// referred, the loading rests on a single claim: it must be no older than 24 months, above the
// unloaded limit, and met by less than two NCD years. A claim of 30 months ago counts towards
// referral but adds no loading.
double claims_loading(RatingContext& rating) {
    int counted = 0;
    int recent = 0;
    int total = 0;
    for (const Claim& claim : dated_claims(rating)) {
        if (claim.months_ago > 48 || !may_be_fault_fire_or_theft(claim)) continue;
        ++counted;
        if (claim.months_ago <= 24) ++recent;
        total += claim.claim_value;
    }
    stop_if(rating, counted > 1 || total > LARGEST_CLAIMS_TOTAL, STATUS_REFER_CLAIMS);
    return recent == 1 && total > LARGEST_UNLOADED_CLAIM && rating.ncd_years < 2 ? INCIDENT_LOADING
                                                                                 : 0;
}

double convictions_loading(RatingContext& rating) {
    struct Tally {
        int all = 0;
        int recent = 0;
    } minor, major;

    for (const Conviction& conviction : dated_convictions_within(rating, 60)) {
        const std::string code = base_offence(conviction);
        const bool is_minor = code_in_list(code, MINOR_OFFENCES);
        // An offence on neither list is referred, so the tally below can take whatever is not
        // minor as major.
        stop_if(rating, !is_minor && !code_in_list(code, MAJOR_OFFENCES), STATUS_REFER_CONVICTIONS);
        stop_if(rating, conviction.accident == 'Y', STATUS_REFER_DRIVER_EXPERIENCE);

        // A reference, so that the counts go into the tallies declared outside the loop.
        Tally& tally = is_minor ? minor : major;
        ++tally.all;
        if (conviction.months_ago <= 24) ++tally.recent;
    }
    stop_if(rating, minor.all > 2 || major.all > 1, STATUS_REFER_CONVICTIONS);
    stop_if(rating, minor.all > 0 && major.all > 0, STATUS_REFER_DRIVER_EXPERIENCE);
    // Referral leaves at most two minor convictions or one major. Two minor ones within 24 months
    // are loaded, as is one major; a single minor one is not.
    return minor.recent == 2 || major.recent == 1 ? INCIDENT_LOADING : 0;
}

// The claims call has a statement of its own because C++ does not fix the order in which the two
// sides of a + are evaluated. Both loadings may apply, giving twice INCIDENT_LOADING.
double legal_general_conviction_classes(RatingContext& rating) {
    const double for_claims = claims_loading(rating);  // first, as its referral comes first
    return for_claims + convictions_loading(rating);
}

void apply_risk_loadings(RatingContext& rating) {
    // A new total, applied to the premium that apply_rating_factors has already adjusted, so the
    // two compound: 10 and then 20 percent on 200 gives 264, not 260.
    RunningTotal percent(rating);
    if (rating.incidents_declared > 0) {
        percent.add_unless_zero(BD_CLAIMS_CONVICTIONS, legal_general_conviction_classes(rating));
    }
    if (any_occupation_class_holds(rating, 'X')) {
        rating.excess += OCCUPATION_EXCESS;
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
        percent.add(BD_OCCUPATION, OCCUPATION_LOADING);
    }
    if (takes_letter_b(rating)) percent.add(BD_GROUP_VEHICLE_TERMS, LETTER_B_LOADING);
    apply_net_adjustment(rating, percent);
}

double legal_general_zero_ncd_discount(const RatingContext& rating) {
    const auto is_minor = [](const Conviction& conviction) {
        return code_in_list(conviction.offence_code, MINOR_OFFENCES);
    };
    if (is_firms_vehicle(rating) || rating.previous_insurance == 'Y') return 0;
    if (rating.rating_age < 25 || rating.young_driver) return 0;
    if (rating.main_licence_type == 'P' || rating.main_licence_years < 2) return 0;
    if (std::ranges::any_of(dated_claims(rating), within_months(36))) return 0;
    if (std::ranges::any_of(dated_convictions(rating), within_months(36, is_minor))) return 0;
    // Counts dated convictions of any age, unlike the 36 months above: two from 50 months ago
    // still cost the discount.
    return dated_convictions(rating).size() > 1 ? 0 : INTRO_NCD;
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, legal_general_zero_ncd_discount,
                                       NcdSign::POSITIVE);
}

// From the premium before it is rounded. The breakdown has no step for it.
void quote_protected_bonus(RatingContext& rating) {
    // Returning here leaves the protected fields untouched.
    if (rating.rating_age < 25 || rating.ncd_years < 4 || is_firms_vehicle(rating)) return;
    rating.protected_premium = round_to_step(rating.premium * PROTECTED_BONUS_FACTOR, TEN_PENCE);
    // Taken before add_young_driver_excess runs, so this is the excess as it stands at this point.
    rating.protected_excess = rating.excess;
}

}  // namespace

void rate_legal_general(RatingContext& rating) {
    // Comes first because the acceptance checks and the premium grids go by area and group.
    use_last_months_codes(rating);
    set_up_scheme(rating, SETUP_ROW);
    choose_rating_age(rating);
    check_acceptance(rating);
    // The checks above may set terms as well as a status, but a refused risk gets no premium and
    // is not stored by this function.
    if (is_refused(rating)) return;

    set_occupation_terms(rating);
    set_base_premium(rating);
    apply_rating_factors(rating);
    apply_risk_loadings(rating);
    apply_no_claims_discount(rating);
    quote_protected_bonus(rating);
    apply_rounding(rating, TEN_PENCE);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace legal_general
