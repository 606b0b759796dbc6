/*
 * Checks a scheme and a second one built on it. NORTHERN_STAR is tried with the ways a bonus can
 * be earned, such as a first insurance, a former company car or a second car, as well as with its
 * loadings. MOTOR_STAR_30 then adds narrower limits of its own and also refuses what its parent
 * refuses. Two helpers prepare the proposals that several rows vary, and the rest start from
 * Proposal().
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int NORTHERN_STAR = 18;
constexpr int MOTOR_STAR_30 = 19;

// The proposer's own bonus is set to nought, so whatever discount a case shows comes from the
// first car or a company car.
Proposal second_car(int first_car_ncd) {
    return Proposal().ncd(0).set(&Risk::second_car, 'Y').set(&Risk::first_car_ncd, first_car_ncd);
}

// Area 4 is accepted only for certain postcode districts, so callers pass the whole postcode, with
// its padding: "B 04 1".
Proposal area_4(const std::string& postcode) {
    return Proposal().area("4").ncd(2).set(&Risk::postcode, postcode);
}

// clang-format off
TEST(NorthernStar, Quotes) {
    // Pounds are rounded midway as well as at the end: 384.381 becomes 384 before the bonus.
    // Protected premiums keep 45 % of that figure where the plain ones keep 40 %. With every
    // loading the order counts: the 15 % for the voluntary excess would be 103.50 on 690, but is
    // held to 100, leaving 590. The second car's bonus is limited by the licence: five years on
    // the first car but two licence years give 40 %, so 384 x 0.6 = 230.4.
    expect_quotes(NORTHERN_STAR, {
        {"the standard proposal", Proposal(),
         {.premium = 154, .protected_premium = 173, .ncd_percent = -60},
         {{BD_BASE_PREMIUM, 0, 427.091},
          {BD_DRIVER_DISCOUNT, -10, 384.381},
          {BD_ROUND, 0, 384},
          {BD_NO_CLAIMS_BONUS, -60, 153.60},
          {BD_ROUND, 0, 154},
          {BD_PROTECTED_BONUS, 0, 173}}},

        // Protected: 590 x 0.45 x 1.5 = 398, x 1.25.
        {"every loading",
         Proposal().area("2").group("2").car_age(5).value(12'251).use('1').occupation_class("B")
             .voluntary_excess(100).driver({.age = 20}).set(&Risk::left_hand_drive, 'Y'),
         {.premium = 443, .protected_premium = 498, .ncd_percent = -60, .excess = 100,
          .protected_excess = 100, .endorsement = ENDORSEMENT_OCCUPATION_ALTERED_USE},
         {{BD_BASE_PREMIUM, 0, 514.08},
          {BD_CAR_AGE, -12.5, 449.82},
          {BD_ROUND, 0, 450},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 10, 460},
          {BD_CLASS_OF_USE, 50, 690},
          {BD_VOL_XS_MAX_100, -15, 590},
          {BD_NO_CLAIMS_BONUS, -60, 236},
          {BD_YOUNG_DRIVER_LOAD, 50, 354},
          {BD_LEFT_HAND_DRIVE, 25, 442.50},
          {BD_ROUND, 0, 443},
          {BD_PROTECTED_BONUS, 0, 498}}},

        // 278 x 1.036 x 0.97 x 1.65 = 461, less 60 %.
        {"a young driver who is rated on is not loaded as well",
         Proposal().cover('T').driver({.age = 22}).set(&Risk::family_cars, 2),
         {.premium = 184, .ncd_percent = -60}},

        // 476 x 1.26 x 0.97 = 581.77, x 0.9 = 524; less 60 %, and 45 % of it protected.
        {"letter B", Proposal().group("5B"),
         {.premium = 210, .protected_premium = 236, .ncd_percent = -60, .excess = 35,
          .protected_excess = 35, .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},

        // The same 384 as above.
        {"a first insurance", Proposal().ncd(0),
         {.premium = 307, .ncd_percent = -20, .endorsement = ENDORSEMENT_VIEW_LICENCE}},
        {"a former company car",
         Proposal().ncd(0).set(&Risk::company_car_experience, 'Y')
             .set(&Risk::still_company_car, 'N').set(&Risk::company_car_years, 4),
         {.premium = 192, .ncd_percent = -50, .endorsement = ENDORSEMENT_EMPLOYER_CONFIRMATION}},
        {"a second car, for the years of the licence", second_car(5).licence('F', 2),
         {.premium = 230, .ncd_percent = -40, .endorsement = ENDORSEMENT_PROOF_OF_FIRST_CAR_NCD}},
        {"a first car without a bonus", second_car(0),
         {.premium = 384, .endorsement = ENDORSEMENT_VIEW_LICENCE}},
        // The company car's 50 % is granted, then lost to the second car's older claim.
        {"a former company car lost to a claim on a second car",
         second_car(5).set(&Risk::company_car_experience, 'Y').set(&Risk::still_company_car, 'N')
             .set(&Risk::company_car_years, 4).claim({48}),
         {.premium = 384, .endorsement = ENDORSEMENT_VIEW_LICENCE}},
    });
}

TEST(NorthernStar, Acceptance) {
    // The three area 4 rows differ only in postcode. BD04 shares its first letter and its digits
    // with the accepted B 04, so both letters must be compared. A CD10 conviction counts up to and
    // including 60 months.
    expect_statuses(NORTHERN_STAR, {
        {"an area without a factor", Proposal().area("7"), STATUS_REFER_RATING_AREA},
        {"a listed district", area_4("B 04 1"), STATUS_QUOTED},
        {"one that is not", area_4("B 22 1"), STATUS_REFER_RATING_AREA},
        {"another area that begins with B", area_4("BD04 1"), STATUS_REFER_RATING_AREA},
        {"letter C with a spouse of 29", Proposal().group("5C").spouse(29),
         STATUS_REFER_DRIVER_AGE},
        {"newly insured with a driver of 20", Proposal().group("7").ncd(0).driver({.age = 20}),
         STATUS_REFER_AGE_CAR_GROUP},
        {"careless driving", Proposal().conviction({"CD10", 60}), STATUS_REFER_CONVICTIONS},
        {"more than five years ago", Proposal().conviction({"CD10", 61}), STATUS_QUOTED},
        {"two claims", Proposal().claim({}).claim({36}), STATUS_REFER_CLAIMS},
        {"three under 25", Proposal().age(24).driver({.age = 23}).driver({.age = 22}),
         STATUS_REFER_ADDITIONAL_DRIVER},
    });
}

TEST(MotorStar30, Quotes) {
    // The car's value is charged in pounds after the age load: 414.75 + 5 = 419.75. The running
    // figures keep their pence up to the bonus, where 377.775 x 0.4 = 151.11 becomes 151. A claim
    // takes away only the protection; the 60 % bonus remains, 395 x 0.4 = 158.
    expect_quotes(MOTOR_STAR_30, {
        {"a dear new car", Proposal().car_age(1).value(12'250).voluntary_excess(50),
         {.premium = 151, .protected_premium = 170, .ncd_percent = -60, .excess = 50,
          .protected_excess = 50},
         {{BD_BASE_PREMIUM, 0, 395},
          {BD_CAR_AGE, 5, 414.75},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 5, 419.75},
          {BD_EXCESS_DISCOUNT, -10, 377.775},
          {BD_NO_CLAIMS_BONUS, -60, 151},
          {BD_PROTECTED_BONUS, 0, 170}}},
        {"a claim withdraws the protection", Proposal().claim({24}),
         {.premium = 158, .ncd_percent = -60}},
    });
}

TEST(MotorStar30, Acceptance) {
    // A refusal by the parent scheme is reported as STATUS_REFER_PARENT_CONTRACT and loses its own
    // reason: the same offence gives STATUS_REFER_CONVICTIONS under NORTHERN_STAR. The other rows
    // are limits that belong to this scheme.
    expect_statuses(MOTOR_STAR_30, {
        {"refused by the standard scheme", Proposal().conviction({"CD10"}),
         STATUS_REFER_PARENT_CONTRACT},
        {"a lettered group", Proposal().group("5A"), STATUS_REFER_UNACCEPTABLE_VEHICLE},
        {"a spouse of 29", Proposal().spouse(29), STATUS_REFER_DRIVER_AGE},
        {"area 5", Proposal().area("5"), STATUS_REFER_RATING_AREA},
    });
}
// clang-format on

}  // namespace
