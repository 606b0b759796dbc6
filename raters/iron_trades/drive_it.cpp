// IRON TRADES - DRIVE IT, the standard scheme.
#include <cmath>

#include "raters/iron_trades/common.hpp"
#include "raters/iron_trades/iron_trades.hpp"

namespace iron_trades {
namespace {

// Expects two claims at most, which the caller makes sure of. Pairs are tested before single
// claims, as each has its own table. With one year of NCD, one claim of each kind scores 10 and a
// single fault claim scores 5.
int claim_points(const Risk& risk, int at_fault, int others) {
    const int years = risk.ncd_years;
    if (at_fault == 2) return whole_lookup(years, IRON_TRADES_CLAIMS_POINTS_FAULT);
    if (others == 2) return whole_lookup(years, IRON_TRADES_CLAIMS_POINTS_NON_FAULT);
    if (at_fault == 1 && others == 1) return whole_lookup(years, IRON_TRADES_CLAIMS_POINTS_MIXED);
    if (at_fault == 1) return whole_lookup(years, ONE_FAULT_CLAIM_POINTS);
    return others == 1 ? whole_lookup(years, ONE_NON_FAULT_CLAIM_POINTS) : 0;
}

// Nothing for an offence that is referred, as aiding, causing or inciting any offence is.
std::optional<int> offence_points(const Conviction& conviction) {
    const std::string_view code = conviction.offence_code;
    // The fourth character tells the main offence from its variants: SP30 goes on to be scored,
    // SP32 is referred.
    if (char_at(code, 3) != '0') return std::nullopt;
    // The 24 months are inclusive: CD10 scores 10 points at 24 months and 5 at 25.
    if (starts_with_any(code, MAJOR_OFFENCES))
        return conviction.months_ago <= 24 ? MAJOR_OFFENCE_POINTS : MINOR_OFFENCE_POINTS;
    if (starts_with_any(code, MINOR_OFFENCES)) return MINOR_OFFENCE_POINTS;
    // An offence on neither list is referred too. It is not taken as harmless.
    return std::nullopt;
}

// In percent, for the last four years. Nothing when the record is to be referred.
std::optional<double> iron_trades_incident_load(const Risk& risk) {
    // Zero and nothing differ here. Zero is accepted without a load and later opens the way to a
    // protected premium, while nothing leads to a referral.
    if (risk.incidents_declared <= 0) return 0;

    int at_fault = 0;
    int others = 0;
    for (const Claim& claim : dated_claims(risk)) {
        // Old claims and windscreen claims are dropped before the count, so they can't bring the
        // record to the three claims that refer it.
        if (claim.months_ago > 48 || is_windscreen(claim)) continue;
        ++(may_be_fault_fire_or_theft(claim) ? at_fault : others);
    }
    if (at_fault + others > 2) return std::nullopt;

    int points = claim_points(risk, at_fault, others);
    // Convictions add to the points already scored for claims, and a single one that can't be
    // scored refers the whole record.
    for (const Conviction& conviction : convictions_within(risk, 48)) {
        const std::optional<int> scored = offence_points(conviction);
        if (!scored) return std::nullopt;
        points += *scored;
    }
    // Points come in fives. One fault claim without NCD and one minor offence make 15, a load of
    // 20 percent. A total above 20 is not in the table, so the lookup itself gives nothing and the
    // record is referred.
    return points < 10 ? 0 : find_rate(points, IRON_TRADES_POINTS_LOAD);
}

// The tests on NCD and age start at group 13, but a starred group bars drivers under 25 whatever
// its number.
void check_group(RatingContext& rating) {
    if (rating.group_number >= 13) {
        refuse_if(rating, rating.ncd_years < 2, STATUS_REFER_NCD_LEVEL);
        refuse_if(rating, any_driver(rating, aged_under(31)), STATUS_REFER_AGE_CAR_GROUP);
    }
    refuse_if(rating, group_has(rating, '*') && has_driver_under_25(rating),
              STATUS_REFER_AGE_CAR_GROUP);
}

void check_occupations(RatingContext& rating) {
    // Class Z is looked for on every driver, each with their own age, while the other occupation
    // tests read only the first occupation class.
    const auto is_too_young_for_occupation = [&](const DriverRecord& driver) {
        return occupation_class(rating, driver).first() == 'Z' && driver.age < 25;
    };
    refuse_if(rating,
              first_occupation_class(rating).first() == 'I' && !is_insured_or_spouse_only(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    check_occupation_and_use(rating);
    refuse_if(rating, any_driver(rating, is_too_young_for_occupation), STATUS_DECLINE_OCCUPATION);
}

// The highest group rises with the rating age: 6 up to 19, 8 up to 24, 10 up to 26 and 12 up to
// 30, with no ceiling here after that. A rating age of 26 in group 11 is too high, 27 is not.
bool is_group_too_high_for_age(const RatingContext& rating) {
    const int age = rating.rating_age;
    const int group = rating.group_number;
    return (age < 20 && group > 6) || (age < 25 && group > 8) || (age < 27 && group > 10) ||
           (age < 31 && group > 12);
}

// The checks run one after another with no return between them, and the caller asks for the
// outcome at the end. The rating age must be the one chosen for acceptance.
void check_acceptance(RatingContext& rating) {
    check_group(rating);
    refuse_if(rating, rating.car_age > 20, STATUS_REFER_CAR_AGE);
    check_occupations(rating);
    refuse_if(rating, is_group_too_high_for_age(rating), STATUS_REFER_AGE_CAR_GROUP);
    refuse_if(rating,
              rating.main_occupation.starts_with(INSURED_AND_SPOUSE_ONLY_OCCUPATION) &&
                  !is_insured_or_spouse_only(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, is_value_too_high(rating), STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.rating_age > 75, STATUS_REFER_DRIVER_AGE);
    // The group tables run from 1 to 20, so this also keeps the pricing lookups within them.
    refuse_if(rating, rating.group_number > 20 || rating.group_number == 0, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, min_years_resident(rating) < 3, STATUS_DECLINE_RESIDENCY);
    refuse_if(rating, is_three_wheeler(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
}

// Must run before check_acceptance, whose group ceiling and upper age limit read the rating age.
// In a family with more than one car, a young driver or a spouse moves the rating to the youngest
// driver.
void choose_age_for_acceptance(RatingContext& rating) {
    rate_on_main_driver(rating);
    if (rating.family_cars > 1 && (rating.young_driver || is_insured_and_spouse(rating)))
        rate_on_youngest_driver(rating);
}

// Starts from the age left by acceptance and may replace it, so it has to wait until the
// acceptance checks are over. A firm's vehicle rated at 45 is priced at 31, and one rated at
// exactly 25 with no young driver stays at 25. The family car rule comes last and overrides both.
void choose_age_for_pricing(RatingContext& rating) {
    if (is_firms_vehicle(rating)) {
        if (rating.rating_age < 25 || rating.young_driver) {
            rate_at_age(rating, rating.youngest_driver_age);
        } else if (rating.rating_age > 25) {
            rate_at_age(rating, FIRMS_VEHICLE_RATING_AGE);
        }
    }
    if (rating.family_cars > 1 && !is_insured_only(rating)) rate_on_youngest_driver(rating);
}

void set_compulsory_terms(RatingContext& rating) {
    if (rating.main_driver_age < 21) rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    // Stands before the return because the starred group excess also applies to third party, fire
    // and theft cover. The amounts add up: a starred, left-hand drive car in group 20 with
    // comprehensive cover gets 100 + 200 + 100 = 400.
    if (!is_third_party_only(rating) && group_has(rating, '*'))
        rating.excess += STARRED_GROUP_EXCESS;
    if (!is_comprehensive(rating)) return;
    rating.excess += rate_lookup(rating.group_number, IRON_TRADES_GROUP_EXCESS);
    if (is_left_hand_drive(rating)) rating.excess += LEFT_HAND_DRIVE_EXCESS;
}

// A result of 0 means no introductory discount. The endorsement is set only after the returns that
// give 0, so it goes with a discount that is granted.
double introductory_ncd_percent(RatingContext& rating) {
    const int recent_claims = count_claims(rating, within_months(12, counts_against_intro_ncd));
    if (is_firms_vehicle(rating) || lacks_year_of_full_licence(main_driver_of(rating))) return 0;
    if (recent_claims > 1) return 0;

    rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    const bool convicted = exceeds_one_speeding_conviction(rating, 48);
    // The least discount is tested first, so a driver of 22 with one recent claim gets 20 percent
    // and not 25.
    if (convicted || recent_claims == 1 || rating.main_driver_age < 21) return LEAST_INTRO_NCD;
    return rating.main_driver_age < 25 ? INTRO_NCD_UNDER_25 : INTRO_NCD;
}

void apply_no_claims_discount(RatingContext& rating) {
    double percent =
        ncd_by_years_or_introductory(rating, IRON_TRADES_NCD_PERCENT, introductory_ncd_percent);
    // Bites only from five years of NCD on, where 62.5 percent becomes 60. Four years already
    // stand at 60.
    if (rating.main_driver_age < 25) percent = std::min(percent, MOST_NCD_UNDER_25);
    if (percent == 0) return;

    // The percentage is kept as a negative number, both here and in the breakdown.
    rating.ncd_percent = -percent;
    rating.premium = std::trunc(less_percent(rating.premium, percent));
    record_step(rating, BD_NO_CLAIMS_BONUS, -percent);
}

// The order decides where several tests hold. Class 3 comes first, so a firm's vehicle in class 3
// takes 1.4, and class 1 comes last, so a firm's vehicle in class 1 takes 1.15 and not 1.075.
std::optional<double> class_of_use_factor(const RatingContext& rating) {
    const char use = rating.class_of_use;
    if (use == '3') return CLASS_3_FACTOR;
    if (use == '2' || is_firms_vehicle(rating) || first_occupation_class(rating).first() == '2')
        return CLASS_2_FACTOR;
    if (use == '1') return CLASS_1_FACTOR;
    return std::nullopt;
}

std::optional<double> driver_discount_factor(const Risk& risk) {
    const int age = risk.main_driver_age;
    const char restriction = risk.driving_restriction;

    if (restriction == '1' && risk.proposer_sex == 'F')
        return optional_factor(age, IRON_TRADES_LADY_DISCOUNT);
    if (restriction == '1' && risk.proposer_sex == 'M')
        return optional_factor(age, IRON_TRADES_INSURED_ONLY_DISCOUNT);
    if (restriction == 'S') return optional_factor(age, IRON_TRADES_SPOUSE_DISCOUNT);
    if (restriction != '2' || has_driver_under_25(risk)) return std::nullopt;
    // Both ages must be over 30: 31 and 45 give 0.925, but 30 and 45 give 0.95.
    return age > 30 && risk.youngest_driver_age > 30 ? TWO_DRIVERS_OVER_30_FACTOR
                                                     : TWO_DRIVERS_FACTOR;
}

// The two loads are not combined; the larger one counts. One driver under 21 and two from 21 to 24
// give the larger of 1.45 and 1.35, so 1.45.
void apply_young_driver_load(RatingContext& rating) {
    int under_21 = 0;
    int from_21_to_24 = 0;
    for (const DriverRecord& driver : additional_drivers(rating)) {
        if (driver.age < 25) ++(driver.age < 21 ? under_21 : from_21_to_24);
    }
    const double factor = std::max(rate_lookup(under_21, IRON_TRADES_YOUNG_DRIVER_LOAD_UNDER_21),
                                   rate_lookup(from_21_to_24, IRON_TRADES_YOUNG_DRIVER_LOAD_21_24));
    // A factor of 0 means there is no load. Multiplying by it would wipe out the premium.
    if (factor != 0) apply_factor(rating, BD_YOUNG_DRIVER_LOAD, factor);
}

void apply_third_party_discount(RatingContext& rating) {
    apply_factor(rating, BD_THIRD_PARTY_ONLY,
                 rating.rating_age < 25 ? THIRD_PARTY_UNDER_25_FACTOR : THIRD_PARTY_FACTOR);
}

// Taken from the premium as it stands, so it must follow the last factor and come before the
// voluntary excess. If a condition fails, the protected premium is left as it was.
void set_protected_premium(RatingContext& rating) {
    if (!may_protect_bonus(rating) || is_one_of(rating.class_of_use, "23")) return;
    // Here a claim counts whether or not it was the driver's fault.
    if (any_claim(rating, within_months(23))) return;
    rating.protected_premium = rating.premium * PROTECTED_BONUS_FACTOR;
}

// Each premium takes its own discount. The premium's pence are then cut off, where the kit's
// tables round, and the protected premium keeps its pence.
void apply_excess_discount(RatingContext& rating) {
    const ExcessBand* band = voluntary_excess_band(rating, DRIVE_IT_VOLUNTARY_EXCESS);
    if (band == nullptr) return;
    rating.excess += band->excess;
    rating.premium = std::trunc(rating.premium - excess_discount(rating.premium, *band));
    rating.protected_premium -= excess_discount(rating.protected_premium, *band);
    record_step(rating, band->code, -band->percent);
}

// On the other covers a protected premium has neither a step nor an excess.
void apply_comprehensive_terms(RatingContext& rating) {
    // The discount goes first, so that the protected premium is offered with its own discount
    // already taken off.
    apply_excess_discount(rating);
    offer_protected_bonus_if_priced(rating, PROTECTED_BONUS_EXCESS);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
}

}  // namespace

// Accepts or refuses first and prices only what was accepted. From the base premium on, each step
// works on the premium left by the one before, so the order is part of the price.
void rate_iron_trades_drive_it(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    choose_age_for_acceptance(rating);
    check_acceptance(rating);
    const std::optional<double> incident_load = iron_trades_incident_load(rating);
    refuse_if(rating, !incident_load, STATUS_REFER_DRIVER_EXPERIENCE);
    // The incident load is read without a test further down, so a refused risk must not get past
    // this line.
    if (is_refused(rating)) return;

    choose_age_for_pricing(rating);
    set_compulsory_terms(rating);
    start_from_base_premium(rating, iron_trades_factors(rating));
    apply_no_claims_discount(rating);
    apply_factor(rating, BD_CLASS_OF_USE, class_of_use_factor(rating));
    if (needs_garage_loading(rating)) apply_factor(rating, BD_GARAGE, NO_GARAGE_FACTOR);
    apply_factor(rating, BD_DRIVER_DISCOUNT, driver_discount_factor(rating));
    if (rating.young_driver) apply_young_driver_load(rating);
    apply_loading_unless_zero(rating, BD_CLAIMS_CONVICTIONS, *incident_load);
    if (has_loaded_occupation(rating)) apply_factor(rating, BD_OCCUPATION, OCCUPATION_FACTOR);
    apply_tracker_discount(rating);
    if (is_third_party_only(rating)) apply_third_party_discount(rating);

    // Any load for claims or convictions rules out a protected premium.
    if (*incident_load == 0) set_protected_premium(rating);
    if (is_comprehensive(rating)) apply_comprehensive_terms(rating);
    store_scheme_result(rating);
}

}  // namespace iron_trades
