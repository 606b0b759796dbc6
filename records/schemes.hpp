// What the suite knows of every scheme: its name, the set-up row it is rated on, the date of its
// rates in each rate set, and the names its quotations go by. The engine's raters and the results
// program both read them here.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "lib/text/rate_table.hpp"
#include "records/terms_codes.hpp"

// A name may end in one of these marks, which the lists show as a colour.
inline constexpr char GUARANTEED_QUOTE_MARK = '~';
inline constexpr char GUARANTEED_ACCEPTANCE_MARK = '\252';

// For a scheme whose results screen shows the row that it is rated on.
inline constexpr int RATED_ROW = -1;

struct Scheme {
    int scheme_no;
    std::string_view name;
    // The row of the proposal's area and car-group codes and occupation ratings that the scheme's
    // rater sets up on. Schemes of one insurer often share a row.
    int setup_row;
    std::string_view current_rate_date;
    std::string_view previous_rate_date;
    // The row whose area and car group the results screen shows, where it is not the rated one.
    int screen_row = RATED_ROW;
};

// In scheme order. A number that is missing is an empty slot.
inline constexpr Scheme SCHEME_TABLE[] = {
    {0, "ANSVAR", 0, "Sept 93", "Sept 93"},
    {1, "INDEPENDENT PRIVATE CAR~", 1, "Mar 94", "Mar 94"},
    {2, "BISHOPSGATE~", 2, "Apl 94", "Feb 94"},
    {3, "BISHOPSGATE MOTORCARE 55~", 2, "Apl 94", "Feb 94"},
    {4, "CORNHILL", 4, "Apl 94", "Jan 94"},
    {5, "CORNHILL - PREMIUM SAVER", 4, "Apl 94", "Jan 94"},
    {6, "GEN. ACC. - DRIVERS CLUB", 10, "Apl 94", "Jan 94"},
    {7, "EAGLE STAR - MOTORSTAR", 7, "Jan 94", "Jan 94"},
    {8, "CLOVERLEAF~", 8, "Jly 93", "Jly 93"},
    {9, "G.R.E.", 9, "Apl 93", "Oct 93"},
    {10, "GENERAL ACCIDENT MOTOR OPTIONS", 10, "Dec 93", "Dec 93"},
    {11, "NORMAN VALUE 100", 14, "Mar 94", "Mar 94"},
    {12, "LEGAL & GENERAL", 12, "Apl 94", "Sept 93"},
    {13, "LEGAL & GENERAL OVER 60", 12, "Apl 94", "Sept 93"},
    {14, "NORMAN", 14, "Sept 93", "Sept 93"},
    {15, "NORWICH UNION", 15, "Jan 94", "Jan 94"},
    {16, "N.I.G - STANDARD", 16, "Feb 94", "Feb 94"},
    {17, "N.I.G - OPTION", 16, "Feb 94", "Feb 94"},
    {18, "NORTHERN STAR", 18, "Feb 94", "Feb 94"},
    {19, "MOTOR STAR 30", 18, "Feb 94", "Feb 94"},
    {20, "AGF MOTOR POLICIES~", 20, "Dec 93", "Aug 93"},
    {21, "PROVINCIAL", 21, "Mar 94", "Mar 94"},
    {22, "PROVINCIAL PREMIER 35", 21, "Mar 94", "Mar 94"},
    {23, "ROYAL - MOTORSHIELD", 23, "Feb 94", "Feb 94"},
    {24, "ROYAL AUTOSHIELD~", 23, "Apl 94", "Feb 94"},
    {25, "CAR SHIELD 50", 23, "Feb 94", "Feb 94"},
    {26, "CITY OF WESTMINSTER PLUS~", 26, "Apl 94", "Oct 93"},
    {27, "AXA SEVERN", 28, "Dec,93", "Dec,93"},
    {28, "AXA", 28, "Nov 93", "Nov 93"},
    {29, "AXA - WESTWAY", 28, "Nov 93", "Nov 93"},
    {30, "SERVICE", 30, "Apl 94", "Jan 94"},
    {31, "AVON", 32, "Jan 94", "Jan 94"},
    {32, "AVON 35", 32, "Jan 94", "Jan 94"},
    {33, "AVON SELECT", 32, "Jan 94", "Jan 94"},
    {35, "IRON TRADES - DRIVE IT", 35, "Jly 93", "Jly 93"},
    {36, "ZURICH~", 36, "Mar 94", "Mar 94"},
    {37, "IBEX CATHEDRAL 1", 84, "Apl 93", "Dec 93"},
    {38, "IBEX CATHEDRAL 2", 84, "Apl 93", "Dec 93"},
    {39, "IBEX CATHEDRAL 3", 84, "Apl 93", "Dec 93"},
    {40, "ALS MOTOR POLICIES - ECONOMY", 72, "Mar 94", "Mar 94"},
    {41, "HOLDSURE - B RATES", 41, "Mar 94", "Mar 94"},
    {42, "SABRE", 42, "Jan 94", "Jan 94"},
    {43, "ENTERPRISE", 43, "Mar 94", "Mar 94"},
    {44, "WEST YORKSHIRE", 44, "Jan 94", "Jan 94"},
    {45, "SHEAD RURAL SCHEME", 89, "Feb 94", "Feb 94"},
    {46, "LINK SCHEME 60~", 46, "Mar 94", "Mar 94"},
    {47, "ORION", 47, "Apl 93", "Dec 93"},
    // Rated on WREN's row. The results screen shows the scheme's own area and car group, and
    // spells its area letters as the Angus guide does.
    {48, "WREN ANGUS SCHEME~", 71, "Jan 94", "Jan 94", 48},
    {49, "ITT LONDON & EDINBURGH\252", 49, "Apl 94", "Mar 94"},
    {50, "K.G.M. POLICIES", 50, "Feb 94", "Feb 94"},
    {51, "K.G.M. POLICIES - SCHEME", 50, "Feb 94", "Feb 94"},
    {52, "PEGASUS ECONOMY", 52, "Mar 94", "Mar 94"},
    {53, "PEGASUS STANDARD", 52, "Mar 94", "Mar 94"},
    {54, "PEGASUS CIVIL SERVANT", 52, "Mar 94", "Mar 94"},
    {55, "MOTORING GOLD", 15, "Jan 94", "Jan 94"},
    {56, "ECLIPSE SELECT", 56, "Jan 94", "Jan 94"},
    {57, "COMMERCIAL UNION - BONUS", 57, "Apl 93", "Dec 93"},
    {58, "COMMERCIAL UNION - DUAL", 57, "Apl 93", "Dec 93"},
    {59, "GAN MINSTER - OPTIMA~", 65, "Apl 94", "Mar 94"},
    {60, "LINK LOVES LADY - SCHEME~", 46, "Mar 94", "Mar 94"},
    {61, "ABBEY STANDARD", 61, "Apl 94", "Jan 94"},
    {62, "ABBEY ECONOMY", 61, "Apl 94", "Jan 94"},
    {63, "WREN MOTOR POLICIES RAC RATES~", 71, "Apl 93", "Apl 93"},
    {64, "AVON 5+", 32, "Jan 94", "Jan 94"},
    {65, "GAN MINSTER - ALPHA~", 65, "Apl 94", "Mar 94"},
    {66, "GAN MINSTER ELITE~", 66, "Apl 94", "Jan 94"},
    {67, "PROVIDENT SECOND CAR", 68, "Feb 94", "Feb 94"},
    {68, "PROVIDENT", 68, "Feb 94", "Feb 94"},
    {69, "WREN MOTOR POLICIES OVER-30~", 71, "Apl 93", "Apl 93"},
    {70, "HIBERNIAN~", 70, "Feb 94", "Feb 94"},
    {71, "WREN MOTOR POLICIES~", 71, "Apl 93", "Apl 93"},
    {72, "ALS MOTOR POLICIES - STANDARD", 72, "Mar 94", "Mar 94"},
    {73, "WARWICK MOTOR POLICIES", 73, "Jan 94", "Jan 94"},
    {74, "DOMINION", 74, "Oct 93", "Oct 93"},
    {75, "DOMINION POPULAR", 75, "Oct 92", "Oct 92"},
    {76, "MT MOTOR POLICIES", 76, "Mar 93", "Mar 93"},
    {77, "MT SELECT", 76, "Mar 93", "Mar 93"},
    {78, "HIBERNIAN MOTORWISE~", 78, "Feb 94", "Feb 94"},
    {79, "PROVIDENT YOUNG LADY DRIVER", 68, "Feb 94", "Feb 94"},
    {80, "N.I.G. - FLEXPLAN", 16, "Feb 94", "Feb 94"},
    {81, "IRON TRADES 2", 35, "Jly 93", "Jly 93"},
    {82, "PEGASUS CAREFUL MOTORIST", 52, "Mar 94", "Mar 94"},
    {83, "IBEX IIB NON-SMOKERS SCHEME", 84, "Apl 94", "Dec 93"},
    {84, "IBEX", 84, "Apl 94", "Dec 93"},
    {85, "EQUITY RED STAR", 85, "Feb 94", "Feb 94"},
    {86, "ST PAUL INTERNATIONAL", 86, "Apl 94", "Mar 94"},
    {87, "CORINTHIAN", 87, "June 93", "June 93"},
    {88, "DORIC", 88, "Dec 93", "Dec 93"},
    {89, "SHEAD", 89, "Feb 94", "Feb 94"},
    {90, "BRITISH STANDARD", 90, "Feb 94", "Feb 94"},
    {91, "LION\252", 91, "Apl 94", "Feb 94"},
    {92, "FOLGATE", 92, "Oct 93", "Oct 93"},
    {93, "RENOWN", 93, "Oct 93", "Oct 93"},
    // Rated on its own row. The results screen shows RENOWN's row, as for PELLOWBY SENIOR.
    {94, "RENOWN SELECT", 94, "Oct 93", "Oct 93", 93},
    {95, "IBEX BECKETT", 84, "Apl 94", "Dec 93"},
    {96, "EQUITY RED STAR - EXEC. OPTION~", 85, "Apl 94", "Feb 94"},
    {97, "ECLIPSE SELECT ECONOMY", 56, "Jan 94", "Jan 94"},
    {98, "SUMMIT", 98, "Jan 94", "Jan 94"},
    {99, "CROWE/SWAN STANDARD", 99, "Apl 94", "Jan 94"},
    {100, "CROWE/SWAN PEN", 99, "Apl 94", "Jan 94"},
    {101, "LOMBARD", 101, "Apl 94", "Jan 94"},
    {102, "TORCH", 102, "Apl 93", "Apl 93"},
    {103, "DRAKE STANDARD~", 103, "Apl 93", "Dec 93"},
    {104, "DRAKE~", 104, "Apl 93", "Dec 93"},
    {105, "F.G.I.", 105, "Aug 93", "Aug 93"},
    {106, "HIGHWAY", 106, "Dec 93", "Dec 93"},
    {107, "TORCH ECONOMY", 102, "Apl 93", "Apl 93"},
    {108, "TORCH ECONOMY PLUS", 102, "Apl 93", "Apl 93"},
    // EASTWEST has no rater here: its rows are the results screen's alone.
    {109, "EASTWEST - STANDARD", 109, "Oct 92", "Oct 92"},
    {110, "EASTWEST - SAFEDRIVER", 109, "Oct 92", "Oct 92"},
    {111, "CROWE/SWAN ECONOMY", 99, "Apl 94", "Jan 94"},
    {112, "BIIBACover - STANDARD~", 72, "Mar 94", "Mar 94"},
    {113, "BIIBACover - ECONOMY~", 72, "Mar 94", "Mar 94"},
    {114, "WELLINGTON", 114, "Feb 94", "Feb 94"},
    {115, "WHITE ROSE", 115, "Jan 94", "Jan 94"},
    {116, "ZENITH GOLD", 116, "Apl 94", "Mar 94"},
    {117, "ZENITH SILVER", 116, "Apl 94", "Mar 94"},
    {118, "EQUITY RED STAR - EXECUTIVE", 85, "Apl 94", "Feb 94"},
    {119, "LION - OPTION\252", 91, "Apl 94", "Feb 94"},
    {120, "ORION START-UP", 47, "Jan 94", "Jan 94"},
    // Rated on N.I.G. - OPTION's row, with N.I.G.'s area copied onto it. The results screen
    // shows N.I.G.'s row for both the area and the car group.
    {121, "NIG CAREFUL DRIVERS", 17, "Feb 94", "Feb 94", 16},
    {122, "NORMAN MASTER MOTORIST", 14, "Mar 94", "Mar 94"},
    {123, "NORMAN LADYCAR 1", 14, "Sept 93", "Sept 93"},
    {124, "SHEAD FLEXIPLAN - 9666", 89, "Feb 94", "Feb 94"},
    {125, "HOLDSURE", 41, "Mar 94", "Mar 94"},
    {126, "ITT LONDON & EDINBURGH - VIGILANT\252", 49, "Apl 94", "Feb 94"},
    {127, "BISHOPSGATE LADYCARE~", 2, "Apl 94", "Feb 94"},
    {128, "K.G.M. Economy", 50, "Feb 94", "Feb 94"},
    {129, "N.U. LADY MOTORING", 15, "Jan 94", "Jan 94"},
    {130, "PROVIDENT LADY DRIVA", 68, "Feb 94", "Feb 94"},
    {131, "ZURICH FIFTY PLUS~", 36, "Mar 94", "Mar 94"},
    {132, "CORINTHIAN RETIREMENT PLAN", 87, "June 93", "June 93"},
    {133, "CORINTHIAN OVERDRIVE", 87, "June 93", "June 93"},
    {134, "CORINTHIAN FEMALE PLAN", 87, "June 93", "June 93"},
    {135, "EQUITY RED STAR TARGET", 85, "Feb 94", "Feb 94"},
    {136, "INDEPENDENT MOTOR BY DESIGN~", 1, "Mar 94", "Mar 94"},
    {137, "SHEAD IIB COMMUTERS SCHEME", 89, "Feb 94", "Feb 94"},
    // No rater here, and a row beyond the proposal's: the screen shows no area or car group.
    {138, "EAGLE STAR - TRADESTAR", 138, "Jul 92", "Jul 92"},
    {139, "B.P. CAR 1\252", 38, "Apl 94", "Mar 94"},
    {140, "B.P. CAR 2\252", 38, "Apl 94", "Mar 94"},
    {141, "B.P. CAR 3\252", 38, "Apl 94", "Mar 94"},
    {142, "SUN ALLIANCE ECONOMY\252", 38, "Apl 94", "Mar 94"},
    {143, "SUN ALLIANCE STANDARD\252", 38, "Apl 94", "Mar 94"},
    {144, "SUN ALLIANCE STANDARD PLUS\252", 38, "Apl 94", "Mar 94"},
    {145, "SERVICE ECONOMY DRIVE 25", 30, "Apl 94", "Feb 94"},
    {146, "SERVICE ECONOMY DRIVE 35", 30, "Apl 94", "Feb 94"},
    {147, "SERVICE ECONOMY DRIVE 55", 30, "Apl 94", "Feb 94"},
    {148, "RENOWN - PELLOWBY SENIOR", 93, "Feb 94", "Feb 94"},
    {149, "TORCH GOLDSTAR PLUS", 102, "Mar 94", "Mar 94"},
    {150, "PROVIDENT SQUARE DEAL", 68, "Mar 94", "Mar 94"},
    {151, "PROVIDENT TOP CHOICE", 68, "Mar 94", "Mar 94"},
    {152, "PROVINCIAL VALUE 30", 21, "Mar 94", "Mar 94"},
    {153, "BIIBA YOUNG DRIVER", 72, "Mar 94", "Mar 94"},
    {154, "B.P. CAR PRIMARY\252", 38, "Apl 94", "Apl 94"},
    {155, "HOLDSURE 250 POLICY", 41, "Apl 94", "Apl 94"},
    {156, "ST PAUL INTERNATIONAL FIRST BASE~", 86, "Apl94", "Apl94"},
};

