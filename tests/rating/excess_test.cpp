#include "rating/excess.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace {

using testing::ElementsAreArray;

constexpr ExcessBand BANDS[] = {
    {.from = 50, .excess = 50, .percent = 10, .cap = 30, .code = BD_VOL_XS_MAX_50},
    {.from = 100, .excess = 100, .percent = 15, .cap = 60},
};

constexpr BreakdownStep POUNDS_NOTE{BD_POUND_COMING, 0, 0};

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
    double excess_after;
    std::vector<BreakdownStep> steps;
};

TEST(VoluntaryExcess, EachTableTakesItsBandAsTheInsurerDoes) {
    const VoluntaryExcess in_pounds_at_any_cap{.bands = BANDS,
                                               .shown = ExcessShown::POUNDS_AT_ANY_CAP};
    const VoluntaryExcess in_pounds_when_capped{.bands = BANDS,
                                                .shown = ExcessShown::POUNDS_WHEN_CAPPED};
    const VoluntaryExcess own_discount{.bands = BANDS,
                                       .on_protected = ExcessOnProtected::OWN_DISCOUNT};
    const VoluntaryExcess same_pounds{.bands = BANDS,
                                      .on_protected = ExcessOnProtected::SAME_POUNDS};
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
    };
    for (const Case& c : cases) {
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
        const Breakdown& breakdown = rating->breakdowns[0];
        EXPECT_THAT(std::vector(breakdown.begin(), breakdown.end()), ElementsAreArray(c.steps))
            << c.what;
    }
}

// 100.02 x 7.5 / 100 is 7.5015, and 100.02 x 0.075 a little less.
TEST(VoluntaryExcess, ByShareTakesThePercentageAsAFraction) {
    constexpr ExcessBand band[] = {{.from = 50, .excess = 50, .percent = 7.5}};
    const double as_percent = 100.02 - 7.5015;
    const double by_share = 100.02 - 100.02 * 0.075;
    ASSERT_NE(as_percent, by_share);
    for (const bool share : {false, true}) {
        auto rating = std::make_unique<RatingContext>();
        rating->voluntary_excess = 50;
        rating->premium = 100.02;
        rating->cover = 'C';
        apply_voluntary_excess(*rating, {.bands = band, .by_share = share});
        EXPECT_EQ(rating->premium, share ? by_share : as_percent) << share;
    }
}

}  // namespace
