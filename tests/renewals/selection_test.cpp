/*
 * Checks how a typed date becomes a date or nothing, and which policies a renewal range takes in,
 * both read against one fixed day so that two-digit years come out alike on any run.
 */
#include "renewals/selection.hpp"

#include <gtest/gtest.h>

#include "lib/text/text.hpp"

namespace {

constexpr Date NOW{2026, 3, 14};

// A day is held only to 1 to 31, so 31/02/94 is read, while 32/01/94 gives nothing.
TEST(RenewalSelection, ReadsDatesAsTheyAreTyped) {
    const struct {
        const char* typed;
        std::optional<Date> date;
    } cases[] = {
        {"010394", Date{1994, 3, 1}},
        {"1/12/94", Date{1994, 12, 1}},
        {"31/02/94", Date{1994, 2, 31}},
        {"01/04/26", Date{2026, 4, 1}},
        {"1/3/94", {}},
        {"", {}},
        {"0103", {}},
        {"01/03/9", {}},
        {"32/01/94", {}},
        {"01/13/94", {}},
        {"000194", {}},
        {"01031994", {}},
    };
    for (const auto& [typed, date] : cases) {
        EXPECT_EQ(parse_range_date(with_slashes(sys_pad(typed, 8)), NOW), date) << typed;
    }
}

TEST(RenewalSelection, ARangeHoldsBothItsEndsAndMayCrossTheCentury) {
    const RenewalRange range =
        range_of({.start_date = "01/12/99", .end_date = "31/01/00"}, NOW).value();
    // Years 99 and 00 are read as 1999 and 2000, so 150100 falls inside.
    const std::pair<const char*, bool> cases[] = {
        {"301199", false}, {"011299", true}, {"150100", true},  {"310100", true},
        {"010200", false}, {"", false},      {"000000", false},
    };
    for (const auto& [renewal_date, due] : cases) {
        QuoteEntry policy;
        policy.set(QUOTE_RENEWAL_DATE, renewal_date);
        EXPECT_EQ(is_due(policy, range, NOW), due) << renewal_date;
    }
}

}  // namespace
