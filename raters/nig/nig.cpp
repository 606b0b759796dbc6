// STANDARD, and OPTION, which is cheaper for a compulsory excess and less business use.
#include "raters/nig/nig.hpp"

#include "raters/nig/common.hpp"

namespace nig {
namespace {

// Just short of half a pound, so that the protected premium is rounded up.
constexpr double ROUNDING_UP = 0.49;

// The main driver is the starting point, and without a young driver it stands. With one, a second
// family car or a bonus of 0 years moves the rating to the youngest driver; otherwise to the
// youngest additional driver of 25 or less whose use_frequency is 'F'. The base premium, the right
// to protect the bonus and the young drivers' percentage depend on the result, so price_scheme
// calls this first.
void choose_rating_age(RatingContext& rating) {
    rate_on_main_driver(rating);
    if (!rating.young_driver) return;
    if (rating.family_cars > 1 || rating.ncd_years == 0) {
        rate_on_youngest_driver(rating);
        return;
    }
    rate_on_youngest_additional_driver(rating, [](const DriverRecord& driver) {
        return driver.age <= 25 && driver.use_frequency == 'F';
    });
}

void check_group_letters(RatingContext& rating) {
    if (!group_is_lettered(rating)) return;
    // Group 13 with 1 year of bonus is referred; group 12 with the same record is not.
    refuse_if(rating, rating.group_number > 12 && rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
    if (group_has_any(rating, "BC") && is_comprehensive(rating)) rating.excess = LETTERS_B_C_EXCESS;
    if (!group_has_any(rating, "DEF")) return;

    // A group with F gets no restriction here, even if D or E is also present. For D and E the
    // code lasts, because grant_driver_discount returns for them before it writes its own.
    if (!group_has(rating, 'F')) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    // Group 11 asks for 25 and group 12 already for 30. The age and the two-year licence are asked
    // of each driver present, not only of the main one.
    const int least_age = rating.group_number < 12 ? 25 : 30;
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < least_age, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 2);
    }
}

// Groups from 9 up have a short table of their own, and an age that it leaves out falls back to
// the usual figure. On STANDARD comprehensive, age 21 gives .75 in group 8, .94 in group 10 and
// 1.19 in group 11, but age 30 gives .10 in all three.
double age_factor(const RatingContext& rating, const AgeFactors& factors) {
    const double usual = rate_lookup(rating.rating_age, factors.any_group);
    if (rating.group_number < 9) return usual;
    const RateTable high_group =
        rating.group_number < 11 ? factors.groups_9_and_10 : factors.groups_from_11;
    return find_rate(rating.rating_age, high_group).value_or(usual);
}

void set_base_premium(RatingContext& rating, const SchemeRates& rates) {
    const CoverGrid& grid = by_cover(rating, rates.comprehensive_grid, rates.other_grid);
    const AgeFactors& ages = by_cover(rating, rates.comprehensive_ages, NIG_AGE_FACTORS_OTHER);
    const double grid_premium = at_group(rating, at_area(rating, grid));
    const double for_age = round_to_step(grid_premium * age_factor(rating, ages), WHOLE_POUNDS);
    // The tables hold shares without a sign, and the age decides whether they are added or taken
    // off. On STANDARD comprehensive a grid premium of 200 becomes 220 at age 30 (.10) and 176 at
    // age 50 (.12).
    const double premium = rating.rating_age < 40 ? grid_premium + for_age : grid_premium - for_age;
    start_premium(rating, premium + fire_theft_addition(rating, rates.tpft_additions));
}

// Every claim record is looked at, and a blank one passed over.
bool has_claim_within_36_months(const Risk& risk) {
    return std::ranges::any_of(risk.claim_records, [](const Claim& claim) {
        return claim.present && claim.months_ago <= 36;
    });
}

// Works out the bonus for somebody without years of their own, and is handed to
// apply_ncd_by_years_or_introductory as a callback. One recent claim, any conviction, or one
// provisional or very young driver on the policy brings it to 0. Otherwise the main driver's age
// decides: at 20 it is 10 on comprehensive cover and 5 on other cover.
double nig_starter_ncd(RatingContext& rating) {
    if (has_claim_within_36_months(rating) || rating.convictions_count > 0) return 0;
    if (any_driver(rating, is_provisional) || any_driver(rating, aged_under(19))) return 0;
    const RateTable scale = by_cover(rating, NIG_STARTER_NCD_COMPREHENSIVE, NIG_STARTER_NCD_OTHER);
    return grant_on_sight_of_licence(rating, rate_lookup(rating.main_driver_age, scale));
}

// The age tested is the one rated on, not the main driver's: a policy rated on a son of 22 gets no
// protection, however long the bonus.
bool may_protect_bonus(const RatingContext& rating) {
    return rating.rating_age >= 25 && rating.ncd_years >= 4 &&
           !any_claim(rating, within_months(35));
}

// Protection is paid for by a smaller discount.
void apply_no_claims_discount(RatingContext& rating, const SchemeRates& rates) {
    // This scale replaces the scheme's own. On STANDARD, 5 years then give 60 instead of 61, and
    // 56 instead of 60 when protected.
    const bool younger = !is_comprehensive(rating) && rating.main_driver_age < 35;
    const BonusScales& scales = younger ? YOUNGER_OTHER_COVER_BONUS : rates.bonus;

    if (may_protect_bonus(rating)) {
        // The premium must still be undiscounted here, so this comes before the ordinary bonus is
        // applied. With 5 years on STANDARD comprehensive, 300 gives a protected premium of 120
        // (60 off) against 117 (61 off).
        const double percent = rate_lookup(rating.ncd_years, scales.when_protected);
        rating.protected_premium =
            round_to_step(less_percent(rating.premium, percent), WHOLE_POUNDS);
        if (is_comprehensive(rating)) {
            rating.protected_excess =
                rating.excess > 0 ? rates.lettered_protected_excess : rates.protected_excess;
        }
    }
    apply_ncd_by_years_or_introductory(rating, scales.unprotected, nig_starter_ncd,
                                       NcdSign::POSITIVE);
    // Only the figure shown is capped, as the premium has been reduced by now: 8 years on OPTION
    // take 65 off and show 60.
    rating.ncd_percent = std::min(rating.ncd_percent, HIGHEST_NCD_SHOWN);
}

double restricted_driving_percent(const Risk& risk) {
    const char restriction = risk.driving_restriction;
    const char sex = risk.proposer_sex;

    // The first match wins, so the order of these tests matters. A woman driving alone gets 25 off
    // at 29 and 20 off at 30.
    if (restriction == '1' && sex == 'F')
        return risk.main_driver_age < 30 ? WOMAN_UNDER_30_ONLY_PERCENT : WOMAN_ONLY_PERCENT;
    if (restriction == '1') return sex == 'M' ? MAN_ONLY_PERCENT : 0;
    // Every slot, filled or not.
    if (restriction != 'A' && std::ranges::none_of(risk.drivers, is_male))
        return WOMEN_DRIVERS_PERCENT;
    if (restriction == 'S' && sex == 'F') return WOMEN_DRIVERS_PERCENT;
    return restriction == 'S' && sex == 'M' ? MAN_AND_SPOUSE_PERCENT : 0;
}

// Failing a better discount, there is one for keeping the under-25s out.
double grant_driver_discount(RatingContext& rating) {
    const double percent = restricted_driving_percent(rating);
    if (percent != 0 || has_driver_under_25(rating) || is_insured_or_spouse_only(rating) ||
        group_has_any(rating, "DE")) {
        // The value is either the discount already found or 0, so one return serves both cases.
        return percent;
    }
    // The 5 off is given in exchange for this restriction, so the two must stay together.
    rating.restriction_code = RESTRICTION_ALL_OVER_25;
    return ALL_OVER_25_PERCENT;
}

double class_of_use_percent(const RatingContext& rating) {
    // Class 3 is tested first, so an occupation that raises the use pays 60 even where class 2 was
    // declared.
    if (rating.class_of_use == '3' || occupation_raises_use(rating)) return CLASS_3_PERCENT;
    return rating.class_of_use == '2' ? CLASS_2_PERCENT : 0;
}

// None when the youngest is already rated on, unless the first two drivers are of one age.
double young_drivers_percent(const RatingContext& rating) {
    const bool same_age = rating.drivers[0].age == rating.drivers[1].age;
    if (!rating.young_driver || (rating.youngest_driver_age == rating.rating_age && !same_age))
        return 0;

    return additional_drivers_total(
        rating, by_cover(rating, YOUNG_DRIVER_PERCENTS_COMPREHENSIVE, YOUNG_DRIVER_PERCENTS_OTHER));
}

// The percentages are summed and applied once, not multiplied one after another: -15 for the
// drivers, +30 for class 2 and -5 for the occupation make +10, and 200 becomes 220.
void apply_percentages(RatingContext& rating) {
    RunningTotal percent(rating);
    percent.add_unless_zero(BD_DRIVER_DISCOUNT, grant_driver_discount(rating));

    add_voluntary_excess(rating, VOLUNTARY_EXCESS, percent);
    if (first_occupation_class(rating).first() == 'S')
        percent.add(BD_OCCUPATION, PREFERRED_OCCUPATION_PERCENT);
    percent.add_unless_zero(BD_CLASS_OF_USE, class_of_use_percent(rating));
    if (rating.main_driver_age < 25 && rating.main_occupation.starts_with(YOUNG_LOADED_OCCUPATION))
        percent.add(BD_OCCUPATION, YOUNG_OCCUPATION_PERCENT);
    percent.add_unless_zero(BD_ADDITIONAL_DRIVERS, young_drivers_percent(rating));

    apply_loading(rating, BD_TOTAL, percent.value());
    // The protected premium was split off before these percentages, so it needs the same total
    // applied separately.
    rating.protected_premium = plus_percent(rating.protected_premium, percent.value());
}

void round_premiums(RatingContext& rating) {
    apply_rounding(rating, WHOLE_POUNDS);
    if (!offers_protected_bonus(rating)) return;
    // 120.20 becomes 120.69 and rounds to 121, while an exact 120 becomes 120.49 and stays at 120.
    rating.protected_premium = round_to_step(rating.protected_premium + ROUNDING_UP, WHOLE_POUNDS);
    add_breakdown_step(rating, BD_PROTECTED_BONUS, 0, rating.protected_premium);
}

// Both schemes are priced here and differ only in the rates passed in. The car's factors come
// before the bonus so that the protected premium, which is worked out there, carries them too.
void price_scheme(RatingContext& rating, const SchemeRates& rates) {
    choose_rating_age(rating);
    set_base_premium(rating, rates);
    apply_factor_unless_one(rating, BD_CAR_AGE, car_year_factor(rating));
    apply_tracker_discount(rating);
    apply_no_claims_discount(rating, rates);
    apply_percentages(rating);
    round_premiums(rating);
    // This must wait until the bonus is done, since apply_no_claims_discount takes an excess above
    // 0 as the sign of a lettered group. Letters B and C on OPTION end with 50 + 50 = 100 before
    // any young driver's excess.
    if (is_comprehensive(rating)) rating.excess += rates.compulsory_excess;
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
}

// A starter's licence is asked for, but not from those in an occupation with altered use.
void set_standard_endorsement(RatingContext& rating) {
    const bool altered_use =
        first_occupation_class(rating).first() == '3' && is_one_of(rating.class_of_use, "12");
    // A view-licence code already on the rating survives unless the use is altered; any other code
    // is replaced.
    if (rating.endorsement_code != ENDORSEMENT_VIEW_LICENCE || altered_use)
        rating.endorsement_code = ENDORSEMENT_Q_PLATES_TP_ONLY;
}

}  // namespace

void rate_nig_standard(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    nig_acceptance_rules(rating);
    if (is_refused(rating)) return;
    check_group_letters(rating);
    // The group letters can refuse as well, so a second test is needed before pricing.
    if (is_refused(rating)) return;

    price_scheme(rating, STANDARD_RATES);
    set_standard_endorsement(rating);
    store_scheme_result(rating);
}

void rate_nig_option(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    check_group_letters(rating);
    nig_acceptance_rules(rating);
    if (is_refused(rating)) return;
    refuse_if(rating, is_use_above_class_1(rating), STATUS_REFER_CLASS_OF_USE);
    if (is_refused(rating)) return;

    price_scheme(rating, OPTION_RATES);
    // Replaces whatever endorsement pricing has left, unlike STANDARD, which may keep the
    // view-licence code.
    rating.endorsement_code = ENDORSEMENT_Q_PLATES_TP_ONLY;
    store_scheme_result(rating);
}

}  // namespace nig
