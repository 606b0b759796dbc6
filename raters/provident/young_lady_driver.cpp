// For women of 20 or under. The only man who may drive is a father.
#include "raters/provident/common.hpp"
#include "raters/provident/provident.hpp"

namespace provident {
namespace {

// Goes by the claim type alone. Fault and date are not looked at, so an old claim weighs as much
// as a recent one.
bool is_minor_claim(const Claim& claim) {
    return is_one_of(claim.claim_type, "WFTN");
}

// One minor claim and one minor conviction are allowed, however long ago. A second minor claim is
// the reason given even when a conviction refers too.
void young_lady_driver_claims_convictions(RatingContext& rating) {
    const int minor_offences =
        count_convictions(rating, offence_begins(YOUNG_LADY_DRIVER_MINOR_OFFENCES));

    // The test is true of an empty list, so a risk with no claims passes, while a single claim of
    // another type is enough to refer.
    refuse_if(rating, !std::ranges::all_of(claims(rating), is_minor_claim), STATUS_REFER_CLAIMS);
    // The second comparison catches any conviction that is not minor: with two convictions of
    // which one is minor, 1 is less than 2 and the risk refers.
    refuse_if(rating, minor_offences > 1 || minor_offences < std::ssize(convictions(rating)),
              STATUS_REFER_CONVICTIONS);
    refuse_if(rating, count_claims(rating, is_minor_claim) > 1, STATUS_REFER_CLAIMS);
}

// There is no return between the tests, and the caller asks once at the end whether the risk was
// refused. Moving a test can therefore change the reason given when several fail.
void check_acceptance(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age > 69, STATUS_REFER_DRIVER_AGE);
        refuse_if(rating, driver.sex == 'M' && driver.relation != 'P', STATUS_FATHER_ONLY_MALE);
        refuse_if(rating, has_non_uk_licence(driver), STATUS_REFER_LICENCE_TYPE);
    }
    refuse_if(rating, rating.group_number > 8, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.proposer_sex == 'M', STATUS_DECLINE_MALE_DRIVER);
    // The main driver is held to 20 here, while the loop above lets the other drivers be as old as
    // 69. A woman of 50 may thus be an additional driver but not the main one.
    refuse_if(rating, rating.main_driver_age > 20, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.ncd_years > 3, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_business_use(rating), STATUS_REFER_CLASS_OF_USE);
    refuse_if(rating, allows_any_driver(rating), STATUS_ANY_DRIVER_NOT_ALLOWED);
    refuse_if(rating, is_for_named_drivers(rating, 5), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if_over_value_limit(rating, 10'000, 3000);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, is_sports_car(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    // With no incidents declared the lists of claims and convictions are not examined at all.
    if (rating.incidents_declared > 0) young_lady_driver_claims_convictions(rating);
}

// It takes in the driver's age, and is not shown in the breakdown.
void set_base_premium(RatingContext& rating) {
    // Has to come before the grid is read, since the grid takes its area from rating. The new
    // number stays in rating for the later steps.
    if (rating.area_char == 'J') rating.area_number = YOUNG_LADY_AREA_OF_J;
    const double premium = grid_premium(rating, YOUNG_LADY_COMPREHENSIVE_GRID, YOUNG_LADY_TPFT_GRID,
                                        YOUNG_LADY_THIRD_PARTY_GRID);
    const RateTable factors =
        by_cover(rating, YOUNG_LADY_COMPREHENSIVE_AGE_FACTORS, YOUNG_LADY_OTHER_AGE_FACTORS);
    // The age is the one that the entry function chose, the main driver's or the youngest's, so
    // that choice must be made before this runs.
    const double factor = required_rate(rating, rating.rating_age, factors, NO_RATE_FOR_DRIVER_AGE);
    rating.premium = round_to_step(premium * factor, WHOLE_POUNDS);
}

// Looks the factor up by year of make number, not by the car_age that the acceptance test uses.
void apply_car_age(RatingContext& rating) {
    const RateTable factors =
        by_cover(rating, YOUNG_LADY_COMPREHENSIVE_YEAR_FACTORS, YOUNG_LADY_OTHER_YEAR_FACTORS);
    apply_factor(rating, BD_CAR_AGE,
                 required_rate(rating, rating.year_of_make_number, factors, NO_RATE_FOR_CAR_AGE),
                 PENNY);
}

// Asks about the main driver, even when rating_age was taken from a younger one.
bool young_lady_driver_discount_test(const Risk& risk) {
    return !lacks_year_of_full_licence(main_driver_of(risk));
}

// The introductory percentage is reported even for a driver who has not earned it.
void apply_no_claims_discount(RatingContext& rating) {
    if (rating.ncd_years > 0) {
        apply_factor(rating, BD_NO_CLAIMS_BONUS,
                     optional_factor(rating.ncd_years, YOUNG_LADY_NCD_FACTORS), PENNY);
        // The percentage reported and the factor charged come from separate tables, so a change to
        // one needs a matching change to the other. Acceptance refers more than 3 years, which
        // leaves 1 to 3 to be looked up here.
        rating.ncd_percent = rate_lookup(rating.ncd_years, YOUNG_LADY_NCD_SCALE);
        return;
    }
    if (young_lady_driver_discount_test(rating))
        apply_factor(rating, BD_NO_CLAIMS_BONUS, YOUNG_LADY_INTRO_FACTOR, PENNY);
    rating.ncd_percent = YOUNG_LADY_INTRO_NCD;
}

void set_terms(RatingContext& rating) {
    const bool student = starts_with_any(rating.main_occupation, STUDENT_OCCUPATIONS);
    rating.endorsement_code =
        student ? ENDORSEMENT_STUDENT_AT_HOME : ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    // Adds to the excess instead of setting it, so that an amount already there is kept. Third
    // party adds nothing.
    rating.excess += by_cover(rating, YOUNG_LADY_COMPREHENSIVE_EXCESS, YOUNG_LADY_TPFT_EXCESS, 0.0);
}

}  // namespace

void rate_provident_young_lady_driver(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    rate_on_youngest_when_others_may_drive(rating);
    set_base_premium(rating);
    apply_car_age(rating);
    apply_no_claims_discount(rating);
    apply_voluntary_excess(rating, YOUNG_LADY_VOLUNTARY_EXCESS);
    round_premium(rating, PENNY);  // first, so that 49.6 pence rounds up to the pound
    // A premium of 200.496 becomes 200.50 and then 201. Rounded straight to pounds it would be
    // 200.
    round_premium(rating, WHOLE_POUNDS);
    set_terms(rating);
    store_scheme_result(rating);
}

}  // namespace provident
