/*
 * Pins one cover for retired drivers, with prices taken from a low base and small additions, and
 * with the refusals that guard entry to it. Cases start from retired() and change what they need.
 * Protection is free in the quotes here, so both premiums and both excesses agree.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int MOTORING_GOLD = 55;

// Meets the conditions on age, occupation and use together; the acceptance cases break them one at
// a time.
Proposal retired() {
    return Proposal().age(65).occupation("R09000").use('X');
}

// clang-format off
TEST(MotoringGold, Quotes) {
    // No BD_ROUND step closes the list, so the premium stays at 198.135. The value adds pounds,
    // 215 + 44 = 259, before 10 % and 15 % come off in turn. The bonus of 60 is reported but has
    // no step of its own.
    expect_quotes(MOTORING_GOLD, {
        {"a dear old car with an immobiliser",
         retired().area("11").group("2S").value(52'501).car_age(8).fitted(Device::IMMOBILISER),
         {.premium = 198.135, .protected_premium = 198.135, .ncd_percent = 60, .excess = 50,
          .protected_excess = 50, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_BASE_PREMIUM, 0, 215},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 44, 259},
          {BD_APPROVED_SECURITY_DISCOUNT, -10, 233.10},
          {BD_CAR_AGE, -15, 198.135}}},

        {"fire and theft: 61 and one unit of value, whatever the car's age",
         retired().area("2").cover('T').value(7001).car_age(13),
         {.premium = 70, .protected_premium = 70, .ncd_percent = 60,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},

        {"a novice bears an excess even on third party",
         retired().group("1S").cover('P').licence('F', 0).fitted(Device::TRACKER),
         {.premium = 50, .protected_premium = 50, .ncd_percent = 60, .excess = 150,
          .protected_excess = 150, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},
    });
}

TEST(MotoringGold, Acceptance) {
    // The points limit lies between 15, quoted, and 20, referred; an offence dated a month ahead
    // still scores. Four drivers means the proposer and three more, accepted when one of them is a
    // spouse.
    expect_statuses(MOTORING_GOLD, {
        {"still at work", retired().occupation("C01000"), STATUS_DECLINE_OCCUPATION},
        {"too young", retired().age(54), STATUS_REFER_DRIVER_AGE},
        {"commuting", retired().use('S'), STATUS_REFER_CLASS_OF_USE},
        {"an area beyond the grid", retired().area("12"), STATUS_REFER_RATING_AREA},
        {"the first driver's claim", retired().claim({36}), STATUS_REFER_CLAIMS},
        {"another's claim", retired().spouse(60).claim({.months_ago = 24, .driver = 2}),
         STATUS_QUOTED},
        {"15 points", retired().conviction({}).conviction({"CD10", 30}), STATUS_QUOTED},
        {"20 points", retired().conviction({}).conviction({"SP32", 12}), STATUS_REFER_CONVICTIONS},
        {"20 points dated ahead", retired().conviction({"CD10", -1}), STATUS_REFER_CONVICTIONS},
        {"letter B with a major offence", retired().group("5B").conviction({"CD10", 90}),
         STATUS_REFER_CONVICTIONS},
        {"four drivers", retired().driver({}).driver({}).driver({}),
         STATUS_REFER_NUMBER_OF_DRIVERS},
        {"four with a spouse", retired().spouse(60).driver({}).driver({}), STATUS_QUOTED},
    });
}
// clang-format on

}  // namespace
