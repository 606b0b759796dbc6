// The standard scheme.
#include "raters/zurich/zurich.hpp"

#include "raters/zurich/common.hpp"

namespace zurich {
namespace {

// One claim in 36 months is let through if it is not for fire or theft. Windscreen claims do not
// use up the allowance.
constexpr int CLAIMS_ALLOWED = 1;

// Builds a test for drivers strictly below the age whose use is marked F. The age is captured by
// value because the test outlives this call.
constexpr auto drives_often_under(int age) {
    return [age](const DriverRecord& driver) {
        return driver.age < age && driver.use_frequency == 'F';
    };
}

// Covers both a rating age below 25 and a young driver whose age was not chosen for the rating.
bool is_rated_or_driven_under_25(const RatingContext& rating) {
    return rating.rating_age < 25 || rating.young_driver;
}

void check_licence_types(RatingContext& rating) {
    refuse_if(rating, has_learner(rating) || rating.main_non_uk_licence, STATUS_REFER_LICENCE_TYPE);
}

void check_letter_a(RatingContext& rating) {
    refuse_if(rating, is_rated_or_driven_under_25(rating), STATUS_REFER_DRIVER_AGE);
    check_record_for_letter_a(rating);
    check_licence_types(rating);
    rating.restriction_code = RESTRICTION_ALL_OVER_25;
}

void check_letters_b_c_t(RatingContext& rating) {
    // The limits are for each driver present, so one driver of 29, or one with 4 years of licence,
    // refuses the whole risk.
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.licence_years < 5, STATUS_REFER_LICENCE_YEARS);
        refuse_if(rating, driver.age < 30, STATUS_REFER_DRIVER_AGE);
    }
    check_record_for_letters_b_c_t(rating);
    check_licence_types(rating);
    rating.restriction_code = RESTRICTION_MAX_4_NAMED_DRIVERS;
}

bool has_no_security(const Risk& risk) {
    constexpr Device ACCEPTED[] = {Device::ANTI_THEFT_BS6803, Device::OTHER_ALARM,
                                   Device::IMMOBILISER, Device::APPROVED_ALARM};
    // Fails only when all four devices are answered N, so one other answer is enough to pass. The
    // garage is tested separately by the caller.
    return std::ranges::all_of(ACCEPTED,
                               [&](Device device) { return security_answer(risk, device) == 'N'; });
}

// The order decides which restriction stays. The terms of G are set first, letter A replaces them,
// then B, C or T, and C last of all. A group with A and C therefore ends with the restriction on
// personal effects, though it must pass the checks of both.
void check_group_letters(RatingContext& rating) {
    set_group_letter_terms(rating);
    if (group_has(rating, 'A')) check_letter_a(rating);
    if (group_has_any(rating, "BCT")) check_letters_b_c_t(rating);
    if (group_has(rating, 'C')) {
        // Tighter than the limit of 30 in the check that C has just been through, but for the
        // rating age alone.
        refuse_if(rating, rating.rating_age < 35, STATUS_REFER_DRIVER_AGE);
        rating.restriction_code = RESTRICTION_NO_PERSONAL_EFFECTS;
    }
    if (group_has_any(rating, "JT")) {
        refuse_if(rating, rating.garaged != 'Y', STATUS_REFER_NO_GARAGE);
        refuse_if(rating, has_no_security(rating), STATUS_NO_GARAGE_OR_DEVICE);
    }
}

// Called only when there is a young driver. Two or more additional drivers under 25, a third
// family car, a group above 9 or a group code starting with Y or a later character each refuse the
// risk.
void check_young_drivers(RatingContext& rating) {
    const bool several = std::ranges::count_if(additional_drivers(rating), aged_under(25)) > 1;
    const bool high_group = rating.group_number > 9 || char_at(rating.group_code, 0) >= 'Y';

    // With a second car in the family, an additional driver under 25 who drives often is refused
    // even if the tests below would pass.
    refuse_if(rating,
              rating.family_cars > 1 && any_additional_driver(rating, drives_often_under(25)),
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, rating.family_cars > 2 || high_group || several,
              STATUS_REFER_CARS_DRIVERS_AGE);
}

