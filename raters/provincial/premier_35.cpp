// PREMIER 35: a net premium, protected at no extra charge, with a cheaper rate for the retired.
#include "raters/provincial/common.hpp"
#include "raters/provincial/provincial.hpp"

namespace provincial {
namespace {

constexpr int OCCUPATION_ROW = own_row_of(11);  // NORMAN VALUE 100's, not PROVINCIAL's
// Applied by check_retired_rate on top of the set-up, which has already used OCCUPATION_ROW.
constexpr int RETIRED_OCCUPATION_ROW = own_row_of(22);

void check_group(RatingContext& rating) {
    refuse_if(rating, group_has(rating, 'D') && any_driver(rating, aged_under(25)),
              STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, group_has_any(rating, "EF"), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    // The grids have 16 group columns, so this limit and their width must move together.
    refuse_if(rating, rating.group_number > 16, STATUS_REFER_CAR_GROUP);
}

void check_occupation(RatingContext& rating) {
    const char occupation = first_occupation_class(rating).first();
    refuse_if(rating, is_one_of(occupation, "DR"), STATUS_DECLINE_OCCUPATION);
    refuse_if(rating, occupation == 'S' && is_business_use(rating), STATUS_REFER_OCCUPATION_USE);
    // This is a first choice only: check_bonus, for a second car, and start_retired_rate both
    // write over the endorsement later.
    if (occupation == 'Q') rating.endorsement_code = ENDORSEMENT_NO_AIRSIDE_COVER;
}

// A licence period that was left blank is not held against the driver.
bool is_newly_licensed(const DriverRecord& driver) {
    return !driver.licence_period_blank && driver.licence_years < 2;
}

void check_driving_record(RatingContext& rating) {
    // Goes by the counts, without dates. A claim 40 months old and one speeding conviction would
    // each pass the tests below, but together they refer.
    refuse_if(rating, rating.claims_count > 0 && rating.convictions_count > 0,
              STATUS_REFER_DRIVER_EXPERIENCE);
    refuse_if(rating, rating.disqualified, STATUS_DECLINE_DISQUALIFICATION);
    refuse_if(rating, any_claim(rating, within_months(36)), STATUS_REFER_CLAIMS);
    // Speeding is counted with no time limit, so one such conviction passes however recent and two
    // refer however old. Other offences matter only within 60 months.
    stop_if(rating,
            any_conviction(rating, within_months(60, is_not_speeding)) ||
                count_convictions(rating, is_speeding) > 1,
            STATUS_REFER_CONVICTIONS);
}

// A second car may lean on the bonus of the first.
void check_bonus(RatingContext& rating) {
    // Without a second car the driver's own bonus must be four years. With one, the first car's
    // bonus is tested instead, though the retired rate still asks for four years of ncd_years.
    refuse_if(rating, rating.second_car == 'N' && rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    if (rating.second_car != 'Y') return;
    refuse_if(rating, rating.first_car_ncd < 4, STATUS_REFER_NCD_LEVEL);
    rating.endorsement_code = ENDORSEMENT_PROOF_OF_FIRST_CAR_NCD;
}

void check_acceptance(RatingContext& rating) {
    check_group(rating);
    check_drivers(rating);
    check_occupation(rating);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, has_fifth_driver(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    refuse_if(rating, rating.vehicle_value > 25'000, STATUS_REFER_VEHICLE_VALUE);
    refuse_if(rating, is_convertible(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, has_learner(rating), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, any_driver(rating, is_newly_licensed), STATUS_REFER_LICENCE_YEARS);
    check_driving_record(rating);
    check_bonus(rating);
    refuse_if(rating,
              is_business_use(rating) &&
                  starts_with_any(rating.main_occupation, PREMIER_SOCIAL_USE_OCCUPATIONS),
              STATUS_REFER_OCCUPATION_USE);
    refuse_if(rating, is_left_hand_drive(rating), STATUS_REFER_LEFT_HAND_DRIVE);
    refuse_if(rating, rating.car_age > 29, STATUS_REFER_CAR_AGE);
    // Since only comprehensive cover gets through, set_excess needs no case for other covers, and
    // the third party exemption in the starred area loadings does not arise.
    refuse_if(rating, !is_comprehensive(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
}

// Both the main driver and the youngest must be 50 or over. A retired driver of 62 with a named
// driver of 48 goes to the ordinary rate.
bool takes_retired_rate(const Risk& risk) {
    return main_driver_is_retired(risk) && !allows_any_driver(risk) && risk.main_driver_age >= 50 &&
           risk.youngest_driver_age >= 50;
}

// The rate has been chosen by the time this runs, so a failure here refuses the risk and does not
// send it back to the ordinary rate.
void check_retired_rate(RatingContext& rating) {
    // Additional drivers are judged more mildly than the first occupation: S counts against them
    // only with business use, and D and Q not at all.
    const auto is_declined = [&](const DriverRecord& driver) {
        const char occupation = occupation_class(rating, driver).first();
        return is_one_of(occupation, "PR") || (occupation == 'S' && is_business_use(rating));
    };
    // Must come first, because it assigns the status outright and would wipe out a refusal made
    // before it in this function.
    rating.status = apply_occupation_flags(rating, RETIRED_OCCUPATION_ROW);
    refuse_if(rating, rating.ncd_years < 4, STATUS_REFER_NCD_LEVEL);
    refuse_if(rating,
              is_one_of(first_occupation_class(rating).first(), "DPQSR") ||
                  any_additional_driver(rating, is_declined),
              STATUS_DECLINE_OCCUPATION);
}

// These limits are kept out of check_acceptance because the retired rate has its own age test and
// does not share them.
void check_ordinary_rate(RatingContext& rating) {
    stop_if(rating, rating.main_driver_age < 35, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, has_named_driver_under(rating, 35), STATUS_REFER_ADDITIONAL_DRIVER);
    stop_if(rating, is_for_named_drivers(rating, 5), STATUS_REFER_NUMBER_OF_DRIVERS);

    note_if(rating, first_occupation_class(rating).first() == 'X', STATUS_NOTE_OCCUPATION);
}

void start_retired_rate(RatingContext& rating) {
    rating.endorsement_code = ENDORSEMENT_FULLY_RETIRED;
    rating.restriction_code = RESTRICTION_THIRD_SPECIAL_RATE;
    start_premium(rating, grid_premium(rating, PROVINCIAL_PREMIER_GRID_RETIRED));
}

void start_ordinary_rate(RatingContext& rating) {
    const bool unnamed = allows_any_driver(rating);
    if (unnamed) rating.restriction_code = RESTRICTION_SPECIAL_RATE;
    start_premium(rating, grid_premium(rating, unnamed ? PROVINCIAL_PREMIER_GRID_ANY_DRIVER
                                                       : PROVINCIAL_PREMIER_GRID_NAMED));
    // Reached by a retired driver who missed the retired rate, perhaps through a younger named
    // driver. At 62, with social use only, 0.9 here and 0.85 for age give 0.765 of the grid
    // premium.
    if (is_social_use(rating) && earns_retired_discount(rating))
        apply_factor(rating, BD_OCCUPATION, RETIRED_FACTOR);
    // The table starts at 50, so main drivers of 35 to 49 have no entry in it.
    apply_factor(rating, BD_DRIVER_AGE,
                 optional_factor(rating.main_driver_age, PREMIER_AGE_FACTORS));
}

void set_excess(RatingContext& rating) {
    // Sets the excess afresh, and the letter D amounts are then added. A starred group with a D
    // and any driver comes to 150 + 50 + 75 = 275.
    rating.excess = group_has(rating, '*') ? PREMIER_STARRED_GROUP_EXCESS : PREMIER_EXCESS;
    if (!group_has(rating, 'D')) return;
    rating.excess += LETTER_D_EXCESS;
    if (allows_any_driver(rating)) rating.excess += PREMIER_LETTER_D_ANY_DRIVER_EXCESS;
}

}  // namespace

void rate_provincial_premier_35(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW, OCCUPATION_ROW);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    if (takes_retired_rate(rating)) {
        check_retired_rate(rating);
        if (is_refused(rating)) return;
        start_retired_rate(rating);
    } else {
        check_ordinary_rate(rating);
        if (is_refused(rating)) return;
        start_ordinary_rate(rating);
    }
    if (is_insured_only(rating))
        apply_factor(rating, BD_DRIVER_DISCOUNT, PREMIER_INSURED_ONLY_FACTOR);
    apply_car_age(rating);
    apply_starred_area_loadings(rating);
    set_excess(rating);
    // Offered at the premium itself with a 0 percent change, so every factor must have been
    // applied by now.
    offer_protected_bonus(rating, rating.premium, 0);
    // For the record only. The grid figures are net of the bonus, and a factor here would take it
    // off twice.
    rating.ncd_percent = PREMIER_NCD;
    store_scheme_result(rating);
}

}  // namespace provincial
