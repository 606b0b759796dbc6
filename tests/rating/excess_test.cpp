/*
 * Tests the discount for a voluntary excess, which a table of bands and options describes. The
 * excess chosen picks a band, the band's percentage gives the discount, its cap limits it, and the
 * options decide how the breakdown shows it and what becomes of the protected premium. The first
 * test runs one table of cases through all of this, checking premium, excesses and steps together.
 * The later ones cover the other ways in: a discount worked out on another premium, one added to a
 * running total, and one that is only asked for.
 */
#include "rating/excess.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace {

using testing::ElementsAreArray;

// In rising order of the excess they start from. The caps are reached at premiums of 300 and 400,
// since 10 per cent of 300 is 30 and 15 per cent of 400 is 60; the cases choose premiums below, at
// and above those points. The second band has no code of its own, so its steps appear under
// BD_EXCESS_DISCOUNT.
constexpr ExcessBand BANDS[] = {
    {.from = 50, .excess = 50, .percent = 10, .cap = 30, .code = BD_VOL_XS_MAX_50},
    {.from = 100, .excess = 100, .percent = 15, .cap = 60},
};

// The step that goes before a discount shown in pounds. It carries no amount and no running
// premium.
constexpr BreakdownStep POUNDS_NOTE{BD_POUND_COMING, 0, 0};

// One row of the table below. The rows name their fields, and C++ wants those names in the order
// of declaration, so moving a field here breaks the rows. Fields left out take the defaults given
// here. premium_after and excess_after have none, and a row without them would expect 0, so each
// row states them.
struct Case {
    const char* what;
    VoluntaryExcess table;
    int voluntary;
    double premium;
    double protected_premium = 0;
    char cover = 'C';
    double excess = 0;  // before the discount
    double premium_after;
    double protected_after = 0;
    // The whole excess afterwards, with what was there before: 150 and a band of 100 make 250,
    // unless the table replaces the excess.
    double excess_after;
    double protected_excess_after = 0;
    std::vector<BreakdownStep> steps;
};

