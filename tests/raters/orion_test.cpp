/*
 * Checks the quotes and acceptance decisions of two schemes, numbered 47 and 120, through the
 * shared helpers of rater_case.hpp. A case changes a few fields of a default Proposal, and a
 * helper takes the scheme number with a list of such cases. Quote cases state the expected
 * premium, discount, excess and endorsements; some add the breakdown, whose rows give a code, an
 * amount and the total reached after it. Acceptance cases state just a status.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int ORION = 47;
constexpr int START_UP = 120;

// clang-format off
TEST(Orion, Quotes) {
    // The two rate sets part only at the car-age step: 520 x 0.8 = 416, then x 0.95 = 395.2 or x
    // 0.99 = 411.84, and less 60 % that is 158.08 or 164.736. The car-age row below must change
    // together with this pair. The accepted disability case reuses the value, so it also shows
    // that neither the disability nor group 1G alters the price.
    const double net = by_rate_set(158.08, 164.736);
    // An amount is a percentage unless BD_POUND_COMING stands before it, which marks the next row
    // as pounds: 4483.594 + 20 = 4503.594, and then 20 % off gives 3602.875. The driver-age total
    // is rounded to a whole pound before the next step uses it: 850 x 2.25 = 1912.5 becomes 1913,
    // and 520 x 2.34 = 1216.8 becomes 1217.
    expect_quotes(ORION, {
        {"the standard proposal", Proposal(),
         {.premium = net, .protected_premium = net * 1.15, .ncd_percent = -60},
         {{BD_BASE_PREMIUM, 0, 520},
          {BD_DRIVER_DISCOUNT, -20, 416},
          {BD_CAR_AGE, by_rate_set(-5.0, -1.0), by_rate_set(395.2, 411.84)},
          {BD_NO_CLAIMS_BONUS, -60, net},
          {BD_ROUND, 0, net},
          {BD_PROTECTED_BONUS, 15, net * 1.15}}},

        {"a claim at 19 scores double",
         Proposal().age(19).ncd(0).claim({}).cover('T').area("6").group("6j").car_age(8).value(3001)
             .set(&Risk::garaged, 'N').set(&Risk::windscreen, 'Y'),
         {.premium = 3622.875, .excess = 200, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_BASE_PREMIUM, 0, 850},
          {BD_DRIVER_AGE, 125, 1913},
          {BD_YOUNG_DRIVER_LOAD, 50, 2869.5},
          {BD_NO_GARAGE, 25, 3586.875},
          {BD_CLAIMS_CONVICTIONS, 25, 4483.594},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 20, 4503.594},
          {BD_CAR_AGE, -20, 3602.875},
          {BD_POUND_COMING, 0, 0},
          {BD_WINDSCREEN, 20, 3622.875}}},

        // 520 x 1.25 = 650, less the cap of 60, x 0.95, less 60 %.
        {"a young additional driver costs the protected bonus",
         Proposal().driver({.age = 22}).voluntary_excess(100).fitted(Device::TRACKER).car_age(1),
         {.premium = 224.2, .ncd_percent = -60, .excess = 100}},

        {"two incidents put the rating on the youngest driver",
         Proposal().spouse(20).claim({.months_ago = 10}).conviction({"SP30", 30}).car_age(0),
         {.premium = 912.75, .ncd_percent = -60, .excess = 300,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY, .endorsement = ENDORSEMENT_VIEW_LICENCE},
         {{BD_HIGHEST_RATED_DRIVER, 0, 0},
          {BD_BASE_PREMIUM, 0, 520},
          {BD_DRIVER_AGE, 134, 1217},
          {BD_YOUNG_DRIVER_LOAD, 50, 1825.5},
          {BD_CLAIMS_CONVICTIONS, 25, 2281.875},
          {BD_NO_CLAIMS_BONUS, -60, 912.75},
          {BD_ROUND, 0, 912.75}}},

        {"an accepted disability", Proposal().disability(46, 4).group("1G"),
         {.premium = net, .protected_premium = net * 1.15, .ncd_percent = -60, .excess = 300,
          .protected_excess = 300, .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS}},
    });
}

// Several cases pair up around a limit, so change them together. Letter W refers a driver of 33
// whom letter X accepts, a claim on letter A refers only when it is the driver's own fault, and 72
// passes alone but not with a spouse of 71.
TEST(Orion, Acceptance) {
    expect_statuses(ORION, {
        {"letter W at 33", Proposal().group("9w").driver({.age = 33}), STATUS_REFER_DRIVER_AGE},
        {"letter X at 33", Proposal().group("9x").driver({.age = 33}), STATUS_QUOTED},
        {"letter A with a fault claim", Proposal().group("9A").claim({}), STATUS_REFER_CLAIMS},
        {"letter A with another's fault", Proposal().group("9A").claim({.fault = 'N'}), STATUS_QUOTED},
        {"a recent disability", Proposal().disability(20, 1), STATUS_DECLINE_DISABILITY},
        {"72 and alone", Proposal().age(72), STATUS_QUOTED},
        {"72 with a spouse of 71", Proposal().age(72).spouse(71), STATUS_REFER_DRIVER_AGE},
        {"an area without a factor", Proposal().area("10"), STATUS_REFER_RATING_AREA},
        {"18 points", Proposal().conviction({"LC30", 100}), STATUS_QUOTED},
        {"doubled at 20", Proposal().age(20).conviction({"LC30"}), STATUS_DECLINE_POINTS},
        {"an offence without points", Proposal().conviction({"DR10"}), STATUS_REFER_CONVICTIONS},
        {"two thefts", Proposal().claim({.type = 'T'}).claim({.type = 'T'}), STATUS_REFER_CLAIMS},
    });
}

TEST(OrionStartUp, Quotes) {
    // The excess discount stops at a sum in pounds: 5 % of 814.244 would be 40.71, but the total
    // falls by 30 to 784.244 while the row still says -5. With a bonus the premium ends in whole
    // pounds, 745.032 x 0.7 = 521.52 to 522, yet the couple without one keep 733.64. Their
    // windscreen row adds 20 pounds with no BD_POUND_COMING before it.
    expect_quotes(START_UP, {
        // 839 x 0.6 = 503, x 0.98 = 493, less 60 %.
        {"at 29", Proposal().age(29),
         {.premium = 197, .ncd_percent = -60, .excess = 200,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS}},

        {"a woman of 21 and her mother, with a claim",
         Proposal().female().age(21).driver({.age = 50, .sex = 'F', .relation = 'P'}).ncd(1)
             .claim({.value = 800}).group("1B").value(15'600).car_age(5).voluntary_excess(50),
         {.premium = 522, .ncd_percent = -30, .excess = 475,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS},
         {{BD_BASE_PREMIUM, 0, 694},
          {BD_ADDITIONAL_DRIVERS, 5, 728.7},
          {BD_LADY_DRIVER, -15, 619.395},
          {BD_CLAIMS_CONVICTIONS, 25, 774.244},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 40, 814.244},
          {BD_EXCESS_DISCOUNT, -5, 784.244},
          {BD_CAR_AGE, -5, 745.032},
          {BD_NO_CLAIMS_BONUS, -30, 522}}},

        // 839 x 0.6 = 503, x 1.31 = 659, less 60 %: the proposer is a parent, but not a named
        // driver, and takes no parent's factor.
        {"a son of 22 is the main driver of his father's policy",
         Proposal().set(&DriverRecord::relation, 'P').driver({.age = 22, .relation = 'M'}),
         {.premium = 264, .ncd_percent = -60, .excess = 300,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS},
         {{BD_BASE_PREMIUM, 0, 659}, {BD_NO_CLAIMS_BONUS, -60, 264}}},

        {"a couple of 25 on fire and theft, whose 5 points are free",
         Proposal().age(25).spouse(25).ncd(0).conviction({}).cover('T').area("6")
             .set(&Risk::garaged, 'N').set(&Risk::windscreen, 'Y'),
         {.premium = 733.64, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS},
         {{BD_BASE_PREMIUM, 0, 626},
          {BD_DRIVER_DISCOUNT, -5, 594.7},
          {BD_NO_GARAGE, 20, 713.64},
          {BD_WINDSCREEN, 20, 733.64}}},
    });
}

// The age limit falls between 29, quoted above, and 30, referred here. Four drivers means the
// proposer and three more. The claim worth 0 stands before the ordinary one, so a rater that
// stopped looking at the first would miss the referral. Time does not clear IN10: it still refers
// after 100 months.
TEST(OrionStartUp, Acceptance) {
    expect_statuses(START_UP, {
        {"at 30", Proposal().age(30), STATUS_REFER_DRIVER_AGE},
        {"four drivers", Proposal().age(25).driver({}).driver({}).driver({}),
         STATUS_REFER_NUMBER_OF_DRIVERS},
        {"an area without a factor", Proposal().age(25).area("10"), STATUS_REFER_RATING_AREA},
        {"an occupation for the over-25s", Proposal().age(24).occupation_class(">25"),
         STATUS_REFER_OCCUPATION_AGE},
        {"a claim without a value hides no other", Proposal().age(25).claim({.value = 0}).claim({}),
         STATUS_REFER_CLAIMS},
        {"17 points", Proposal().age(23).conviction({"MS40"}).conviction({}), STATUS_DECLINE_POINTS},
        {"an old referred offence", Proposal().age(29).conviction({"IN10", 100}),
         STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
