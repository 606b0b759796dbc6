// MOTOR OPTIONS: every cover, with points on the main driver and a choice of excess.
#include "raters/general_accident/common.hpp"
#include "raters/general_accident/general_accident.hpp"

namespace general_accident {
namespace {

// Nobody under 25 gets past these rules, so the later ones for the letter A need not ask.
void check_group_letters(RatingContext& rating) {
    const int age = rating.main_driver_age;

    refuse_if(rating, group_has_any(rating, "BCZ"), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    for (const DriverRecord& driver : present_drivers(rating)) {
        // Both ends are accepted, so a lettered group takes drivers from 25 to 75.
        refuse_if(rating, driver.age < 25 || driver.age > 75, STATUS_REFER_DRIVER_AGE);
        refuse_unless_fully_licensed_for(rating, driver, 1);
    }
    if (age < 30 && age < rating.youngest_driver_age && !is_insured_only(rating))
        rate_at_age(rating, rating.youngest_driver_age);
    refuse_if(rating, rating.group_number > 15, STATUS_REFER_CAR_GROUP);
    // A starting value: the excess for the driving record and the chosen excess are added to it
    // later.
    if (is_comprehensive(rating)) rating.excess = LETTERED_GROUP_EXCESS;
}

void check_drivers(RatingContext& rating) {
    for (const DriverRecord& driver : present_drivers(rating)) {
        refuse_if(rating, driver.age < 25 && rating.main_licence_type == 'P',
                  STATUS_REFER_LICENCE_TYPE);
        refuse_if(rating, driver.age > 75, STATUS_REFER_DRIVER_AGE);
        // Drivers under 25 are held to group 10, while the general limit in check_acceptance is 20
        // and the one for lettered groups 15.
        refuse_if(rating, driver.age < 25 && rating.group_number > 10, STATUS_REFER_AGE_CAR_GROUP);
    }
    // One driver with a full licence is enough to pass. If no driver were present, all_of would be
    // true and the risk refused.
    refuse_if(rating, std::ranges::all_of(present_drivers(rating), lacks_full_licence),
              STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, rating.main_driver_age < 23 && !is_insured_only(rating),
              STATUS_REFER_NUMBER_OF_DRIVERS);
}

void check_acceptance(RatingContext& rating) {
    // Lettered groups meet these stricter rules in addition to the general ones below, not in
    // place of them.
    if (group_is_lettered(rating)) check_group_letters(rating);
    refuse_if(rating, area_has(rating, '*') && is_third_party_fire_and_theft(rating),
              STATUS_REFER_COVER_AREA);
    check_drivers(rating);
    refuse_if(rating, rating.group_number > 20, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, first_occupation_class(rating).first() == 'S' && is_business_use(rating),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, rating.vehicle_value > 30'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, is_third_party_fire_and_theft(rating) && rating.rating_age < 25,
              STATUS_REFER_COVER_TYPE);
    refuse_if(rating, (rating.family_cars > 1 || rating.second_car == 'Y') && rating.young_driver,
              STATUS_REFER_ADDITIONAL_DRIVER);
}

// Class B counts as business whatever the use. E and F count with class of use 1, since
// add_use_points charges classes 2 and 3 before it looks at the occupation.
bool has_business_occupation(const RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    return occupation == 'B' || (is_one_of(occupation, "EF") && rating.class_of_use == '1');
}

// A sex code other than M or F gets no discount, whereas age_points gives such a code the female
// table.
double discount_by_sex(const Risk& risk, RateTable male, RateTable female) {
    if (risk.proposer_sex == 'M') return rate_lookup(risk.main_driver_age, male);
    return risk.proposer_sex == 'F' ? rate_lookup(risk.main_driver_age, female) : 0;
}

// The discount for drivers who are all 30 or over comes with a restriction to them.
double grant_driver_discount(RatingContext& rating) {
    const int youngest = rating.youngest_driver_age;
    if (group_has(rating, 'A') || rating.main_driver_age < 23) return 0;

    // Tried before the rule for drivers over 30, so a policy that meets both takes the restricted
    // discount and no restriction code is set here.
    if (is_insured_or_spouse_only(rating) || (is_for_named_drivers(rating, 2) && youngest >= 23)) {
        return discount_by_sex(rating, GA_OPTIONS_RESTRICTED_DISCOUNT_MALE,
                               GA_OPTIONS_RESTRICTED_DISCOUNT_FEMALE);
    }
    if (rating.main_driver_age < 30 || youngest < 30) return 0;
    rating.restriction_code = RESTRICTION_ALL_OVER_30_AND_NAMED;
    return discount_by_sex(rating, GA_OPTIONS_NAMED_DISCOUNT_MALE,
                           GA_OPTIONS_NAMED_DISCOUNT_FEMALE);
}

double age_points(const Risk& risk) {
    return rate_lookup(risk.main_driver_age, risk.proposer_sex == 'M'
                                                 ? GA_OPTIONS_AGE_POINTS_MALE
                                                 : GA_OPTIONS_AGE_POINTS_FEMALE);
}

// No claim in a year, and no more than one speeding offence, without a ban, in five.
bool first_driver_has_clean_record(const Risk& risk) {
    const auto is_theirs = [&](const IncidentRecord& incident) {
        return belongs_to(incident, risk.drivers.front());
    };
    // Speeding without a ban is the one kind of conviction that is not serious. The count below
    // then limits it to one in 60 months.
    const auto is_serious = [&](const Conviction& conviction) {
        return is_theirs(conviction) && (conviction.ban_months > 0 || !is_speeding(conviction));
    };
    return !any_claim(risk, within_months(12, is_theirs)) &&
           !any_conviction(risk, within_months(60, is_serious)) &&
           count_convictions(risk, within_months(60, is_theirs)) <= 1;
}

// The introductory bonus, for a proposer without one of their own.
std::optional<Bonus> general_accident_motor_options_ncd(RatingContext& rating) {
    // The routes are tried in order and the first that fits wins. The company car route comes
    // before the check of the driving record, so it does not depend on that check; the second car
    // and introductory bonuses do. An empty result sends add_ncd_points back to the earned bonus.
    if (rating.class_of_use == '3' || lacks_year_of_full_licence(main_driver_of(rating)))
        return std::nullopt;

    if (rating.company_car_experience == 'Y' && rating.main_driver_age >= 25 &&
        rating.still_company_car == 'N') {
        grant_company_car_bonus(rating);
        return rating.company_car_years == 1 ? ONE_COMPANY_CAR_YEAR_BONUS : OTHER_CAR_BONUS;
    }
    if (!first_driver_has_clean_record(rating)) return std::nullopt;

    // Needs an insurer whose name begins with GA and at least four years on the first car. A
    // driver under 25 does not block this bonus, as that test comes after it.
    if (rating.second_car == 'Y' && rating.current_insurer.starts_with("GA") &&
        rating.first_car_ncd >= 4) {
        grant_second_car_bonus(rating);
        return OTHER_CAR_BONUS;
    }
    if (has_driver_under_25(rating)) return std::nullopt;
    return INTRO_BONUS;
}

Bonus earned_bonus(const Risk& risk) {
    // Five years with a fault or theft claim in the last 60 months miss the fixed bonus and fall
    // through to the tables.
    if (risk.ncd_years >= 5 && !any_claim(risk, within_months(60, is_fault_or_theft)))
        return FIVE_CLEAN_YEARS_BONUS;
    return {.percent = rate_lookup(risk.ncd_years, GA_OPTIONS_NCD_PERCENT),
            .points = rate_lookup(risk.ncd_years, GA_OPTIONS_NCD_POINTS)};
}

void add_ncd_points(RatingContext& rating, RunningTotal& points) {
    Bonus bonus = earned_bonus(rating);
    // The introductory rules are consulted at 0 years only. If they grant nothing, the table entry
    // for 0 years stands.
    if (rating.ncd_years == 0) bonus = general_accident_motor_options_ncd(rating).value_or(bonus);
    points.add_unless_zero(take_ncd_step_code(rating), bonus.points);
    // Set even when the points are zero and the step is left out. The price depends on the points;
    // this is the percentage that is reported.
    rating.ncd_percent = -bonus.percent;
}

// One claim in three years is allowed, unless it is a theft. Says whether it is to be loaded.
bool assess_claims(RatingContext& rating) {
    // The theft window is a month shorter than the other two, so a single theft can fall outside
    // it and still be within the 36 months looked at for the loading.
    stop_if(rating,
            count_claims(rating, within_months(36)) > 1 ||
                any_claim(rating, within_months(35, is_theft)),
            STATUS_REFER_CLAIMS);

    const auto is_loaded = [&](const Claim& claim) {
        return (may_be_fault(claim) || is_theft(claim)) && driver_of(rating, claim).age < 25;
    };
    return any_claim(rating, within_months(36, is_loaded));
}

// What assess_convictions gathers from the last 60 months, over all drivers together.
struct RecentConvictions {
    bool any = false;
    bool by_young_driver = false;
    int penalty_points = 0;
};

RecentConvictions assess_convictions(RatingContext& rating) {
    RecentConvictions recent;
    for (const Conviction& conviction : convictions(rating)) {
        // Comes before the age test, so convictions of 60 months and more are checked against the
        // list too.
        refer_if_offence_listed(rating, conviction, "D,I,U"_codes);
        if (conviction.months_ago >= 60) continue;
        stop_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);

        const bool young = driver_of(rating, conviction).age < 25;
        recent.any = true;
        recent.by_young_driver |= young;
        recent.penalty_points += conviction.points;
        // The total runs over all drivers, but the limit depends on who has the conviction at
        // hand: above 5 for a driver under 25, above 7 for others. An older driver alone may thus
        // have 6 or 7 points and go on to be loaded.
        stop_if(rating, recent.penalty_points > (young ? 5 : 7), STATUS_REFER_CONVICTIONS);
    }
    return recent;
}

RecordTerms general_accident_motor_options_incident_points(RatingContext& rating) {
    // Done before the early return for a lone speeding offence, so the limits on claims apply to
    // that case as well.
    const bool young_drivers_claim = assess_claims(rating);

    // A lone speeding offence is overlooked, and takes the claim's loading with it.
    if (rating.convictions_count == 1 && is_speeding(rating.conviction_records.front())) return {};

    const RecentConvictions recent = assess_convictions(rating);
    const bool many_points = recent.penalty_points > 5;
    // For letter A a recent conviction costs an excess even with no points. With neither a claim
    // nor more than 5 penalty points it is the excess alone; one of the two adds the poor record
    // points, and both together the bad record points.
    if (recent.any && group_has(rating, 'A')) {
        const bool claim = any_claim(rating, within_months(36));
        if (!claim && !many_points) return {.excess = LETTER_A_CONVICTION_EXCESS};
        return {.points = claim && many_points ? BAD_RECORD_POINTS : POOR_RECORD_POINTS,
                .excess = LETTER_A_POOR_RECORD_EXCESS};
    }
    // Any one of the three reasons brings the same points, and they do not add up.
    const bool loaded = young_drivers_claim || recent.by_young_driver || many_points;
    return {.points = loaded ? POOR_RECORD_POINTS : 0};
}

RunningTotal score_points(RatingContext& rating) {
    RunningTotal points(rating);
    points.add(BD_BASE_POINTS, by_cover(rating, COMPREHENSIVE_BASE_POINTS, FIRE_THEFT_BASE_POINTS,
                                        THIRD_PARTY_BASE_POINTS));
    add_use_points(rating, points, has_business_occupation(rating));
    points.add(BD_AREA, rate_lookup(rating.area_number, GA_OPTIONS_AREA_POINTS));
    // The discount is in points and comes off the age points, so the breakdown shows one net
    // figure. grant_driver_discount may also set the restriction code, so the call does more than
    // look up a number.
    points.add_unless_zero(BD_DRIVER_AGE, age_points(rating) - grant_driver_discount(rating));
    points.add_unless_zero(BD_CAR_AGE,
                           rate_lookup(rating.year_of_make_number, GA_OPTIONS_CAR_YEAR_POINTS));
    add_ncd_points(rating, points);
    // This scheme judges claims and convictions while scoring, not in check_acceptance, because
    // the same pass yields the points and the extra excess.
    if (rating.incidents_declared > 0) {
        const RecordTerms terms = general_accident_motor_options_incident_points(rating);
        points.add_unless_zero(BD_CLAIMS_CONVICTIONS, terms.points);
        rating.excess += terms.excess;
    }
    points.add_unless_zero(BD_GROUP_VEHICLE_TERMS,
                           rate_lookup(rating.group_number, GA_OPTIONS_GROUP_POINTS));
    return points;
}

void apply_chosen_excess(RatingContext& rating) {
    const int chosen = rating.voluntary_excess;
    // Added, not assigned, to keep the amounts already set for a lettered group and for the
    // driving record.
    rating.excess += STANDARD_EXCESS + rate_lookup(chosen, VOLUNTARY_EXCESS_CHANGES);
    // The standard excess is the one the points price assumes, so it brings no charge and no step.
    if (chosen != STANDARD_EXCESS)
        add_pounds(rating, BD_EXCESS_DISCOUNT, rate_lookup(chosen, VOLUNTARY_EXCESS_CHARGES));
}

// A claim of any kind in the window rules protection out, whether or not the driver was at fault.
bool may_protect_bonus(const Risk& risk) {
    return risk.main_driver_age > 24 && is_one_of(risk.class_of_use, "SX1") &&
           !any_claim(risk, within_months(35));
}

}  // namespace

void rate_general_accident_motor_options(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    // price_points assigns the premium, so the pounds for the chosen excess have to come after it.
    // The protected offer follows them and is made at the same final premium.
    price_points(rating, score_points(rating), GA_OPTIONS_TARIFF);
    if (is_comprehensive(rating)) apply_chosen_excess(rating);
    if (may_protect_bonus(rating)) offer_protected_bonus(rating, rating.premium, 0);
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.rating_age);
    store_scheme_result(rating);
}

}  // namespace general_accident