TEST(VoluntaryExcess, EachTableTakesItsBandAsTheInsurerDoes) {
    // Compares the discount with the caps of all the bands and not just its own. 15 per cent of
    // 200 is 30, which is the first band's cap, so it is shown as 30 pounds although the second
    // band's cap of 60 is far off.
    const VoluntaryExcess in_pounds_at_any_cap{.bands = BANDS,
                                               .shown = ExcessShown::POUNDS_AT_ANY_CAP};
    // Looks at whether the cap has cut the discount. 15 per cent of 600 is 90, cut to 60, and is
    // shown in pounds; 15 per cent of 400 is 60 uncut and stays a percentage.
    const VoluntaryExcess in_pounds_when_capped{.bands = BANDS,
                                                .shown = ExcessShown::POUNDS_WHEN_CAPPED};
    // The band's percentage is worked out again on the protected premium: 15 per cent of 300 is
    // 45, leaving 255, although the premium itself lost 60.
    const VoluntaryExcess own_discount{.bands = BANDS,
                                       .on_protected = ExcessOnProtected::OWN_DISCOUNT};
    // Takes the premium's own discount in pounds, so 300 loses 60 and becomes 240. A protected
    // premium of 0 means that none is offered, and it must stay 0 and not become -60.
    const VoluntaryExcess same_pounds{.bands = BANDS,
                                      .on_protected = ExcessOnProtected::SAME_POUNDS};
    // Note and figure follow different tests. At 600 the cap cuts 90 to 60, giving the note and
    // -60. At 400 the discount equals the cap, giving the note but still -15. At 200 it is 30, the
    // cap of the other band, which does not count here, so there is no note.
    const VoluntaryExcess cap_when_it_bites{.bands = BANDS,
                                            .shown = ExcessShown::CAP_WHEN_IT_BITES};
    // Changes the code of the step but not its figure. With an excess of 75, 10 per cent of 400 is
    // 40, cut to 30, and goes under the band's code; 10 per cent of 200 is 20 and goes under the
    // general one. Both are shown as -10.
    const VoluntaryExcess code_when_capped{.bands = BANDS, .code = ExcessCode::BAND_WHEN_CAPPED};
    // A floor for the band: a voluntary excess of 0 or 75 is treated as the 100 band, in its
    // discount and in the excess charged. The pointer is to an element of the table's own bands,
    // which last as long as the program.
    const VoluntaryExcess at_least_100{.bands = BANDS, .least = &BANDS[1]};
    // The fields of each row fall into two parts, those down to the excess before the discount,
    // which set up the rating, and the rest, which are compared afterwards. Where
    // protected_premium is left out it is 0 before and after.
    const Case cases[] = {
        {.what = "below the first band",
         .table = {.bands = BANDS},
         .voluntary = 40,
         .premium = 500,
         .premium_after = 500,
         .excess_after = 0,
         .steps = {}},
        {.what = "the band reached, under its own code",
         .table = {.bands = BANDS},
         .voluntary = 75,
         .premium = 200,
         .premium_after = 180,
         .excess_after = 50,
         .steps = {{BD_VOL_XS_MAX_50, -10, 180}}},
        {.what = "a cap that bites still shows the percentage",
         .table = {.bands = BANDS},
         .voluntary = 100,
         .premium = 600,
         .premium_after = 540,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 540}}},
        {.what = "in pounds at its own cap",
         .table = in_pounds_at_any_cap,
         .voluntary = 100,
         .premium = 600,
         .premium_after = 540,
         .excess_after = 100,
         .steps = {POUNDS_NOTE, {BD_EXCESS_DISCOUNT, -60, 540}}},
        {.what = "in pounds at the cap of another band",
         .table = in_pounds_at_any_cap,
         .voluntary = 100,
         .premium = 200,
         .premium_after = 170,
         .excess_after = 100,
         .steps = {POUNDS_NOTE, {BD_EXCESS_DISCOUNT, -30, 170}}},
        {.what = "in pounds when the cap bites",
         .table = in_pounds_when_capped,
         .voluntary = 100,
         .premium = 600,
         .premium_after = 540,
         .excess_after = 100,
         .steps = {POUNDS_NOTE, {BD_EXCESS_DISCOUNT, -60, 540}}},
        {.what = "a discount that only comes to the cap does not bite",
         .table = in_pounds_when_capped,
         .voluntary = 100,
         .premium = 400,
         .premium_after = 340,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 340}}},
        {.what = "third party cover has none",
         .table = {.bands = BANDS},
         .voluntary = 100,
         .premium = 200,
         .cover = 'P',
         .premium_after = 200,
         .excess_after = 0,
         .steps = {}},
        {.what = "unless the insurer offers it on every cover",
         .table = {.bands = BANDS, .every_cover = true},
         .voluntary = 100,
         .premium = 200,
         .cover = 'P',
         .premium_after = 170,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 170}}},
        {.what = "on top of the excess so far",
         .table = {.bands = BANDS},
         .voluntary = 100,
         .premium = 200,
         .excess = 150,
         .premium_after = 170,
         .excess_after = 250,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 170}}},
        {.what = "or in its place",
         .table = {.bands = BANDS, .replaces_excess = true},
         .voluntary = 100,
         .premium = 200,
         .excess = 150,
         .premium_after = 170,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 170}}},
        {.what = "283.05 rounds to whole pounds before it is shown",
         .table = {.bands = BANDS, .step = WHOLE_POUNDS},
         .voluntary = 100,
         .premium = 333,
         .premium_after = 283,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 283}}},
        {.what = "the protected premium left alone",
         .table = {.bands = BANDS},
         .voluntary = 100,
         .premium = 600,
         .protected_premium = 300,
         .premium_after = 540,
         .protected_after = 300,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 540}}},
        {.what = "the protected premium's own discount, under the cap",
         .table = own_discount,
         .voluntary = 100,
         .premium = 600,
         .protected_premium = 300,
         .premium_after = 540,
         .protected_after = 255,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 540}}},
        {.what = "the premium's pounds off the protected premium",
         .table = same_pounds,
         .voluntary = 100,
         .premium = 600,
         .protected_premium = 300,
         .premium_after = 540,
         .protected_after = 240,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 540}}},
        {.what = "but none off a protected bonus that is not offered",
         .table = same_pounds,
         .voluntary = 100,
         .premium = 600,
         .premium_after = 540,
         .protected_after = 0,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 540}}},
        {.what = "always in pounds",
         .table = {.bands = BANDS, .shown = ExcessShown::POUNDS},
         .voluntary = 100,
         .premium = 200,
         .premium_after = 170,
         .excess_after = 100,
         .steps = {POUNDS_NOTE, {BD_EXCESS_DISCOUNT, -30, 170}}},
        {.what = "in pounds without a sign",
         .table = {.bands = BANDS,
                   .shown = ExcessShown::POUNDS_AT_ANY_CAP,
                   .pounds_unsigned = true},
         .voluntary = 100,
         .premium = 600,
         .premium_after = 540,
         .excess_after = 100,
         .steps = {POUNDS_NOTE, {BD_EXCESS_DISCOUNT, 60, 540}}},
        {.what = "a percentage of the insurer's own, whatever the band",
         .table = {.bands = BANDS, .shown_percent = 10},
         .voluntary = 100,
         .premium = 200,
         .premium_after = 170,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -10, 170}}},
        {.what = "the cap, when it bites",
         .table = cap_when_it_bites,
         .voluntary = 100,
         .premium = 600,
         .premium_after = 540,
         .excess_after = 100,
         .steps = {POUNDS_NOTE, {BD_EXCESS_DISCOUNT, -60, 540}}},
        {.what = "15 per cent of 400 comes to the cap of 60: the note, but the percentage",
         .table = cap_when_it_bites,
         .voluntary = 100,
         .premium = 400,
         .premium_after = 340,
         .excess_after = 100,
         .steps = {POUNDS_NOTE, {BD_EXCESS_DISCOUNT, -15, 340}}},
        {.what = "30 is another band's cap, which brings no note",
         .table = cap_when_it_bites,
         .voluntary = 100,
         .premium = 200,
         .premium_after = 170,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 170}}},
        {.what = "no step, for a discount inside the premium that the next step shows",
         .table = {.bands = BANDS, .shown = ExcessShown::NO_STEP},
         .voluntary = 100,
         .premium = 200,
         .premium_after = 170,
         .excess_after = 100,
         .steps = {}},
        {.what = "the band's code when its cap bites",
         .table = code_when_capped,
         .voluntary = 75,
         .premium = 400,
         .premium_after = 370,
         .excess_after = 50,
         .steps = {{BD_VOL_XS_MAX_50, -10, 370}}},
        {.what = "and the general code when it does not",
         .table = code_when_capped,
         .voluntary = 75,
         .premium = 200,
         .premium_after = 180,
         .excess_after = 50,
         .steps = {{BD_EXCESS_DISCOUNT, -10, 180}}},
        {.what = "the band's code with a percentage, the general one with pounds",
         .table = {.bands = BANDS,
                   .shown = ExcessShown::POUNDS_AT_ANY_CAP,
                   .code = ExcessCode::BAND_WITH_PERCENT},
         .voluntary = 75,
         .premium = 400,
         .premium_after = 370,
         .excess_after = 50,
         .steps = {POUNDS_NOTE, {BD_EXCESS_DISCOUNT, -30, 370}}},
        {.what = "the least band without a voluntary excess",
         .table = at_least_100,
         .voluntary = 0,
         .premium = 200,
         .premium_after = 170,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 170}}},
        {.what = "and in place of a lower band",
         .table = at_least_100,
         .voluntary = 75,
         .premium = 200,
         .premium_after = 170,
         .excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 170}}},
        {.what = "the band's excess on the protected bonus too",
         .table = {.bands = BANDS, .also_protected_excess = true},
         .voluntary = 100,
         .premium = 200,
         .protected_premium = 100,
         .premium_after = 170,
         .protected_after = 100,
         .excess_after = 100,
         .protected_excess_after = 100,
         .steps = {{BD_EXCESS_DISCOUNT, -15, 170}}},
    };
    for (const Case& c : cases) {
        // A new rating for each case, as both the excess and the breakdown build up from one call
        // to the next.
        auto rating = std::make_unique<RatingContext>();
        rating->voluntary_excess = c.voluntary;
        rating->premium = c.premium;
        rating->protected_premium = c.protected_premium;
        rating->cover = c.cover;
        rating->excess = c.excess;
        apply_voluntary_excess(*rating, c.table);
        EXPECT_EQ(rating->premium, c.premium_after) << c.what;
        EXPECT_EQ(rating->protected_premium, c.protected_after) << c.what;
        EXPECT_EQ(rating->excess, c.excess_after) << c.what;
        EXPECT_EQ(rating->protected_excess, c.protected_excess_after) << c.what;
        const Breakdown& breakdown = rating->breakdowns[0];
        // Compares every step exactly and in order, so a note in the wrong place fails, and an
        // empty list demands an empty breakdown. The cases work out to whole pounds, or are
        // rounded to them, which lets the figures be compared without a tolerance.
        EXPECT_THAT(std::vector(breakdown.begin(), breakdown.end()), ElementsAreArray(c.steps))
            << c.what;
    }
}

