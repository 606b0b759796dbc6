// The premium of ALPHA and OPTIMA.
#include "raters/gan_minster/gan_minster.hpp"

#include "raters/gan_minster/acceptance.hpp"

namespace gan_minster {
namespace {

// Prices a risk for either variant by starting from a fixed base premium and letting a chain of
// steps change the one RatingContext they share. The entry function at the end settles the rating
// age, runs the acceptance rules and returns before pricing if they refuse. The steps then adjust
// for drivers, use, car, mileage and record before the no claims discount is taken. The protected
// price is derived from the discounted premium, so the order of the later steps matters. Points
// are worked out once and serve both the points loading and the introductory discount.
constexpr int SETUP_ROW = setup_row_of(65);

void set_base_premium(RatingContext& rating, Variant variant) {
    start_premium(rating,
                  variant == Variant::ALPHA
                      ? by_cover(rating, ALPHA_COMPREHENSIVE_BASE, ALPHA_FIRE_THEFT_BASE,
                                 ALPHA_THIRD_PARTY_BASE)
                      : by_cover(rating, OPTIMA_COMPREHENSIVE_BASE, OPTIMA_FIRE_THEFT_BASE));
    apply_loading(rating, BD_GROUP_VEHICLE_TERMS, rate_lookup(rating.group_number, GROUP_LOADINGS));
    // The area table starts at 2, so this test keeps area 1 out of the lookup.
    if (rating.area_number != 1)
        apply_loading(rating, BD_AREA, rate_lookup(rating.area_number, AREA_LOADINGS));
}

// Sex, licence years and marital status come from the main driver's record, but the age is
// rating_age, which rate_gan_minster has to settle first.
void apply_main_driver_loadings(RatingContext& rating) {
    const DriverRecord& driver = main_driver_of(rating);
    const int age = rating.rating_age;
    const bool woman = driver.sex == 'F';
    // Cover matters up to and including 25; from 26 one table serves all covers. In rate set A a
    // rating age of 22 takes 107 per cent with comprehensive cover and 115 with the others.
    const RateTable age_loadings =
        age > 25 ? GAN_MINSTER_AGE_LOADING_OLDER
                 : by_cover(rating, GAN_MINSTER_AGE_LOADING_YOUNG_COMPREHENSIVE,
                            GAN_MINSTER_AGE_LOADING_YOUNG_OTHER);

    apply_loading_unless_zero(rating, BD_DRIVER_AGE, rate_lookup(age, age_loadings));
    // The limit of 40 matches the table, whose last entry is for 39.
    if (rating.group_number >= 16 && age < 40)
        apply_loading(rating, BD_GROUP_V_AGE, rate_lookup(age, HIGH_GROUP_AGE_LOADINGS));
    apply_loading_unless_zero(rating, BD_LICENCE_PERIOD,
                              rate_lookup(driver.licence_years, LICENCE_PERIOD_LOADINGS));
    // The values are negative for younger women, so the loading works as a reduction: -16 at 17,
    // no step from 33 to 35, and 3 from 40.
    if (woman) apply_loading_unless_zero(rating, BD_LADY_DRIVER, rate_lookup(age, WOMAN_LOADINGS));
    if (driver.marital_status == 'M') {
        apply_discount(rating, BD_DRIVER_DISCOUNT,
                       rate_lookup(age, woman ? MARRIED_WOMAN_DISCOUNTS : MARRIED_MAN_DISCOUNTS));
    }
}

// Two ages decide the percentage: the rating age picks the band, and the driver's own age the
// entry in it. At rating age 35 a driver of 22 who is not a spouse has 30. With 0 or 1 licence
// years half of that is added, giving 45, and a learner's share of 1.5 gives 75.
double additional_driver_loading(int rating_age, const DriverRecord& driver) {
    const AdditionalDriverLoadings* band = ADDITIONAL_DRIVER_LOADINGS;
    for (const AdditionalDriverLoadings& each : ADDITIONAL_DRIVER_LOADINGS) {
        // The last band reached wins, so the bands must stay in ascending order. A rating age
        // below 17 keeps the first band.
        if (rating_age >= each.from_rating_age) band = &each;
    }
    const double loading = rate_lookup(driver.age, is_spouse(driver) ? band->spouse : band->other);
    const double share = lacks_full_licence(driver)
                             ? LEARNER_SHARE
                             : rate_lookup(driver.licence_years, INEXPERIENCE_SHARES);
    // A share of 1.0 marks an experienced driver; without this test it would double the loading.
    return share == 1.0 ? loading : loading + loading * share;
}

void apply_additional_drivers(RatingContext& rating) {
    constexpr int LOADED_SLOTS = 4;
    if (is_insured_only(rating)) return;

    // The percentages are summed and applied as one loading, so drivers at 30 and 5 make a single
    // step of 35. A driver in slot 4 or above adds nothing.
    double total = 0;
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (driver.slot != rating.main_driver && driver.slot < LOADED_SLOTS)
            total += additional_driver_loading(rating.rating_age, driver);
    }
    apply_loading(rating, BD_ADDITIONAL_DRIVERS, total);
}

// An empty result, rather than 1.0, means that no rule fits, as for class 1 without comprehensive
// cover.
std::optional<double> class_of_use_factor(const Risk& risk) {
    if (is_comprehensive(risk) && is_social_use(risk)) return COMPREHENSIVE_SOCIAL_USE_FACTOR;
    if (risk.class_of_use == '2') return CLASS_2_FACTOR;
    if (risk.class_of_use == '3') return CLASS_3_FACTOR;
    return std::nullopt;
}

void apply_car_age_discount(RatingContext& rating) {
    const RateTable discounts =
        by_cover(rating, COMPREHENSIVE_CAR_AGE_DISCOUNTS, FIRE_THEFT_CAR_AGE_DISCOUNTS,
                 THIRD_PARTY_CAR_AGE_DISCOUNTS);
    // The tables hold discounts as positive numbers, hence the minus: a comprehensive car of 88 is
    // passed on as -17.
    apply_loading_unless_zero(rating, BD_CAR_AGE,
                              -rate_lookup(rating.year_of_make_number, discounts));
}

// This month a low mileage earns a discount and a high one a loading; the step shows the factor
// itself, not a percentage.
void apply_mileage_factor(RatingContext& rating) {
    const bool low = rating.annual_mileage <= LOW_MILEAGE;
    // Both limits are inclusive, so from 6,001 to 12,000 the premium is left alone and no step is
    // recorded.
    if (!low && rating.annual_mileage <= AVERAGE_MILEAGE) return;
    const double factor = low ? LOW_MILEAGE_FACTOR : HIGH_MILEAGE_FACTOR;
    rating.premium *= factor;
    record_step(rating, BD_MILEAGE, factor);
}

// Last month a low mileage earned nothing, and every other mileage was loaded.
void apply_last_months_mileage_loading(RatingContext& rating) {
    if (rating.annual_mileage <= LOW_MILEAGE) return;
    const bool high = rating.annual_mileage > AVERAGE_MILEAGE;
    apply_loading(rating, BD_MILEAGE,
                  high ? LAST_MONTHS_HIGH_MILEAGE_LOADING : LAST_MONTHS_AVERAGE_MILEAGE_LOADING);
}

void apply_mileage(RatingContext& rating) {
    if (IS_RATE_SET_B) return apply_last_months_mileage_loading(rating);
    apply_mileage_factor(rating);
}

void apply_theft_discounts(RatingContext& rating) {
    // The two weights multiply. With neither letter found the weight is 0.8 x 0.8 = 0.64, so a
    // garage coded Y earns 1.92 per cent and a tracker 3.84.
    const double weight =
        group_letter_rate(rating, GROUP_THEFT_WEIGHTS).value_or(USUAL_THEFT_WEIGHT) *
        area_letter_rate(rating, AREA_THEFT_WEIGHTS).value_or(USUAL_THEFT_WEIGHT);
    if (const std::optional<double> discount = find_rate(rating.garaged, GARAGE_DISCOUNTS))
        apply_discount(rating, BD_GARAGE, weight * *discount);
    if (is_fitted(rating, Device::TRACKER))
        apply_discount(rating, BD_TRACKER_FITTED, weight * TRACKER_DISCOUNT);
}

void apply_occupation_loading(RatingContext& rating) {
    const std::optional<double> factor =
        find_rate(first_occupation_class(rating).first(), OCCUPATION_FACTORS);
    // The endorsement goes with the factor: classes X and V carry both, other classes neither.
    if (factor) rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
    apply_factor(rating, BD_OCCUPATION, factor);
}

void apply_points_loading(RatingContext& rating, int points) {
    const RateTable loadings =
        by_cover(rating, COMPREHENSIVE_POINTS_LOADINGS, OTHER_COVER_POINTS_LOADINGS);
    apply_loading_unless_zero(rating, BD_CLAIMS_CONVICTIONS, rate_lookup(points, loadings));
}

double introductory_ncd_percent(RatingContext& rating, int points) {
    if (lacks_year_of_full_licence(main_driver_of(rating))) return 0;
    // Up to 4 points are forgiven, so a fault claim worth 4 keeps the introductory discount and a
    // theft claim worth 6 loses it.
    if (points > 4 || has_driver_under_25(rating)) return 0;
    return grant_on_sight_of_licence(rating, INTRO_NCD);
}

RateTable ncd_scale(int age) {
    return age < 35 ? NCD_SCALE_UNDER_35 : age < 50 ? NCD_SCALE_UNDER_50 : NCD_SCALE_FROM_50;
}

// The breakdown shows whole pounds, but the premium keeps its pence.
void apply_no_claims_discount(RatingContext& rating, int points) {
    const double percent = ncd_by_years_or_introductory(rating, ncd_scale(rating.rating_age),
                                                        introductory_ncd_percent, points);
    // Returning here leaves ncd_percent as it was and adds no step to the breakdown.
    if (percent == 0) return;
    rating.ncd_percent = -percent;
    rating.premium = less_percent(rating.premium, percent);
    add_breakdown_step(rating, BD_NO_CLAIMS_BONUS, -percent,
                       round_to_step(rating.premium, WHOLE_POUNDS));
}

// Runs after the no claims discount and before the voluntary excess, so the factor works on the
// discounted premium. When a test fails, protected_premium is not touched.
void price_protected_bonus(RatingContext& rating) {
    if (rating.ncd_years < 5 || rating.firms_vehicle != 'N') return;
    if (any_claim(rating, within_months(36, may_be_fault))) return;
    rating.protected_premium = rating.premium * by_cover(rating, COMPREHENSIVE_PROTECTED_FACTOR,
                                                         OTHER_COVER_PROTECTED_FACTOR);
}

// Both figures are rounded before the offer is made.
void round_premiums(RatingContext& rating) {
    round_premium(rating, WHOLE_POUNDS);
    round_protected_premium(rating, WHOLE_POUNDS);
    offer_protected_bonus_if_priced(rating, PROTECTED_EXTRA_EXCESS);
}

}  // namespace

void rate_gan_minster(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    rate_no_older_than(rating, rating.proposer_age);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    set_base_premium(rating, variant);
    apply_main_driver_loadings(rating);
    apply_additional_drivers(rating);
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating));
    apply_car_age_discount(rating);
    apply_mileage(rating);
    apply_theft_discounts(rating);
    if (main_driver_of(rating).smoker == 'N')
        apply_factor(rating, BD_NON_SMOKER, NON_SMOKER_FACTOR);
    apply_occupation_loading(rating);
    if (group_has(rating, 'B') && group_has(rating, 'X'))
        apply_factor(rating, BD_GROUP_VEHICLE_TERMS, LETTER_X_FACTOR);

    // With no incidents declared the points are 0, which lies below the first entry of the points
    // tables.
    const int points = rating.incidents_declared > 0 ? gan_minster_conviction_list(rating) : 0;
    apply_points_loading(rating, points);
    if (is_left_hand_drive(rating))
        apply_factor(rating, BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_FACTOR);
    apply_no_claims_discount(rating, points);
    price_protected_bonus(rating);
    apply_voluntary_excess(rating, VOLUNTARY_EXCESS);
    round_premiums(rating);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace gan_minster
