/*
 * Pins the premiums and acceptance statuses of rater 92. Proposal() starts from a standard
 * proposal and chained calls change the answers a row is about. A quote row pairs a proposal with
 * the expected Quote, and the first two rows also list the breakdown: a step code, its percentage
 * or pounds, and the running amount after it. Steps are in calculation order, so an amount can be
 * worked out from the one before it. Status rows give the outcome alone, and some break two rules
 * at once to fix which one is reported.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int FOLGATE = 92;

Proposal ungaraged_at(const char* postcode) {
    // Area F and the missing garage stay fixed, so the postcode is the one difference between the
    // two rows that use this. G 24 1 comes to 175.75, rounded to 176. G 20 1 adds 10 %, 175.75 x
    // 1.1 = 193.33, rounded to 193, and raises both excesses by 250: 0 to 250 and 75 to 325.
    return Proposal().area("F").set(&Risk::garaged, 'N').set(&Risk::postcode, postcode);
}

// clang-format off
TEST(Folgate, Quotes) {
    // BD_POUND_COMING marks the next step as pounds: 987.84 - 80 = 907.84, whereas the second
    // car's -7.5 is a percentage, 153.177 x 0.925 = 141.688. The amount goes to whole pounds
    // before the class of use, so 907.84 counts as 908 and x 1.25 gives 1135, and 141.688 counts
    // as 142 and x 0.95 gives 134.90. The car-age step drops the half pound of 1021.50. Leaving
    // out these roundings moves the later steps.
    expect_quotes(FOLGATE, {
        {"a capped excess discount and every loading",
         Proposal().area("K").group("9G").age(32).ncd(1).voluntary_excess(100).use('2').car_age(9)
             .set(&Risk::garaged, 'N').set(&Risk::left_hand_drive, 'Y'),
         {.premium = 1755, .ncd_percent = -30, .excess = 700,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_BASE_PREMIUM, 0, 1568},  // 538 x 1.45 x 2.01
          {BD_DRIVER_AGE, 0, 1568.001},
          {BD_NO_CLAIMS_BONUS, -30, 1097.60},
          {BD_DRIVER_DISCOUNT, -10, 987.84},
          {BD_POUND_COMING, 0, 0},
          {BD_EXCESS_DISCOUNT, -80, 907.84},
          {BD_CLASS_OF_USE, 25, 1135},
          {BD_CAR_AGE, -10, 1021},
          {BD_GARAGE, 10, 1123.10},
          {BD_LEFT_HAND_DRIVE, 25, 1403.875},
          {BD_GROUP_VEHICLE_TERMS, 25, 1754.844},
          {BD_ROUND, 0, 1755}}},

        {"a second car takes the first car's bonus",
         Proposal().ncd(0).set(&Risk::second_car, 'Y').set(&Risk::first_car_ncd, 4)
             .set(&Risk::current_insurer, "FOLG").voluntary_excess(50),
         {.premium = 135, .ncd_percent = -60, .excess = 50},
         {{BD_BASE_PREMIUM, 0, 460},
          {BD_DRIVER_AGE, -7.5, 425.49},
          {BD_SECOND_CAR_INTRO, -60, 170.196},
          {BD_DRIVER_DISCOUNT, -10, 153.177},
          {BD_EXCESS_DISCOUNT, -7.5, 141.688},
          {BD_CLASS_OF_USE, -5, 134.90},
          {BD_ROUND, 0, 135}}},

        // 425.49 less 30 % x 0.9 = 268, x 0.95 = 254.60.
        {"the introductory bonus", Proposal().ncd(0),
         {.premium = 255, .ncd_percent = -30, .endorsement = ENDORSEMENT_VIEW_LICENCE}},
        {"a recent claim and an older careless-driving conviction",
         Proposal().ncd(1).claim({}).conviction({"CD10", 40}),
         {.premium = 293, .ncd_percent = -30, .excess = 75}},  // 254.60 x 1.15
        {"the same conviction with a non-fault claim",
         Proposal().ncd(1).claim({.fault = 'N'}).conviction({"CD10", 40}),
         {.premium = 255, .ncd_percent = -30}},

        // 276.76 x 0.925 less 60 % x 0.9 = 92, x 0.95 = 87; protection costs the least, 20.
        {"fire and theft with windscreen cover", Proposal().cover('T').set(&Risk::windscreen, 'Y'),
         {.premium = 93, .protected_premium = 113, .ncd_percent = -60}},

        // 807.54 x 1.52 less 40 % x 0.9 = 663, x 0.95.
        {"a young driver in a lettered group", Proposal().group("7E").age(24).ncd(2),
         {.premium = 630, .ncd_percent = -40, .excess = 250,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY, .status = STATUS_QUOTED_YOUNG_DRIVER}},

        // 556.83 x 0.925 less 60 % x 0.9 = 185, x 0.95 = 175.75.
        {"no garage in an unlisted district", ungaraged_at("G 24 1"),
         {.premium = 176, .protected_premium = 176, .ncd_percent = -60, .protected_excess = 75}},
        {"no garage in a listed one", ungaraged_at("G 20 1"),
         {.premium = 193, .protected_premium = 193, .ncd_percent = -60, .excess = 250,
          .protected_excess = 325}},
    });
}

TEST(Folgate, Acceptance) {
    // Group 7E at 24 is quoted as a young driver above, but occupation class D must still win. The
    // third driver outranks the age of the woman's son, which alone gives the driver-age status.
    // 7G and 7GI differ by the added letter, which turns the referral at 28 into a quote. The
    // non-fault claim refers at 24, though it adds nothing to the price in the quote rows.
    expect_statuses(FOLGATE, {
        {"a young driver does not undo a declined occupation",
         Proposal().group("7E").age(24).occupation_class("D"), STATUS_DECLINE_OCCUPATION},
        {"an area without a factor", Proposal().area("P"), STATUS_REFER_RATING_AREA},
        {"letter F off comprehensive", Proposal().group("7F").cover('P'), STATUS_REFER_COVER_TYPE},
        {"letter G under 30", Proposal().group("7G").age(28), STATUS_REFER_AGE_CAR_GROUP},
        {"letter I under 30", Proposal().group("7GI").age(28), STATUS_QUOTED},
        {"8 years' residency", Proposal().set(&DriverRecord::residency_years, 8),
         STATUS_DECLINE_RESIDENCY},
        {"a son of 22", Proposal().driver({.age = 22}), STATUS_QUOTED},
        {"a woman's son of 22", Proposal().female().driver({.age = 22}), STATUS_REFER_DRIVER_AGE},
        {"a son and a third driver", Proposal().female().driver({.age = 22}).driver({}),
         STATUS_REFER_ADDITIONAL_DRIVER},
        {"a young driver's claim", Proposal().age(24).claim({.fault = 'N'}), STATUS_REFER_CLAIMS},
        {"an unlisted offence, however old", Proposal().conviction({"DR10", 100}),
         STATUS_REFER_CONVICTIONS},
        {"two class B offences", Proposal().conviction({"TS20"}).conviction({"CU10", 60}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"a loaded record in a lettered group", Proposal().group("5B").cover('T').ncd(2).claim({}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
}
// clang-format on

}  // namespace