void check_acceptance(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const bool has_incidents = rating.incidents_declared > 0;

    // The letters come first because their terms assign the excess and the restriction. The
    // general limits below still hold for a lettered group.
    if (group_is_lettered(rating)) check_group_letters(rating);
    refuse_if(rating, occupation == 'S' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, is_one_of(occupation, "QB"), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, rating.group_number > 15, STATUS_REFER_CAR_GROUP);
    // Looks at the main driver's own age, so a young additional driver does not turn a declared
    // incident into a refusal here.
    refuse_if(rating, has_incidents && rating.main_driver_age < 25, STATUS_REFER_CLAIMS);
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.vehicle_value > 30'000, STATUS_REFER_VEHICLE_VALUE);
    if (rating.young_driver) check_young_drivers(rating);
    refuse_if(rating, rating.convictions_count > 1, STATUS_REFER_CONVICTIONS);
    refuse_if(rating, rating.rating_age > 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.car_age > 25, STATUS_REFER_CAR_AGE);
    refuse_if(rating, allows_any_driver(rating) && is_rated_or_driven_under_25(rating),
              STATUS_ANY_DRIVER_NOT_ALLOWED);
    // Catches a main driver under 25 as well as a youngest driver chosen for the rating: at a
    // rating age of 24, group 9 passes this test and group 10 does not.
    refuse_if(rating, rating.rating_age < 25 && rating.group_number > 9,
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, min_years_resident(rating) < 5, STATUS_DECLINE_RESIDENCY);
    if (has_incidents) zurich_claims_convictions(rating, CLAIMS_ALLOWED);
}

void set_base_premium(RatingContext& rating) {
    // Older drivers of a firm's car lose the lower age factors: a main driver of 52 is rated at
    // 35, for a factor of 1.0 and not .85. One of 30 keeps the rating age already chosen.
    // Acceptance has run by now, so its age limits were tested on the age before this change.
    if (is_firms_vehicle(rating) && rating.main_driver_age >= FIRMS_VEHICLE_RATING_AGE)
        rate_at_age(rating, FIRMS_VEHICLE_RATING_AGE);
    const double premium = zurich_base_premium(rating);
    start_premium(rating, premium * required_rate(rating, rating.rating_age, ZURICH_AGE_FACTORS,
                                                  NO_RATE_FOR_DRIVER_AGE));
}

// An occupation of one class with use of the other takes both loadings.
void apply_business_use(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;
    // These are two separate tests and not a choice: class 2 use with an occupation of class 3 is
    // loaded by 1.333 x 1.666, about 2.22. Where use and occupation are the same class, that
    // loading is taken once.
    if (use == '2' || occupation == '2') apply_factor(rating, BD_CLASS_OF_USE, CLASS_2_FACTOR);
    if (use == '3' || occupation == '3') apply_factor(rating, BD_CLASS_OF_USE, CLASS_3_FACTOR);
    if (is_one_of(occupation, "23")) rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
}

std::optional<double> young_driver_factor(const Risk& risk) {
    // No factor without a young driver or with no family car declared. A youngest driver of 19
    // takes 1.30 with one car and 1.75 with two or more.
    if (!risk.young_driver || risk.family_cars < 1) return std::nullopt;
    return optional_factor(risk.youngest_driver_age, risk.family_cars == 1
                                                         ? ZURICH_YOUNG_DRIVER_FACTORS_ONE_CAR
                                                         : ZURICH_YOUNG_DRIVER_FACTORS_MORE_CARS);
}

// Empty means no discount. The licence, age, group and firm's car rule it out first, and then the
// driving restriction chooses the factor.
std::optional<double> driver_discount_factor(const RatingContext& rating) {
    if (rating.main_licence_type != 'F' || rating.rating_age < 25) return std::nullopt;
    if (group_has(rating, 'C') || rating.firms_vehicle != 'N') return std::nullopt;

    const char restriction = rating.driving_restriction;
    if (restriction == '1') {
        const char sex = rating.proposer_sex;
        // Under restriction 1, a man of 27 gets .9 and a man of 30 gets .85, while a woman who
        // passes the tests above gets .85 whatever her age.
        const bool in_full = sex == 'F' || (sex == 'M' && rating.main_driver_age >= 30);
        return in_full ? FULL_DRIVER_DISCOUNT_FACTOR : LESSER_DRIVER_DISCOUNT_FACTOR;
    }
    if (restriction == 'S' && !rating.young_driver) return FULL_DRIVER_DISCOUNT_FACTOR;
    // Both ages are tested because the rating age may be the main driver's while the youngest
    // driver is under 30.
    if (restriction == '2' && rating.rating_age > 29 && rating.youngest_driver_age > 29)
        return LESSER_DRIVER_DISCOUNT_FACTOR;
    return std::nullopt;
}

// The first driver may have one conviction, for speeding or at traffic lights.
bool has_record_for_intro_ncd(const Risk& risk) {
    int offences = 0;
    for (const Conviction& conviction : convictions(risk)) {
        // Convictions of the other drivers are passed over, but the claims test at the end is not
        // limited to the first driver.
        if (!belongs_to(conviction, risk.drivers.front())) continue;
        // The count goes up before it is tested, so a second conviction fails whatever its code,
        // and a single one fails unless its code starts with SP or TS1.
        if (++offences > 1 || !starts_with_any(conviction.offence_code, "SP,TS1"_codes))
            return false;
    }
    return !any_claim(risk, within_months(24));
}

