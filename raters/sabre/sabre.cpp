/*
 * Prices a risk for one quarter and turns the result into an annual premium with its excesses.
 * rate_sabre settles the car group first, because the acceptance checks and the rate tables read
 * the group left in the shared RatingContext. It then chooses the driver to rate on, multiplies
 * the factors in a fixed order and applies the car's and the driver's loads as one percentage. The
 * helpers return loads and factors, but many also write endorsements, notes or a refusal to the
 * context, so calling one twice or in another order can change the outcome.
 */
#include "raters/sabre/sabre.hpp"

#include "raters/sabre/incidents.hpp"
#include "raters/sabre/rates.hpp"

namespace sabre {
namespace {

constexpr int SETUP_ROW = setup_row_of(42);

// What the comparison of drivers hands on: the age goes to the young driver excess, the load to
// both the final loading and the compulsory excess.
struct RatedDriver {
    int age = 0;
    double premium = 0;  // before the load; 0 when the tables have no factor for the age
    int load = 0;
};

// Left-hand drive puts the car up a group as far as 17, where it also brings a load.
int settle_left_hand_drive(RatingContext& rating) {
    // Group 16 becomes 17 and 17 stays as it is, and both go on to the load below. Group 18 and
    // higher leave at the next line, unchanged and without a load.
    if (rating.group_number < 17) ++rating.group_number;
    if (rating.group_number != 17) return 0;
    refuse_if(rating, group_has(rating, 'B'), STATUS_REFER_CAR_GROUP);
    return group_has(rating, 'A') ? HIGHER_GROUP_LOAD : LOWER_GROUP_LOAD;
}

void reduce_marked_group(RatingContext& rating) {
    // Each mark present is taken off in turn, and the group never drops below 1: group 2 with '>'
    // would be -1 and becomes 1.
    for (const RateEntry<char>& mark : GROUP_REDUCTIONS) {
        if (group_has(rating, mark.keys.low))
            rating.group_number = std::max(rating.group_number - static_cast<int>(mark.value), 1);
    }
}

// Leaves the group that the car is rated in, and gives the load that comes with it.
int settle_car_group(RatingContext& rating) {
    // Left-hand drive goes first, so that any reduction for the marks below starts from the raised
    // group.
    int load = is_left_hand_drive(rating) ? settle_left_hand_drive(rating) : 0;
    if (group_is_lettered(rating)) {
        if (!is_comprehensive(rating)) reduce_marked_group(rating);
        if (rating.left_hand_drive == 'N' && group_has_any(rating, "AY")) load = LOWER_GROUP_LOAD;
        // Tested after A and Y, so the higher load wins when letters of both kinds are present.
        if (rating.left_hand_drive == 'N' && group_has_any(rating, "BZ")) load = HIGHER_GROUP_LOAD;
    }
    // Judged on the settled group, and in place of any load found above, not added to it. A third
    // party car of group 21 marked '*' alone ends in group 19 and takes 15, not 30.
    if (rating.group_number == 19) return LOWER_GROUP_LOAD;
    if (rating.group_number == 21) return HIGHER_GROUP_LOAD;
    return load;
}

// Several limits match the reach of the tables: 35'000 is the last band of GROUP_EXCESSES, 25 the
// last group in GROUP_FACTORS and 75 the last age in the age factors. Raise one only together with
// its table. The caller asks is_refused once, after the whole list.
void check_acceptance(RatingContext& rating) {
    refuse_if(rating, rating.car_age > 28, STATUS_REFER_CAR_AGE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, rating.vehicle_value > 35'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, rating.group_number > 25, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.main_driver_age > 75, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.vehicle_value > 5000 && is_third_party_fire_and_theft(rating),
              STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, has_fifth_driver(rating) || allows_any_driver(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, is_business_use(rating) && first_occupation_class(rating).first() == 'U',
              STATUS_REFER_OCCUPATION_USE);
    if (is_one_of(rating.driving_restriction, "1234"))
        rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
}

int class_of_use_load(RatingContext& rating) {
    // Class 3 returns at once, so an 'A' occupation adds nothing more and sets no endorsement.
    // With class 2 the same occupation gives 30 + 50 = 80.
    if (rating.class_of_use == '3') return CLASS_3_LOAD;
    const int load = rating.class_of_use == '2' ? CLASS_2_LOAD : 0;
    if (first_occupation_class(rating).first() != 'A') return load;
    rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
    return load + CLASS_3_LOAD;
}

int occupation_load(RatingContext& rating, OccupationClass occupation) {
    const char first = occupation.first();
    stop_if(
        rating,
        (first == 'S' && is_business_use(rating)) || (first == 'T' && rating.class_of_use == '1'),
        STATUS_REFER_OCCUPATION_USE);
    // There is one endorsement_code, and a later assignment replaces an earlier one. C, P and Q
    // have no entry in OCCUPATION_LOADS, so their endorsement stays unless the class also holds Z.
    if (first == 'C') rating.endorsement_code = ENDORSEMENT_NO_DRIVING_OTHER_CARS;
    if (first == 'P') rating.endorsement_code = ENDORSEMENT_REFER_PERSONALITIES;
    if (first == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;

    // Z counts wherever it stands in the class and takes precedence; the table is searched by the
    // first letter only.
    const std::optional<double> load =
        occupation.holds('Z') ? CLASS_Z_LOAD : find_rate(first, OCCUPATION_LOADS);
    if (!load) return 0;
    rating.endorsement_code = ENDORSEMENT_OCCUPATION_LOADED;
    if (is_insured_only(rating)) record_note(rating, BD_OCCUPATION, *load);
    return static_cast<int>(*load);
}

int driver_load(RatingContext& rating, const DriverRecord& driver) {
    const bool just_passed = driver.licence_type == 'F' && driver.licence_under_6_months;
    int load = 0;
    // One load of 20 however many of the three reasons apply. Residency is counted apart, so a
    // provisional driver new to the country starts from 30.
    if (is_provisional(driver) || has_non_uk_licence(driver) || just_passed) load += LICENCE_LOAD;
    if (driver.residency_years < 1) load += NEW_RESIDENT_LOAD;
    if (rating.incidents_declared > 0) load += sabre_conviction_loading(rating, driver);
    return load + occupation_load(rating, occupation_class(rating, driver));
}

// Left unrounded, so that drivers are compared exactly. A comprehensive driver of 40 in group 10
// comes to 282.5939 x 1.116 x 1.66 x 1.05, about 549.70. Group 12 takes neither of the extra age
// factors.
double driver_premium(RatingContext& rating, int age) {
    const int group = rating.group_number;
    double premium = by_cover(rating, COMPREHENSIVE_BASE, OTHER_COVER_BASE);
    premium *=
        rate_lookup(age, by_cover(rating, COMPREHENSIVE_AGE_FACTORS, OTHER_COVER_AGE_FACTORS));
    premium *= required_rate(rating, group, GROUP_FACTORS, NO_RATE_FOR_GROUP);
    if (group == 10 || group == 11) premium *= rate_lookup(age, GROUPS_10_11_AGE_FACTORS);
    if (group >= 13) premium *= rate_lookup(age, FROM_GROUP_13_AGE_FACTORS);
    return premium;
}

// Drivers are compared before their loads. A couple is rated on the first of them, unless either
// carries a load.
RatedDriver choose_highest_rated_driver(RatingContext& rating) {
    if (!is_insured_and_spouse(rating)) record_note(rating, BD_HIGHEST_RATED_DRIVER);
    const int use_load = class_of_use_load(rating);

    RatedDriver chosen;
    // False only for the insured alone or with a spouse. While it is false, just slot 0 can be
    // chosen; the first driver with a load turns it on for the rest of the loop.
    bool compared = !is_insured_or_spouse_only(rating);
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Worked out for every driver, including those not chosen, so anyone's licence, record or
        // occupation can stop the rating or set the endorsement.
        const RatedDriver rated{driver.age, driver_premium(rating, driver.age),
                                use_load + driver_load(rating, driver)};
        if (rated.load > 0) compared = true;
        // The comparison is strict: on equal premiums the earlier driver stays, and a premium of 0
        // never replaces the initial one.
        if (compared ? rated.premium > chosen.premium : driver.slot == 0) chosen = rated;
    }
    // Still 0 when no driver could be rated, or when a couple is rated on a first driver whose age
    // has no factor.
    stop_if(rating, chosen.premium == 0, NO_RATE_FOR_DRIVER_AGE);
    rate_at_age(rating, chosen.age);
    return chosen;
}

double area_factor(const RatingContext& rating) {
    if (rating.area_char == 'M' && !is_comprehensive(rating)) return OTHER_COVER_AREA_M_FACTOR;
    return rate_lookup(rating.area_char, AREA_FACTORS, 1.0);
}

double car_year_factor(RatingContext& rating) {
    const int year = rating.year_of_make_number;
    // Comprehensive cover knows only two steps, split after 87. The other covers need an entry for
    // the year itself.
    if (is_comprehensive(rating)) return year <= 87 ? COMPREHENSIVE_BEFORE_1988_FACTOR : 1.0;
    const RateTable factors =
        is_third_party_fire_and_theft(rating) ? FIRE_THEFT_YEAR_FACTORS : THIRD_PARTY_YEAR_FACTORS;
    return required_rate(rating, year, factors, NO_RATE_FOR_CAR_AGE);
}

std::optional<double> lady_driver_factor(const RatingContext& rating) {
    // For a woman who is the only driver, in class S, X or 1. At rating age 26 in group 11,
    // comprehensive cover gives 0.60.
    if (rating.proposer_sex != 'F' || !is_insured_only(rating) ||
        !is_one_of(rating.class_of_use, "SX1"))
        return std::nullopt;

    const LadyDriverFactors& factors =
        by_cover(rating, COMPREHENSIVE_LADY_FACTORS, OTHER_COVER_LADY_FACTORS);
    return find_rate(rating.rating_age, rating.group_number <= 9    ? factors.to_group_9
                                        : rating.group_number <= 12 ? factors.to_group_12
                                                                    : factors.from_group_13);
}

// Handed to ncd_by_years_or_introductory as a function. The endorsement is set here so that it
// comes only with a bonus that is really granted: one driver under 24 is enough to lose both.
double introductory_ncd_percent(RatingContext& rating) {
    const auto is_untried = [](const DriverRecord& driver) {
        return driver.age < 24 || lacks_year_of_full_licence(driver) || driver.residency_years < 1;
    };
    if (any_driver(rating, is_untried) || !has_clean_record(rating)) return 0;
    rating.endorsement_code = ENDORSEMENT_WINDSCREEN_INCLUDED;
    return INTRO_NCD;
}

// The minimum premium hides in this step, which is shown even without a discount.
void apply_no_claims_discount(RatingContext& rating) {
    const double percent =
        ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, introductory_ncd_percent);
    rating.ncd_percent = -percent;
    // The minimum is applied after the discount: 45 less 20 percent is 36, which becomes 40.
    rating.premium = std::max(less_percent(rating.premium, percent), MINIMUM_PREMIUM);
    round_premium(rating, WHOLE_POUNDS);
    record_step(rating, BD_NO_CLAIMS_BONUS, rating.ncd_percent);
}

double group_excess(const RatingContext& rating) {
    for (const GroupExcesses& band : GROUP_EXCESSES) {
        if (rating.vehicle_value <= band.up_to_value)
            return rate_lookup(rating.group_number, band.by_group);
    }
    return 0;
}

void add_compulsory_excesses(RatingContext& rating, const RatedDriver& driver) {
    // This is the driver's load with that of the class of use, without the group load. A
    // LICENCE_LOAD of 20 is enough by itself, an occupation load of 15 is not.
    if (is_comprehensive(rating) && driver.load > 19) rating.excess += LOADED_DRIVER_EXCESS;
    if (!is_third_party_only(rating)) rating.excess += group_excess(rating);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, driver.age);
}

}  // namespace

