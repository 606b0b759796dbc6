/*
 * Turns proposals of text fields into a Risk and checks the ages, counts, dates and codes that
 * come out. Each test fills in just the fields it needs and hands the proposal to risk_of, which
 * reads it and then derives the rating values. Slots of drivers count from 0, whereas the driver
 * numbers in claims count from 1.
 */
#include "rating/risk.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Ages and months ago are worked out from this fixed day, so the expected figures below hold
// whenever the tests run.
constexpr Date TODAY{2026, 3, 14};

std::unique_ptr<Risk> risk_of(const ProposalFile& proposal, const Date& today = TODAY) {
    auto risk = std::make_unique<Risk>();
    // Reading comes first, since derive_rating_values is given nothing but the Risk that this
    // fills.
    read_proposal(*risk, proposal, today);
    derive_rating_values(*risk);
    return risk;
}

TEST(Risk, TheYoungestLeavesOutAMainDriverWhoIsNotFirst) {
    ProposalFile proposal;
    proposal.drivers[0] = {.sex = "MM", .age = "45", .licence = "F ", .relation = "M"};
    proposal.drivers[1] = {.sex = "SF",
                           .age = "19",
                           .licence = "ND",
                           .licence_years = "#6",
                           .relation = "M",
                           .cars = "0"};
    proposal.drivers[2] = {.age = "30", .licence = "P ", .disability = "04-"};
    proposal.drivers[4] = {.age = "18", .cars = "1"};  // beyond an empty slot

    const auto risk = risk_of(proposal);
    EXPECT_EQ(risk->main_driver, 1);
    EXPECT_EQ(risk->main_driver_age, 19);
    // "#6" does not start with a digit and counts as 0 years.
    EXPECT_EQ(risk->main_licence_years, 0);
    EXPECT_EQ(risk->proposer_sex, 'F');
    // Slot 1 is the main driver, so the 19 is passed over, and the blank slot 3 hides the 18 in
    // slot 4. That leaves 45 and 30.
    EXPECT_EQ(risk->youngest_driver_age, 30);
    EXPECT_FALSE(risk->young_driver);
    EXPECT_TRUE(risk->main_non_uk_licence && risk->young_driver_no_car);
    EXPECT_TRUE(risk->other_provisional && risk->disabled_driver);
}

TEST(Risk, DatesCountAcrossTheCentury) {
    ProposalFile proposal{.proposer_dob = "15/03/81", .years_ncd = "12"};
    proposal.claims[0] = {"1", "150699", "70000 ", "Y", "A"};
    proposal.convictions[0] = {"1", "311225", "SP30", "3 ", "6 ", "N"};

    const auto risk = risk_of(proposal);
    // The 45th birthday is the day after TODAY.
    EXPECT_EQ(risk->proposer_age, 44);
    EXPECT_EQ(risk->ncd_years, 9);
    // Months are counted by the calendar, whatever the day: 27 * 12 + 3 - 6 = 321, although the
    // 15th has not come round yet. In the same way 31 December to 14 March gives 3.
    EXPECT_EQ(risk->claim_records[0].months_ago, 321);
    EXPECT_EQ(risk->claims_total, 70'000);
    EXPECT_EQ(risk->conviction_records[0].months_ago, 3);
    EXPECT_TRUE(risk->disqualified);
}

TEST(Risk, AnIncidentOfNoDriverIsTheMainDrivers) {
    ProposalFile proposal;
    proposal.drivers[0].age = "50";
    proposal.drivers[1] = {.age = "48", .relation = "M"};
    // Driver 0 is nobody and driver 4 would be the empty slot 3, so both claims fall to the main
    // driver in slot 1. Driver 1 is slot 0.
    proposal.claims = {{{.driver = "0"}, {.driver = "4"}, {.driver = "1"}}};

    const auto risk = risk_of(proposal);
    EXPECT_EQ(risk->claims_count, 3);
    EXPECT_EQ(risk->claim_records[0].driver_slot, 1);
    EXPECT_EQ(risk->claim_records[1].driver_slot, 1);
    EXPECT_EQ(risk->claim_records[2].driver_slot, 0);
}

TEST(Risk, ACarIsLookedUpByItsTrueAge) {
    const struct {
        int year_now;
        const char* car_year;
        int age;
        int year_of_make;
        char letter;
    } cases[] = {{1994, "92H", 2, 92, 'H'}, {1994, "99 ", 0, 94, ' '},  {1993, "90G", 3, 90, 'G'},
                 {2026, "19A", 7, 87, ' '}, {2026, "98R", 28, 66, ' '}, {2026, "27 ", 0, 94, ' '}};
    // In 2026 the year of make is counted back from 94 by the car's age: "19A" is 7 years old, so
    // 94 - 7 = 87, and its letter is dropped. The 1993 and 1994 cases keep the year and letter as
    // typed. A year still to come, such as 27 in 2026, counts as age 0.
    for (const auto& each : cases) {
        const auto risk = risk_of({.car_year = each.car_year}, {each.year_now, 6, 1});
        EXPECT_EQ(risk->car_age, each.age) << each.car_year;
        EXPECT_EQ(risk->year_of_make_number, each.year_of_make) << each.car_year;
        EXPECT_EQ(risk->registration_letter, each.letter) << each.car_year;
    }
}

TEST(Risk, AnOverLongFieldIsCutToItsWidth) {
    ProposalFile proposal{.area_postcode = "GU12 1AB", .car_ref = "1000000199", .cover = "CT"};
    proposal.drivers[0] = {.age = "45", .licence = "FDX", .occupation = "C01000AB"};
    proposal.area_codes[3] = "ABCDEFGH";
    proposal.vehicle_groups[3] = "12CDEFGH";
    proposal.install_code = "TEST01TEST01";

    const auto risk = risk_of(proposal);
    // The space counts as one of the six characters.
    EXPECT_EQ(risk->postcode, "GU12 1");
    EXPECT_EQ(risk->vehicle_code, "10000001");
    EXPECT_EQ(risk->cover, 'C');
    EXPECT_EQ(risk->main_licence_type, 'F');
    EXPECT_EQ(risk->main_occupation, "C01000");
    EXPECT_EQ(risk->area_codes[3], "ABCDEF");
    EXPECT_EQ(risk->group_codes[3], "12CDEF");
    EXPECT_EQ(risk->install_code, "TEST01");
}

}  // namespace
