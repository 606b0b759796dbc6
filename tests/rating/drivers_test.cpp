/*
 * Tests the helpers that decide who may drive, on whose age the premium is rated, and whether a
 * licence is good enough. The age helpers share one rule: they can lower rating_age but not raise
 * it, so they can be called one after another and the youngest age stays. The licence check
 * likewise leaves an earlier refusal in place.
 */
#include "rating/drivers.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

TEST(DrivingRestriction, EachLetterNamesItsDrivers) {
    struct Case {
        char restriction;
        bool any, insured_and_spouse, insured_only;
        int named;  // the count for which is_for_named_drivers holds, or 0
    };
    // '1' answers to two helpers, as insured only and as one named driver, so the order of a
    // caller's tests matters. '0' and a blank answer to none of them.
    constexpr Case CASES[] = {
        {'A', true, false, false, 0},  {'S', false, true, false, 0},  {'1', false, false, true, 1},
        {'2', false, false, false, 2}, {'5', false, false, false, 5}, {' ', false, false, false, 0},
        {'0', false, false, false, 0}, {'a', false, false, false, 0},
    };
    auto risk = std::make_unique<Risk>();
    for (const Case& c : CASES) {
        risk->driving_restriction = c.restriction;
        EXPECT_EQ(allows_any_driver(*risk), c.any) << c.restriction;
        EXPECT_EQ(is_insured_and_spouse(*risk), c.insured_and_spouse) << c.restriction;
        EXPECT_EQ(is_insured_only(*risk), c.insured_only) << c.restriction;
        // A row with 0 in named must fail for every count tried, and a row with a digit must pass
        // for that count alone.
        for (int count = 1; count <= 5; ++count) {
            EXPECT_EQ(is_for_named_drivers(*risk, count), count == c.named)
                << c.restriction << count;
        }
    }
}

TEST(RateOnYoungestWhenOthersMayDrive, TakesAYoungerDriverUnlessTheInsuredDrivesAlone) {
    struct Case {
        char restriction;
        int youngest_driver_age;
        int rating_age;  // after, from 40
    };
    // A blank restriction lets others drive.
    constexpr Case CASES[] = {
        {'1', 19, 40}, {'A', 19, 19}, {'S', 39, 39}, {'2', 40, 40}, {'5', 52, 40}, {' ', 20, 20},
    };
    // With '1' the age of 19 is ignored and the rating stays at 40. With '5' the youngest is 52,
    // older than the 40 in force, so nothing changes.
    auto rating = std::make_unique<RatingContext>();
    for (const Case& c : CASES) {
        rating->driving_restriction = c.restriction;
        rating->youngest_driver_age = c.youngest_driver_age;
        // Put back each time, since the call may have lowered it for the case before.
        rating->rating_age = 40;
        rate_on_youngest_when_others_may_drive(*rating);
        EXPECT_EQ(rating->rating_age, c.rating_age) << c.restriction << c.youngest_driver_age;
    }
}

TEST(RateNoOlderThan, LowersTheRatingAgeOnlyToAYoungerOne) {
    struct Case {
        int age;
        int rating_age;  // after, from 30
        bool lowered;
    };
    // An equal age reports false, so the result tells that the age has changed and not just that
    // the driver is within it.
    constexpr Case CASES[] = {{22, 22, true}, {30, 30, false}, {41, 30, false}};
    auto rating = std::make_unique<RatingContext>();
    for (const Case& c : CASES) {
        rating->rating_age = 30;
        EXPECT_EQ(rate_no_older_than(*rating, c.age), c.lowered) << c.age;
        EXPECT_EQ(rating->rating_age, c.rating_age) << c.age;
    }
}

