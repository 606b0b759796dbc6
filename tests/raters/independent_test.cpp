/*
 * Checks two schemes that price alike but accept different risks. The Private Car figures come
 * from multiplying small factors, rounding the product to two decimals and turning it into pounds
 * with 852, or with 980 for the fire and theft case. Motor by Design reuses these premiums and
 * adds a load by points, so its expected figures start from the same 149.952. The helpers build
 * the shared starting proposals, and a case alters its own copy through chained setters before the
 * tables go to expect_quotes or expect_statuses.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int PRIVATE_CAR = 1;
constexpr int MOTOR_BY_DESIGN = 136;

// Sets the area because the worked figures of both schemes below, such as the premium of 150, are
// for area 1 and not for the area Proposal() starts with.
Proposal in_area_1() {
    return Proposal().area("1");
}

// Sets the garage and the postcode together, because the cases using it depend on both: a district
// decides whether a car without a garage is quoted or referred.
Proposal ungaraged_at(const char* postcode) {
    return in_area_1().set(&Risk::garaged, 'N').set(&Risk::postcode, postcode);
}

// clang-format off
TEST(IndependentPrivateCar, Quotes) {
    // The rows show three decimals, but the product is carried on unrounded: 0.745 x 0.66 x 1.48 x
    // 0.943 = 0.68624, shown as 0.686. After the bonus and the car's age it is 0.2234, cut to 0.22
    // before the 852; without that step the base would be 190.31 and not 187.44. The protected
    // premium has a factor of its own, 0.26, and is no percentage of the other. A missing garage
    // adds 10 % to both: 149.952 becomes 164.95 and 177.216 becomes 194.94.
    expect_quotes(PRIVATE_CAR, {
        {"the standard proposal", in_area_1(),
         {.premium = 150, .protected_premium = 177, .ncd_percent = -65, .excess = 50,
          .protected_excess = 150},
         {{BD_BASE_PREMIUM, 0, 0.745},
          {BD_GROUP_VEHICLE_TERMS, 0.66, 0.492},
          {BD_FACTOR, 1.48, 0.728},
          {BD_DRIVER_AGE, 0.943, 0.686},
          {BD_NO_CLAIMS_BONUS, -65, 0.240},
          {BD_CAR_AGE, 0.93, 0.22},
          {BD_FACTOR, 852, 187.44},
          {BD_DRIVER_DISCOUNT, -20, 149.952},
          {BD_ROUND, 0, 150},
          {BD_PROTECTED_BONUS, 0, 177}}},  // 0.26 x 852 x 0.8

        {"no garage in a district with one letter", ungaraged_at("B 32 4"),
         {.premium = 165, .protected_premium = 195, .ncd_percent = -65, .excess = 50,
          .protected_excess = 150}},

        // 1.12 x 1.02 x 1.48 x 0.943 x 0.56 x 0.93 = 0.83; x 852, less 100;
        // x 1.25 three times; x 1.1.
        {"two claims, self-employment, a young son and no garage in area A",
         Proposal().area("A").group("8").ncd(2).voluntary_excess(150).claim({6}).claim({20})
             .driver({.age = 23}).set(&Risk::self_employed, 'Y').set(&Risk::garaged, 'N'),
         {.premium = 1304, .ncd_percent = -44, .excess = 250}},

        // 0.741 x 0.82 x 0.704 x 1.04 x 0.7 x 0.95 = 0.30; x 980 x 0.85.
        {"a group lower on fire and theft, with the introductory bonus",
         in_area_1().group("6T").cover('T').age(30).ncd(0),
         {.premium = 250, .ncd_percent = -30, .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        // 0.728 x 1.5 x 0.56 x 0.93 = 0.57; x 852 x 0.75.
        {"a young woman alone", in_area_1().female().age(22).ncd(2),
         {.premium = 364, .ncd_percent = -44, .excess = 250}},

        {"the minimum", in_area_1().cover('P'), {.premium = 100, .ncd_percent = -65}},
    });
}

TEST(IndependentPrivateCar, Acceptance) {
    // Slots count from the proposer at 0, so the last argument, 2, empties the second added
    // driver, and the wife behind him must still be found. The two theft cases differ in cover
    // alone, which shows that a theft does not count on third party.
    expect_statuses(PRIVATE_CAR, {
        {"an area without a factor", Proposal().area("21"), STATUS_REFER_RATING_AREA},
        {"a letter for the other scheme", in_area_1().group("7F"), STATUS_REFER_CAR_GROUP},
        {"rated on a son of 21", in_area_1().driver({.age = 21}).set(&Risk::family_cars, 2),
         STATUS_REFER_DRIVER_AGE},
        {"a learner in group 9", in_area_1().group("9").driver({.licence_type = 'P'}),
         STATUS_REFER_LICENCE_TYPE},
        {"unless a wife of 30 or more is named, even after an empty slot",
         in_area_1().group("9").driver({.licence_type = 'P'}).driver({})
             .driver({.age = 35, .relation = 'W'}).set(&DriverRecord::present, false, 2),
         STATUS_QUOTED},
        {"fire and theft without a garage", ungaraged_at("NE17 1").cover('T'),
         STATUS_REFER_NO_GARAGE},
        {"a theft", in_area_1().claim({.type = 'T'}), STATUS_REFER_DRIVER_EXPERIENCE},
        {"a theft on third party", in_area_1().cover('P').claim({.type = 'T'}), STATUS_QUOTED},
        {"an offence in no list, however old", in_area_1().conviction({"IN10", 90}),
         STATUS_REFER_CONVICTIONS},
        {"13 points after the bonus",
         in_area_1().claim({12}).conviction({"LC12", 12}).conviction({"PL10", 60}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
}

TEST(IndependentMotorByDesign, Quotes) {
    // The points choose the load: 7 and 8 points both add 25 %, and 14 add 60 %. Points can also
    // be negative, as the -2 in two of the sums shows. The last argument of disability is the
    // driver's slot, so the spouse must already have been added when it is 1.
    expect_quotes(MOTOR_BY_DESIGN, {
        // 0.41 x 852 x 0.85, plus 60 %.
        {"14 points for drink-driving", in_area_1().age(30).ncd(2).conviction({"DR10"}),
         {.premium = 475, .ncd_percent = -44, .excess = 125,
          .endorsement = ENDORSEMENT_VIEW_LICENCE}},

        // 5 - 2 + 5 points: 149.952 x 1.25, plus 25 %.
        {"a disabled spouse and left-hand drive",
         in_area_1().spouse(45).disability(23, 1, 1).set(&Risk::left_hand_drive, 'Y'),
         {.premium = 234, .protected_premium = 277, .ncd_percent = -65, .excess = 100,
          .protected_excess = 200}},

        // 9 - 2 points: 149.952 plus 25 %.
        {"an occupation's points cost the protected bonus",
         in_area_1().group("1H").occupation_class("F"),
         {.premium = 187, .ncd_percent = -65, .excess = 450,
          .endorsement = ENDORSEMENT_VECTA_IMMOBILISER}},
    });
}

TEST(IndependentMotorByDesign, Acceptance) {
    // The first proposal is the one the other scheme quotes at 150, so the two acceptance rules
    // cannot be merged. IN10 is referred outright there, but here it adds to the points and brings
    // the total to 22. Class M does not get a proposal past a blank area or group, since no factor
    // can be found for either.
    expect_statuses(MOTOR_BY_DESIGN, {
        {"a risk that the other scheme quotes", in_area_1(), STATUS_REFER_DRIVER_EXPERIENCE},
        {"letter K without an alarm", in_area_1().group("5K"), STATUS_NO_APPROVED_SECURITY},
        {"class M clears the status, but finds no area", Proposal().area(" ").occupation_class("M"),
         STATUS_REFER_RATING_AREA},
        {"nor a group", in_area_1().group(" ").occupation_class("M"), STATUS_REFER_CAR_GROUP},
        {"no garage in a listed district", ungaraged_at("B 92 1").group("15"),
         STATUS_REFER_NO_GARAGE},
        {"the spouse's disability is not the proposer's",
         in_area_1().disability(2, 9).spouse(45).disability(4, 9, 1), STATUS_DECLINE_DISABILITY},
        {"22 points", in_area_1().ncd(2).conviction({"DR10"}).conviction({"IN10", 60}),
         STATUS_DECLINE_POINTS},
        {"a second taking without consent", in_area_1().conviction({"UT10"}).conviction({"UT20", 60}),
         STATUS_REFER_CONVICTIONS},
        {"a ban of more than a year", in_area_1().conviction({.ban_months = 13}),
         STATUS_DECLINE_DISQUALIFICATION},
    });
}
// clang-format on

}  // namespace
