// FLEXPLAN: each driver is priced by age and loaded by points, and the dearest is quoted on.
#include "raters/nig/common.hpp"
#include "raters/nig/flexplan_rates.hpp"
#include "raters/nig/nig.hpp"

namespace nig {
namespace {

using namespace flexplan;

// Occupations come from a row of this scheme's own, while the areas come from the shared
// SETUP_ROW.
constexpr int OCCUPATION_ROW = own_row_of(80);
// Slots 0 to 3 are priced; a driver in a later slot adds nothing to the premium.
constexpr int MOST_RATED_DRIVERS = 4;

// One driver's price before loading, with the points kept apart by source so that the breakdown
// can list them. The loading depends on their sum, not on any single source: 2 age points and 4
// licence points make 6, which loads 40 percent, and an unloaded 1000 becomes 1400.
struct RatedDriver {
    double unloaded_premium = 0;
    int age_points = 0;
    int licence_points = 0;
    int residency_points = 0;
    int occupation_points = 0;
    int incident_points = 0;

    int total_points() const {
        return age_points + licence_points + residency_points + occupation_points + incident_points;
    }
    double loading() const { return rate_lookup(total_points(), POINTS_LOADINGS); }
    double loaded_premium() const { return plus_percent(unloaded_premium, loading()); }
};

// To be accepted, a disability must be on the list, be at least 3 years old, and belong to a
// driver with at least 3 licence years who is not provisional. Code 20 with 2 licence years fails.
bool has_unacceptable_disability(const DriverRecord& driver) {
    return driver.disability != 0 &&
           (!number_in_list(driver.disability, ACCEPTED_DISABILITIES) ||
            driver.disability_years < 3 || driver.licence_years < 3 || is_provisional(driver));
}

void check_acceptance(RatingContext& rating) {
    refuse_if(rating, is_fire_theft_barred_in_area(rating), STATUS_REFER_COVER_AREA);
    refuse_if(rating, rating.disabled_driver && any_driver(rating, has_unacceptable_disability),
              STATUS_DECLINE_DISABILITY);
    refuse_if(rating, is_one_of(rating.driving_restriction, "A5"), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, is_commercial_vehicle(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.family_cars > 1, STATUS_REFER_CARS_DRIVERS_AGE);
    refuse_if(rating, rating.year_of_make_number < 60, STATUS_REFER_CAR_AGE);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    // A group marked 'T' can be insured for third party only.
    refuse_if(rating, group_has(rating, 'T') && !is_third_party_only(rating),
              STATUS_REFER_COVER_TYPE);
    // Group 18 is the last one in the grids and the rate tables, so a higher group must not reach
    // pricing.
    refuse_if(rating, rating.group_number > 18, STATUS_REFER_CAR_GROUP);
    refuse_if_over_value_limit(rating, 25'000, 3500);
    // AGE_BANDS ends at 69 too. Without this limit an older driver would match no band and pay the
    // plain grid premium.
    refuse_if(rating, any_driver(rating, aged_over(69)), STATUS_REFER_DRIVER_AGE);
}

double age_factor(RatingContext& rating, int age) {
    for (const AgeBand& band : AGE_BANDS) {
        if (!band.ages.holds(age)) continue;
        // An age inside a band must find a rate for its group; the 1.0 below is for ages outside
        // the bands.
        return required_rate(rating, rating.group_number,
                             by_cover(rating, band.comprehensive, band.other), NO_RATE_FOR_GROUP);
    }
    return 1.0;
}

int age_points(int group, int age) {
    for (const GroupBand& band : AGE_POINTS) {
        // The group picks the band and the age picks the points: at 23, group 9 scores 1 and group
        // 16 scores 2.
        if (band.groups.holds(group)) return whole_lookup(age, band.points);
    }
    return 0;
}

// One non-UK licence scores against every driver.
int licence_points(const RatingContext& rating, const DriverRecord& driver) {
    const int years = driver.licence_years;
    // A provisional licence held for 3 years or more scores like a non-UK one, in place of the new
    // licence points and not on top of them.
    if ((is_provisional(driver) && years >= 3) || any_driver(rating, has_non_uk_licence))
        return whole_lookup(rating.group_number, PROVISIONAL_OR_NON_UK_POINTS);
    // New means under 3 years without a full licence, but under 1 year with one. In group 7, 2
    // years without a full licence score 2 points, and 2 years with one score 0.
    const bool is_new = years < (lacks_full_licence(driver) ? 3 : 1);
    return is_new ? whole_lookup(rating.group_number, NEW_LICENCE_POINTS) : 0;
}

// The first claim that was not the driver's fault is free.
int claims_points(RatingContext& rating, const DriverRecord& driver) {
    int at_fault = 0;
    int not_at_fault = 0;
    int thefts = 0;
    for (const Claim& claim : claims(rating)) {
        // Skipped claims also escape the theft and value tests below, so another driver's large
        // claim does not stop this one. A claim 36 months old still counts.
        if (!belongs_to(claim, driver) || claim.months_ago > 36) continue;
        if (claim.fault == 'Y') ++at_fault;
        if (claim.fault == 'N') ++not_at_fault;
        // A theft is counted whatever its fault, so one claim can add to two of the counters.
        if (is_theft(claim)) ++thefts;
        stop_if(rating, thefts > 1 || claim.claim_value > LARGEST_CLAIM,
                STATUS_REFER_DRIVER_EXPERIENCE);
    }
    // One claim at fault and two not at fault count as 1 + 1 = 2, which scores 4. The max keeps a
    // driver with no such claims from getting one taken off.
    return whole_lookup(at_fault + std::max(not_at_fault - 1, 0), CLAIMS_POINTS);
}

// The tests run from most to fewest points and the first match wins, so their order matters. A ban
// of over 12 months settles the score before the offence is looked at.
int conviction_points(const Conviction& conviction) {
    if (conviction.months_ago > 60) return 0;
    if (conviction.ban_months > 12) return LONG_BAN_POINTS;

    // The fourth character is replaced by '0' to match the lists, so SP34 is looked up as SP30.
    const std::string code = std::string(slice(conviction.offence_code, 0, 3)) + '0';
    if (starts_with_any(code, EIGHT_POINT_PREFIXES)) return 8;
    if (code_in_list(code, NIG_FLEXPLAN_SIX_POINT_OFFENCES)) return 6;
    // Lesser offences lapse after 36 months, while those above last for 60. At 40 months DR10
    // still scores 6 and SP30 scores 0.
    if (conviction.months_ago > 36) return 0;
    if (code_in_list(code, NIG_FLEXPLAN_THREE_POINT_OFFENCES)) return 3;
    if (code_in_list(code, NIG_FLEXPLAN_TWO_POINT_OFFENCES)) return 2;
    return code_in_list(code, NIG_FLEXPLAN_ONE_POINT_OFFENCES) ? 1 : 0;
}

int nig_flexplan_claims_convictions(RatingContext& rating, const DriverRecord& driver) {
    int points = claims_points(rating, driver);
    for (const Conviction& conviction : convictions(rating)) {
        // Tested ahead of ownership, so a UT conviction of any driver stops the rating.
        stop_if(rating, conviction.offence_code.starts_with("UT"), STATUS_REFER_DRIVER_EXPERIENCE);
        if (belongs_to(conviction, driver)) points += conviction_points(conviction);
    }
    return points;
}

RatedDriver rate_driver(RatingContext& rating, const DriverRecord& driver, double base_premium) {
    const int group = rating.group_number;
    const char occupation = occupation_class(rating, driver).first();
    // Residency is read from the whole risk, so one recent arrival gives these points to each
    // driver rated. Occupation and incident points belong to the driver alone.
    const RatedDriver rated{
        .unloaded_premium =
            round_to_step(base_premium * age_factor(rating, driver.age), WHOLE_POUNDS),
        .age_points = age_points(group, driver.age),
        .licence_points = licence_points(rating, driver),
        .residency_points =
            min_years_resident(rating) < 3 ? whole_lookup(group, NEW_RESIDENT_POINTS) : 0,
        .occupation_points = static_cast<int>(find_rate(occupation, OCCUPATION_POINTS).value_or(0)),
        .incident_points =
            rating.incidents_declared > 0 ? nig_flexplan_claims_convictions(rating, driver) : 0};
    // A total of 19 passes and 20 is declined; the loadings table ends at 19 as well.
    stop_if(rating, rated.total_points() > MOST_POINTS, STATUS_DECLINE_POINTS);
    return rated;
}

// The first driver is quoted on, unless someone comes out above the grid premium.
RatedDriver choose_quoted_driver(RatingContext& rating) {
    const FlexplanGrid& grid =
        by_cover(rating, NIG_FLEXPLAN_COMPREHENSIVE_GRID, NIG_FLEXPLAN_THIRD_PARTY_GRID);
    const double base_premium = at_group(rating, at_area(rating, grid));

    RatedDriver quoted;
    // The bar starts at the grid premium, not at the first driver's price. With a grid premium of
    // 500, a first driver at 450 and a second at 480, the first is quoted; a third at 700 would
    // take over.
    double dearest = base_premium;
    // Matches the starting choice of the first driver, and is replaced below whenever the quoted
    // driver changes.
    rate_on_main_driver(rating);
    for (const DriverRecord& driver : present_drivers(rating)) {
        if (driver.slot == MOST_RATED_DRIVERS) break;
        const RatedDriver rated = rate_driver(rating, driver, base_premium);
        if (driver.slot == 0) quoted = rated;
        // Insured only driving keeps the first driver, but the others have still been through
        // rate_driver and its points limit. A tie keeps the earlier driver.
        if (!is_insured_only(rating) && rated.loaded_premium() > dearest) {
            quoted = rated;
            dearest = rated.loaded_premium();
            rate_on_driver(rating, driver);
        }
    }
    return quoted;
}

void start_from_driver(RatingContext& rating, const RatedDriver& quoted) {
    const auto list_points = [&](BreakdownCode code, int points) {
        if (points > 0) record_note(rating, code, points);
    };
    record_note(rating, BD_HIGHEST_RATED_DRIVER);
    // Age points have no note of their own and appear only within this total.
    list_points(BD_BASE_POINTS, quoted.total_points());
    list_points(BD_LICENCE_TYPE, quoted.licence_points);
    list_points(BD_RESIDENCY, quoted.residency_points);
    list_points(BD_OCCUPATION, quoted.occupation_points);
    list_points(BD_CLAIMS_CONVICTIONS, quoted.incident_points);
    // Starts from the unloaded premium because apply_loadings adds the points percentage later;
    // starting from the loaded one would charge it twice.
    start_premium(rating, quoted.unloaded_premium);
}

void add_value_loads(RatingContext& rating) {
    const int value = rating.vehicle_value;
    if (is_third_party_fire_and_theft(rating)) {
        const FireTheftLoad& load =
            rating.area_number < 4 ? AREAS_TO_3_FIRE_THEFT : AREAS_FROM_4_FIRE_THEFT;
        const double share = rating.garaged == 'Y' ? load.garaged : load.not_garaged;
        // In area 5 without a garage, a car worth 3000 gives 180. One worth 1000 gives 60, which
        // the minimum lifts to 80.
        add_pounds(rating, BD_FIRE_THEFT_LOAD, std::max(value * share, load.minimum));
    }
    // A car worth 14,000 pays 2 percent of the 4,000 above the included value, or 80 pounds.
    if (is_comprehensive(rating) && value > VALUE_INCLUDED)
        add_pounds(rating, BD_CAR_VALUE_ADJUSTMENT, (value - VALUE_INCLUDED) * EXTRA_VALUE_SHARE);
}

void apply_loadings(RatingContext& rating, const RatedDriver& quoted) {
    // A raised class 1 is charged as class 2, 30 percent in place of 10.
    const char rated_use = occupation_raises_use(rating) ? '2' : rating.class_of_use;

    RunningTotal percent(rating);
    percent.add_unless_zero(BD_POINTS_TO_LOAD, quoted.loading());
    // Pounds go on before the total percentage is applied, so that percentage bears on them too.
    add_value_loads(rating);
    percent.add_unless_zero(BD_CLASS_OF_USE,
                            find_rate(rated_use, CLASS_OF_USE_PERCENTS).value_or(0));
    if (is_left_hand_drive(rating)) percent.add(BD_LEFT_HAND_DRIVE, LEFT_HAND_DRIVE_PERCENT);
    apply_tracker_discount(rating);
    percent.add_unless_zero(
        BD_DRIVER_DISCOUNT,
        find_rate(rating.driving_restriction, DRIVING_RESTRICTION_PERCENTS).value_or(0));
    // The car year factor is turned into a percentage here and joins the others in one total, so
    // it does not compound with them.
    percent.add_unless_zero(BD_CAR_AGE, percent_change(car_year_factor(rating)));
    apply_loading(rating, BD_TOTAL, percent.value());
}

double introductory_ncd_percent(const RatingContext& rating, const RatedDriver& quoted) {
    // A points loading on the quoted driver, or a conviction anywhere on the risk, rules out the
    // introductory discount.
    if (quoted.loading() > 0 || rating.convictions_count > 0) return 0;
    if (any_driver(rating, aged_under(21)) || any_driver(rating, lacks_year_of_full_licence))
        return 0;
    if (any_claim(rating, within_months(35))) return 0;
    if (rating.rating_age < 25) return INTRO_NCD_UNDER_25;
    return by_cover(rating, INTRO_NCD_COMPREHENSIVE, INTRO_NCD_OTHER);
}

void apply_no_claims_discount(RatingContext& rating, const RatedDriver& quoted) {
    apply_ncd_by_years_or_introductory(rating, STANDARD_NCD_SCALE, introductory_ncd_percent,
                                       NcdSign::NEGATIVE, WHOLE_POUNDS, quoted);
}

void set_excess(RatingContext& rating) {
    if (is_third_party_only(rating)) return;
    // The high value excess replaces the group one. At exactly 15,000 the group still decides, so
    // group 14 has 200.
    rating.excess = rating.vehicle_value > 15'000
                        ? HIGH_VALUE_EXCESS
                        : rate_lookup(rating.group_number, GROUP_EXCESSES);
    // Goes by the main driver's age, even when another driver is quoted on.
    add_young_driver_excess(rating, YOUNG_DRIVER_EXCESSES, rating.main_driver_age);
}

}  // namespace

void rate_nig_flexplan(RatingContext& rating) {
    // Has to come first: the acceptance checks and the grids read the area and group of this
    // scheme.
    set_up_scheme(rating, SETUP_ROW, OCCUPATION_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    const RatedDriver quoted = choose_quoted_driver(rating);
    start_from_driver(rating, quoted);
    apply_loadings(rating, quoted);
    apply_no_claims_discount(rating, quoted);
    set_excess(rating);
    rating.endorsement_code = ENDORSEMENT_Q_PLATES_TP_ONLY;
    store_scheme_result(rating);
}

}  // namespace nig
