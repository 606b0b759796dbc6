// The life of one scheme: it is set up on a row, accepts or refuses the risk, and stores its price.
#pragma once

#include <string_view>

#include "rating/rating_context.hpp"
#include "records/schemes.hpp"

// A rater's entry. It works on the context alone and leaves its status there; a status above 5
// stores nothing.
using RaterCall = void (*)(RatingContext&);

// Each insurer's header lists its schemes in an array of these, named SCHEMES.
struct SchemeDispatchEntry {
    int scheme_no;
    RaterCall rate;
};

// For the entry of a rater that serves several schemes: with_variant<rate_torch, Variant::ECONOMY>.
template <auto Rater, auto Variant>
void with_variant(RatingContext& rating) {
    Rater(rating, Variant);
}

// A scheme's own row: the codes and occupation ratings that the reference data keep under its
// number, for a rater that reads some of them rather than those of the row that it sets up on
// (setup_row_of). A scheme that the table lacks, or one numbered past the last row, has none and
// does not build.
consteval int own_row_of(int scheme_no) {
    if (scheme_place(scheme_no) == std::size(SCHEME_TABLE) || scheme_no >= SETUP_ROW_COUNT)
        throw "a scheme without a row of its own";
    return scheme_no;
}

// Starts the scheme afresh on the row's area and car group. Gives the status that they call for.
[[nodiscard]] SchemeStatus begin_scheme(RatingContext& rating, int setup_row);

// Gives the status that the drivers' occupations on that row call for, unless it is already a
// refusal. occupation_class reads the same row from then on.
[[nodiscard]] SchemeStatus apply_occupation_flags(RatingContext& rating, int occupation_row);

// Both of the above, which is how nearly every rater begins.
void set_up_scheme(RatingContext& rating, int setup_row);
void set_up_scheme(RatingContext& rating, int setup_row, int occupation_row);

// An acceptance rule. Rating goes on, and the last rule that holds gives the reason.
inline void refuse_if(RatingContext& rating, bool holds, SchemeStatus reason) {
    if (holds) rating.status = reason;
}

// Ends the scheme there and then: the first such reason stands, whatever sets the status later, and
// no further step or result is recorded. The caller may therefore simply carry on.
inline void stop_rating(RatingContext& rating, SchemeStatus reason) {
    if (!rating.stopped_for) rating.stopped_for = reason;
}

inline void stop_if(RatingContext& rating, bool holds, SchemeStatus reason) {
    if (holds) stop_rating(rating, reason);
}

constexpr bool is_introductory_bonus(SchemeStatus status) {
    return status == STATUS_NCD_SECOND_CAR_INTRO || status == STATUS_NCD_COMPANY_CAR_INTRO;
}

inline bool is_refused(const RatingContext& rating) {
    return rating.stopped_for ||
           (is_refusal(rating.status) && !is_introductory_bonus(rating.status));
}

// A note asks the broker to refer a quotation. It never replaces a refusal.
inline void note_if(RatingContext& rating, bool holds, SchemeStatus note) {
    if (holds && !is_refused(rating)) rating.status = note;
}

// A quotation carries one endorsement. This one goes on only where no rule has set another.
inline void endorse_unless_endorsed(RatingContext& rating, EndorsementCode endorsement) {
    if (rating.endorsement_code == ENDORSEMENT_NONE) rating.endorsement_code = endorsement;
}

// Puts the premiums, NCD, excesses and terms in the scheme's row, unless rating was stopped.
void store_scheme_result(RatingContext& rating);

// For a scheme that is offered only beside another, which has a lower number.
inline void check_parent_quoted(RatingContext& rating, int parent_scheme_no) {
    refuse_if(rating, rating.results[parent_scheme_no].premium == 0, STATUS_REFER_PARENT_CONTRACT);
}

// Whether the office that wrote the proposal is one that the named installation setting lists:
// by its whole code, or by the beginning of it.
bool installation_is(const RatingContext& rating, std::string_view setting);
bool installation_begins_with(const RatingContext& rating, std::string_view setting);

inline bool is_broker_group_office(const RatingContext& rating) {
    return installation_begins_with(rating, "broker_group_prefix");
}
