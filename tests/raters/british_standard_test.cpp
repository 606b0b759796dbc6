/*
 * Tests a scheme that keeps fractions of a pound to the end, so expected premiums run to three or
 * four decimals. The bonus is taken from the loaded total, and flat charges are added after it,
 * which is why they are never reduced by the bonus. The claims and convictions test uses one fixed
 * risk with a known total, so each row shows the effect of its incidents alone.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int BRITISH_STANDARD = 90;

// 914 x 0.9 for the car's age, with no other factor before the young driver's 1.25: 1028.25.
Proposal with_young_driver() {
    // The rows built on this add 8 pounds after the bonus, so a load can be read back from a
    // premium: take off 8, undo the bonus and divide by 1028.25.
    return Proposal().area("C").group("4").use('1').driver({.age = 20});
}

// clang-format off
TEST(BritishStandard, Quotes) {
    // The two office discounts together multiply the premium by 0.81 before the flat 8 is added:
    // 151.59 x 0.81 = 122.79, + 8 = 130.79. The speeding conviction of 25 months ago adds no load:
    // 378.977 x 0.7 + 8 = 273.284.
    expect_quotes(BRITISH_STANDARD, {
        {"the standard proposal", Proposal(),
         {.premium = 159.59, .protected_premium = 178.54, .ncd_percent = -60,
          .protected_excess = 50},
         {{BD_BASE_PREMIUM, 0, 667},
          {BD_CLASS_OF_USE, -2.5, 650.325},
          {BD_DRIVER_AGE, -7.5, 601.55},
          {BD_CAR_AGE, -10, 541.396},
          {BD_DRIVER_DISCOUNT, -30, 378.977},
          {BD_NO_CLAIMS_BONUS, -60, 151.59},
          {BD_PROTECTED_BONUS, 12.5, 170.54},
          {BD_POUND_COMING, 0, 0},
          {BD_DELETE_FIRE_THEFT_XS, 8, 0}}},

        // (595 + 140) x 0.975 x 0.9 x 1.3 x 0.75 x 0.7 x 0.95 x 1.1 = 460, + 25 + 12.
        {"a young woman on fire and theft in a city",
         Proposal().female().age(25).ncd(1).cover('T').area("H").group("4T")
             .set(&Risk::garaged, 'N').fitted(Device::TRACKER).set(&Risk::windscreen, 'Y'),
         {.premium = 496.995, .ncd_percent = -30, .excess = 250}},

        {"both office discounts",
         Proposal().installation("british_standard_discount_installations")
             .installation("broker_group_prefix"),
         {.premium = 130.79, .protected_premium = 146.137, .ncd_percent = -60,
          .protected_excess = 50}},

        {"the introductory bonus after an older speeding conviction",
         Proposal().ncd(0).conviction({"SP30", 25}),
         {.premium = 273.284, .ncd_percent = -30, .endorsement = ENDORSEMENT_VIEW_LICENCE}},
    });
}

TEST(BritishStandard, ClaimsAndConvictions) {
    // Two claims give 1028.25 x 1.4 = 1439.55, x 0.4 + 8 = 583.82. The voluntary excess takes 150
    // off before the bonus, 1289.55 x 0.4 + 8 = 523.82, and the excess is then 150, not 100 plus
    // 150. The ban raises the careless driving load to 80 %: 1850.85 x 0.5 + 8 = 933.425.
    expect_quotes(BRITISH_STANDARD, {
        {"one claim is forgiven, but bars protection", with_young_driver().claim({}),
         {.premium = 419.30, .ncd_percent = -60}},
        {"two load 40 %", with_young_driver().claim({}).claim({}),
         {.premium = 583.82, .ncd_percent = -60, .excess = 100}},
        {"a capped voluntary excess takes the place of theirs",
         with_young_driver().claim({}).claim({}).voluntary_excess(200),
         {.premium = 523.82, .ncd_percent = -60, .excess = 150}},
        {"25 points bring no excess",
         with_young_driver().ncd(3).claim({.months_ago = 30}).conviction({}),
         {.premium = 650.656, .ncd_percent = -50}},
        {"three minor convictions load 30 %, though one is dated next month",
         with_young_driver().ncd(3).conviction({}).conviction({}).conviction({.months_ago = -1}),
         {.premium = 676.3625, .ncd_percent = -50, .excess = 50}},
        {"a ban makes careless driving serious",
         with_young_driver().ncd(3).conviction({.code = "CD10", .ban_months = 1}),
         {.premium = 933.425, .ncd_percent = -50, .excess = 100}},
    });
}

TEST(BritishStandard, Acceptance) {
    // Letters U and V in the same group at the same age mark the edge between a quote and a
    // referral. Group 19 is reported with the rating area status, although it is the group that is
    // out of range.
    expect_statuses(BRITISH_STANDARD, {
        {"letter U at 27", Proposal().age(27).group("5U"), STATUS_QUOTED},
        {"letter V at 27", Proposal().age(27).group("5V"), STATUS_REFER_UNACCEPTABLE_VEHICLE},
        {"letter W in the second year", Proposal().group("7W").licence('F', 1),
         STATUS_REFER_LICENCE_YEARS},
        {"group 19", Proposal().group("19"), STATUS_REFER_RATING_AREA},
        {"comprehensive at 20", Proposal().age(20), STATUS_REFER_COVER_TYPE},
        {"group 5 at 24 off comprehensive", Proposal().age(24).group("5").cover('P'),
         STATUS_REFER_AGE_CAR_GROUP},
        {"a referred offence, however old", Proposal().conviction({"DR80", 100}),
         STATUS_REFER_CONVICTIONS},
        {"160 points", Proposal().conviction({"DR10"}).conviction({"DD10"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
}
// clang-format on

}  // namespace
