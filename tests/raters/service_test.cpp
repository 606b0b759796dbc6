/*
 * Checks scheme 30 and its three economy schemes, 145 to 147, for premiums and for the reasons a
 * proposal is refused. Where the two rate sets differ, by_rate_set takes this month's figure first
 * and last month's second, so one table serves both builds. The economy schemes are tested apart
 * because they treat the no-claims bonus differently: their quotes give it as a positive 60 and
 * their listed steps have no row for it.
 */
#include "tests/raters/rater_case.hpp"

namespace {

constexpr int SERVICE = 30;
constexpr int DRIVE_25 = 145;
constexpr int DRIVE_35 = 146;
constexpr int DRIVE_55 = 147;

// clang-format off
TEST(Service, Quotes) {
    // Factors that make up the base are rounded to whole pounds one after another, while later
    // percentages keep their fractions. For the standard proposal 475 x 1.025 = 486.875 becomes
    // 487, and x 0.85 = 413.95 becomes 414; then 414 x 0.925 x 0.95 x 0.85 x 0.4 = 123.693.
    // Rounding only at the end would miss the expected figures. Protection adds a tenth to the
    // premium, 119.809 x 1.1 = 131.79, and 50 to the excess.
    expect_quotes(SERVICE, {
        // 472, or last month 475 x 1.025 = 487; x 0.85 = 401 or 414; x 0.925 x 0.95 x 0.85.
        {"the standard proposal", Proposal(),
         {.premium = by_rate_set(119.809, 123.693), .protected_premium = by_rate_set(131.79, 136.062),
          .ncd_percent = -60, .protected_excess = 50}},

        {"a young lady on fire and theft, without a garage in a dear area",
         Proposal().female().age(22).ncd(2).cover('T').area("O").set(&Risk::garaged, 'N').car_age(1),
         {.premium = 449.129, .ncd_percent = -40, .excess = 200,
          .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS},
         {{BD_BASE_PREMIUM, 0, 662},  // 472 x 1.035 = 489, x 1.1 = 538, x 1.23
          {BD_DRIVER_AGE, 15, 761.3},
          {BD_CLASS_OF_USE, -5, 723.235},
          {BD_DRIVER_DISCOUNT, -10, 650.912},
          {BD_NO_CLAIMS_BONUS, -40, 390.547},
          {BD_NO_GARAGE, 15, 449.129}}},

        // 202 x 1.035 = 209, x 1.05 = 219, x 1.23 x 1.35 = 364; x 0.95 x 0.9, less 30 %.
        {"with one year's bonus she is rated on her age",
         Proposal().female().age(22).ncd(1).cover('P').car_age(1),
         {.premium = 217.854, .ncd_percent = -30, .endorsement = ENDORSEMENT_NO_DRIVING_OTHER_CARS}},

        // 1291 or 1331, x 1.25 x 1.1 x 0.85, less 60 %. The excess is 100 + 150.
        {"a lettered group and 17 points",
         Proposal().group("14YC").use('1').car_age(1).claim({24}).conviction({"CD10"}),
         {.premium = by_rate_set(603.543, 622.243), .protected_premium = by_rate_set(663.897, 684.467),
          .ncd_percent = -60, .excess = 250, .protected_excess = 300,
          .restriction = RESTRICTION_NAMED_DRIVERS_ONLY}},

        // 378 or 390, x 1.3 x 0.925, less 10 % and 60 %.
        {"a young driver and a voluntary excess",
         Proposal().age(50).driver({.age = 22}).use('1').car_age(1).voluntary_excess(100),
         {.premium = by_rate_set(163.636, 168.831), .protected_premium = by_rate_set(180.0, 185.714),
          .ncd_percent = -60, .excess = 100, .protected_excess = 150}},
    });
}

TEST(Service, Acceptance) {
    // Letters X and C are refused for the cover, but adding a spouse of 28 changes the status to
    // that of age and car group, so that reason outranks the cover. The class Z pair shows that
    // three years' bonus is too little at the default age and enough at 50. IN10 is still refused
    // at 100 months, so its age does not help.
    expect_statuses(SERVICE, {
        {"area 0", Proposal().area("0"), STATUS_REFER_UNKNOWN_AREA},
        {"an area beyond the grid", Proposal().area("P"), STATUS_REFER_RATING_AREA},
        {"a car too old for the factors", Proposal().cover('P').car_age(31), STATUS_REFER_CAR_AGE},
        {"a spouse in an unacceptable occupation", Proposal().spouse(40).occupation("U03001", 1),
         STATUS_OCCUPATION_UNACCEPTABLE},
        {"letters X and C on fire and theft", Proposal().group("9XC").age(27).cover('T'),
         STATUS_REFER_COVER_TYPE},
        {"and with a spouse under 30", Proposal().group("9XC").age(27).cover('T').spouse(28),
         STATUS_REFER_AGE_CAR_GROUP},
        {"class Y under 30", Proposal().group("9Y").age(29), STATUS_REFER_AGE_CAR_GROUP},
        {"class Z with three years' bonus", Proposal().group("9ZA").ncd(3), STATUS_REFER_NCD_LEVEL},
        {"which is enough at 50", Proposal().group("9ZA").ncd(3).age(50), STATUS_QUOTED},
        {"a fault claim under 30", Proposal().age(29).claim({60}), STATUS_REFER_DRIVER_EXPERIENCE},
        {"22 points", Proposal().claim({}).claim({37}).conviction({"TS20"}).conviction({"TS10"}),
         STATUS_REFER_DRIVER_EXPERIENCE},
        {"an unlisted offence, however old", Proposal().conviction({"IN10", 100}),
         STATUS_REFER_CONVICTIONS},
    });
}

TEST(Service, EconomyDrive) {
    // The order matters: 949 x 0.9 = 854.10, and only then is the cap of 40 taken off, leaving
    // 814.10. Protection costs 15 % here, 814.10 x 1.15 = 936.215. A voluntary excess of 75 is
    // asked for, but 50 is the excess expected.
    expect_quotes(DRIVE_25, {
        // 949 or 978, x 0.9, less the cap of 40.
        {"a capped discount",
         Proposal().age(26).group("14").area("K").voluntary_excess(75).car_age(1),
         {.premium = by_rate_set(814.1, 840.2), .protected_premium = by_rate_set(936.215, 966.23),
          .ncd_percent = 60, .excess = 50, .protected_excess = 100}},
    });
    // The garage loading applies to both premiums. The protected one is 582.165 x 1.125 x 1.15 =
    // 753.176; the plain one skips the protection, 582.165 x 1.15 = 669.49. The last row therefore
    // does not follow from the protected figure above it.
    expect_quotes(DRIVE_35, {
        {"the garage loading follows the protected bonus",
         Proposal().group("14").area("O").set(&Risk::garaged, 'N').voluntary_excess(100).car_age(1),
         {.premium = by_rate_set(669.49, 690.604), .protected_premium = by_rate_set(753.176, 776.929),
          .ncd_percent = 60, .excess = 100, .protected_excess = 150},
         {{BD_BASE_PREMIUM, 0, by_rate_set(761.0, 785.0)},
          {BD_DRIVER_DISCOUNT, -15, by_rate_set(646.85, 667.25)},
          {BD_ADDITIONAL_VOL_EXCESS, -10, by_rate_set(582.165, 600.525)},
          {BD_PROTECTED_BONUS, 12.5, by_rate_set(654.936, 675.591)},
          {BD_NO_GARAGE, 15, by_rate_set(669.49, 690.604)}}},
    });
    // SP30-type loads are absent here: 99 x 0.925 x 0.85 = 77.839 leaves no room for a conviction,
    // and protection adds 10 %.
    expect_quotes(DRIVE_55, {
        // 99 or 103, x 0.925 x 0.85.
        {"one speeding conviction is free", Proposal().age(62).conviction({}),
         {.premium = by_rate_set(77.839, 80.984), .protected_premium = by_rate_set(85.623, 89.082),
          .ncd_percent = 60, .protected_excess = 50}},
    });
    // The claim is 48 months old and not the driver's fault, and is still refused, so month 48
    // lies inside the limit and fault plays no part.
    expect_statuses(DRIVE_25, {
        {"worth over 10,000", Proposal().age(30).value(10'001), STATUS_REFER_VEHICLE_VALUE},
        {"area L", Proposal().age(30).area("L"), STATUS_REFER_RATING_AREA},
        {"any claim within four years", Proposal().age(30).claim({.months_ago = 48, .fault = 'N'}),
         STATUS_REFER_CLAIMS},
    });
    expect_statuses(DRIVE_35, {
        {"a claim over three years ago", Proposal().claim({37}), STATUS_QUOTED},
        {"a driver of 34", Proposal().spouse(34), STATUS_REFER_DRIVER_AGE},
        {"speeding on a motorway", Proposal().conviction({"SP50"}), STATUS_REFER_CONVICTIONS},
    });
}
// clang-format on

}  // namespace
