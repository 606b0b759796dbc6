/*
 * Tests six related schemes for quotes and refusals, with most of the detail on 68 and 130. Small
 * builder functions prepare the women's proposals that several cases start from, and the cases
 * then chain their own changes onto them. What needs care is the rounding, which differs by scheme
 * and falls between steps, and the protected premium, which is mostly worked out in parallel with
 * its own bonus factor, not as a percentage on top of the ordinary premium.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int SECOND_CAR = 67;
constexpr int PROVIDENT = 68;
constexpr int YOUNG_LADY_DRIVER = 79;
constexpr int LADY_DRIVA = 130;
constexpr int SQUARE_DEAL = 150;
constexpr int TOP_CHOICE = 151;

// Scheme 67 needs both settings: without the second car it answers STATUS_NOT_SECOND_CAR, and a
// man is declined even with one. The default marital status already fits, since only the case that
// calls single() is refused for it.
Proposal wifes_second_car() {
    return Proposal().female().set(&Risk::second_car, 'Y');
}

// She claims no bonus, yet scheme 79 reports 10 % for her.
Proposal young_lady() {
    return Proposal().female().age(19).ncd(0);
}

// One scheme counts these as a theft and a non-fault claim, another as two non-fault claims.
Proposal woman_with_two_blameless_claims() {
    // Both claims are 40 months old, worth 500 and not her fault; only the first is of type 'T'.
    // Scheme 68 still grants its introductory 30 %, while scheme 130 grants none.
    return Proposal().female().cover('P').ncd(0).claim({40, 500, 'N', 'T'}).claim({40, 500, 'N'});
}

// clang-format off
TEST(Provident, Quotes) {
    // Rounding to whole pounds comes before the loading for claims: the row says 1571.25, but 1571
    // x 1.25 = 1963.75 is what follows, and + 50 gives 2014. The excess discount is held to 75,
    // although 16 % of 1553.65 would be 248.58. Loadings for claims and young drivers are first
    // listed with a total of 0 and take effect in the BD_NET_ADJUSTMENT row, as in 107 x 1.25 =
    // 133.75. The fire and theft row of 10 is listed too, but is not part of the 134.
    expect_quotes(PROVIDENT, {
        // 469.12 x 0.433 = 203.13.
        {"the standard proposal", Proposal(),
         {.premium = 181, .protected_premium = 203, .ncd_percent = -61.5, .protected_excess = 50}},

        // Protected: 4035.46 x 0.433 - 75 = 1672.35, x 0.85 x 1.25 = 1777, + 25 % + 50.
        {"left-hand drive, a capped excess discount, a woman, business use and two claims",
         Proposal().female().age(30).area("U").group("12").set(&Risk::left_hand_drive, 'Y')
             .voluntary_excess(150).use('2').claim({20}).claim({40}).value(16'001),
         {.premium = 2014, .protected_premium = 2271, .ncd_percent = -61.5, .excess = 250,
          .protected_excess = 300},
         {{BD_LEFT_HAND_DRIVE, 0, 0},
          {BD_BASE_PREMIUM, 0, 2304},
          {BD_DRIVER_AGE, 55, 3571.20},
          {BD_CAR_AGE, 13, 4035.46},
          {BD_NO_CLAIMS_BONUS, -61.5, 1553.65},
          {BD_EXCESS_DISCOUNT, -16, 1478.65},
          {BD_ROUND, 0, 1478.65},
          {BD_LADY_DRIVER, -15, 1257},
          {BD_CLASS_OF_USE, 25, 1571.25},
          {BD_ROUND, 0, 1571.25},
          {BD_CLAIMS_CONVICTIONS, 25, 0},
          {BD_NET_ADJUSTMENT, 25, 1963.75},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 50, 2014},
          {BD_PROTECTED_BONUS, 0, 2271}}},

        {"a young son is a loading, and a recent claim withdraws the protection",
         Proposal().cover('T').driver({.age = 22}).claim({12}),
         {.premium = 134, .ncd_percent = -61.5, .endorsement = ENDORSEMENT_OCCASIONAL_YOUNG_DRIVER},
         {{BD_BASE_PREMIUM, 0, 156},
          {BD_DRIVER_DISCOUNT, 25, 195},
          {BD_CAR_AGE, 42, 276.90},
          {BD_NO_CLAIMS_BONUS, -61.5, 106.61},
          {BD_YOUNG_DRIVER_LOAD, 25, 0},
          {BD_NET_ADJUSTMENT, 25, 133.75},
          {BD_DELETE_FIRE_THEFT_XS, 10, 0}}},

        // 361 x 2.1 x 1.25 x 1.13 x 0.7.
        {"with two cars he is rated on",
         Proposal().ncd(1).driver({.age = 22}).set(&Risk::family_cars, 2),
         {.premium = 750, .ncd_percent = -30, .excess = 200}},

        // 107 x 1.66 x 1.25 x 0.7 x 1.25.
        {"a firm's vehicle is rated at 25",
         Proposal().cover('P').ncd(0).spouse(45).set(&Risk::firms_vehicle, 'Y'),
         {.premium = 194, .ncd_percent = -30}},

        // 107 + 50 %.
        {"an offence on both lists is loaded, and bars the introductory discount",
         Proposal().cover('P').ncd(0).conviction({"MS40", 20}), {.premium = 161}},

        // 107 x 0.7 x 0.925.
        {"two blameless claims do not", woman_with_two_blameless_claims(),
         {.premium = 69, .ncd_percent = -30}},
    });
    // The protected factor depends on the cover: 0.433 here for the standard proposal, 0.424 for
    // fire and theft. The windscreen's 20 is added after the bonus and rounding, so no discount
    // reduces it: 199.37 x 0.385 = 76.76, to 77, and 97 with the 20.
    expect_quotes(SQUARE_DEAL, {
        // 361 x 0.9 x 1.15 x 1.13 = 422.2; x 0.385 or 0.433, less 15 %.
        {"an excess that was not asked for", Proposal(),
         {.premium = 138, .protected_premium = 155, .ncd_percent = -61.5, .excess = 100,
          .protected_excess = 150}},

        // 156 x 0.9 x 1.42 = 199.37; x 0.385 or 0.424, + 20.
        {"fire and theft with windscreen cover", Proposal().cover('T').set(&Risk::windscreen, 'Y'),
         {.premium = 97, .protected_premium = 105, .ncd_percent = -61.5, .excess = 200,
          .protected_excess = 250}},
    });
    // The discount rows stay in the breakdown at 0, so it must list BD_EXCESS_DISCOUNT even when
    // nothing comes off. The protected figure starts again from the total before the bonus: 433.93
    // x 0.433 = 187.89, to 188.
    expect_quotes(TOP_CHOICE, {
        {"nothing off for a woman or for an excess of 50", Proposal().female().voluntary_excess(50),
         {.premium = 167, .protected_premium = 188, .ncd_percent = -61.5, .protected_excess = 50},
         {{BD_BASE_PREMIUM, 0, 361},
          {BD_SCHEME, -7.5, 333.925},
          {BD_DRIVER_AGE, 15, 384.01},
          {BD_CAR_AGE, 13, 433.93},
          {BD_NO_CLAIMS_BONUS, -61.5, 167.06},
          {BD_EXCESS_DISCOUNT, 0, 167.06},
          {BD_ROUND, 0, 167.06},
          {BD_PROTECTED_BONUS, 0, 188}}},
    });
}

TEST(Provident, Acceptance) {
    // Many of these sit one step past a case that is quoted: left-hand drive passes in group 12
    // but not 13, area U but not V, and an accepted disability needs 24 months since a claim, not
    // 23. Points add up over claims and convictions. 55 still pass, but a driver of 22 on top of
    // them refers, as do 60 without one. The ban of 12 months declines even though its offence is
    // 99 months old.
    expect_statuses(PROVIDENT, {
        {"aged 70", Proposal().age(70), STATUS_REFER_DRIVER_AGE},
        {"left-hand drive in group 13", Proposal().group("13").set(&Risk::left_hand_drive, 'Y'),
         STATUS_REFER_CAR_GROUP},
        {"an area beyond the grid", Proposal().area("V"), STATUS_REFER_RATING_AREA},
        {"an accepted disability", Proposal().disability(20, 2).claim({24}), STATUS_QUOTED},
        {"with a recent claim", Proposal().disability(20, 2).claim({23}), STATUS_REFER_CLAIMS},
        {"three claims", Proposal().claim({}).claim({}).claim({60}), STATUS_REFER_CLAIMS},
        {"a ban before its offence", Proposal().conviction({"DR10", 99, 0, 12}),
         STATUS_DECLINE_DISQUALIFICATION},
        {"55 points", Proposal().claim({}).conviction({"CD10"}).conviction({"LC10"}), STATUS_QUOTED},
        {"and a young driver",
         Proposal().claim({}).conviction({"CD10"}).conviction({"LC10"}).driver({.age = 22}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"60 points", Proposal().conviction({"MS40"}).conviction({"MS40"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
    });
    expect_statuses(SQUARE_DEAL, {
        {"any driver", Proposal().set(&Risk::driving_restriction, 'A'),
         STATUS_ANY_DRIVER_NOT_ALLOWED},
    });
}

TEST(Provident, SecondCar) {
    // This scheme does not round to whole pounds: 253 x 1.15 x 1.13 x 0.385 x 0.9 = 113.92. The
    // car-age row shows 0 although the total rises by 13 %, from 290.95 to 328.77, so the amount
    // alone does not explain the step. Two and three years both earn 48 %.
    expect_quotes(SECOND_CAR, {
        {"pence are kept, and there is always an excess", wifes_second_car(),
         {.premium = 113.92, .protected_premium = 128.12, .ncd_percent = -61.5, .excess = 50,
          .protected_excess = 100},
         {{BD_BASE_PREMIUM, 0, 253},
          {BD_DRIVER_AGE, 15, 290.95},
          {BD_CAR_AGE, 0, 328.77},
          {BD_NO_CLAIMS_BONUS, -61.5, 126.58},
          {BD_EXCESS_DISCOUNT, -10, 113.922},
          {BD_ROUND, 0, 113.92},
          {BD_PROTECTED_BONUS, 0, 128.12}}},

        // 109 x 1.42 x 0.52 + 20.
        {"the introductory discount", wifes_second_car().cover('T').ncd(2).value(3001),
         {.premium = 100.49, .ncd_percent = -48}},
        {"three years on third party", wifes_second_car().cover('P').ncd(3),
         {.premium = 55.64, .ncd_percent = -48}},
    });
    // A claim at 37 months passes and one at 36 refers. When a claim and an offence would both
    // refer, the status names the claim, so the order of the checks matters. TS10 refers even
    // after 99 months, while a default conviction passes.
    expect_statuses(SECOND_CAR, {
        {"a man", Proposal().spouse(45).set(&Risk::second_car, 'Y'), STATUS_DECLINE_MALE_DRIVER},
        {"single", wifes_second_car().single(), STATUS_MARRIED_COUPLE_ONLY},
        {"the first car", Proposal().female(), STATUS_NOT_SECOND_CAR},
        {"an old claim and speeding", wifes_second_car().claim({37}).conviction({}), STATUS_QUOTED},
        {"claims come first", wifes_second_car().claim({36}).conviction({"TS10"}),
         STATUS_REFER_CLAIMS},
        {"another offence", wifes_second_car().conviction({"TS10", 99}), STATUS_REFER_CONVICTIONS},
    });
}

TEST(Provident, LadyDriva) {
    // Each quote of this scheme below carries the endorsement, even the one for 5000 miles, which
    // pays no mileage charge.
    constexpr EndorsementCode MILEAGE = ENDORSEMENT_DELETABLE_MILEAGE_LIMIT;
    // The two premiums treat the excess discount differently: 15 % of 227.97 comes off in full,
    // but the protected side drops the pence of its 38.46. The mileage charge is added last, after
    // rounding: 162.77 goes to 163, and + 10 = 173. The protected 183 does not contain it: 218.39
    // x 0.8 x 1.05 = 183.45. A loading for a young driver or for claims leaves no protected
    // premium at all.
    expect_quotes(LADY_DRIVA, {
        // 338 x 1.21 = 409, x 0.98 = 400.82; less 61.5 %, or x 0.433.
        {"with her husband, within the mileage",
         Proposal().female().age(40).spouse(45).car_age(4).set(&Risk::annual_mileage, 5000),
         {.premium = 154, .protected_premium = 174, .ncd_percent = -61.5, .protected_excess = 50,
          .endorsement = MILEAGE}},

        // Protected: 256.39 - 38 (not 38.46), x 0.8 x 1.05.
        {"alone, with an excess and business use",
         Proposal().female().age(30).voluntary_excess(100).use('1'),
         {.premium = 173, .protected_premium = 183, .ncd_percent = -61.5, .excess = 100,
          .protected_excess = 150, .endorsement = MILEAGE},
         {{BD_BASE_PREMIUM, 0, 592.12},
          {BD_NO_CLAIMS_BONUS, -61.5, 227.97},
          {BD_EXCESS_DISCOUNT, -15, 193.77},
          {BD_DRIVER_DISCOUNT, -20, 155.02},
          {BD_CLASS_OF_USE, 5, 162.77},
          {BD_POUND_COMING, 0, 0},
          {BD_MILEAGE, 10, 173},
          {BD_PROTECTED_BONUS, 0, 183}}},

        // 152 x 1.42 less 61.5 %, x 1.1 = 91; + 25 % + 5.
        {"a loading withdraws the protection", Proposal().female().cover('T').driver({22, 'F'}),
         {.premium = 119, .ncd_percent = -61.5, .endorsement = MILEAGE}},

        // Two fault claims of 15 points load 50 %: 338 x 1.15 = 389, x 1.13 = 439.57, less 61.5 %
        // = 169.23, x 0.9 = 152.31, to 152, + 50 % = 228, + 10 for the mileage.
        {"claims load the premium and withdraw the protection",
         Proposal().female().claim({20}).claim({30}),
         {.premium = 238, .ncd_percent = -61.5, .endorsement = MILEAGE},
         {{BD_BASE_PREMIUM, 0, 439.57},
          {BD_NO_CLAIMS_BONUS, -61.5, 169.23},
          {BD_DRIVER_DISCOUNT, -10, 152.31},
          {BD_CLAIMS_CONVICTIONS, 50, 0},
          {BD_NET_ADJUSTMENT, 50, 228},
          {BD_POUND_COMING, 0, 0},
          {BD_MILEAGE, 10, 238}}},

        // 104 x 0.9 + 5.
        {"two blameless claims bar the introductory discount", woman_with_two_blameless_claims(),
         {.premium = 99, .endorsement = MILEAGE}},
    });
    // A driver's fields run age, sex, relation, licence type and years held, and an omitted sex
    // means a man: {24} is declined as male, while the learner is a woman with a provisional
    // licence held for 0 years.
    expect_statuses(LADY_DRIVA, {
        {"a young man", Proposal().female().driver({24}), STATUS_DECLINE_MALE_DRIVER},
        {"a young learner", Proposal().female().driver({24, 'F', 'D', 'P', 0}),
         STATUS_REFER_ADDITIONAL_DRIVER},
        {"a van", Proposal().female().set(&Risk::body_type, "Van"),
         STATUS_REFER_UNACCEPTABLE_VEHICLE},
        // 15 + 15 + 20 + 5 points load 100 %, which is accepted; a young driver's 25 more is not.
        {"the most loading", Proposal().female().claim({20}).claim({30}).conviction({"CD10"})
             .conviction({"SP30", 40}), STATUS_QUOTED},
        {"beyond it", Proposal().female().driver({22, 'F'}).claim({20}).claim({30})
             .conviction({"CD10"}).conviction({"SP30", 40}), STATUS_REFER_DRIVER_EXPERIENCE},
    });
}

TEST(Provident, YoungLadyDriver) {
    // These breakdowns start at the car-age row, because the base is not listed: 298 x 2.57 =
    // 765.86, to 766, and x 1.05 = 804.30. The quote states the bonus as 10, the breakdown as -10,
    // so the signs must not be brought into line. The last total, 687.6765, is rounded to 688.
    expect_quotes(YOUNG_LADY_DRIVER, {
        {"area J is the eighth: 298 x 2.57", young_lady().area("J").voluntary_excess(1),
         {.premium = 688, .ncd_percent = 10, .excess = 425,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS},
         {{BD_CAR_AGE, 5, 804.30},
          {BD_NO_CLAIMS_BONUS, -10, 723.87},
          {BD_EXCESS_DISCOUNT, -5, 687.6765}}},

        {"a student in her first year: 132 x 2.96, and no discount",
         young_lady().age(17).cover('T').car_age(5).occupation("S34000"),
         {.premium = 391, .ncd_percent = 10, .excess = 200,
          .endorsement = ENDORSEMENT_STUDENT_AT_HOME},
         {{BD_CAR_AGE, 0, 391}}},
    });
    // Relation 'P' is what lets a man of 50 through as the father; any other man is refused. Which
    // status wins depends on the claims: one accident gives way to the CD10, but two minor claims
    // are reported ahead of it.
    expect_statuses(YOUNG_LADY_DRIVER, {
        {"her father", young_lady().driver({50, 'M', 'P'}), STATUS_QUOTED},
        {"her brother", young_lady().driver({25}), STATUS_FATHER_ONLY_MALE},
        {"a sister of 16", young_lady().driver({16, 'F', 'O', 'P', 0}), STATUS_REFER_DRIVER_AGE},
        {"a windscreen and speeding", young_lady().claim({.type = 'W'}).conviction({}),
         STATUS_QUOTED},
        {"an accident yields to an offence", young_lady().claim({}).conviction({"CD10"}),
         STATUS_REFER_CONVICTIONS},
        {"two minor claims do not",
         young_lady().claim({.type = 'W'}).claim({.type = 'T'}).conviction({"CD10"}),
         STATUS_REFER_CLAIMS},
    });
}
// clang-format on

}  // namespace