// The scheme's place in SCHEME_TABLE, or the table's length for an empty slot. A place and not a
// pointer, since a compiler that checks pointers may not compare one with null while it compiles.
constexpr std::size_t scheme_place(int scheme_no) {
    std::size_t place = 0;
    while (place < std::size(SCHEME_TABLE) && SCHEME_TABLE[place].scheme_no != scheme_no) ++place;
    return place;
}

// Null for an empty slot.
constexpr const Scheme* find_scheme(int scheme_no) {
    const std::size_t place = scheme_place(scheme_no);
    return place < std::size(SCHEME_TABLE) ? &SCHEME_TABLE[place] : nullptr;
}

// For a rater's SETUP_ROW: a scheme that the table lacks does not build.
consteval int setup_row_of(int scheme_no) {
    const std::size_t place = scheme_place(scheme_no);
    if (place == std::size(SCHEME_TABLE)) throw "a scheme without a row";
    return SCHEME_TABLE[place].setup_row;
}

// The set-up row whose codes the results screens show for the scheme: sister schemes share one.
// Its own number for a scheme that the table lacks.
constexpr int screen_row_of(int scheme_no) {
    const std::size_t place = scheme_place(scheme_no);
    if (place == std::size(SCHEME_TABLE)) return scheme_no;
    const Scheme& scheme = SCHEME_TABLE[place];
    return scheme.screen_row == RATED_ROW ? scheme.setup_row : scheme.screen_row;
}

