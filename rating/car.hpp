// Questions about the car, its group, its use and its cover.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lib/text/rate_table.hpp"
#include "rating/rating_context.hpp"
#include "rating/scheme.hpp"

// The one-letter answers about the car and its cover. Each is the answer given, so that a blank is
// neither yes nor no: a rater that reads a blank as yes asks `!= 'N'` itself.

inline bool is_left_hand_drive(const Risk& risk) {
    return risk.left_hand_drive == 'Y';
}

inline bool is_firms_vehicle(const Risk& risk) {
    return risk.firms_vehicle == 'Y';
}

// The proposer said that the car is neither theirs nor leased to them.
inline bool proposer_is_not_owner(const Risk& risk) {
    return risk.owner == 'N';
}

inline bool is_comprehensive(const Risk& risk) {
    return risk.cover == 'C';
}

inline bool is_third_party_fire_and_theft(const Risk& risk) {
    return risk.cover == 'T';
}

inline bool is_third_party_only(const Risk& risk) {
    return risk.cover == 'P';
}

// The figure, table or grid for comprehensive cover, or that for the others. It is the one given,
// not a copy, since a grid is too large to copy.
template <typename T>
constexpr const T& by_cover(const Risk& risk, const T& comprehensive, const T& other) {
    return is_comprehensive(risk) ? comprehensive : other;
}

template <typename T>
constexpr const T& by_cover(const Risk& risk, const T& comprehensive, const T& fire_and_theft,
                            const T& third_party) {
    return is_comprehensive(risk)                ? comprehensive
           : is_third_party_fire_and_theft(risk) ? fire_and_theft
                                                 : third_party;
}

// Third party only does not cover the car itself. Most insurers hold it to the comprehensive limit
// all the same; some set it none.
enum class ThirdPartyOnly { AT_COMPREHENSIVE_LIMIT, UNLIMITED };

// Fire and theft has a limit of its own, often the lower.
inline bool is_over_value_limit(
    const Risk& risk, int limit, int fire_and_theft_limit,
    ThirdPartyOnly third_party_only = ThirdPartyOnly::AT_COMPREHENSIVE_LIMIT) {
    if (third_party_only == ThirdPartyOnly::UNLIMITED) {
        return !is_third_party_only(risk) &&
               risk.vehicle_value > by_cover(risk, limit, fire_and_theft_limit);
    }
    return risk.vehicle_value >
           (is_third_party_fire_and_theft(risk) ? fire_and_theft_limit : limit);
}

inline void refuse_if_over_value_limit(
    RatingContext& rating, int limit, int fire_and_theft_limit,
    ThirdPartyOnly third_party_only = ThirdPartyOnly::AT_COMPREHENSIVE_LIMIT) {
    refuse_if(rating, is_over_value_limit(rating, limit, fire_and_theft_limit, third_party_only),
              STATUS_REFER_VEHICLE_VALUE);
}

inline bool is_business_use(const Risk& risk) {
    return is_one_of(risk.class_of_use, "123");
}

inline bool is_social_use(const Risk& risk) {
    return is_one_of(risk.class_of_use, "XS");
}

// Most insurers want a firm's vehicle insured for class 2 at least.
inline bool is_firms_vehicle_below_class_2(const Risk& risk) {
    return is_firms_vehicle(risk) && is_one_of(risk.class_of_use, "XS1");
}

inline bool is_van(const Risk& risk) {
    return risk.body_type.starts_with("VAN");
}

inline bool is_three_wheeler(const Risk& risk) {
    return risk.body_type.starts_with("THREE");
}

inline bool is_sports_car(const Risk& risk) {
    return risk.body_type.starts_with("SPORT");
}

inline char security_answer(const Risk& risk, Device device) {
    return char_at(risk.security, static_cast<std::size_t>(device));
}

inline bool is_fitted(const Risk& risk, Device device) {
    return security_answer(risk, device) == 'Y';
}

