/*
 * Pins two covers over two months' rates, with separate tests for price, bonus and acceptance.
 * by_rate_set gives this month's value first and last month's second. Most price cases start from
 * plain(), whose premium before the bonus is known, so that a figure can be checked by hand from
 * one or two factors. Premiums move in steps of 0.05, and a bonus is a negative ncd_percent.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int LION = 91;
// Doubles as a row number, as LION does: the acceptance cases pass them to group() and area() to
// set the code on one row alone.
constexpr int OPTION = 119;

// No percentage for the area, the group or the car's age. At 39 the premium is 524.70 before the
// bonus; at 50 it is 482.75 this month and 509.75 last month.
Proposal plain(int age) {
    // These choices strip the rating down to the base and the driver: 532.7 x 0.985 = 524.7095,
    // rounded to 524.70 at 39. Changing one of them shifts the expected figures of all the cases
    // built on it.
    return Proposal().area("3").group("2").car_age(0).age(age);
}

// Starts from a mature proposer, so that the guaranteed bonus is on offer, and adds a driver of 20
// with a car of his own. The cover is refused as new business; the bonus test sets the current
// insurer to make it a renewal and get a price.
Proposal with_young_son() {
    return plain(50).driver({.age = 20, .own_cars = 1});
}

// clang-format off
TEST(Lion, Quotes) {
    // The step lists name Steps as the template argument because a bare braced list has no type to
    // deduce. The premium is rounded to 0.05 before the car's age and the bonus: 398.28 becomes
    // 398.30, less 2 % is 390.334, less 60 % is 156.13 and so 156.15. Last month had no discount
    // for age or car age, hence the shorter list. Liverpool and Leeds form a pair: the extra 12.50
    // belongs to the postcode letter L alone, and matching just the first letter would charge LS
    // as well.
    expect_quotes(LION, {
        {"the standard proposal", Proposal(),
         {.premium = by_rate_set(156.15, 169.50), .protected_premium = by_rate_set(171.75, 186.45),
          .ncd_percent = -60, .protected_excess = 35},
         by_rate_set<Steps>(
             {{BD_BASE_PREMIUM, 0, 532.7},
              {BD_AREA, -15, 452.795},
              {BD_GROUP_VEHICLE_TERMS, -5, 430.155},
              {BD_DRIVER_AGE, -6, 404.346},
              {BD_DRIVER_DISCOUNT, -1.5, 398.28},
              {BD_ROUND, 0, 398.30},
              {BD_CAR_AGE, -2, 390.334},
              {BD_NO_CLAIMS_BONUS, -60, 156.15},
              {BD_PROTECTED_BONUS, 10, 171.75}},
             {{BD_BASE_PREMIUM, 0, 532.7},
              {BD_AREA, -15, 452.795},
              {BD_GROUP_VEHICLE_TERMS, -5, 430.155},
              {BD_DRIVER_DISCOUNT, -1.5, 423.703},
              {BD_ROUND, 0, 423.70},
              {BD_NO_CLAIMS_BONUS, -60, 169.50},
              {BD_PROTECTED_BONUS, 10, 186.45}})},

        // 524.70 x 0.85, x 0.85 or 0.875, x 0.7.
        {"an old car and a voluntary excess of 150",
         plain(39).car_age(9).ncd(1).voluntary_excess(150),
         {.premium = by_rate_set(265.35, 273.15), .ncd_percent = -30,
          .excess = by_rate_set(175.0, 100.0)}},

        // 532.7 x 0.474 x 1.1362 x 0.985 = 282.60, x 1.1 x 0.7, + 15.
        {"fire and theft rates a low group as group 4",
         plain(39).ncd(1).cover('T').set(&Risk::windscreen, 'Y'),
         {.premium = 232.60, .ncd_percent = -30}},

        // 674.25 x 0.6 + 12.50.
        {"Liverpool", plain(39).area("5").ncd(2).set(&Risk::postcode, "L 04 1"),
         {.premium = 417.05, .ncd_percent = -40}},
        {"Leeds", plain(39).area("5").ncd(2).set(&Risk::postcode, "LS04 1"),
         {.premium = 404.55, .ncd_percent = -40}},

        // 532.7 x 1.75 (1.8 last month) x 0.985 = 918.25 (944.50), less 60 %.
        {"a young main driver bears an excess and has no protection", plain(24),
         {.premium = by_rate_set(367.30, 377.80), .ncd_percent = -60, .excess = 150}},

        // 532.7 x 1.31 x 0.985 = 687.35, x 1.6 x 1.5 = 1649.64, less 60 % = 659.85; x 1.1. The
        // letter D bars the excess discount.
        {"letters D and X, and business use",
         plain(39).group("7DX").use('3').voluntary_excess(100),
         {.premium = 659.85, .protected_premium = 725.85, .ncd_percent = -60, .excess = 75,
          .protected_excess = 110}},
    });
    // Two further factors, 0.87 and 0.915, set this cover apart. At 39 they give 417.70, less 60 %
    // = 167.10, and protection costs 10 % and 35 more excess. At 50 protection changes neither
    // figure, so premium and protected premium are equal, as are the two excesses.
    expect_quotes(OPTION, {
        {"524.7095 x 0.87 x 0.915", plain(39),
         {.premium = 167.10, .protected_premium = 183.80, .ncd_percent = -60, .excess = 50,
          .protected_excess = 85}},

        // 482.73 (509.76 last month) x 0.87 x 0.915 = 384.30 (405.80), less 60 %.
        {"a mature driver's bonus is protected at no charge", plain(50),
         {.premium = by_rate_set(153.70, 162.30), .protected_premium = by_rate_set(153.70, 162.30),
          .ncd_percent = -60, .excess = 50, .protected_excess = 50,
          .endorsement = ENDORSEMENT_GUARANTEED_BONUS_OFFERED}},
    });
}

TEST(Lion, Bonus) {
    // A claim at 12 months takes the three-year bonus from 50 % to 40 %, and at 13 months it no
    // longer does. For the mature driver, protection lowers the price, 193.10 x 0.915 = 176.70, in
    // return for an excess of 50. The reinstated maximum costs 10 % instead, 193.10 x 1.1 =
    // 212.40, and since it is already guaranteed both premiums are the same. Company car years
    // stand in for a missing bonus: four of them earn the full 60 % with ncd(0).
    expect_quotes(LION, {
        {"three years step back for a claim of 12 months",
         plain(39).ncd(3).claim({.months_ago = 12}), {.premium = 314.80, .ncd_percent = -40}},
        {"but not for one of 13",
         plain(39).ncd(3).claim({.months_ago = 13}), {.premium = 262.35, .ncd_percent = -50}},

        {"a mature driver's protection is cheaper for its excess", plain(50),
         {.premium = by_rate_set(193.10, 203.90), .protected_premium = by_rate_set(176.70, 186.55),
          .ncd_percent = -60, .protected_excess = 50,
          .endorsement = ENDORSEMENT_GUARANTEED_BONUS_OFFERED}},

        // 718.20 and 758.40 before the bonus.
        {"and is offered with a young driver, at renewal",
         with_young_son().set(&Risk::current_insurer, "LION"),
         {.premium = by_rate_set(287.30, 303.35), .protected_premium = by_rate_set(262.90, 277.55),
          .ncd_percent = -60, .protected_excess = 50,
          .endorsement = ENDORSEMENT_CONTINUOUS_AND_GUARANTEED}},

        {"the maximum is reinstated, and guaranteed", plain(50).ncd(2).claim({}),
         {.premium = by_rate_set(212.40, 224.30), .protected_premium = by_rate_set(212.40, 224.30),
          .ncd_percent = -60, .protected_excess = 35, .endorsement = ENDORSEMENT_PROOF_OF_MAX_NCD}},

        {"four years of a company car",
         plain(50).ncd(0).set(&Risk::company_car_experience, 'Y')
             .set(&Risk::still_company_car, 'N').set(&Risk::company_car_years, 4),
         {.premium = by_rate_set(193.10, 203.90), .ncd_percent = -60,
          .endorsement = ENDORSEMENT_EMPLOYER_CONFIRMATION}},
    });
}

TEST(Lion, Acceptance) {
    // Claims are counted per driver: two by the proposer are referred, while one each for proposer
    // and spouse are quoted; .driver = 2 is the second person, counted from one. Fault decides
    // whether a claim combines with a conviction. The last case breaks two rules at once and
    // expects the ownership status, which fixes the order of precedence.
    expect_statuses(LION, {
        {"a young driver on new business", with_young_son(), STATUS_NOT_NEW_BUSINESS},
        {"last month's group is on another row", Proposal().group(OPTION, "26"),
         by_rate_set(STATUS_QUOTED, STATUS_REFER_CAR_GROUP)},
        {"fire and theft in a marked area", Proposal().cover('T').area(LION, "3*"),
         STATUS_REFER_COVER_AREA},
        {"a claim not at fault and a conviction", Proposal().claim({.fault = 'N'}).conviction({}),
         STATUS_QUOTED},
        {"a claim at fault and a conviction", Proposal().claim({}).conviction({}),
         STATUS_NOTE_CLAIMS},
        {"two claims", Proposal().claim({}).claim({}), STATUS_REFER_DRIVER_EXPERIENCE},
        {"a claim each", Proposal().spouse(45).claim({}).claim({.driver = 2}), STATUS_QUOTED},
        {"an injury", Proposal().claim({.type = 'I'}), STATUS_REFER_CLAIMS},
        {"ownership comes after convictions", Proposal().conviction({"DR10"}).set(&Risk::owner, 'N'),
         STATUS_DECLINE_CAR_OWNERSHIP},
    });
    // The same three years' bonus is referred alone but quoted at 46 with a claim, because it is
    // then reinstated to the maximum. A spouse is accepted at 25 where another driver is refused
    // at 27. The second claim is exactly 60 months old, so the five years include their last
    // month.
    expect_statuses(OPTION, {
        {"three years' bonus", Proposal().ncd(3), STATUS_REFER_NCD_LEVEL},
        {"a reinstated one", Proposal().age(46).ncd(3).claim({}), STATUS_QUOTED},
        {"a spouse of 25", Proposal().spouse(25), STATUS_QUOTED},
        {"another driver of 27", Proposal().driver({.age = 27}), STATUS_REFER_DRIVER_AGE},
        {"claims count for five years", Proposal().claim({}).claim({.months_ago = 60}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
}
// clang-format on

}  // namespace
