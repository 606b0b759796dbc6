/*
 * Checks four related schemes, each with its own quotes and its own acceptance rules. Two of them,
 * AVON_35 and AVON_SELECT, also depend on AVON's rules: a risk that AVON refers comes back from
 * them as STATUS_REFER_PARENT_CONTRACT, so a change to AVON's acceptance can move their results
 * too. The schemes differ in where they round, in whether the bonus is a step of its own, and in
 * the sign they give ncd_percent, so expected figures can't be carried from one test to another.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int AVON = 31;
constexpr int AVON_35 = 32;
constexpr int AVON_SELECT = 33;
constexpr int AVON_5_PLUS = 64;

// Gives both garage rows the same starting risk, so that the postcode is the one thing that
// differs between NE12, which is referred, and NE13, which is quoted.
Proposal ungaraged() {
    return Proposal().set(&Risk::garaged, 'N');
}

// clang-format off
TEST(Avon, Quotes) {
    // The total is rounded to whole pounds before the bonus, and the result again after it:
    // 421.648 becomes 422, and 422 x 0.4 = 168.8 gives 169. A BD_POUND_COMING row carries no
    // figure of its own; it marks the next row as an amount in pounds, not a percentage, so the
    // car value's 30 takes 4890 to 4920. The voluntary excess discount is a percentage with a cap:
    // 15 % of 9594 would be 1439.10, but 75 comes off and leaves 9519.
    expect_quotes(AVON, {
        {"the standard proposal", Proposal(),
         {.premium = 169, .protected_premium = 190, .ncd_percent = -60},
         {{BD_BASE_PREMIUM, 0, 500},  // 303 x 1.65
          {BD_DRIVER_AGE, 16.8, 584},
          {BD_CAR_AGE, -5, 554.8},
          {BD_CLASS_OF_USE, -5, 527.06},
          {BD_DRIVER_DISCOUNT, -20, 421.648},
          {BD_ROUND, 0, 422},
          {BD_NO_CLAIMS_BONUS, -60, 169},
          {BD_PROTECTED_BONUS, 12.5, 190}}},

        {"a dear car in a lettered group, rated on the younger spouse, with six points",
         Proposal().area("7").group("16B").age(35).spouse(32).car_age(0).value(21'001).use('2')
             .ncd(2).voluntary_excess(100).conviction({.points = 6}),
         {.premium = 5711, .ncd_percent = -40, .excess = 225,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_BASE_PREMIUM, 0, 3750},
          {BD_DRIVER_AGE, 30.4, 4890},
          {BD_POUND_COMING, 0, 0},
          {BD_CAR_VALUE_ADJUSTMENT, 30, 4920},
          {BD_GROUP_VEHICLE_TERMS, 25, 6150},
          {BD_CLASS_OF_USE, 30, 7995},
          {BD_CLAIMS_CONVICTIONS, 20, 9594},
          {BD_VOL_XS_MAX_100, -15, 9519},
          {BD_ROUND, 0, 9519},
          {BD_NO_CLAIMS_BONUS, -40, 5711}}},

        // 302 x 2.307 x 0.95 x 0.625 x 0.725 = 300.
        {"a young woman on an island", Proposal().female().age(22).area("S").cover('T').ncd(1),
         {.premium = 210, .ncd_percent = -30}},
        {"the introductory bonus", Proposal().ncd(0), {.premium = 317, .ncd_percent = -25}},
        {"a theft ends the protection, fault or not", Proposal().claim({.fault = 'N', .type = 'T'}),
         {.premium = 169, .ncd_percent = -60}},

        {"a young woman alone with the lower voluntary excess",
         Proposal().female().age(23).voluntary_excess(50),
         {.premium = 232, .protected_premium = 261, .ncd_percent = -60, .excess = 200,
          .protected_excess = 200},
         {{BD_BASE_PREMIUM, 0, 500},
          {BD_DRIVER_AGE, 106.9, 1034.5},
          {BD_CAR_AGE, -5, 982.775},
          {BD_CLASS_OF_USE, -5, 933.63625},
          {BD_DRIVER_DISCOUNT, -32.5, 630.20446875},
          {BD_VOL_XS_MAX_50, -10, 580.20446875},  // 10 % is 63.02, capped at 50
          {BD_ROUND, 0, 580},
          {BD_NO_CLAIMS_BONUS, -60, 232},
          {BD_PROTECTED_BONUS, 12.5, 261}}},  // 232 x 1.125; then 150 more excess on each

        {"a firm's car on third party is rated at 30 and has no protection",
         Proposal().cover('P').use('1').set(&Risk::firms_vehicle, 'Y'),
         {.premium = 128, .ncd_percent = -60},
         {{BD_BASE_PREMIUM, 0, 259},  // 365 x 0.71
          {BD_DRIVER_AGE, 18.5, 306.915},
          {BD_CLASS_OF_USE, 30, 398.9895},
          {BD_DRIVER_DISCOUNT, -20, 319.1916},
          {BD_ROUND, 0, 319},
          {BD_NO_CLAIMS_BONUS, -60, 128}}},  // 127.60

        {"letter C on fire and theft under 30: loaded, and no driver discount",
         Proposal().female().age(26).group("1C").cover('T'),
         {.premium = 317, .protected_premium = 357, .ncd_percent = -60,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY},
         {{BD_BASE_PREMIUM, 0, 302},  // 387 x 0.78
          {BD_DRIVER_AGE, 58, 477.16},
          {BD_GROUP_VEHICLE_TERMS, 75, 835.03},
          {BD_CLASS_OF_USE, -5, 793.2785},
          {BD_ROUND, 0, 793},
          {BD_NO_CLAIMS_BONUS, -60, 317},
          {BD_PROTECTED_BONUS, 12.5, 357}}},
    });
}

TEST(Avon, Acceptance) {
    // Points are counted for each driver and not for the whole policy: 4 + 4 on one licence is
    // referred, while the same eight shared with the spouse are quoted. Six on one licence are
    // still quoted in the test above, with a 20 % load. The spouse is driver 2 in a conviction but
    // index 1 in occupation(), so the two numberings must not be mixed. Letter C is referred here
    // at 29, yet the woman of 26 on fire and theft above gets a quote with a 75 % load.
    expect_statuses(AVON, {
        {"a district that needs a garage", ungaraged().set(&Risk::postcode, "NE12 4"),
         STATUS_REFER_NO_GARAGE},
        {"the next district", ungaraged().set(&Risk::postcode, "NE13 4"), STATUS_QUOTED},
        {"a man of 24", Proposal().age(24), STATUS_REFER_DRIVER_AGE},
        {"letter C under 30", Proposal().group("5C").age(29), STATUS_REFER_AGE_COVER},
        {"a named driver's occupation", Proposal().spouse(40).occupation("S34012", 1),
         STATUS_DECLINE_OCCUPATION},
        {"eight points on one licence", Proposal().conviction({.points = 4}).conviction({.points = 4}),
         STATUS_REFER_CONVICTIONS},
        {"eight points on two",
         Proposal().spouse(40).conviction({.points = 4}).conviction({.points = 4, .driver = 2}),
         STATUS_QUOTED},
        {"drink driving, however old", Proposal().conviction({"DR10", 100}), STATUS_REFER_CONVICTIONS},
    });
}

TEST(Avon35, QuotesAndAcceptance) {
    // Here ncd_percent is expected as plus 60, though the breakdown still shows the bonus as -60.
    // There is no rounding row before the bonus: 282.416 x 0.4 = 112.97 gives 113, and protection
    // then costs 20 %, 113 x 1.2 = 135.6, so 136. The standard proposal asks for no voluntary
    // excess but still has an excess of 50 and its 12.5 % discount. The protected excess is 50
    // higher than the ordinary one in both rows that give it.
    expect_quotes(AVON_35, {
        {"the standard proposal", Proposal(),
         {.premium = 113, .protected_premium = 136, .ncd_percent = 60, .excess = 50,
          .protected_excess = 100},
         {{BD_BASE_PREMIUM, 0, 524},  // 256 x 1.65 x 1.24
          {BD_DRIVER_AGE, -9, 476.84},
          {BD_CAR_AGE, -5, 452.998},
          {BD_CLASS_OF_USE, -5, 430.348},
          {BD_DRIVER_DISCOUNT, -25, 322.761},
          {BD_VOL_XS_MAX_50, -12.5, 282.416},
          {BD_NO_CLAIMS_BONUS, -60, 113},
          {BD_PROTECTED_BONUS, 20, 136}}},

        // 2102 x 0.78 x 1.16 = 1902, x 0.91 x 0.95 x 0.75 x 0.4.
        {"the dearest fire and theft", Proposal().area("7").group("16").cover('T'),
         {.premium = 493, .ncd_percent = 60}},

        {"a lettered group rated on the wife, with the higher voluntary excess",
         Proposal().group("5A").spouse(37).voluntary_excess(100),
         {.premium = 185, .protected_premium = 222, .ncd_percent = 60, .excess = 100,
          .protected_excess = 150},
         {{BD_BASE_PREMIUM, 0, 677},  // 331 x 1.65 x 1.24; 37 takes no age factor
          {BD_CAR_AGE, -5, 643.15},
          {BD_GROUP_VEHICLE_TERMS, 10, 707.465},
          {BD_CLASS_OF_USE, -5, 672.09175},
          {BD_DRIVER_DISCOUNT, -20, 537.6734},
          {BD_VOL_XS_MAX_100, -15, 462.6734},  // 15 % is 80.65, capped at 75
          {BD_NO_CLAIMS_BONUS, -60, 185},
          {BD_PROTECTED_BONUS, 20, 222}}},
    });
    // The spouse of 34 is referred because the rating age has no factor, whereas the wife of 37
    // above is rated without an age step.
    expect_statuses(AVON_35, {
        {"a risk that AVON refers", Proposal().group("17"), STATUS_REFER_PARENT_CONTRACT},
        {"a rating age without a factor", Proposal().group("1A").spouse(34), STATUS_REFER_DRIVER_AGE},
        {"any offence but speeding", Proposal().conviction({"TS10", 36}), STATUS_REFER_CONVICTIONS},
    });
}

TEST(AvonSelect, QuotesAndAcceptance) {
    // The breakdown has no bonus step, although ncd_percent is expected as 60. The last total is
    // simply rounded, 126.711 to 127, and protection adds nothing, so both premiums are equal. On
    // fire and theft the car age step drops out as well, and 86.14 gives 86.
    expect_quotes(AVON_SELECT, {
        {"the standard proposal", Proposal(),
         {.premium = 127, .protected_premium = 127, .ncd_percent = 60, .excess = 100,
          .protected_excess = 100},
         {{BD_BASE_PREMIUM, 0, 144},  // 87 x 1.65 x 1.16 = 167, less 14 %
          {BD_DRIVER_AGE, -2.5, 140.4},
          {BD_CAR_AGE, -5, 133.38},
          {BD_DRIVER_DISCOUNT, -5, 126.711},
          {BD_ROUND, 0, 127},
          {BD_PROTECTED_BONUS, 0, 127}}},

        {"fire and theft has neither excess nor excess discount", Proposal().cover('T'),
         {.premium = 86, .protected_premium = 86, .ncd_percent = 60},
         {{BD_BASE_PREMIUM, 0, 93},  // 110 x 0.78 x 1.08
          {BD_DRIVER_AGE, -2.5, 90.675},
          {BD_DRIVER_DISCOUNT, -5, 86.14125},
          {BD_ROUND, 0, 86},
          {BD_PROTECTED_BONUS, 0, 86}}},
    });
    // The proposal with both a claim and a conviction fixes the order of the checks: the status
    // reported is the one for the claim.
    expect_statuses(AVON_SELECT, {
        {"a risk that AVON refers", Proposal().car_age(30), STATUS_REFER_PARENT_CONTRACT},
        {"a claim comes before a conviction", Proposal().claim({24}).conviction({"TS10"}),
         STATUS_REFER_CLAIMS},
        {"a spouse of 29", Proposal().spouse(29), STATUS_REFER_DRIVER_AGE},
    });
}

TEST(Avon5Plus, QuotesAndAcceptance) {
    // A second car with no bonus of its own can borrow from the first car, but the result depends
    // on the driver: with four years on the first car the woman gets 40 %, the man nothing.
    // Windscreen cover is added after the bonus and is not reduced by it: 287.28 x 0.6 = 172.37
    // gives 172, and 172 + 25 = 197. The BD_WINDSCREEN row shows a total of 0, so the sum appears
    // in the premium alone.
    expect_quotes(AVON_5_PLUS, {
        // 251 x 1.65 x 1.573 = 651, x 0.58 x 0.95 x 0.95 x 0.875 = 298.
        {"a ten-year-old car", Proposal().car_age(10),
         {.premium = 119, .protected_premium = 134, .ncd_percent = -60, .excess = 50,
          .protected_excess = 50}},

        {"a woman's second car, with windscreen cover",
         Proposal().female().age(28).car_age(5).cover('T').set(&Risk::windscreen, 'Y').ncd(0)
             .set(&Risk::second_car, 'Y').set(&Risk::first_car_ncd, 4),
         {.premium = 197, .ncd_percent = -40, .endorsement = ENDORSEMENT_WINDSCREEN_INCLUDED},
         {{BD_BASE_PREMIUM, 0, 378},
          {BD_CLASS_OF_USE, -5, 359.1},
          {BD_LADY_DRIVER, -20, 287.28},
          {BD_NO_CLAIMS_BONUS, -40, 172},
          {BD_POUND_COMING, 0, 0},
          {BD_WINDSCREEN, 25, 0}}},

        // 651 x 0.58 x 0.95 = 358.70, less 12.5 % = 313.86: no bonus for a man's second car.
        {"a man's second car", Proposal().car_age(5).ncd(0).set(&Risk::second_car, 'Y')
             .set(&Risk::first_car_ncd, 4),
         {.premium = 314, .excess = 50}},
    });
    // A car of four years is too new and one of five is accepted, as the quotes above show. The
    // row that breaks two rules expects the convictions status, so that check has to run before
    // the one on the car's age.
    expect_statuses(AVON_5_PLUS, {
        {"a car of four years", Proposal().car_age(4), STATUS_REFER_CAR_AGE},
        {"two speeding offences come first", Proposal().car_age(4).conviction({}).conviction({}),
         STATUS_REFER_CONVICTIONS},
        {"any other offence in three years", Proposal().car_age(5).conviction({"TS10", 36}),
         STATUS_REFER_CONVICTIONS},
        {"area 6", Proposal().car_age(5).area("6"), STATUS_REFER_RATING_AREA},
        {"area V", Proposal().car_age(20).area("V"), STATUS_QUOTED},
    });
}
// clang-format on

}  // namespace
