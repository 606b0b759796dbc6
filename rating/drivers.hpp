// Questions about the drivers.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "lib/text/rate_table.hpp"
#include "lib/text/text.hpp"
#include "rating/rating_context.hpp"
#include "rating/scheme.hpp"

// The slots in order, from `first_slot` up to the first empty one.
inline std::span<const DriverRecord> present_drivers(const Risk& risk, int first_slot = 0) {
    const auto first = risk.drivers.begin() + first_slot;
    return {first, std::ranges::find(first, risk.drivers.end(), false, &DriverRecord::present)};
}

// Those after the first slot, whoever the main driver is.
inline std::span<const DriverRecord> additional_drivers(const Risk& risk) {
    return present_drivers(risk, 1);
}

bool any_driver(const Risk& risk, auto test) {
    return std::ranges::any_of(present_drivers(risk), test);
}

bool any_additional_driver(const Risk& risk, auto test) {
    return std::ranges::any_of(additional_drivers(risk), test);
}

int count_drivers(const Risk& risk, auto test) {
    return static_cast<int>(std::ranges::count_if(present_drivers(risk), test));
}

// Tests for the three above.

inline bool is_male(const DriverRecord& driver) {
    return driver.sex == 'M';
}

inline bool is_provisional(const DriverRecord& driver) {
    return driver.licence_type == 'P';
}

inline bool has_non_uk_licence(const DriverRecord& driver) {
    return driver.licence_type == 'N';
}

inline bool lacks_full_licence(const DriverRecord& driver) {
    return driver.licence_type != 'F';
}

// A learner, or in the first year of any licence.
inline bool is_novice(const DriverRecord& driver) {
    return is_provisional(driver) || driver.licence_years < 1;
}

// Without a full UK licence, or in its first year.
inline bool lacks_year_of_full_licence(const DriverRecord& driver) {
    return lacks_full_licence(driver) || driver.licence_years < 1;
}

inline bool is_spouse(const DriverRecord& driver) {
    return is_one_of(driver.relation, "HW");
}

constexpr auto aged_under(int age) {
    return [age](const DriverRecord& driver) { return driver.age < age; };
}

constexpr auto aged_over(int age) {
    return [age](const DriverRecord& driver) { return driver.age > age; };
}

constexpr auto licensed_under(int years) {
    return [years](const DriverRecord& driver) { return driver.licence_years < years; };
}

// Refers a driver without a full UK licence, or who has held one for fewer than so many years.
// The years are tested last, so they give the reason when both hold.
inline void refuse_unless_fully_licensed_for(RatingContext& rating, const DriverRecord& driver,
                                             int years) {
    refuse_if(rating, lacks_full_licence(driver), STATUS_REFER_LICENCE_TYPE);
    refuse_if(rating, driver.licence_years < years, STATUS_REFER_LICENCE_YEARS);
}

// Who may drive: any driver, the insured and their spouse, or from one to five named drivers.

inline bool allows_any_driver(const Risk& risk) {
    return risk.driving_restriction == 'A';
}

inline bool is_insured_and_spouse(const Risk& risk) {
    return risk.driving_restriction == 'S';
}

// One named driver, who is the insured.
inline bool is_insured_only(const Risk& risk) {
    return risk.driving_restriction == '1';
}

inline bool is_for_named_drivers(const Risk& risk, int count) {
    return risk.driving_restriction == static_cast<char>('0' + count);
}

inline const DriverRecord& main_driver_of(const Risk& risk) {
    return risk.drivers[risk.main_driver];
}

inline bool main_driver_is_novice(const Risk& risk) {
    return is_novice(main_driver_of(risk));
}

// Under 25, whether the main driver or another.
inline bool has_driver_under_25(const Risk& risk) {
    return risk.main_driver_age < 25 || risk.young_driver;
}

// Whether the policy lets others drive, and youngest_driver_age is below this.
inline bool has_named_driver_under(const Risk& risk, int age) {
    return !is_insured_only(risk) && risk.youngest_driver_age < age;
}

// On a provisional licence, whether the main driver or another.
inline bool has_learner(const Risk& risk) {
    return risk.main_licence_type == 'P' || risk.other_provisional;
}

// The insured only, or the insured and their spouse.
inline bool is_insured_or_spouse_only(const Risk& risk) {
    return is_one_of(risk.driving_restriction, "1S");
}

// The driver discount for a policy that only the insured drives, or only the insured and spouse.
// Other restrictions earn none.
inline std::optional<double> driver_discount_for_restriction(const Risk& risk, double insured_only,
                                                             double insured_and_spouse) {
    if (is_insured_only(risk)) return insured_only;
    if (is_insured_and_spouse(risk)) return insured_and_spouse;
    return std::nullopt;
}

inline bool has_third_driver(const Risk& risk) {
    return risk.drivers[2].present;
}