double introductory_ncd_percent(RatingContext& rating) {
    // Zero means no introductory bonus, and a firm's car never gets one.
    if (is_firms_vehicle(rating) || !has_record_for_intro_ncd(rating)) return 0;
    // Without company car experience, previous insurance, a driver under 25 or a driver short of a
    // year's full licence each bring the bonus to nothing. Other answers skip these tests.
    if (rating.company_car_experience == 'N') {
        if (rating.previous_insurance == 'Y' || any_driver(rating, aged_under(25))) return 0;
        if (any_driver(rating, lacks_year_of_full_licence)) return 0;
    }
    const bool gave_up_company_car = rating.company_car_experience == 'Y' &&
                                     rating.still_company_car == 'N' &&
                                     rating.years_since_company_car <= 2;
    // The flat 30 percent is for those who did not give up a company car within the last 2 years,
    // and for main drivers under 25. The rest have their years with a company car read on the
    // ordinary bonus scale.
    if (!gave_up_company_car || rating.main_driver_age < 25) return INTRO_NCD;
    grant_company_car_bonus(rating);
    return rate_lookup(rating.company_car_years, STANDARD_NCD_SCALE);
}

void apply_no_claims_discount(RatingContext& rating) {
    // Hands over introductory_ncd_percent as a function, to be used where the bonus years do not
    // settle the discount.
    apply_ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE);
}

const ExcessAllowance* find_excess_allowance(const Risk& risk) {
    // Null means that no voluntary excess was asked for. Otherwise the pointer is to a constant,
    // so the caller may keep it and must not free it.
    if (risk.voluntary_excess <= 0) return nullptr;
    return risk.voluntary_excess < 100 ? &LOWER_ALLOWANCE : &HIGHER_ALLOWANCE;
}

// The protected premium is reckoned before the allowance, and then shows it as a step of its own.
void apply_excess_and_protected_bonus(RatingContext& rating) {
    // Must be taken before the allowance comes off. From a premium of 400 with the higher
    // allowance, the protected price is 430 - 25 = 405, while loading the reduced 375 would give
    // 403.13.
    const double protected_premium = rating.premium * PROTECTED_BONUS_FACTOR;
    const ExcessAllowance* allowance = find_excess_allowance(rating);
    if (allowance) {
        rating.excess += allowance->excess;
        add_pounds(rating, BD_EXCESS_DISCOUNT, -allowance->pounds);
    }
    // The allowance above has already been given, so a risk that cannot have protection still
    // keeps it.
    if (rating.rating_age < 25 || rating.ncd_years < 4 || has_claim_against_bonus(rating)) return;

    offer_protected_bonus(rating, protected_premium, percent_change(PROTECTED_BONUS_FACTOR));
    record_note(rating, BD_POUND_COMING);
    if (allowance) {
        // The allowance step above belongs to the ordinary premium, so the protected one needs its
        // own deduction and a step showing its own total.
        rating.protected_premium -= allowance->pounds;
        add_breakdown_step(rating, BD_EXCESS_DISCOUNT, -allowance->pounds,
                           rating.protected_premium);
    }
}

}  // namespace

void rate_zurich(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    // Moves the rating to the youngest driver when an additional driver under 30 drives often. It
    // must come before acceptance, whose age limits read the rating age.
    if (any_additional_driver(rating, drives_often_under(30))) rate_on_youngest_driver(rating);
    check_acceptance(rating);
    // Nothing below is priced for a refused risk, so the required rates are looked up only for
    // ages and groups that acceptance let through.
    if (is_refused(rating)) return;

    set_base_premium(rating);
    if (is_business_use(rating)) apply_business_use(rating);
    apply_group_letter_loads(rating);
    if (is_left_hand_drive(rating))
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    apply_factor(rating, BD_YOUNG_DRIVER_LOAD, young_driver_factor(rating));
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    apply_no_claims_discount(rating);
    // Only areas 14 and above pay for the lack of a garage.
    if (rating.garaged != 'Y' && rating.area_number > 13)
        apply_factor(rating, BD_NO_GARAGE, NO_GARAGE_FACTOR);

    // Follows every factor on the premium, because the protected price is worked out from the
    // premium as it stands here.
    apply_excess_and_protected_bonus(rating);
    // Goes by the rating age, so a young driver who was not chosen for the rating does not bring
    // in this excess through their own age.
    add_young_driver_excess(rating, ZURICH_YOUNG_EXCESS, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace zurich