void rate_sabre(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    // Kept aside until the driver's load is known, since the two are applied as one percentage.
    const int group_load = settle_car_group(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    const RatedDriver driver = choose_highest_rated_driver(rating);
    const double cover_factor = is_third_party_only(rating) ? THIRD_PARTY_FACTOR : 1.0;
    // The third party factor goes into the starting premium only; driver.premium stays as it was
    // for the voluntary excess below.
    start_premium(rating, round_to_step(driver.premium * cover_factor, WHOLE_POUNDS));
    if (rating.proposer_age >= 22 && is_insured_or_spouse_only(rating))
        apply_factor(rating, BD_DRIVER_DISCOUNT, INSURED_OR_SPOUSE_FACTOR);
    apply_factor(rating, BD_AREA, area_factor(rating));
    apply_factor_unless_one(rating, BD_CAR_AGE, car_year_factor(rating));
    apply_factor(rating, BD_LADY_DRIVER, lady_driver_factor(rating));
    apply_voluntary_excess_on(rating, VOLUNTARY_EXCESS, driver.premium);
    apply_no_claims_discount(rating);
    // Added after the no claims discount, which therefore does not reduce it, but before the
    // loading, which does raise it.
    add_value_charge(rating, VALUE_CHARGE);
    if (const int load = driver.load + group_load; load > 0)
        apply_loading(rating, BD_NET_ADJUSTMENT, load, WHOLE_POUNDS);
    // Everything above is for a quarter, so a new premium step belongs before this line unless its
    // amount is annual.
    rating.premium *= QUARTERS;
    record_step(rating, BD_ANNUAL_POLICY);

    add_compulsory_excesses(rating, driver);
    store_scheme_result(rating);
}

}  // namespace sabre
