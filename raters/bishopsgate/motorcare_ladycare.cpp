// MOTORCARE 55 and LADYCARE: a clean record, a modest car, and no driver but the insured and
// spouse.
#include "raters/bishopsgate/bishopsgate.hpp"
#include "raters/bishopsgate/common.hpp"

namespace bishopsgate {
namespace {

// The minimums that set the two schemes apart in the shared checks. The tests use <, so a figure
// equal to its minimum passes.
struct Eligibility {
    int main_driver_age;
    int spouse_age;
    int ncd_years;
    int licence_years;
};

constexpr Eligibility MOTORCARE_55{
    .main_driver_age = 55, .spouse_age = 35, .ncd_years = 4, .licence_years = 3};
constexpr Eligibility LADYCARE{
    .main_driver_age = 25, .spouse_age = 25, .ncd_years = 2, .licence_years = 2};

// Both acceptance routines run this with their own minimums. The driving record is assessed once,
// here, and then answers two tests: whether it can be accepted at all, and whether its points stay
// within the limit.
void check_proposer_and_group(RatingContext& rating, const Eligibility& least) {
    const DrivingRecord record = assess_driving_record(rating);
    const int age = rating.main_driver_age;

    refuse_if(rating, record.refusal.has_value(), STATUS_REFER_CLAIMS);
    refuse_if(rating, record.points > MOST_POINTS_FOR_NARROW_SCHEMES,
              STATUS_REFER_DRIVER_EXPERIENCE);
    // Both ends are accepted: 55 to 74 for MOTORCARE_55, 25 to 74 for LADYCARE.
    refuse_if(rating, age < least.main_driver_age || age > 74, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, !is_insured_only(rating) && rating.youngest_driver_age > 74,
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    // A lettered group below 12 fails here and a group above 12 fails the next test, so a lettered
    // car gets through the pair only at exactly 12, while an unlettered one passes from 12
    // downwards.
    refuse_if(rating, group_is_lettered(rating) && rating.group_number < 12,
              STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.group_number > 12, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.ncd_years < least.ncd_years, STATUS_REFER_NCD_LEVEL);
}

void check_cover_and_licence(RatingContext& rating, const Eligibility& least) {
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, rating.main_licence_type != 'F' || rating.other_provisional,
              STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.main_licence_years < least.licence_years, STATUS_REFER_LICENCE_YEARS);
}

void check_spouse_and_car(RatingContext& rating, const Eligibility& least) {
    // The && matters in the next test: drivers[1] is read only when the policy is for insured and
    // spouse. With a spouse, MOTORCARE_55 needs the youngest driver to be 35 or over, LADYCARE 25.
    const bool with_spouse = is_insured_and_spouse(rating);
    refuse_if(rating, with_spouse && rating.drivers[1].licence_years < least.licence_years,
              STATUS_REFER_LICENCE_YEARS);
    refuse_if(rating, !is_insured_or_spouse_only(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, with_spouse && rating.youngest_driver_age < least.spouse_age,
              STATUS_REFER_ADDITIONAL_DRIVER);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if_over_value_limit(rating, 10'000, FIRE_THEFT_VALUE_LIMIT);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
}

void check_motorcare_55_acceptance(RatingContext& rating) {
    check_proposer_and_group(rating, MOTORCARE_55);
    check_cover_and_licence(rating, MOTORCARE_55);
    check_spouse_and_car(rating, MOTORCARE_55);
    refuse_if(rating, is_too_old_for_cover(rating), STATUS_REFER_CAR_AGE);
}

void check_ladycare_acceptance(RatingContext& rating) {
    // Sex and relation must both match, so a male driver with another relation does not trip this
    // test.
    const auto is_insured_man = [](const DriverRecord& driver) {
        return driver.sex == 'M' && driver.relation == 'I';
    };
    refuse_if(rating, group_has_any(rating, "CE"), STATUS_DECLINE_OCCUPATION);
    check_proposer_and_group(rating, LADYCARE);
    refuse_if(rating, is_too_old_for_cover(rating), STATUS_REFER_CAR_AGE);
    check_cover_and_licence(rating, LADYCARE);
    // Letters are compared by character order: H passes, J and later letters are refused.
    refuse_if(rating, rating.area_char > 'I', STATUS_REFER_RATING_AREA);
    check_spouse_and_car(rating, LADYCARE);
    refuse_if(rating, rating.proposer_sex != 'F' || any_driver(rating, is_insured_man),
              STATUS_DECLINE_MALE_DRIVER);
}

double base_premium(RatingContext& rating, const BaseAmounts& base) {
    return bishopsgate_base_premium(rating, base, rating.main_driver_age, rating.proposer_sex);
}

// The discount is inside the base premium, and has no step of its own.
void set_motorcare_55_base_premium(RatingContext& rating) {
    // The percentage is stored as a positive number here, whereas LADYCARE stores it negated. 60
    // looks up .4, so a base premium of 333 becomes 133.2 and is floored to 133 before the
    // breakdown starts.
    rating.ncd_percent = MOTORCARE_55_NCD;
    const double premium = base_premium(rating, MOTORCARE_55_BASE);
    start_from_base_premium(rating,
                            std::floor(premium * rate_lookup(MOTORCARE_55_NCD, NCD_FACTORS)));
}

// Runs once the excess discount is in the premium: 200 becomes 225. After a claim against the
// bonus it leaves the protected fields untouched. Other claims still get the quote, but without
// its breakdown step.
void quote_motorcare_55_protected_bonus(RatingContext& rating) {
    if (has_claim_against_bonus(rating)) return;
    rating.protected_premium = round_to_step(rating.premium * PROTECTED_BONUS_FACTOR, WHOLE_POUNDS);
    rating.protected_excess = rating.excess;
    if (rating.claims_count == 0) {
        add_breakdown_step(rating, BD_PROTECTED_BONUS, percent_change(PROTECTED_BONUS_FACTOR),
                           rating.protected_premium);
    }
}

// The protected premium must be taken before apply_factor, because it is worked from the premium
// without the discount: 400 gives 180. It needs four years of NCD and stays unrounded until the
// end of rate_bishopsgate_ladycare.
void apply_ladycare_no_claims_discount(RatingContext& rating) {
    const int percent = whole_lookup(rating.ncd_years, STANDARD_NCD_SCALE);
    if (rating.ncd_years > 3 && !has_claim_against_bonus(rating)) {
        rating.protected_premium = rating.premium * LADYCARE_PROTECTED_FACTOR;
    }
    rating.ncd_percent = -percent;
    apply_factor(rating, BD_NO_CLAIMS_BONUS, rate_lookup(percent, NCD_FACTORS), WHOLE_POUNDS);
}

}  // namespace

void rate_bishopsgate_motorcare_55(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_motorcare_55_acceptance(rating);
    if (is_refused(rating)) return;

    set_occupation_endorsement(rating);
    set_motorcare_55_base_premium(rating);
    if (is_comprehensive(rating)) {
        apply_voluntary_excess(rating, MOTORCARE_55_VOLUNTARY_EXCESS);
        apply_rounding(rating, WHOLE_POUNDS);
    }
    quote_motorcare_55_protected_bonus(rating);
    store_scheme_result(rating);
}

void rate_bishopsgate_ladycare(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_ladycare_acceptance(rating);
    if (is_refused(rating)) return;

    set_occupation_endorsement(rating);
    start_from_base_premium(rating, base_premium(rating, LADYCARE_BASE));
    // Unlike in MOTORCARE_55, this runs whatever the cover, and before the no-claims discount,
    // which then applies to the premium that the excess has already reduced.
    apply_voluntary_excess(rating, LADYCARE_VOLUNTARY_EXCESS);
    apply_ladycare_no_claims_discount(rating);
    // Comes after the protected premium has been split off, so both premiums need the factor.
    if (min_years_resident(rating) < 3)
        apply_factor_to_both(rating, BD_RESIDENCY, NEW_RESIDENT_FACTOR);
    if (offers_protected_bonus(rating)) {
        offer_protected_bonus(rating, round_to_step(rating.protected_premium, WHOLE_POUNDS),
                              percent_change(PROTECTED_BONUS_FACTOR));
    }
    store_scheme_result(rating);
}

}  // namespace bishopsgate
