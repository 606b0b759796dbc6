/*
 * Checks a scheme whose base premium is shown with the bonus already taken off, so later factors
 * act on the net figure. Quotes cover the ordinary bonus, the company car and introductory ones,
 * and the case where none is given. The acceptance rows also fix which rule answers when a
 * proposal breaks more than one.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int FGI = 105;

// clang-format off
TEST(Fgi, Quotes) {
    // The protected premium is worked from the gross figure with its own factor, 425 x 0.475 x
    // 0.85 x 0.95 = 163, not as a surcharge on 137. Net steps are rounded on the way: in the fire
    // and theft row 126 x 0.95 is 120 before x 1.2 = 144. The last two rows differ only in the
    // licence: in its first year the 25 % bonus goes, so 788 stands instead of 591, and the excess
    // rises from 75 to 125.
    expect_quotes(FGI, {
        {"the standard proposal", Proposal(),
         {.premium = 137, .protected_premium = 163, .ncd_percent = -60},
         {{BD_NO_CLAIMS_BONUS, -60, 0},
          {BD_BASE_PREMIUM, 0, 170},  // 500 x 0.85 = 425, less 60 %
          {BD_CAR_AGE, -15, 144.50},
          {BD_CLASS_OF_USE, -5, 137},
          {BD_PROTECTED_BONUS, 0, 163}}},  // 425 x 0.475 x 0.85 x 0.95

        // 290 x 0.925 x 1.1 x 1.175 x 0.9075 = 315; 126 x 0.95 x 1.2 = 144, x 1.2 = 173, x 1.25.
        {"fire and theft with every loading",
         Proposal().area("2").group("3").age(55).driver({}).cover('T').value(4000).car_age(6)
             .use('2').set(&Risk::left_hand_drive, 'Y'),
         {.premium = 216.25, .protected_premium = 242, .ncd_percent = -60}},

        {"a company car just given up",
         Proposal().group("1B").ncd(0).use('X').car_age(1).voluntary_excess(100)
             .occupation_class("A").set(&Risk::company_car_experience, 'Y')
             .set(&Risk::company_car_years, 3).set(&Risk::still_company_car, 'N'),
         {.premium = 236.43, .ncd_percent = -50, .excess = 150,
          .endorsement = ENDORSEMENT_EMPLOYER_CONFIRMATION},
         {{BD_COMPANY_CAR_INTRO, -50, 0},
          {BD_BASE_PREMIUM, 0, 213},
          {BD_EXCESS_DISCOUNT, -7.5, 197.025},
          {BD_OCCUPATION, 20, 236.43}}},

        // 500 x 1.855 x 0.85 = 788.
        {"the introductory bonus", Proposal().age(22).ncd(0).use('X').car_age(1),
         {.premium = 591, .ncd_percent = -25, .excess = 75}},
        {"none in the first year of a licence",
         Proposal().age(22).licence('F', 0).ncd(0).use('X').car_age(1),
         {.premium = 788, .excess = 125}},
    });
}

TEST(Fgi, Acceptance) {
    // Third party cover alone refers for the cover, but with a claim of 2,001 the claims cost is
    // reported instead, so the driving record must be examined first. Offences age differently by
    // code: an AC10 is forgiven at 61 months, while a DR10 still refers at 120. Under letter F a
    // conviction refers, whereas a claim without fault does not count against the driver.
    expect_statuses(FGI, {
        {"an area without a factor", Proposal().area("9"), STATUS_REFER_RATING_AREA},
        {"third party only", Proposal().cover('P'), STATUS_REFER_COVER_TYPE},
        {"the driving record comes before later rules",
         Proposal().cover('P').claim({.value = 2001}), STATUS_REFER_CLAIMS_COST},
        {"two old claims", Proposal().claim({.months_ago = 90}).claim({.months_ago = 99}),
         STATUS_REFER_CLAIMS},
        {"letter F with a conviction", Proposal().group("3F").conviction({"SP30", 35}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"letter F with a non-fault claim", Proposal().group("3F").claim({.fault = 'N'}),
         STATUS_QUOTED},
        {"group 6 at 29", Proposal().group("6").age(29), STATUS_REFER_AGE_CAR_GROUP},
        {"drink-driving ten years ago", Proposal().conviction({"DR10", 120}),
         STATUS_REFER_CONVICTIONS},
        {"an accident offence over five years ago", Proposal().conviction({"AC10", 61}),
         STATUS_QUOTED},
    });
}
// clang-format on

}  // namespace
