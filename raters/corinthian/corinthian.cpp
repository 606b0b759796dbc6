/*
 * Rates the variants of one scheme on points. After acceptance, a running total gathers points for
 * area and car, driver age, loadings and discounts, and is then priced. The no-claims discount,
 * the minimum premium, the protected bonus and the final excess follow in that order. Excess
 * builds up on the rating context along the way, beginning with the basic figure set during
 * acceptance. Discount tables hold positive figures, which are negated when they are added to the
 * total.
 */
#include "raters/corinthian/corinthian.hpp"

#include "raters/corinthian/acceptance.hpp"
#include "raters/corinthian/rates.hpp"

namespace corinthian {
namespace {

// The variants share this set-up row.
constexpr int SETUP_ROW = setup_row_of(87);

void score_area_and_car(RatingContext& rating, RunningTotal& points, Variant variant) {
    const PointsGrid& grid =
        by_cover(rating, CORINTHIAN_COMPREHENSIVE_POINTS, CORINTHIAN_OTHER_COVER_POINTS);
    // An island letter is turned into an area number of its own; other areas keep theirs.
    const double area = find_rate(rating.area_char, ISLAND_AREAS).value_or(rating.area_number);
    // Areas count from 1 and the rows of the grid from 0, hence the subtraction.
    double base =
        at_group(rating, grid_entry(rating, grid, static_cast<int>(area) - 1, NO_RATE_FOR_AREA));
    if (variant == Variant::FEMALE && is_comprehensive(rating))
        base += FEMALE_PLAN_COMPREHENSIVE_POINTS;
    points.add(BD_BASE_POINTS, base);
    points.add_unless_zero(BD_ISLAND_DISCOUNT,
                           find_rate(rating.area_char, ISLAND_POINTS).value_or(0));

    if (is_comprehensive(rating) && rating.vehicle_value > INCLUDED_VALUE) {
        // Makes rounding to the nearest whole act as rounding up. At 1,200 above the included
        // value, 1.2 + 0.49 = 1.69 gives 2 thousands, while exactly 1,000 above gives 1.49 and
        // stays at 1. Less than 10 into a new thousand is not charged.
        constexpr double ROUNDING_UP = 0.49;
        const double thousands = (rating.vehicle_value - INCLUDED_VALUE) / 1000.0;
        points.add(BD_CAR_VALUE_ADJUSTMENT,
                   POINTS_PER_THOUSAND * round_to_step(thousands + ROUNDING_UP, 1));
    }
    if (is_third_party_only(rating)) points.add(BD_THIRD_PARTY_ONLY, -THIRD_PARTY_DISCOUNT);
}

// Plans with their own scale are settled first. For the standard variant, the mature table needs a
// rating age of 39 or more, no young driver and a firms_vehicle of 'N'.
double age_points(const RatingContext& rating, Variant variant) {
    const int age = rating.rating_age;
    if (variant == Variant::RETIREMENT) return RETIREMENT_AGE_POINTS;
    if (variant == Variant::OVERDRIVE) return rate_lookup(age, OVERDRIVE_AGE_POINTS);
    if (variant == Variant::FEMALE) return rate_lookup(age, FEMALE_PLAN_AGE_POINTS);

    const bool mature = rating.firms_vehicle == 'N' && age > 38 && !rating.young_driver;
    return rate_lookup(age, mature ? MATURE_AGE_POINTS : AGE_POINTS);
}

void score_driver_age(RatingContext& rating, RunningTotal& points, Variant variant) {
    rate_on_main_driver(rating);
    // Comprehensive cover stays on the main driver's age even with a young driver, who is charged
    // for in score_loadings instead. Must precede age_points, which reads the rating age.
    if (rating.young_driver && !is_comprehensive(rating)) rate_on_youngest_driver(rating);
    const double for_age = age_points(rating, variant);
    // The tables are unsigned, and the age gives the sign: up to 39 the figure is a loading, from
    // 40 a discount.
    points.add_unless_zero(BD_DRIVER_AGE, rating.rating_age < 40 ? for_age : -for_age);
}

// Class 3 outranks the rest. Occupation B is charged as class 2 whatever the use, and A for
// business use only, so a risk bears one of the two loadings at most.
double class_of_use_points(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    if (rating.class_of_use == '3') return CLASS_3_POINTS;
    const bool as_class_2 = rating.class_of_use == '2' || occupation == 'B' ||
                            (occupation == 'A' && is_business_use(rating));
    return as_class_2 ? CLASS_2_POINTS : 0;
}

// Three answers matter: 'Y' costs nothing, 'N' the ungaraged points, and anything else the
// roadside points. Areas 1 to 3 and area Y are exempt.
double no_garage_points(const RatingContext& rating) {
    if (rating.area_number <= 3 || rating.area_char == 'Y' || rating.garaged == 'Y') return 0;
    return rating.garaged == 'N' ? UNGARAGED_POINTS : ROADSIDE_POINTS;
}

// Comprehensive cover pays through the excess and other covers through points. It may be applied
// twice, for a conviction and for left-hand drive, and then both add up.
void impose_special_terms(RatingContext& rating, RunningTotal& points, BreakdownCode code) {
    if (is_comprehensive(rating)) {
        rating.excess += SPECIAL_TERMS_EXCESS;
    } else {
        points.add(code, SPECIAL_TERMS_POINTS);
    }
}

void score_loadings(RatingContext& rating, RunningTotal& points) {
    points.add_unless_zero(BD_CLASS_OF_USE, class_of_use_points(rating));
    points.add_unless_zero(BD_NO_GARAGE, no_garage_points(rating));
    // The call can also stop the scheme, so the claims and convictions are judged only if
    // incidents were declared.
    if (rating.incidents_declared > 0 && corinthian_claims_convictions(rating))
        impose_special_terms(rating, points, BD_CLAIMS_CONVICTIONS);
    if (is_left_hand_drive(rating)) impose_special_terms(rating, points, BD_LEFT_HAND_DRIVE);
    if (!is_insured_only(rating) && rating.young_driver) {
        points.add(BD_YOUNG_DRIVER_LOAD,
                   additional_drivers_total(rating, ADDITIONAL_DRIVER_POINTS));
    }
}

// Gates the discounts of every variant. Their lookups can therefore count on a main driver of at
// least 25 with a full licence.
bool may_have_driver_discount(const RatingContext& rating) {
    return rating.main_driver_age > 24 && rating.main_licence_type == 'F' &&
           !group_has_any(rating, "BS") && rating.left_hand_drive == 'N' &&
           !rating.other_provisional && is_one_of(rating.driving_restriction, "1S2");
}

bool has_good_bonus(const Risk& risk) {
    return is_insured_or_spouse_only(risk) && risk.ncd_years >= 3;
}

// Later tests override earlier ones, leaving the two-driver table for those who are neither
// insured only nor insured and spouse. The good bonus is added on top.
double standard_driver_discount(const Risk& risk) {
    RateTable discounts = TWO_DRIVERS_DISCOUNTS;
    if (is_insured_and_spouse(risk)) discounts = SPOUSE_DISCOUNTS;
    if (is_insured_only(risk)) {
        const bool married = risk.proposer_marital_status == 'M';
        discounts = married ? MARRIED_INSURED_DISCOUNTS : SINGLE_INSURED_DISCOUNTS;
    }
    return rate_lookup(risk.main_driver_age, discounts) +
           (has_good_bonus(risk) ? GOOD_BONUS_DISCOUNT : 0);
}

double female_plan_driver_discount(const Risk& risk) {
    const int age = risk.main_driver_age;
    const char restriction = risk.driving_restriction;
    // With two drivers the discount depends on the second being a parent.
    if (restriction == '2' && risk.drivers[1].relation != 'P') return 0;

    const RateTable discounts =
        restriction == '1' ? FEMALE_PLAN_INSURED_DISCOUNTS : FEMALE_PLAN_FAMILY_DISCOUNTS;
    // The good bonus counts from 29 here, where the standard variant sets no age for it.
    return rate_lookup(age, discounts) +
           (age >= 29 && has_good_bonus(risk) ? FEMALE_PLAN_GOOD_BONUS_DISCOUNT : 0);
}

double grant_driver_discount(RatingContext& rating, Variant variant) {
    if (variant == Variant::STANDARD) return standard_driver_discount(rating);
    if (variant == Variant::FEMALE) return female_plan_driver_discount(rating);
    if (variant == Variant::OVERDRIVE)
        return rate_lookup(rating.main_driver_age, OVERDRIVE_DRIVER_DISCOUNTS);

    // What remains is the retirement plan. Granting its discount also restricts the policy, so
    // this function changes the rating and does more than look up a figure.
    if (!is_insured_only(rating)) rating.restriction_code = RESTRICTION_ALL_OVER_25;
    return rate_lookup(rating.driving_restriction, RETIREMENT_DRIVER_DISCOUNTS,
                       RETIREMENT_OTHER_RESTRICTION_DISCOUNT);
}

void score_car_discounts(RatingContext& rating, RunningTotal& points) {
    const int value = rating.vehicle_value;
    // Without comprehensive cover there is one discount, for values from 1,000 to 2,500, and the
    // voluntary excess is ignored.
    if (!is_comprehensive(rating)) {
        if (value >= 1000 && value <= 2500) points.add(BD_CAR_AGE, -LOW_VALUE_DISCOUNT);
        return;
    }
    if (rating.voluntary_excess >= 75) {
        // Added to the basic excess and any special terms, so it has to come after both.
        rating.excess += rate_lookup(rating.voluntary_excess, VOLUNTARY_EXCESSES);
        points.add(BD_EXCESS_DISCOUNT,
                   -rate_lookup(rating.voluntary_excess, VOLUNTARY_EXCESS_DISCOUNTS));
    }
    // Needs a year before 89 and a value of at most 5,000.
    if (rating.year_of_make_number < 89 && value <= 5000)
        points.add(BD_CAR_AGE, -rate_lookup(rating.year_of_make_number, YEAR_OF_MAKE_DISCOUNTS));
}

void score_discounts(RatingContext& rating, RunningTotal& points, Variant variant) {
    const int age = rating.main_driver_age;
    if (age > 24 && first_occupation_class(rating).first() == 'H')
        points.add(BD_OCCUPATION, -OCCUPATION_DISCOUNT);
    if (variant == Variant::OVERDRIVE) points.add(BD_SCHEME, -OVERDRIVE_DISCOUNT);
    if (may_have_driver_discount(rating))
        points.add(BD_DRIVER_DISCOUNT, -grant_driver_discount(rating, variant));
    score_car_discounts(rating, points);
    if (variant == Variant::STANDARD && !has_driver_under_25(rating) &&
        is_broker_group_office(rating)) {
        points.add(BD_BROKER_SCHEME_DISCOUNT, -rate_lookup(age, BROKER_GROUP_DISCOUNTS));
    }
}

bool has_sound_licences(const Risk& risk) {
    return risk.main_licence_type == 'F' && !risk.other_provisional &&
           has_nearly_clean_licence(risk);
}

// Tries the company car bonus, then the second car bonus; granting one may change the status that
// is_introductory_bonus reads, so that test comes last. A company car driver with a claim or
// unsound licences gets 0 at once, without a try at the second.
double introductory_ncd_percent(RatingContext& rating) {
    if (!has_driver_under_25(rating) && rating.company_car_experience == 'Y' &&
        rating.still_company_car == 'N') {
        if (rating.claims_count > 0 || !has_sound_licences(rating)) return 0;
        grant_company_car_bonus(rating);
    }
    if (rating.main_occupation.starts_with(SECOND_CAR_BONUS_OCCUPATION) &&
        is_insured_or_spouse_only(rating))
        grant_second_car_bonus(rating);
    if (!is_introductory_bonus(rating.status)) return 0;

    // Bonus cannot count for longer than the licence has been held: 6 years of it with a licence
    // of 4 years is looked up as 4.
    const int years = std::min(rating.first_car_ncd, rating.drivers[0].licence_years);
    return rate_lookup(years, INTRO_NCD_SCALE);
}

void apply_no_claims_discount(RatingContext& rating) {
    // The function is handed over uncalled, for use where the years of bonus do not settle the
    // discount.
    apply_ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE);
}

// Wants more than 3 years of bonus and a main driver of 35 or over who is the sole driver. The
// remaining tests rule out doubtful licences, third party only cover and business use of classes 2
// and 3.
bool may_protect_bonus(const Risk& risk) {
    return risk.ncd_years > 3 && risk.main_driver_age > 34 && is_insured_only(risk) &&
           has_sound_licences(risk) && risk.main_licence_years >= 1 && !risk.young_driver &&
           !is_third_party_only(risk) && !is_firms_vehicle(risk) &&
           !is_one_of(risk.class_of_use, "23");
}

// Prices the points afresh with the extra for protection, so it needs the points as priced, before
// the no-claims discount. The protected premium has its own minimum.
void quote_protected_bonus(RatingContext& rating, double points) {
    const double premium =
        PREMIUM_SCALE.premium_for(points + PROTECTED_BONUS_POINTS) * PROTECTED_NCD_FACTOR;
    offer_protected_bonus(rating, std::max(premium, PROTECTED_MINIMUM_PREMIUM), 0,
                          PROTECTED_EXTRA_EXCESS);
    // The offer above is made with an extra excess whatever the cover, so it is cleared afterwards
    // where the cover bears none.
    if (!is_comprehensive(rating)) rating.protected_excess = 0;
}

}  // namespace

void rate_corinthian(RatingContext& rating, Variant variant) {
    set_up_scheme(rating, SETUP_ROW);
    check_acceptance(rating, variant);
    if (is_refused(rating)) return;

    RunningTotal points(rating);
    score_area_and_car(rating, points, variant);
    score_driver_age(rating, points, variant);
    score_loadings(rating, points);
    score_discounts(rating, points, variant);

    // Keeps the points that were priced, for the protected bonus below.
    const double rated_points = PREMIUM_SCALE.price(rating, points);
    apply_no_claims_discount(rating);
    // Follows the no-claims discount, so that the discount cannot take the premium below the
    // minimum.
    apply_minimum(rating,
                  by_cover(rating, COMPREHENSIVE_MINIMUM_PREMIUM, OTHER_COVER_MINIMUM_PREMIUM));
    if (may_protect_bonus(rating)) quote_protected_bonus(rating, rated_points);
    compound_plan::settle_excess(rating);
    store_scheme_result(rating);
}

}  // namespace corinthian