TEST(RateOnYoungestAdditionalDriver, TakesTheYoungestAfterTheFirstSlotWhoPassesTheTest) {
    // The first slot's driver is the youngest of all, and is never rated on here.
    struct Driver {
        int age;
        char use_frequency;
    };
    // The 17-year-old in the first slot is also a frequent driver, so an answer of 20 for the
    // frequent ones proves that the slot itself is passed over and that the test is not what
    // excludes him.
    constexpr Driver DRIVERS[] = {{17, 'F'}, {22, 'O'}, {20, 'F'}, {45, 'F'}};
    auto rating = std::make_unique<RatingContext>();
    for (int slot = 0; slot < 4; ++slot) {
        DriverRecord& driver = rating->drivers[slot];
        driver.present = true;
        driver.slot = slot;
        driver.age = DRIVERS[slot].age;
        driver.use_frequency = DRIVERS[slot].use_frequency;
    }
    const auto frequent = [](const DriverRecord& driver) { return driver.use_frequency == 'F'; };
    const auto occasional = [](const DriverRecord& driver) { return driver.use_frequency == 'O'; };
    const auto over_50 = [](const DriverRecord& driver) { return driver.age > 50; };

    rating->rating_age = 40;
    rate_on_youngest_additional_driver(*rating, occasional);
    EXPECT_EQ(rating->rating_age, 22);
    rating->rating_age = 40;
    rate_on_youngest_additional_driver(*rating, frequent);
    EXPECT_EQ(rating->rating_age, 20);
    // Without this the age would still be 20 from the call before, and the next check would pass
    // even if nothing happened.
    rating->rating_age = 40;
    rate_on_youngest_additional_driver(*rating);
    EXPECT_EQ(rating->rating_age, 20);
    // None of the additional drivers is over 50, so this covers the case where the test lets
    // nobody through: the age stays at the 20 already reached.
    rate_on_youngest_additional_driver(*rating, over_50);
    EXPECT_EQ(rating->rating_age, 20);
    rating->rating_age = 19;  // never raised
    rate_on_youngest_additional_driver(*rating);
    EXPECT_EQ(rating->rating_age, 19);
}

TEST(RefuseUnlessFullyLicensedFor, RefersOnTheLicenceTypeAndThenOnItsYears) {
    struct Case {
        char licence_type;
        int licence_years;
        SchemeStatus status;
    };
    // Three years asked for. When both fail, the years give the reason.
    const Case cases[] = {
        {'F', 3, STATUS_QUOTED},
        {'F', 9, STATUS_QUOTED},
        {'F', 2, STATUS_REFER_LICENCE_YEARS},
        {'P', 3, STATUS_REFER_LICENCE_TYPE},
        {'N', 5, STATUS_REFER_LICENCE_TYPE},
        {'P', 2, STATUS_REFER_LICENCE_YEARS},
    };
    auto rating = std::make_unique<RatingContext>();
    for (const Case& c : cases) {
        DriverRecord driver{};
        driver.licence_type = c.licence_type;
        driver.licence_years = c.licence_years;
        // A case that passes leaves the status alone, so it must begin as quoted or it would show
        // the refusal of the case before.
        rating->status = STATUS_QUOTED;
        refuse_unless_fully_licensed_for(*rating, driver, 3);
        EXPECT_EQ(rating->status, c.status) << c.licence_type << c.licence_years;
    }

    // A refusal already made stands when neither fails.
    DriverRecord seasoned{};
    seasoned.licence_type = 'F';
    seasoned.licence_years = 10;
    rating->status = STATUS_REFER_DRIVER_AGE;
    refuse_unless_fully_licensed_for(*rating, seasoned, 3);
    EXPECT_EQ(rating->status, STATUS_REFER_DRIVER_AGE);
}

TEST(DriverDiscountForRestriction, OnlyTheInsuredAloneOrWithSpouseEarnOne) {
    struct Case {
        char restriction;
        std::optional<double> discount;
    };
    // No discount is an empty optional and not a factor of 1, so the caller must test for it
    // before multiplying. '1' picks the first of the two factors passed in and 'S' the second.
    const Case cases[] = {
        {'1', 0.9}, {'S', 0.85}, {'2', std::nullopt}, {'5', std::nullopt}, {'A', std::nullopt},
    };
    Risk risk{};
    for (const Case& c : cases) {
        risk.driving_restriction = c.restriction;
        EXPECT_EQ(driver_discount_for_restriction(risk, 0.9, 0.85), c.discount) << c.restriction;
    }
}

}  // namespace
