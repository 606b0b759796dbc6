/*
 * Checks one scheme that takes the no-claims bonus before anything is listed, so its breakdowns
 * open with the bonus and the base premium that follows is already reduced. The ordinary premium
 * keeps 40 % of the full price and the protected one 45 %, and each is rounded and then loaded
 * separately. A helper builds proposals with several default claims for both tests.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int WEST_YORKSHIRE = 44;

// Returns a default proposal with this many default claims; a count of zero or less adds none. The
// result can be chained further, as the cases with an extra claim or convictions do.
Proposal with_small_claims(int count) {
    Proposal proposal;
    // The result of the call is dropped, so this relies on claim() changing the proposal in place.
    for (int made = 0; made < count; ++made) proposal.claim({});
    return proposal;
}

// clang-format off
TEST(WestYorkshire, Quotes) {
    // Both premiums carry their own loadings: 416 x 1.25 x 1.25 x 1.5 = 975, and 468 x 1.25 x 1.25
    // x 1.5 = 1096.875, rounded to 1097. Loading the finished 975 by an eighth happens to agree,
    // but the CD10 case tells the two apart: 375 x 1.25 = 468.75 gives 469, while 416 x 1.125
    // would give 468. The highest claims load doubles the premium, 333 to 666.
    expect_quotes(WEST_YORKSHIRE, {
        // 1245.20 x 0.8 x 1.1 x 0.95 x 0.8 = 832.79, of which 40 % and 45 %.
        {"the standard proposal", Proposal(),
         {.premium = 333, .protected_premium = 375, .ncd_percent = -60}},

        {"business use, speeding twice and a disability",
         Proposal().area("3").use('2').conviction({}).conviction({}).disability(2, 4),
         {.premium = 975, .protected_premium = 1097, .ncd_percent = -60,
          .endorsement = ENDORSEMENT_FITNESS_CERTIFICATE},
         {{BD_NO_CLAIMS_BONUS, -60, 0},
          {BD_BASE_PREMIUM, 0, 416},
          {BD_CLASS_OF_USE, 25, 520},
          {BD_CLAIMS_CONVICTIONS, 25, 650},
          {BD_ROUND, 0, 650},
          {BD_DISABILITY, 50, 975},
          {BD_PROTECTED_BONUS, 0, 1097}}},  // 468, 585, 731.25, 1096.875

        {"the latest claim caps the company-car bonus",
         Proposal().ncd(0).set(&Risk::company_car_experience, 'Y').set(&Risk::company_car_years, 3)
             .set(&Risk::still_company_car, 'N').claim({.months_ago = 40}).claim({.months_ago = 14}),
         {.premium = 583, .ncd_percent = -30},
         {{BD_COMPANY_CAR_INTRO, -30, 0}, {BD_BASE_PREMIUM, 0, 583}}},

        {"the introductory bonus", Proposal().ncd(0).conviction({}),
         {.premium = 583, .ncd_percent = -30}},

        // 429 x 0.8 x 1.1 x 1.9 x 2.1 = 1506.30.
        {"rated on the son, two groups up for left-hand drive",
         Proposal().cover('T').group("8").set(&Risk::left_hand_drive, 'Y').driver({.age = 22})
             .set(&Risk::family_cars, 2),
         {.premium = 603, .protected_premium = 678, .ncd_percent = -60, .excess = 50,
          .protected_excess = 50}},

        // 333 and 375, each x 1.25.
        {"a recent major conviction loads both premiums", Proposal().conviction({"CD10"}),
         {.premium = 416, .protected_premium = 469, .ncd_percent = -60},
         {{BD_NO_CLAIMS_BONUS, -60, 0},
          {BD_BASE_PREMIUM, 0, 333},
          {BD_CLAIMS_CONVICTIONS, 25, 416.25},
          {BD_ROUND, 0, 416},
          {BD_PROTECTED_BONUS, 0, 469}}},  // 468.75

        {"a fault-free accident keeps the protected bonus",
         Proposal().claim({.months_ago = 30, .fault = 'N'}),
         {.premium = 333, .protected_premium = 375, .ncd_percent = -60}},
        {"a fault-free theft withdraws it", Proposal().claim({.fault = 'N', .type = 'T'}),
         {.premium = 333, .ncd_percent = -60}},

        {"the highest claims load", with_small_claims(3).claim({.value = 2500}),
         {.premium = 666, .ncd_percent = -60}},
    });
}

// A note about the occupation is a result of its own, but it must give way when the car is
// refused.
TEST(WestYorkshire, Acceptance) {
    // Four default claims refer, though the quotes above accept three with a fourth of 2500. Three
    // claims that are acceptable alone refer once two major convictions are added, and the status
    // then names the convictions.
    expect_statuses(WEST_YORKSHIRE, {
        {"an occasional driver's note", Proposal().occupation_class("T"), STATUS_NOTE_OCCUPATION},
        {"does not lift a refusal", Proposal().occupation_class("T").group("3W"),
         STATUS_REFER_UNACCEPTABLE_VEHICLE},
        {"an area without a factor", Proposal().area("7"), STATUS_REFER_RATING_AREA},
        {"a car without a factor", Proposal().car_age(31), STATUS_REFER_CAR_AGE},
        {"an unlisted disability", Proposal().disability(4, 5), STATUS_DECLINE_DISABILITY},
        {"four small claims", with_small_claims(4), STATUS_REFER_CLAIMS},
        {"claims and convictions that load too much together",
         with_small_claims(3).conviction({"CD10"}).conviction({"MS50"}), STATUS_REFER_CONVICTIONS},
        {"drink-driving, however old", Proposal().conviction({"DR10", 120}),
         STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
