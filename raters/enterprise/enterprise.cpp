/*
 * Rates a risk by adding up points, which pick a loading band on a grid premium and later the
 * excess. rate_enterprise checks acceptance first, then works out the grid column and the total
 * points once and hands both to the steps that need them. Discounts and charges follow on the
 * loaded premium, in an order that decides which of them scale the others. The steps share one
 * RatingContext, and some read what an earlier one left there, such as the no-claims percentage.
 */
#include "raters/enterprise/enterprise.hpp"

#include "raters/enterprise/rates.hpp"

namespace enterprise {
namespace {

constexpr int SETUP_ROW = setup_row_of(43);

// A disability passes only if four things hold: at least three years with it, at least three years
// of licence, a full licence, and a code in ACCEPTED_DISABILITIES. A code of zero or less counts
// as no disability.
bool has_unacceptable_disability(const DriverRecord& driver) {
    if (driver.disability <= 0) return false;
    return driver.disability_years < 3 || driver.licence_years < 3 || lacks_full_licence(driver) ||
           !number_in_list(driver.disability, ACCEPTED_DISABILITIES);
}

// Letter P appears in two rules. With theft cover a P car needs an immobiliser, while on third
// party only an alarm is enough.
void check_group_letters(RatingContext& rating) {
    const bool covers_theft = !is_third_party_only(rating);

    refuse_if(rating, group_has(rating, 'G') && covers_theft, STATUS_REFER_COVER_TYPE);
    refuse_if(
        rating,
        group_has_any(rating, "XP") && covers_theft && !is_fitted(rating, Device::IMMOBILISER),
        STATUS_NO_IMMOBILISER);
    refuse_if(rating, group_has_any(rating, "IP") && has_neither_immobiliser_nor_alarm(rating),
              STATUS_NO_IMMOBILISER);
}

void check_acceptance(RatingContext& rating) {
    refuse_if(rating, rating.disabled_driver && any_driver(rating, has_unacceptable_disability),
              STATUS_DECLINE_DISABILITY);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    // Only the rated age is tested here. The age tables run on to 74 for the other drivers, who
    // are scored as well.
    refuse_if(rating, rating.rating_age >= 70, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, rating.group_number > 16, STATUS_REFER_CAR_GROUP);
    // Third party only has no limit on the value.
    refuse_if_over_value_limit(rating, 20'000, 5000, ThirdPartyOnly::UNLIMITED);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, first_occupation_class(rating).first() == 'A' && rating.class_of_use == '1',
              STATUS_REFER_OCCUPATION_USE);
    check_group_letters(rating);
}

int area_row(const RatingContext& rating) {
    // The place in HALF_AREAS is doubled, so B1, at place 2, takes row 4, between B at 3 and C at
    // 5. Place 0 is a valid find, for A-, and the test below asks whether there is a result, not
    // whether it is zero.
    const std::optional<int> half = find_code_in_list(slice(area_code(rating), 0, 2), HALF_AREAS);
    return half ? 2 * *half
                : static_cast<int>(rate_lookup(rating.area_char, AREA_ROWS, UNLISTED_AREA_ROW));
}

// The order of the lines matters where an offence has two. A CD4 of 50 months ago meets the
// 60-month line and scores 30, while one of 70 months ago falls through to 20. An offence that no
// line fits scores nothing.
int offence_points(const Conviction& conviction) {
    for (const OffenceScore& line : OFFENCE_POINTS) {
        if (conviction.months_ago <= line.within_months &&
            starts_with_any(conviction.offence_code, line.offences))
            return line.points;
    }
    return 0;
}

// A driver scores for everybody's claims, but only for their own convictions.
int enterprise_claims_convictions(RatingContext& rating, const DriverRecord& driver) {
    const auto is_referred = offence_begins(REFERRED_OFFENCES);
    // After 60 months these no longer refer the risk, and as OFFENCE_POINTS does not list them
    // they then score nothing.
    const auto is_still_referred = within_months(60, offence_begins(OFFENCES_REFERRED_FOR_5_YEARS));

    const int recent_claims = count_claims(rating, within_months(36, is_not_windscreen));
    // Four claims in three years still rate, at 20 points, and a fifth stops the rating.
    // Windscreen claims are left out of the count.
    stop_if(rating, recent_claims > 4, STATUS_REFER_CLAIMS);

    // Each driver is given the claims of the whole policy, yet they count once in the end, because
    // highest_driver_points keeps one driver's score and does not add them up.
    int points = CLAIM_POINTS * recent_claims;
    for (const Conviction& conviction : convictions(rating)) {
        if (!belongs_to(conviction, driver)) continue;
        stop_if(rating, is_referred(conviction) || is_still_referred(conviction),
                STATUS_REFER_CONVICTIONS);
        points += offence_points(conviction);
    }
    return points;
}

// Class X and a listed occupation code share one load of 10. The other loads add to it, so a Z
// driver under 30 with a listed code scores 20.
int occupation_points(const RatingContext& rating, const DriverRecord& driver) {
    const char occupation = occupation_class(rating, driver).first();
    int points = 0;
    if (occupation == 'X' || starts_with_any(driver.occupation, LOADED_OCCUPATIONS))
        points += OCCUPATION_POINTS;
    if (occupation == 'Z' && driver.age < 30) points += OCCUPATION_POINTS;
    if (occupation == 'Y') points += HAZARDOUS_OCCUPATION_POINTS;
    return points;
}

// Each driver gets a full score and the worst one stands for the policy. In column 3, with one
// recent claim, a driver of 22 scores 15 + 5 = 20 and one of 40 scores 0 + 5 = 5, so the result is
// 20.
int highest_driver_points(RatingContext& rating, int column) {
    const RateTable age_points = column <= 5    ? LOW_GROUP_AGE_POINTS
                                 : column <= 16 ? MIDDLE_GROUP_AGE_POINTS
                                                : HIGH_GROUP_AGE_POINTS;
    int highest = 0;
    for (const DriverRecord& driver : present_drivers(rating)) {
        int points = whole_lookup(driver.age, age_points) + occupation_points(rating, driver);
        if (rating.incidents_declared > 0) points += enterprise_claims_convictions(rating, driver);
        if (driver.disability > 0) points += DISABILITY_POINTS;
        highest = std::max(highest, points);
    }
    return highest;
}

// The tests are separate, so use and occupation can both score: class 2 with occupation C gives 10
// + 15 = 25.
void add_use_points(RatingContext& rating, RunningTotal& points) {
    const char occupation = first_occupation_class(rating).first();
    const char use = rating.class_of_use;

    if (use == '1') points.add(BD_CLASS_OF_USE, CLASS_1_POINTS);
    if (use == '2' || occupation == 'B') points.add(BD_CLASS_OF_USE, CLASS_2_POINTS);
    if (use == '3' || occupation == 'C') points.add(BD_CLASS_OF_USE, CLASS_3_POINTS);
    if (is_one_of(occupation, "BC")) rating.endorsement_code = ENDORSEMENT_OCCUPATION_ALTERED_USE;
}

// Part of a thousand counts as a whole one from ten pounds on.
double thousands_in(int pounds) {
    // Adding 0.49 before rounding moves the turning point: 1,009 becomes 1.499 and counts as 1,
    // while 1,010 becomes 1.5 and counts as 2.
    return round_to_step(pounds / 1000.0 + 0.49, 1.0);
}

// Both loads can apply to one new resident, for 40 points together.
void add_residency_points(const Risk& risk, RunningTotal& points) {
    if (min_years_resident(risk) >= 3) return;
    if (risk.main_licence_type == 'F') points.add(BD_RESIDENCY, NEW_RESIDENT_POINTS);
    if (risk.main_non_uk_licence) points.add(BD_RESIDENCY, NEW_RESIDENT_NON_UK_LICENCE_POINTS);
}

int total_points(RatingContext& rating, int column) {
    // This is negative for a car below the included value, hence the test for more than zero
    // further down. In column 10 a comprehensive car worth 12,500 is 2,500 over, which counts as
    // three thousands and adds 15 points.
    const int extra_value = rating.vehicle_value - whole_lookup(column, INCLUDED_VALUES);

    RunningTotal points(rating);
    points.add_unless_zero(BD_BASE_POINTS, highest_driver_points(rating, column));
    add_use_points(rating, points);
    if (is_comprehensive(rating) && extra_value > 0)
        points.add(BD_CAR_VALUE_ADJUSTMENT, thousands_in(extra_value) * POINTS_PER_THOUSAND);
    if (is_left_hand_drive(rating)) points.add(BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_POINTS);
    add_residency_points(rating, points);
    if (is_van(rating)) {
        points.add(BD_GROUP_VEHICLE_TERMS,
                   rating.class_of_use == '3' ? VAN_CLASS_3_POINTS : VAN_POINTS);
    }
    return static_cast<int>(points.value());
}

// Each band adds 15 percent of the base. In area A-, column 0, the comprehensive base is 740, and
// 23 points fall in band 4, so the premium is 740 + 740 x 0.15 x 4 = 1,184.
void set_loaded_premium(RatingContext& rating, int column, int points) {
    const CoverGrid& grid =
        by_cover(rating, ENTERPRISE_COMPREHENSIVE_GRID, ENTERPRISE_THIRD_PARTY_GRID);
    const AreaRow& premiums = grid_entry(rating, grid, area_row(rating), NO_RATE_FOR_AREA);
    const double base = grid_entry(rating, premiums, column, NO_RATE_FOR_GROUP);
    const double band = rate_lookup(points, LOADING_BANDS);
    rating.premium = round_to_step(base + base * LOADING_PER_BAND * band, WHOLE_POUNDS);
    // The step records the points, not pounds.
    record_step(rating, points > 0 ? BD_TOTAL : BD_BASE_PREMIUM, points);
}

double introductory_ncd_percent(RatingContext& rating) {
    if (rating.previous_insurance == 'Y' && rating.years_since_insured <= 2) return 0;
    if (rating.main_driver_age < 21 || rating.incidents_declared > 0) return 0;
    return grant_on_sight_of_licence(rating, INTRO_NCD);
}

void apply_no_claims_discount(RatingContext& rating) {
    apply_ncd_by_years_or_introductory(rating, NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE, WHOLE_POUNDS);
}

// The younger of the two ages decides, unless only the insured drives. A main driver of 52 whose
// youngest driver is 37 gets 0.9 instead of 0.75.
std::optional<double> mature_driver_factor(const Risk& risk) {
    const int age = is_insured_only(risk)
                        ? risk.main_driver_age
                        : std::min(risk.main_driver_age, risk.youngest_driver_age);
    return optional_factor(age, MATURE_DRIVER_FACTORS);
}

// After the no-claims discount, which it shares.
double fire_theft_amount(const RatingContext& rating) {
    // A car worth 4,000 in row 0 is 2,000 over, so 110 grows by 110 x 2 / 2 to 220. With two years
    // of no claims it then falls to 220 x 0.7 = 154.
    const int extra_value = rating.vehicle_value - FIRE_THEFT_INCLUDED_VALUE;
    double amount = ENTERPRISE_FIRE_THEFT_AMOUNT[area_row(rating)];
    if (extra_value > 0) amount += amount * thousands_in(extra_value) / 2;

    if (rating.ncd_years > 0) return amount * rate_lookup(rating.ncd_years, FIRE_THEFT_NCD_FACTORS);
    // With no NCD years, a percentage other than zero can only be the introductory discount, so
    // apply_no_claims_discount must have run before this.
    return rating.ncd_percent != 0 ? amount * FIRE_THEFT_INTRO_FACTOR : amount;
}

// A young main driver has paid in points already.
void add_young_driver_charge(RatingContext& rating) {
    // Three drivers under 25, the rated one among them, make two charges, or 50 pounds.
    const int charged = count_drivers(rating, aged_under(25)) - (rating.rating_age < 25 ? 1 : 0);
    if (charged <= 0) return;
    const double charge = YOUNG_DRIVER_CHARGE * charged;
    rating.premium += charge;
    record_step(rating, BD_YOUNG_DRIVER_LOAD, charge);
}

// On every cover.
void set_excess(RatingContext& rating, int column, int points) {
    const RateTable excesses = column <= 5    ? LOW_GROUP_EXCESSES
                               : column <= 16 ? MIDDLE_GROUP_EXCESSES
                               : column <= 22 ? HIGH_GROUP_EXCESSES
                                              : TOP_GROUP_EXCESSES;
    // This assigns the excess and does not add to it, so whatever stood there before is replaced.
    // In column 10, 45 points give 200 pounds before any young driver excess.
    rating.excess = rate_lookup(points, excesses) +
                    young_driver_excess(YOUNG_DRIVER_EXCESSES, rating.main_driver_age,
                                        main_driver_is_novice(rating));
}

void set_terms(RatingContext& rating) {
    rating.restriction_code = RESTRICTION_NAMED_DRIVERS_ONLY;
    endorse_unless_endorsed(rating, ENDORSEMENT_REFER_Q_PLATES);
    if (!rating.young_driver) rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
}

}  // namespace

void rate_enterprise(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    const int column = half_group_column(rating, SETUP_ROW);
    const int points = total_points(rating, column);
    // LOADING_BANDS ends at 99 points, so the check has to come before the premium is loaded.
    stop_if(rating, points > 99, STATUS_DECLINE_POINTS);

    set_loaded_premium(rating, column, points);
    apply_no_claims_discount(rating);
    apply_factor(rating, BD_MATURE_DRIVER, mature_driver_factor(rating));
    // Added after the two discounts above, so neither scales it. fire_theft_amount takes off its
    // own share for no claims.
    if (is_third_party_fire_and_theft(rating))
        add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT, fire_theft_amount(rating));
    if (rating.rating_age >= 25 && first_occupation_class(rating).first() == 'J')
        apply_factor(rating, BD_OCCUPATION, PREFERRED_OCCUPATION_FACTOR);
    // A flat charge, added after the factors so that none of them reduces it.
    add_young_driver_charge(rating);
    // The minimum is itself in whole pounds, so only a premium that reaches it needs rounding.
    if (rating.premium < MINIMUM_PREMIUM) {
        apply_minimum(rating, MINIMUM_PREMIUM);
    } else {
        apply_rounding(rating, WHOLE_POUNDS);
    }

    // Uses the same points that loaded the premium, so a later discount does not lower the excess.
    set_excess(rating, column, points);
    set_terms(rating);
    store_scheme_result(rating);
}

}  // namespace enterprise
