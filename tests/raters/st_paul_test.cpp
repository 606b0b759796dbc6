/*
 * Checks scheme 86 and scheme 156, which shares its rating but has terms of its own in rate set A.
 * The quotes follow a premium through points, base, discounts and bonus to a final step of 300 %,
 * which multiplies by 4. Separate tests cover the marks that lower a car group, the limits of
 * acceptance and the differences between the two schemes. In by_rate_set the first value belongs
 * to set A and the second to set B.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int ST_PAUL = 86;
constexpr int FIRST_BASE = 156;

// Gives a proposer without a no-claims bonus four years of company-car driving, the starting point
// for the company-car introduction of 50 %. The cases add a conviction to see whether it survives:
// one speeding offence keeps it, TS10 at 50 months leaves 20 %.
Proposal company_car_driver() {
    return Proposal()
        .ncd(0)
        .set(&Risk::company_car_experience, 'Y')
        .set(&Risk::company_car_years, 4);
}

// clang-format off
TEST(StPaul, Quotes) {
    // The premium is rounded to whole pounds after the driver discount and goes on from there:
    // 188.60 x 0.9 = 169.74 becomes 170, x 0.4 = 68, x 4 = 272. The base row, though, is rounded
    // only for show, since the learner's next step is 2656.17 x 1.15 = 3054.60. Demerit points
    // stand before the base with a running premium of 0, because they are a count and not money.
    // The learner is driver 2 in the conviction, which counts from 1, while the setters that take
    // a driver count from 0.
    expect_quotes(ST_PAUL, {
        {"the standard proposal has no points", Proposal(),
         {.premium = 272, .protected_premium = 326, .ncd_percent = -60, .excess = 100, .protected_excess = 150},
         {{BD_BASE_PREMIUM, 0, 189},
          {BD_DRIVER_DISCOUNT, -10, 170},
          {BD_NO_CLAIMS_BONUS, -60, 68},
          {BD_NET_ADJUSTMENT, 300, 272},
          {BD_PROTECTED_BONUS, 20, 326}}},

        // 188.60 x 1.25 x 0.9 = 212, x 0.4 x 4 = 339.20.
        {"a new resident has six", Proposal().set(&DriverRecord::residency_years, 1),
         {.premium = 339, .protected_premium = 407, .ncd_percent = -60, .excess = 150, .protected_excess = 200}},

        // 1576.13 x 1.07 x 1.5 x 1.05 = 2656.17. Excess: 50 + 200 + 100 + 150 + 100.
        {"rated on a learner with a conviction, in a dear car",
         Proposal().area("B1").group("20C").value(29'001).use('2').fitted(Device::APPROVED_ALARM)
             .driver({.age = 19, .licence_type = 'P'}).conviction({.code = "DR10", .driver = 2}),
         {.premium = 6176, .ncd_percent = -60, .excess = 600},
         {{BD_DEMERIT_POINT_LOAD, 14, 0},
          {BD_BASE_PREMIUM, 0, 2656},
          {BD_GROUP_VEHICLE_TERMS, 15, 3054.60},
          {BD_CAR_VALUE_ADJUSTMENT, 8, 3298.97},
          {BD_APPROVED_SECURITY_DISCOUNT, -10, 3859.79},  // after 30 % for the use
          {BD_NO_CLAIMS_BONUS, -60, 1543.92},
          {BD_NET_ADJUSTMENT, 300, 6176}}},

        // 165.87 x 0.9 = 149, x 0.85 x 0.4 x 4 = 202.64.
        {"a mature lady", Proposal().female().age(50).ncd(4).claim({}),
         {.premium = 203, .ncd_percent = -60, .excess = 100, .restriction = RESTRICTION_SPECIAL_RATE}},

        // 188.60 x 0.5029 x 0.9 = 85.
        {"third party has no excess or device rule", Proposal().cover('P').group("1V"),
         {.premium = 136, .ncd_percent = -60}},

        {"a company-car driver may have one speeding conviction", company_car_driver().conviction({}),
         {.premium = 340, .ncd_percent = -50, .excess = 100, .endorsement = ENDORSEMENT_EMPLOYER_CONFIRMATION},
         {{BD_DEMERIT_POINT_LOAD, 2, 0},
          {BD_BASE_PREMIUM, 0, 189},
          {BD_DRIVER_DISCOUNT, -10, 170},
          {BD_COMPANY_CAR_INTRO, -50, 85},
          {BD_NET_ADJUSTMENT, 300, 340}}},
        {"another offence, though old, leaves the ordinary introduction",
         company_car_driver().conviction({"TS10", 50}), {.premium = 544, .ncd_percent = -20, .excess = 100}},

        // 188.60 x 1.2 = 226.32, x 0.9 = 204, x 0.4 x 4 = 326.40; 326 x 1.2 = 391.20.
        {"an X rating loads a fifth, and a C in it bars driving other cars", Proposal().occupation_class("XC"),
         {.premium = 326, .protected_premium = 391, .ncd_percent = -60, .excess = 100, .protected_excess = 150,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS},
         {{BD_BASE_PREMIUM, 0, 189},
          {BD_OCCUPATION, 20, 226.32},
          {BD_DRIVER_DISCOUNT, -10, 204},
          {BD_NO_CLAIMS_BONUS, -60, 81.60},
          {BD_NET_ADJUSTMENT, 300, 326},
          {BD_PROTECTED_BONUS, 20, 391}}},

        // 165.87 x 0.9 = 149, x 0.4 x 4 = 238.40; 238 x 1.2 = 285.60. The broker group's offices
        // have no mature-driver marking.
        {"an accepted disability at the broker group's office",
         Proposal().age(50).disability(20, 2).installation("broker_group_prefix"),
         {.premium = 238, .protected_premium = 286, .ncd_percent = -60, .excess = 100, .protected_excess = 150,
          .endorsement = ENDORSEMENT_QUESTIONNAIRE}},
    });
}

TEST(StPaul, LowerGroupMarksServeOnlyTheLesserCovers) {
    // Rates the proposal and returns the premium by value, so nothing refers to the rating once
    // the lambda ends.
    const auto premium = [](const Proposal& proposal) { return proposal.rated()->results[ST_PAUL].premium; };
    // Groups 11 and 12 must differ in price first, or the equalities below would prove nothing
    // about the marks.
    EXPECT_NE(premium(Proposal().group("11").cover('T')), premium(Proposal().group("12").cover('T')));
    // On fire and theft "<" takes one group off, 12 to 11; on third party "*" takes two, 12 to 10.
    EXPECT_EQ(premium(Proposal().group("12<").cover('T')), premium(Proposal().group("11").cover('T')));
    EXPECT_EQ(premium(Proposal().group("12*").cover('P')), premium(Proposal().group("10").cover('P')));
    EXPECT_EQ(premium(Proposal().group("12<")), premium(Proposal().group("12")));
}

TEST(StPaul, Acceptance) {
    // The two cases of XX99 and CD10 sit on either side of the limit: 30 points are quoted, 31 are
    // referred. A device is demanded for letter V on fire and theft, though third party is quoted
    // without one in the test above.
    expect_statuses(ST_PAUL, {
        {"letter V without a device", Proposal().group("9V").cover('T'), STATUS_NO_IMMOBILISER},
        {"the group limit comes before the mark", Proposal().group("21<").cover('T'), STATUS_REFER_CAR_GROUP},
        {"a large claim", Proposal().claim({.value = 5001}), STATUS_REFER_CLAIMS},
        {"30 points", Proposal().conviction({"XX99"}).conviction({"XX99", 48, 0, 25}), STATUS_QUOTED},
        {"31 points", Proposal().conviction({"XX99"}).conviction({"XX99"}).conviction({"CD10"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"a disability of four years", Proposal().disability(44, 4), STATUS_DECLINE_DISABILITY},
    });
}

// In set A the sum for the lady comes to 234 but 500 is expected, with no protected premium, so
// these are not the terms of scheme 86. In the second case the product is rounded before the last
// step: 384.83 x 0.9 = 346.347 becomes 346, x 4 = 1384, and in set B 309 x 4 = 1236.
TEST(StPaul, FirstBaseDiffersOnlyInRateSetA) {
    // 162.57 x 0.9 = 146, x 0.4 x 4 = 234; in set B 170 x 0.85 x 0.4 x 4 = 231.20.
    expect_quotes(FIRST_BASE, {
        {"a lady", Proposal().female(),
         by_rate_set(Quote{.premium = 500, .ncd_percent = -60, .excess = 200},
                     Quote{.premium = 231, .protected_premium = 277, .ncd_percent = -60, .excess = 100,
                           .protected_excess = 150})},
        // 384.83 (343.84 in set B) x 0.9 x 4.
        {"the figure that is out of sequence", Proposal().age(23).ncd(0),
         {.premium = by_rate_set(1384.0, 1236.0), .excess = by_rate_set(275.0, 175.0)}},
    });
    // Row 86 is the number of the other scheme. Setting the area there alone is enough to refer
    // this one, which shows that it reads that row.
    expect_statuses(FIRST_BASE, {
        {"fire and theft", Proposal().cover('T'), by_rate_set(STATUS_REFER_COVER_TYPE, STATUS_QUOTED)},
        {"it rates on the row of ST PAUL", Proposal().area(86, "R"), STATUS_REFER_RATING_AREA},
    });
}
// clang-format on

}  // namespace
