/*
 * Opens and closes the rating of one scheme on the shared context. Setting up wipes what the last
 * scheme left, loads the area and car group of a row, and lets the drivers' occupations adjust the
 * first status; storing then copies the outcome into the results. The context's scheme_no must be
 * set beforehand, since it picks both the breakdown that is cleared and the result that is
 * written.
 */
#include "rating/scheme.hpp"

#include "lib/text/numbers.hpp"
#include "rating/car.hpp"

namespace {

// Vehicle codes above this are commercial bodies, not meant for business use on a car policy.
constexpr int LAST_PRIVATE_VEHICLE_CODE = 90'100'000;

// The first test that holds wins, so an unknown area hides any trouble with the car group.
SchemeStatus first_status(const RatingContext& rating) {
    if (is_one_of(rating.area_char, " *")) return STATUS_REFER_UNKNOWN_AREA;
    if (rating.group_number == 0 || rating.group_code.starts_with(' ')) {
        return STATUS_REFER_UNKNOWN_CAR_GROUP;
    }
    if (group_has(rating, 'R')) return STATUS_REFER_CAR_GROUP;
    if (is_business_use(rating) && to_int(rating.vehicle_code) > LAST_PRIVATE_VEHICLE_CODE) {
        return rating.class_of_use == '1' ? STATUS_NOTE_VEHICLE_USE : STATUS_REFER_CLASS_OF_USE;
    }
    return STATUS_QUOTED;
}

}  // namespace

SchemeStatus begin_scheme(RatingContext& rating, int setup_row) {
    // Only the SchemeInHand part is replaced; the risk and earlier results stay. This also clears
    // stopped_for, without which one stopped scheme would keep later ones from being stored.
    static_cast<SchemeInHand&>(rating) = {.setup_row = setup_row, .occupation_row = setup_row};
    rating.breakdowns[rating.scheme_no].clear();

    rating.area_char = char_at(area_code(rating), 0);
    // A letter gives its place in the alphabet, so "C" is 3; other codes are read as a number.
    rating.area_number =
        is_capital(rating.area_char) ? rating.area_char - 'A' + 1 : to_int(area_code(rating));
    const std::string& group_code = rating.group_codes[setup_row];
    // An empty code becomes a blank, which first_status refers as an unknown group. This is a
    // copy, so changing it leaves the row's code alone.
    rating.group_code = group_code.empty() ? " " : group_code;
    rating.group_number = to_int(rating.group_code);
    return first_status(rating);
}

SchemeStatus apply_occupation_flags(RatingContext& rating, int occupation_row) {
    rating.occupation_row = occupation_row;
    SchemeStatus status = rating.status;
    if (is_refusal(status)) return status;

    // A later driver's rating replaces an earlier one's, even a decline.
    for (const auto& ratings : rating.occupation_ratings) {
        // Other letters change nothing: "D", then "R", then a blank ends as the occupation note.
        if (ratings[occupation_row].starts_with('R')) status = STATUS_NOTE_OCCUPATION;
        if (ratings[occupation_row].starts_with('D')) status = STATUS_DECLINE_OCCUPATION;
    }
    return status;
}

void set_up_scheme(RatingContext& rating, int setup_row) {
    set_up_scheme(rating, setup_row, setup_row);
}

void set_up_scheme(RatingContext& rating, int setup_row, int occupation_row) {
    // The status must be stored before the next call, which starts from it.
    rating.status = begin_scheme(rating, setup_row);
    rating.status = apply_occupation_flags(rating, occupation_row);
}

void store_scheme_result(RatingContext& rating) {
    if (rating.stopped_for) return;
    rating.results[rating.scheme_no] = {.premium = rating.premium,
                                        .protected_premium = rating.protected_premium,
                                        .ncd_percent = rating.ncd_percent,
                                        .excess = rating.excess,
                                        .restriction_code = rating.restriction_code,
                                        .protected_excess = rating.protected_excess,
                                        .endorsement_code = rating.endorsement_code};
    // A premium of 0 means no quotation, so its steps are dropped.
    if (rating.premium == 0) rating.breakdowns[rating.scheme_no].clear();
}

bool installation_is(const RatingContext& rating, std::string_view setting) {
    return rating.settings.matches_code(setting, rating.install_code);
}

bool installation_begins_with(const RatingContext& rating, std::string_view setting) {
    return rating.settings.matches_prefix(setting, rating.install_code);
}
