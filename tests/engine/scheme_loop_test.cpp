/*
 * Tests how a proposal passes through the scheme raters and what ends up in its results rows.
 * rate() builds one proposal, derives its values and runs the whole loop, so a test that uses it
 * varies just the switch string and the scope. Other tests go beneath the loop: one hands stored
 * rows to complete_scheme_row, another calls dispatch_scheme for one scheme at a time and compares
 * the rows it picks with the two tables here. Where has_rater is false for a scheme, the checks
 * that need its rater are passed over.
 */
#include "engine/scheme_loop.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

namespace {

constexpr int ANSVAR = 0;
constexpr int BISHOPSGATE = 2;
// One of the numbers up to 156 that SETUP_ROWS leaves out; the others are 109, 110 and 138.
constexpr int EMPTY_SLOT = 34;

// ANSVAR quotes it at 505, less 40 % NCD, and offers no protected bonus.
std::unique_ptr<RatingContext> rate(const char* switches, RatingScope scope) {
    auto rating = std::make_unique<RatingContext>();
    rating->drivers[0] = {
        .present = true, .age = 32, .licence_type = 'F', .licence_years = 9, .residency_years = 32};
    rating->cover = 'C';
    rating->ncd_years = 2;
    rating->year_of_make_number = 94;
    rating->area_codes.fill("A");
    rating->group_codes.fill("1");
    // The characters go by scheme number, the first belonging to scheme 0. The tests expect a
    // scheme past the end of the string to count as off.
    rating->scheme_switches = switches;
    rating->legal_expenses_charge = 15;
    derive_rating_values(*rating);
    rate_all_schemes(*rating, scope);
    return rating;
}

// 505 less 40 % is 303, and the charge of 15 makes 318. The protected premium is 0, meaning none
// is offered, and it stays 0 rather than turning into a premium of 15.
TEST(SchemeLoop, AddsLegalExpensesToEveryPremiumThatThereIs) {
    const ResultsRow row = rate("Y", RatingScope::SWITCHED_ON)->results[ANSVAR];
    EXPECT_EQ(row.premium, 318);
    EXPECT_EQ(row.protected_premium, 0);
}

// The charge of 15.5 goes on each premium above 0: 250 becomes 265.5 and 300 becomes 315.5. A row
// that comes with a quoted status, or with -9, but has a premium of 0 or less is emptied, NCD and
// excess included, and becomes a referral. A refusal keeps its own status. Each row is stamped
// with the scheme number.
TEST(SchemeLoop, NeverListsAQuotationWithoutAPrice) {
    const struct {
        ResultsRow stored;
        SchemeStatus status;
        ResultsRow completed;
    } cases[] = {
        {{.premium = 250, .protected_premium = 300},
         STATUS_NOTE_CLAIMS,
         {.premium = 265.5,
          .protected_premium = 315.5,
          .scheme_no = 9,
          .status = STATUS_NOTE_CLAIMS}},
        {{.premium = 250},
         STATUS_QUOTED_YOUNG_DRIVER,
         {.premium = 265.5, .scheme_no = 9, .status = STATUS_QUOTED_YOUNG_DRIVER}},
        {{.premium = 0, .ncd_percent = -60, .excess = 100},
         STATUS_QUOTED,
         {.scheme_no = 9, .status = STATUS_REFER_CAR_GROUP}},
        {{.premium = -3},
         static_cast<SchemeStatus>(-9),
         {.scheme_no = 9, .status = STATUS_REFER_CAR_GROUP}},
        {{}, STATUS_DECLINE_OCCUPATION, {.scheme_no = 9, .status = STATUS_DECLINE_OCCUPATION}},
    };
    for (const auto& each : cases) {
        auto rating = std::make_unique<RatingContext>();
        rating->legal_expenses_charge = 15.5;
        rating->results[9] = each.stored;
        complete_scheme_row(*rating, 9, each.status);
        EXPECT_EQ(rating->results[9], each.completed) << each.status;
    }
}

TEST(SchemeLoop, RatesOnlyWhatIsSwitchedOnButForSchemeZero) {
    const auto rating = rate(" NN", RatingScope::SWITCHED_ON);
    EXPECT_EQ(rating->results[ANSVAR].status, STATUS_QUOTED);
    for (int scheme_no = 1; scheme_no < SCHEME_COUNT; ++scheme_no) {
        EXPECT_EQ(rating->results[scheme_no],
                  (ResultsRow{.scheme_no = scheme_no, .status = STATUS_COMPANY_NOT_ON}));
    }
}

// The switches are all N, yet scheme 2 gets a premium, so this scope passes them over. Scheme 0 is
// not rated at all: its row equals a new ResultsRow and its breakdown is empty.
TEST(SchemeLoop, EverySchemeStillLeavesOutSchemeZeroAndTheEmptySlots) {
    const auto rating = rate("NNN", RatingScope::ALL_SCHEMES);
    EXPECT_EQ(rating->results[ANSVAR], ResultsRow{});
    EXPECT_TRUE(rating->breakdowns[ANSVAR].empty());
    if (has_rater(BISHOPSGATE)) {
        EXPECT_GT(rating->results[BISHOPSGATE].premium, 0);
    }
    EXPECT_EQ(rating->results[EMPTY_SLOT].status, STATUS_COMPANY_NOT_ON);
    for (int scheme_no = 1; scheme_no < SCHEME_COUNT; ++scheme_no) {
        const bool rated = rating->results[scheme_no].status != STATUS_COMPANY_NOT_ON;
        EXPECT_EQ(rated, has_rater(scheme_no)) << "scheme " << scheme_no;
    }
}

// The set-up row on which each scheme is rated, by scheme number. The other slots have no rater.
constexpr std::pair<int, int> SETUP_ROWS[] = {
    {0, 0},     {1, 1},     {2, 2},     {3, 2},     {4, 4},     {5, 4},     {6, 10},    {7, 7},
    {8, 8},     {9, 9},     {10, 10},   {11, 14},   {12, 12},   {13, 12},   {14, 14},   {15, 15},
    {16, 16},   {17, 16},   {18, 18},   {19, 18},   {20, 20},   {21, 21},   {22, 21},   {23, 23},
    {24, 23},   {25, 23},   {26, 26},   {27, 28},   {28, 28},   {29, 28},   {30, 30},   {31, 32},
    {32, 32},   {33, 32},   {35, 35},   {36, 36},   {37, 84},   {38, 84},   {39, 84},   {40, 72},
    {41, 41},   {42, 42},   {43, 43},   {44, 44},   {45, 89},   {46, 46},   {47, 47},   {48, 71},
    {49, 49},   {50, 50},   {51, 50},   {52, 52},   {53, 52},   {54, 52},   {55, 15},   {56, 56},
    {57, 57},   {58, 57},   {59, 65},   {60, 46},   {61, 61},   {62, 61},   {63, 71},   {64, 32},
    {65, 65},   {66, 66},   {67, 68},   {68, 68},   {69, 71},   {70, 70},   {71, 71},   {72, 72},
    {73, 73},   {74, 74},   {75, 75},   {76, 76},   {77, 76},   {78, 78},   {79, 68},   {80, 16},
    {81, 35},   {82, 52},   {83, 84},   {84, 84},   {85, 85},   {86, 86},   {87, 87},   {88, 88},
    {89, 89},   {90, 90},   {91, 91},   {92, 92},   {93, 93},   {94, 94},   {95, 84},   {96, 85},
    {97, 56},   {98, 98},   {99, 99},   {100, 99},  {101, 101}, {102, 102}, {103, 103}, {104, 104},
    {105, 105}, {106, 106}, {107, 102}, {108, 102}, {111, 99},  {112, 72},  {113, 72},  {114, 114},
    {115, 115}, {116, 116}, {117, 116}, {118, 85},  {119, 91},  {120, 47},  {121, 17},  {122, 14},
    {123, 14},  {124, 89},  {125, 41},  {126, 49},  {127, 2},   {128, 50},  {129, 15},  {130, 68},
    {131, 36},  {132, 87},  {133, 87},  {134, 87},  {135, 85},  {136, 1},   {137, 89},  {139, 38},
    {140, 38},  {141, 38},  {142, 38},  {143, 38},  {144, 38},  {145, 30},  {146, 30},  {147, 30},
    {148, 93},  {149, 102}, {150, 68},  {151, 68},  {152, 21},  {153, 72},  {154, 38},  {155, 41},
    {156, 86},
};

// The schemes that read their drivers' occupation ratings on a row other than their set-up row.
constexpr std::pair<int, int> OCCUPATION_ROWS[] = {
    {5, 5},   {6, 6},   {22, 11}, {29, 29}, {58, 58}, {60, 60},
    {78, 70}, {80, 80}, {81, 81}, {82, 82}, {94, 93}, {136, 119},
};

// Looks the scheme up among the exceptions and falls back on the set-up row: scheme 5 gives 5
// although its set-up row is 4, while scheme 7 is not listed and gives its set-up row, 7.
int occupation_row_of(int scheme_no, int setup_row) {
    for (const auto& [scheme, occupation_row] : OCCUPATION_ROWS) {
        if (scheme == scheme_no) return occupation_row;
    }
    return setup_row;
}

TEST(SchemeLoop, EverySchemeIsRatedOnItsOwnSetUpAndOccupationRows) {
    std::array<bool, SCHEME_COUNT> expected{};
    for (const auto& [scheme_no, setup_row] : SETUP_ROWS) {
        expected[scheme_no] = true;
        if (!has_rater(scheme_no)) continue;  // not in this build
        RatingContext rating;
        // -1 is in neither table, so a rater that fails to set a row is caught. The context is new
        // for each scheme, or a row left by the one before could pass for its own.
        rating.setup_row = -1;
        rating.occupation_row = -1;
        dispatch_scheme(rating, scheme_no);
        EXPECT_EQ(rating.setup_row, setup_row) << "scheme " << scheme_no;
        EXPECT_EQ(rating.occupation_row, occupation_row_of(scheme_no, setup_row))
            << "scheme " << scheme_no;
    }
    for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
        if (expected[scheme_no]) continue;
        RatingContext rating;
        EXPECT_FALSE(has_rater(scheme_no)) << "scheme " << scheme_no;
        EXPECT_EQ(dispatch_scheme(rating, scheme_no), STATUS_COMPANY_NOT_ON);
    }
}

}  // namespace