inline bool has_fourth_driver(const Risk& risk) {
    return risk.drivers[3].present;
}

inline bool has_fifth_driver(const Risk& risk) {
    return risk.drivers[4].present;
}

// The sum of a table's figures for the ages of the additional drivers.
inline double additional_drivers_total(const Risk& risk, RateTable by_age) {
    double total = 0;
    for (const DriverRecord& driver : additional_drivers(risk)) {
        total += rate_lookup(driver.age, by_age);
    }
    return total;
}

// The insured and their spouse, or a named common-law partner.
inline bool is_couple(const Risk& risk) {
    return is_insured_and_spouse(risk) ||
           (is_for_named_drivers(risk, 2) && risk.drivers[1].relation == 'C');
}

// At most 9.
inline int min_years_resident(const Risk& risk) {
    int years = 9;
    for (const DriverRecord& driver : present_drivers(risk)) {
        years = std::min(years, driver.residency_years);
    }
    return years;
}

// Whom to rate on. A rater starts from the main driver, gives way to a younger driver on its
// insurer's terms, and may rate a firm's car at a set age.

inline void rate_on_main_driver(RatingContext& rating) {
    rating.rating_age = rating.main_driver_age;
}

// One driver chosen by the insurer's own test, such as the dearest to insure.
inline void rate_on_driver(RatingContext& rating, const DriverRecord& driver) {
    rating.rating_age = driver.age;
}

// An age whoever drives, older or younger than the rating age so far.
inline void rate_at_age(RatingContext& rating, int age) {
    rating.rating_age = age;
}

// Lowers the rating age to this one if it is below, and says whether it was.
inline bool rate_no_older_than(RatingContext& rating, int age) {
    if (age >= rating.rating_age) return false;
    rating.rating_age = age;
    return true;
}

// Rates on the youngest driver if they are below the rating age, and says whether they were.
inline bool rate_on_youngest_driver(RatingContext& rating) {
    return rate_no_older_than(rating, rating.youngest_driver_age);
}

// The same, unless the insured alone may drive. A blank restriction lets others drive.
inline void rate_on_youngest_when_others_may_drive(RatingContext& rating) {
    if (!is_insured_only(rating)) rate_on_youngest_driver(rating);
}

// The youngest of the drivers after the first slot who pass the test, if below the rating age.
// Unlike youngest_driver_age, this counts the main driver when they are not in the first slot,
// and never the first slot's driver.
void rate_on_youngest_additional_driver(RatingContext& rating, auto test) {
    for (const DriverRecord& driver : additional_drivers(rating)) {
        if (test(driver)) rate_no_older_than(rating, driver.age);
    }
}

inline void rate_on_youngest_additional_driver(RatingContext& rating) {
    rate_on_youngest_additional_driver(rating, [](const DriverRecord&) { return true; });
}

// An insurer's rating of one occupation: up to five letters or digits, often none.
struct OccupationClass {
    std::string_view text;

    char first() const { return char_at(text, 0); }
    bool holds(char letter) const { return is_one_of(letter, text); }
    bool holds_any(std::string_view letters) const {
        return text.find_first_of(letters) != std::string_view::npos;
    }
};

inline OccupationClass occupation_class(const RatingContext& rating, const DriverRecord& driver) {
    return {rating.occupation_ratings[driver.slot][rating.occupation_row]};
}

// Most insurers look only at the first slot, whoever the main driver is.
inline OccupationClass first_occupation_class(const RatingContext& rating) {
    return occupation_class(rating, rating.drivers[0]);
}

// On a row other than that of the scheme's occupation flags.
inline OccupationClass first_occupation_class(const RatingContext& rating, int occupation_row) {
    return {rating.occupation_ratings[0][occupation_row]};
}

inline bool any_occupation_class_holds(const RatingContext& rating, char letter) {
    return any_driver(rating, [&](const DriverRecord& driver) {
        return occupation_class(rating, driver).holds(letter);
    });
}

// Occupation codes that several insurers read alike, each compared with the start of an
// occupation code. "F13" has two names, since insurers take it in two ways: most refer it for
// young drivers, and some take it only on a policy for named drivers.
inline constexpr std::string_view HOUSEWIFE_OCCUPATION = "H09";
inline constexpr std::string_view RETIRED_OCCUPATION = "R09";
inline constexpr std::string_view STUDENT_OCCUPATION = "S34";
inline constexpr std::string_view OCCUPATION_REFERRED_UNDER_25 = "F13";
inline constexpr std::string_view NAMED_DRIVERS_ONLY_OCCUPATION = "F13";

inline bool main_driver_is_housewife(const Risk& risk) {
    return risk.main_occupation.starts_with(HOUSEWIFE_OCCUPATION);
}

inline bool main_driver_is_retired(const Risk& risk) {
    return risk.main_occupation.starts_with(RETIRED_OCCUPATION);
}
