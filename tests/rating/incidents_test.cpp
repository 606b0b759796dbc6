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

TEST(DeclineIfBannedOver, StopsOnABanLongerThanTheLimitAndKeepsTheFirstReason) {
    struct Case {
        int ban_months;
        int limit;
        bool declined;
    };
    // A ban of just the limit passes; over 0 declines any ban at all.
    const Case cases[] = {
        {0, 0, false}, {1, 0, true}, {12, 12, false}, {13, 12, true}, {36, 18, true},
    };
    auto rating = std::make_unique<RatingContext>();
    for (const Case& c : cases) {
        Conviction conviction;
        conviction.ban_months = c.ban_months;
        rating->stopped_for.reset();
        decline_if_banned_over(*rating, conviction, c.limit);
        EXPECT_EQ(rating->stopped_for == STATUS_DECLINE_DISQUALIFICATION, c.declined)
            << c.ban_months << " over " << c.limit;
        EXPECT_EQ(rating->status, STATUS_QUOTED);
    }

    // A rule that stopped rating earlier still gives the reason.
    Conviction banned;
    banned.ban_months = 24;
    rating->stopped_for = STATUS_REFER_CLAIMS;
    decline_if_banned_over(*rating, banned, 12);
    EXPECT_EQ(rating->stopped_for, STATUS_REFER_CLAIMS);
}

TEST(ReferIfOffenceListed, StopsOnACodeThatBeginsAsOneOfTheList) {
    struct Case {
        const char* offence_code;
        bool referred;
    };
    // A listed beginning takes in every code that starts with it, and only those.
    const Case cases[] = {
        {"DR10", true},  {"UT50", true}, {"IN10", true}, {"IN20", false},
        {"SP30", false}, {"D", false},   {"", false},
    };
    auto rating = std::make_unique<RatingContext>();
    for (const Case& c : cases) {
        Conviction conviction;
        conviction.offence_code = c.offence_code;
        rating->stopped_for.reset();
        refer_if_offence_listed(*rating, conviction, "DR,UT,IN1"_codes);
        EXPECT_EQ(rating->stopped_for == STATUS_REFER_CONVICTIONS, c.referred) << c.offence_code;
        EXPECT_EQ(rating->status, STATUS_QUOTED);
    }
}

}  // namespace
