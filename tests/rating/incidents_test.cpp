#include "rating/incidents.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The months ago of the records that the view keeps, in order.
std::vector<int> months_of(auto&& records) {
    std::vector<int> months;
    for (const IncidentRecord& record : records) months.push_back(record.months_ago);
    return months;
}

TEST(IncidentsWithin, KeepTheRecordsUpToTheLimitInOrderAndStopAtTheFirstGap) {
    // The last record follows one that names no driver, so it is never read.
    constexpr int MONTHS_AGO[] = {36, 12, 37, 0, 1};
    constexpr bool PRESENT[] = {true, true, true, false, true};
    auto risk = std::make_unique<Risk>();
    for (std::size_t place = 0; place < std::size(MONTHS_AGO); ++place) {
        risk->claim_records[place].present = PRESENT[place];
        risk->claim_records[place].months_ago = MONTHS_AGO[place];
        risk->conviction_records[place].present = PRESENT[place];
        risk->conviction_records[place].months_ago = MONTHS_AGO[place];
    }

    struct Case {
        int months;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {-1, {}}, {11, {}}, {12, {12}}, {35, {12}}, {36, {36, 12}}, {999, {36, 12, 37}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(months_of(claims_within(*risk, c.months)), c.kept) << c.months;
        EXPECT_EQ(months_of(convictions_within(*risk, c.months)), c.kept) << c.months;
    }
}

TEST(DatedConvictionsWithin, StopAtTheFirstConvictionWithoutADate) {
    // The fourth names a driver but has no date, so that neither it, whose months ago read as 0,
    // nor the fifth is kept.
    constexpr int MONTHS_AGO[] = {24, 61, 60, 0, 5};
    constexpr bool DATED[] = {true, true, true, false, true};
    auto risk = std::make_unique<Risk>();
    for (std::size_t place = 0; place < std::size(MONTHS_AGO); ++place) {
        risk->conviction_records[place].present = true;
        risk->conviction_records[place].dated = DATED[place];
        risk->conviction_records[place].months_ago = MONTHS_AGO[place];
    }

    struct Case {
        int months;
        std::vector<int> kept;
    };
    const Case cases[] = {{23, {}}, {24, {24}}, {60, {24, 60}}, {61, {24, 61, 60}}};
    for (const Case& c : cases) {
        EXPECT_EQ(months_of(dated_convictions_within(*risk, c.months)), c.kept) << c.months;
    }
    EXPECT_EQ(months_of(convictions_within(*risk, 60)), (std::vector<int>{24, 60, 0, 5}));
}

}  // namespace