// An approved alarm, that is. An unanswered question does not count against the car.
inline bool has_neither_immobiliser_nor_alarm(const Risk& risk) {
    return security_answer(risk, Device::IMMOBILISER) == 'N' &&
           security_answer(risk, Device::APPROVED_ALARM) == 'N';
}

// Whether anything follows the number in the group code, as in "12C".
inline bool group_is_lettered(const RatingContext& rating) {
    return rating.group_code.size() > (rating.group_number < 10 ? 1U : 2U);
}

inline bool group_has(const RatingContext& rating, char letter) {
    return is_one_of(letter, rating.group_code);
}

inline bool group_lacks_letter(const RatingContext& rating, char letter) {
    return !group_has(rating, letter);
}

inline bool group_has_any(const RatingContext& rating, std::string_view letters) {
    return rating.group_code.find_first_of(letters) != std::string::npos;
}

// The value of the table's last letter that the group code holds.
inline std::optional<double> group_letter_rate(const RatingContext& rating, LetterRateTable table) {
    std::optional<double> rate;
    for (const RateEntry<char>& entry : table) {
        if (group_has(rating, entry.keys.low)) rate = entry.value;
    }
    return rate;
}

// The whole area code of the scheme's row, with any marks after its letter or number.
inline std::string_view area_code(const RatingContext& rating) {
    return rating.area_codes[rating.setup_row];
}

inline bool area_has(const RatingContext& rating, char mark) {
    return is_one_of(mark, area_code(rating));
}

// As it is stored: "GU12", "B 32", "CF06".
inline std::string_view postcode_district(const Risk& risk) {
    constexpr std::size_t DISTRICT_WIDTH = 4;
    return slice(risk.postcode, 0, DISTRICT_WIDTH);
}

// An area of one letter is listed with a blank after it: "G ", which is not "GU".
inline bool is_in_postcode_area(const Risk& risk, CodeList areas) {
    const char second = char_at(risk.postcode, 1);
    const char area[] = {char_at(risk.postcode, 0), is_digit(second) ? ' ' : second};
    return code_in_list({area, sizeof area}, areas);
}

// The first and the last district, compared as text.
using DistrictRange = KeyRange<std::string_view>;

inline bool is_in_districts(const Risk& risk, std::span<const DistrictRange> ranges) {
    const std::string_view district = postcode_district(risk);
    return std::ranges::any_of(ranges,
                               [&](const DistrictRange& range) { return range.holds(district); });
}

// The value of the table's last letter that the area code holds.
inline std::optional<double> area_letter_rate(const RatingContext& rating, LetterRateTable table) {
    std::optional<double> rate;
    for (const RateEntry<char>& entry : table) {
        if (area_has(rating, entry.keys.low)) rate = entry.value;
    }
    return rate;
}

// The grid row, from 0, for the insurers who have no area E: it shares the row of D.
inline int area_index_without_e(const RatingContext& rating) {
    return rating.area_number - (rating.area_number <= 4 ? 1 : 2);
}

// The column of a grid that has a half group, such as "6+", after each of groups 6 to 13. Whether
// the car is in a half group is read from the group code of the given set-up row.
inline int half_group_column(const RatingContext& rating, int row) {
    constexpr RateTable WHOLE_GROUP_COLUMNS =
        "1,0,2,1,3,2,4,3,5,4,6,5,7,7,8,9,9,11,10,13,11,15,12,17,13,19,14,21,15,22,16,23"_rates;
    constexpr RateTable HALF_GROUP_COLUMNS = "6,6,7,8,8,10,9,12,10,14,11,16,12,18,13,20"_rates;
    constexpr CodeList HALF_GROUPS = "6+,7+,8+,9+,10+,11+,12+,13+"_codes;

    const std::string& code = rating.group_codes[row];
    return starts_with_any(code, HALF_GROUPS)
               ? whole_lookup(to_int(code), HALF_GROUP_COLUMNS)
               : whole_lookup(rating.group_number, WHOLE_GROUP_COLUMNS);
}
