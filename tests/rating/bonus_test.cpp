/*
 * Tests how a no-claims bonus is found, taken off the premium and offered in protected form. The
 * bonus comes from a scale by years or, with no years, from a rule that the caller passes in. That
 * rule leaves its mark on the rating's endorsement, which is how the tests can tell whether it was
 * called.
 */
#include "rating/bonus.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Pairs of years and percentage; 4=8 gives the years 4 to 8 the same 60. Year 0 is not in the
// scale, nor is 9 or more.
constexpr RateTable SCALE = "1,30,2,40,3,50,4=8,60"_rates;

// Grants 25, or 35 to a driver of 30 or more, and asks to see the licence either way.
double introductory_for_age(RatingContext& rating, int age) {
    rating.endorsement_code = ENDORSEMENT_VIEW_LICENCE;
    return age >= 30 ? 35 : 25;
}

TEST(NcdByYearsOrIntroductory, TheYearsReadTheScaleAndNoneAskTheIntroductoryRule) {
    struct Case {
        int ncd_years;
        int age;
        double percent;
        bool asked;
    };
    // Nine years lie beyond the scale: no bonus, and no introductory one either.
    const Case cases[] = {
        {0, 29, 25, true},  {0, 30, 35, true},  {1, 30, 30, false},
        {3, 17, 50, false}, {8, 40, 60, false}, {9, 40, 0, false},
    };
    auto rating = std::make_unique<RatingContext>();
    for (const Case& c : cases) {
        rating->ncd_years = c.ncd_years;
        // The rating is shared by all the cases, so the mark of an earlier call has to be wiped;
        // otherwise the first case would make the later ones look as if the rule had been asked.
        rating->endorsement_code = ENDORSEMENT_NONE;
        EXPECT_EQ(ncd_by_years_or_introductory(*rating, SCALE, introductory_for_age, c.age),
                  c.percent)
            << c.ncd_years << " years, aged " << c.age;
        EXPECT_EQ(rating->endorsement_code == ENDORSEMENT_VIEW_LICENCE, c.asked) << c.ncd_years;
    }
}

TEST(ApplyNcdByYearsOrIntroductory, TakesOffWhatTheYearsOrTheRuleGiveAndRoundsIt) {
    struct Case {
        int ncd_years;
        int age;
        NcdSign sign;
        double step;
        double percent;
        double premium;
        double ncd_percent;
    };
    // The sign changes just how ncd_percent is stored. POSITIVE still lowers the premium: 401 x
    // 0.75 is 300.75, kept with its pence as UNROUNDED.
    const Case cases[] = {
        {0, 30, NcdSign::NEGATIVE, WHOLE_POUNDS, 35, 261, -35},  // 260.65
        {0, 29, NcdSign::POSITIVE, UNROUNDED, 25, 300.75, 25},
        {2, 17, NcdSign::NEGATIVE, WHOLE_POUNDS, 40, 241, -40},  // 240.60
        {9, 40, NcdSign::NEGATIVE, WHOLE_POUNDS, 0, 401, 0},     // no bonus, and no step
    };
    for (const Case& c : cases) {
        // A new rating for each case, because the breakdown grows with each step and its size is
        // checked below.
        auto rating = std::make_unique<RatingContext>();
        rating->ncd_years = c.ncd_years;
        rating->premium = 401;
        EXPECT_EQ(apply_ncd_by_years_or_introductory(*rating, SCALE, introductory_for_age, c.sign,
                                                     c.step, c.age),
                  c.percent)
            << c.ncd_years;
        EXPECT_EQ(rating->premium, c.premium) << c.ncd_years;
        EXPECT_EQ(rating->ncd_percent, c.ncd_percent) << c.ncd_years;
        EXPECT_EQ(rating->breakdowns[0].size(), c.percent == 0 ? 0 : 1) << c.ncd_years;
    }
}

TEST(GrantOnSightOfLicence, AsksToSeeTheLicenceAndGivesThePercent) {
    auto rating = std::make_unique<RatingContext>();
    // Set to another endorsement first, to show that the request for the licence replaces what was
    // there.
    rating->endorsement_code = ENDORSEMENT_ABSTAINER;
    EXPECT_EQ(grant_on_sight_of_licence(*rating, 20), 20);
    EXPECT_EQ(rating->endorsement_code, ENDORSEMENT_VIEW_LICENCE);
}

TEST(OfferProtectedBonusAtFactor, WholePoundsHalvesUpWithTheExcessAsItStands) {
    struct Case {
        double premium;
        double factor;
        double extra_excess;
        double protected_premium;
        double shown_percent;
        double protected_excess;
    };
    // The extra excess goes on top of the 100 set below, so 50 makes 150. The shown percentage is
    // the factor less one: 1.25 is shown as 25, even where rounding has moved the premium a
    // little.
    const Case cases[] = {
        {202, 1.25, 0, 253, 25, 100},      // 252.50 goes up
        {412.30, 1.2, 50, 495, 20, 150},   // 494.76
        {386.10, 1.1, 0, 425, 10, 100},    // 424.71
        {300.40, 1.15, 25, 345, 15, 125},  // 345.46 goes down
    };
    for (const Case& c : cases) {
        auto rating = std::make_unique<RatingContext>();
        rating->premium = c.premium;
        rating->excess = 100;
        offer_protected_bonus_at_factor(*rating, c.factor, c.extra_excess);
        EXPECT_EQ(rating->protected_premium, c.protected_premium) << c.premium;
        EXPECT_EQ(rating->protected_excess, c.protected_excess) << c.premium;
        EXPECT_EQ(rating->premium, c.premium) << "the premium itself is left as it was";
        // An assertion and not an expectation, since the next line reads the first step and there
        // must be one.
        ASSERT_EQ(rating->breakdowns[0].size(), 1);
        const BreakdownStep& step = *rating->breakdowns[0].begin();
        EXPECT_EQ(step.code, BD_PROTECTED_BONUS);
        // Compared with a tolerance because a factor such as 1.1 has no exact binary form, so (1.1
        // - 1) x 100 need not be exactly 10.
        EXPECT_NEAR(step.value, c.shown_percent, 1e-9) << c.premium;
        EXPECT_EQ(step.running, c.protected_premium);
    }
}

}  // namespace
