// Whole pounds by age band and car group (1 to 20). We have the bands of 17, 25 to 29 and 55 to 70.
#pragma once

#include "rating/kit.hpp"

namespace drake {

using AgeBandRow = GridRow<20>;
using AgeGrid = GridRow<12, AgeBandRow>;

// Group 1 comes first and group 20 last. Here and in the rows below, the premium rises with every
// group, so a new figure lower than the one before it would break the pattern.
inline constexpr AgeBandRow STANDARD_COMPREHENSIVE_AT_17{
    2342, 2465, 2607, 2748, 3049, 3349,  3959,  4568,  4750,  4931,
    5670, 6409, 7492, 8575, 9433, 10188, 10953, 11500, 12679, 13947};
inline constexpr AgeBandRow STANDARD_COMPREHENSIVE_AT_25{1109, 1167, 1223, 1278, 1416, 1553, 1733,
                                                         1913, 2026, 2138, 2457, 2775, 2787, 2799,
                                                         3079, 3325, 3574, 3753, 4138, 4552};
// Serves 55 to 70, the last age band. In every group it is below the row for 25, which is below
// the row for 17.
inline constexpr AgeBandRow STANDARD_COMPREHENSIVE_AT_55{667,  702,  735,  768,  851,  933,  1042,
                                                         1151, 1218, 1284, 1475, 1666, 1793, 1920,
                                                         2112, 2281, 2452, 2575, 2839, 3123};
// Rows 0, 8 and 11 are the bands that DRAKE_AGE_BANDS gives to 17, 25 to 29 and 55 to 70, so a
// change to the bands must be matched here. The rest are estimated: group 1 falls from 2342 to
// 1109 over eight rows, and even steps of about 154 put age 18 near 2188.
inline constexpr AgeGrid DRAKE_STANDARD_COMPREHENSIVE_GRID = estimated_evenly<12>(
    given(0, STANDARD_COMPREHENSIVE_AT_17), given(8, STANDARD_COMPREHENSIVE_AT_25),
    given(11, STANDARD_COMPREHENSIVE_AT_55));

inline constexpr AgeBandRow STANDARD_OTHER_AT_17{1376, 1449, 1476, 1503, 1642, 1779, 2178,
                                                 2576, 2591, 2603, 2862, 3121, 3435, 3748,
                                                 4123, 4535, 4876, 5241, 5916, 6662};
inline constexpr AgeBandRow STANDARD_OTHER_AT_25{591,  622,  634,  644,  699,  754,  811,
                                                 868,  945,  1023, 1153, 1283, 1367, 1451,
                                                 1596, 1756, 1888, 2030, 2291, 2579};
inline constexpr AgeBandRow STANDARD_OTHER_AT_55{383,  404,  412,  419,  458,  497, 536,
                                                 574,  608,  643,  705,  768,  903, 1039,
                                                 1142, 1256, 1350, 1451, 1639, 1846};
// Between 25 and 55 there are two rows to fill, 9 and 10: group 1 goes from 591 to 383, about 69 a
// row, which gives some 522 and 452.
inline constexpr AgeGrid DRAKE_STANDARD_OTHER_GRID =
    estimated_evenly<12>(given(0, STANDARD_OTHER_AT_17), given(8, STANDARD_OTHER_AT_25),
                         given(11, STANDARD_OTHER_AT_55));

// These are premiums before any demerit loading. Group 1 costs more here than under DRAKE
// STANDARD, 2395 against 2342, but less at 25, 808 against 1109.
inline constexpr AgeBandRow DRAKE_COMPREHENSIVE_AT_17{2395, 2522, 2655, 2788, 3082,  3376, 3623,
                                                      3868, 4672, 5474, 5918, 6361,  6849, 7336,
                                                      8070, 8715, 9369, 9838, 10846, 11931};
inline constexpr AgeBandRow DRAKE_COMPREHENSIVE_AT_25{808,  850,  895,  939,  1027, 1115, 1214,
                                                      1313, 1575, 1837, 1993, 2148, 2235, 2322,
                                                      2554, 2758, 2965, 3113, 3432, 3775};
inline constexpr AgeBandRow DRAKE_COMPREHENSIVE_AT_55{533,  561,  587,  612,  671,  729,  794,
                                                      858,  1039, 1220, 1316, 1411, 1503, 1594,
                                                      1753, 1893, 2035, 2137, 2356, 2592};
// Uses the same row numbers as the STANDARD grids, because both schemes look up one table of age
// bands. Age 21 is row 4, halfway between the given rows, so group 1 comes to about 1600.
inline constexpr AgeGrid DRAKE_COMPREHENSIVE_GRID =
    estimated_evenly<12>(given(0, DRAKE_COMPREHENSIVE_AT_17), given(8, DRAKE_COMPREHENSIVE_AT_25),
                         given(11, DRAKE_COMPREHENSIVE_AT_55));

// Third party only shares these figures, and price_driver takes 0.8 of them, so 984 counts as
// 787.20 before the other factors.
inline constexpr AgeBandRow DRAKE_OTHER_AT_17{984,  1035, 1091, 1147, 1240, 1334, 1459,
                                              1592, 2003, 2422, 2639, 2855, 3211, 3565,
                                              3922, 4314, 4637, 4984, 5625, 6335};
inline constexpr AgeBandRow DRAKE_OTHER_AT_25{399,  420,  442,  463,  504,  544,  592,
                                              639,  799,  958,  1042, 1125, 1222, 1319,
                                              1451, 1596, 1716, 1845, 2082, 2344};
inline constexpr AgeBandRow DRAKE_OTHER_AT_55{296,  312,  322,  332,  362,  391, 422,
                                              453,  572,  690,  742,  792,  868, 944,
                                              1038, 1142, 1227, 1319, 1489, 1676};
inline constexpr AgeGrid DRAKE_OTHER_GRID = estimated_evenly<12>(
    given(0, DRAKE_OTHER_AT_17), given(8, DRAKE_OTHER_AT_25), given(11, DRAKE_OTHER_AT_55));

}  // namespace drake