// A scheme that prices some risks at a rate of its own says which in its quotation's restriction
// code, and the lists name the quotation after that rate.
struct SpecialRateName {
    int scheme_no;
    RestrictionCode restriction_code;
    std::string_view name;
};

inline constexpr SpecialRateName SPECIAL_RATE_NAMES[] = {
    {22, RESTRICTION_SPECIAL_RATE, "PROVINCIAL OPTION 35"},
    {22, RESTRICTION_THIRD_SPECIAL_RATE, "PROVINCIAL LEISURE 50"},
    {30, RESTRICTION_SPECIAL_POLICY_RATE, "SERVICE POLICIES - SPECIAL"},
    {41, RESTRICTION_SPECIAL_RATE, "HOLDSURE SUPER B SCHEME"},
    {46, RESTRICTION_SPECIAL_RATE, "LINK SCHEME 12~"},
    {50, RESTRICTION_LADY_DRIVER_RATE, "KGM LADY DRIVER"},
    {50, RESTRICTION_LOW_RISK_OCCUPATION_RATE, "KGM SEDENTARY SCHEME"},
    {66, RESTRICTION_SECOND_SPECIAL_RATE, "GAN MINSTER ELITE 45"},
    {69, RESTRICTION_SPECIAL_RATE, "WREN MOTOR POLICIES OVER-50~"},
    {69, RESTRICTION_SECOND_SPECIAL_RATE, "WREN MOTOR POLICIES RAC OVER-30~"},
    {69, RESTRICTION_THIRD_SPECIAL_RATE, "WREN MOTOR POLICIES RAC OVER-50~"},
    {63, RESTRICTION_SPECIAL_RATE, "WREN MOTOR POLICIES RAC SCHEME~"},
    {71, RESTRICTION_SPECIAL_RATE, "WREN MOTOR POLICIES SCHEME~"},
    {72, RESTRICTION_LOW_RISK_OCCUPATION_RATE, "ALS POLICIES - SCHEME"},
    {72, RESTRICTION_OCCUPATION_RATE, "ALS - OCCUPATION SCHEME"},
    {86, RESTRICTION_SPECIAL_RATE, "St. PAUL - EXECUTIVE"},
    {89, RESTRICTION_LOW_RISK_OCCUPATION_RATE, "SHEAD - HOUSEWIFE"},
    {93, RESTRICTION_GENERAL_SCHEME_RATE, "RENOWN - GENERAL SCHEME"},
    {93, RESTRICTION_ELECTRIC_SCHEME_RATE, "RENOWN - ELECTRIC SCHEME"},
    {93, RESTRICTION_GLAXO_SCHEME_RATE, "RENOWN - GLAXO SCHEME"},
    {106, RESTRICTION_SPECIAL_RATE, "HIGHWAY - SCHEME"},
    {106, RESTRICTION_THIRD_SPECIAL_RATE, "HIGHWAY - B SCHEME"},
    {116, RESTRICTION_SPECIAL_RATE, "ZENITH GOLD - DATSUN SCHEME"},
    {117, RESTRICTION_SPECIAL_RATE, "ZENITH SILVER - DATSUN SCHEME"},
    {125, RESTRICTION_OCCUPATION_SCHEME_RATE, "HOLDSURE OCCUPATION SCHEME"},
    {125, RESTRICTION_SECOND_SPECIAL_RATE, "HOLDSURE QORVA 100 SCHEME"},
    {125, RESTRICTION_THIRD_SPECIAL_RATE, "HOLDSURE QORVA 250 SCHEME"},
};

// What the lists call these schemes' quotations for cover other than comprehensive.
struct CoverName {
    int scheme_no;
    std::string_view name;
};

inline constexpr CoverName NAMES_BELOW_COMPREHENSIVE[] = {
    {139, "B.P. CAR~"},
    {142, "SUN ALLIANCE~"},
};

// An office that the setting select_rename_code names lists MT SELECT under its own scheme's name.
inline constexpr int OFFICE_RENAMED_SCHEME = 77;
inline constexpr std::string_view OFFICE_SCHEME_NAME = "MT SELECT - J.P. MARSK SCHEME";

// ZURICH and ZURICH FIFTY PLUS collect instalments by the insurer's own direct debit: a plan of
// their own, and a loading on the premium of a policy accepted to be paid so.
inline constexpr NumberList ZURICH_DIRECT_DEBIT_SCHEMES = "36,131"_numbers;
