// DUAL, for a married or common-law couple.
#include "raters/commercial_union/commercial_union.hpp"
#include "raters/commercial_union/common.hpp"

namespace commercial_union {
namespace {

// The row of this scheme itself, passed to the set-up beside the row that it shares with BONUS.
constexpr int DUAL_OCCUPATION_ROW = own_row_of(58);

void check_acceptance(RatingContext& rating) {
    // BONUS must have been rated before this scheme, so its place ahead of DUAL in SCHEMES
    // matters.
    check_parent_quoted(rating, BONUS_SCHEME);
    refuse_if(rating, is_third_party_only(rating), STATUS_REFER_COVER_TYPE);
    refuse_if(rating, group_is_lettered(rating), STATUS_REFER_UNACCEPTABLE_VEHICLE);
    refuse_if(rating, rating.disabled_driver, STATUS_DECLINE_DISABILITY);
    refuse_if(rating, !is_couple(rating), STATUS_REFER_NUMBER_OF_DRIVERS);
    // The age table starts at 30. There is no upper limit here, but BONUS refuses a main driver
    // over 74.
    refuse_if(rating, rating.main_driver_age < 30 || rating.young_driver, STATUS_REFER_DRIVER_AGE);
    refuse_if(rating, has_learner(rating), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, has_unacceptable_claims(rating), STATUS_REFER_CLAIMS);
    refuse_if(rating, exceeds_one_speeding_conviction(rating, 60), STATUS_REFER_CONVICTIONS);
    // The group tables of this scheme end at 16, while those of BONUS go on to 20.
    refuse_if(rating, rating.group_number > 16, STATUS_REFER_CAR_GROUP);
    refuse_if(rating, proposer_is_not_owner(rating), STATUS_DECLINE_CAR_OWNERSHIP);
    refuse_if(rating, is_firms_vehicle(rating), STATUS_DECLINE_FIRMS_VEHICLE);
    refuse_if(rating, is_one_of(rating.class_of_use, "23"), STATUS_REFER_CLASS_OF_USE);
    // Reads the occupation class from the row shared with BONUS, not from DUAL_OCCUPATION_ROW.
    refuse_if(rating, first_occupation_class(rating, SETUP_ROW).first() == 'B',
              STATUS_DECLINE_OCCUPATION);
}

// Relies on third party only having been refused. Windscreen points apply to fire and theft cover
// alone.
void add_cover_points(RatingContext& rating, RunningTotal& points) {
    if (is_third_party_fire_and_theft(rating)) {
        points.add(BD_TPFT, DUAL_FIRE_THEFT_POINTS);
        if (rating.windscreen == 'Y') points.add(BD_WINDSCREEN, DUAL_WINDSCREEN_POINTS);
    }
    if (!is_comprehensive(rating)) return;

    rating.excess = DUAL_COMPULSORY_EXCESS;
    // The extra is fixed, whatever the client offers above 50: a voluntary excess of 200 gives 50
    // + 50 = 100 and -5 points.
    if (rating.voluntary_excess > DUAL_COMPULSORY_EXCESS) {
        rating.excess += DUAL_VOLUNTARY_EXCESS;
        points.add(BD_EXCESS_DISCOUNT, DUAL_VOLUNTARY_EXCESS_POINTS);
    }
}

}  // namespace

// The steps follow BONUS: set up, pick the main driver, test acceptance, then score. Points for
// age go by the main driver throughout.
void rate_commercial_union_dual(RatingContext& rating) {
    set_up_scheme(rating, SETUP_ROW, DUAL_OCCUPATION_ROW);
    rate_on_main_driver(rating);
    check_acceptance(rating);
    if (is_refused(rating)) return;

    RunningTotal points = start_points(
        rating, by_cover(rating, DUAL_COMPREHENSIVE_AREA_POINTS, DUAL_FIRE_THEFT_AREA_POINTS),
        by_cover(rating, CU_DUAL_COMPREHENSIVE_GROUP_POINTS, CU_DUAL_GROUP_POINTS));
    points.add_unless_zero(BD_DRIVER_AGE, rate_lookup(rating.main_driver_age, CU_DUAL_AGE_POINTS));
    if (rating.class_of_use == '1') points.add(BD_CLASS_OF_USE, CLASS_1_POINTS);
    add_car_age_points(rating, points, CU_DUAL_CAR_AGE_POINTS);
    add_cover_points(rating, points);
    // No test for a recent claim here, which BONUS does make before it protects the bonus.
    quote_on_points(rating, points, may_protect_bonus(rating));
}

}  // namespace commercial_union