// 100.02 x 7.5 / 100 is 7.5015, and 100.02 x 0.075 a little less.
TEST(VoluntaryExcess, ByShareTakesThePercentageAsAFraction) {
    // With no cap given, the discount is not limited: the whole 7.5015 comes off.
    constexpr ExcessBand band[] = {{.from = 50, .excess = 50, .percent = 7.5}};
    const double as_percent = 100.02 - 7.5015;
    const double by_share = 100.02 - 100.02 * 0.075;
    // The two results differ only in the last binary digits. If they were ever equal the loop
    // below could not tell the two methods apart, so the test stops here.
    ASSERT_NE(as_percent, by_share);
    for (const bool share : {false, true}) {
        auto rating = std::make_unique<RatingContext>();
        rating->voluntary_excess = 50;
        rating->premium = 100.02;
        // The cover has to be set because this table does not offer the discount on every cover.
        rating->cover = 'C';
        apply_voluntary_excess(*rating, {.bands = band, .by_share = share});
        EXPECT_EQ(rating->premium, share ? by_share : as_percent) << share;
    }
}

// On a rated driver's premium: 10 per cent of 400 is 40, which the cap of 30 bites, while
// 10 per cent of the premium of 200 would not.
TEST(VoluntaryExcess, TheDiscountOfAnotherPremium) {
    auto rating = std::make_unique<RatingContext>();
    rating->voluntary_excess = 75;
    rating->premium = 200;
    rating->cover = 'C';
    // The 400 decides the discount and whether the cap bites, but the 30 pounds come off the
    // rating's own premium, 200 to 170, and that is the running figure shown. The options are left
    // at their defaults apart from the pounds, so the step keeps the band's own code.
    apply_voluntary_excess_on(*rating, {.bands = BANDS, .shown = ExcessShown::POUNDS_WHEN_CAPPED},
                              400);
    EXPECT_EQ(rating->premium, 170);
    EXPECT_EQ(rating->excess, 50);
    const Breakdown& breakdown = rating->breakdowns[0];
    EXPECT_THAT(std::vector(breakdown.begin(), breakdown.end()),
                ElementsAreArray({POUNDS_NOTE, BreakdownStep{BD_VOL_XS_MAX_50, -30, 170}}));
}

TEST(VoluntaryExcess, AddsTheBandToATotalAppliedLater) {
    auto rating = std::make_unique<RatingContext>();
    rating->voluntary_excess = 100;
    rating->premium = 200;
    rating->cover = 'C';
    // Starts at 5 per cent, so the band's -15 brings it to -10. The total is applied by the caller
    // later.
    RunningTotal total(*rating, 5);
    add_voluntary_excess(*rating, {.bands = BANDS}, total);
    EXPECT_EQ(total.value(), -10);
    EXPECT_EQ(rating->premium, 200);
    // The excess goes up at once although the discount has yet to be applied, so the caller must
    // not add it again with the total.
    EXPECT_EQ(rating->excess, 100);
    const Breakdown& breakdown = rating->breakdowns[0];
    // The step shows the band's own -15 and not the total of -10. Its running figure is 0, as
    // there is no new premium to show yet.
    EXPECT_THAT(std::vector(breakdown.begin(), breakdown.end()),
                ElementsAreArray({BreakdownStep{BD_EXCESS_DISCOUNT, -15, 0}}));
}

// As for a protected premium: the least band's 15 per cent of 300 is 45, and nothing is taken.
TEST(VoluntaryExcess, GivesTheDiscountWithoutTakingIt) {
    auto rating = std::make_unique<RatingContext>();
    rating->premium = 200;
    rating->cover = 'C';
    // No voluntary excess is set here, so it is the least band that earns the 45, which is under
    // its cap of 60. Without that floor, the next line gets 0. The result is a positive number of
    // pounds for the caller to take off.
    EXPECT_EQ(voluntary_excess_discount(*rating, {.bands = BANDS, .least = &BANDS[1]}, 300), 45);
    EXPECT_EQ(voluntary_excess_discount(*rating, {.bands = BANDS}, 300), 0);
    // The question leaves no trace on the rating: neither the premium, the excess nor the
    // breakdown changes, so it can be asked before or after the discount itself is applied.
    EXPECT_EQ(rating->premium, 200);
    EXPECT_EQ(rating->excess, 0);
    EXPECT_EQ(rating->breakdowns[0].begin(), rating->breakdowns[0].end());
}

}  // namespace
