// What the error box and the warning box say about an answer.
#pragma once

// Holds the wording that the entry checks show when they refuse or question an answer. A check
// gives back one of the ERROR_ texts as its Problem, or an empty Problem when the answer passes,
// so the text is the only thing that tells the operator which rule was broken. Being inline, each
// constant has one definition however many files include this header.
inline constexpr char ERROR_YES_OR_NO[] = "Answer Y=Yes N=No";
// Also covers a range: the proposer rules give it for years of NCD above 9, so "10" is refused
// with this text.
inline constexpr char ERROR_NUMERIC[] = "Invalid numeric entered";
// Covers a "BT" sector outside Northern Ireland mode as well as a postcode that is not found.
inline constexpr char ERROR_UNKNOWN_POSTCODE[] = "Unknown postal code";
inline constexpr char ERROR_CONVICTION_CODE[] = "Invalid conviction code";
// The letters must agree with the "RAN" that check_proposer_field accepts.
inline constexpr char ERROR_RAC_ADVANCED[] = "Answer R=RAC, A=Advanced Motorist or N=N/A";
// These are the four codes that pick_status and pick_sex give, so a change here has to be made
// there too.
inline constexpr char ERROR_STATUS[] =
    "MM=Married Male, MF=Married Female, SM=Single Male or SF=Single Female";
inline constexpr char ERROR_LICENCE[] =
    "Answer F=Full, P=Provisional, N=Non UK - FD, PD or ND if DLVC restricted";
inline constexpr char ERROR_AGE_AND_NCD[] = "Age incompatible with NCD";
inline constexpr char ERROR_DRIVER_NUMBER[] = "Enter driver no. 1 - 5";
inline constexpr char ERROR_DATE[] = "Invalid Entry - Format must be DDMMYY";
inline constexpr char ERROR_POINTS[] = "Penalty points cannot exceed 12 per code";
inline constexpr char ERROR_CLASS_OF_USE[] = "Enter class of use X=Ex commuting,S=SD&P,1,2 or 3";
inline constexpr char ERROR_COVER[] = "Enter cover C=comp, T=tpft, P=tp only";
inline constexpr char ERROR_EXCESS[] = "Enter nearest preffered excess in range 0 - 500";
inline constexpr char ERROR_UNKNOWN_CAR[] = "Unknown car reference";
inline constexpr char ERROR_RELATION[] = "Enter M, P, H, W, S, D, C, or O as defined on help line";
inline constexpr char ERROR_AGE_MISSING[] = "Enter valid drivers age in range 17-90";
inline constexpr char ERROR_LICENCE_YEARS[] = "Licence years incompatible with drivers age";
inline constexpr char ERROR_FREQUENCY[] = "Enter F=Frequent, O=Occassional or N=N/A";
inline constexpr char ERROR_CAR_VALUE[] = "Minimum car value is 100";
inline constexpr char ERROR_CAR_YEAR[] =
    "Enter year of vehicle & registration letter - eg 89F or 80";
// check_proposer_field looks at how the answer begins: A, S or a digit from 1 to 5.
inline constexpr char ERROR_DRIVERS_ALLOWED[] =
    "Enter No. of drivers or A=any, S=insured & spouse, 1-5";
inline constexpr char ERROR_DISQUALIFICATION[] = "Enter period of disqualification in months";
inline constexpr char ERROR_CLAIM_TYPE[] =
    "Enter I=Injury, W=Windscreen, F=Fire, T=Theft, A=Accident, N=N/A";
// The same three letters that pick_garaged gives.
inline constexpr char ERROR_GARAGED[] = "Enter Y=Garaged, N=Non Garaged or R=Parked on road";
inline constexpr char ERROR_BODY_TYPE[] = "Incorrect response - Press F2 and reselect body type";
inline constexpr char ERROR_QUOTE_SOURCE[] =
    "Incorrect response - Press F2 and ENTER keys to reselect";
inline constexpr char ERROR_TOO_MANY_POSTCODES[] =
    "Too many possibilities - re-enter with more characters";
inline constexpr char ERROR_AGE_UNACCEPTABLE[] = "Age of driver unacceptable";

// On the help line, under the error box that says that the client may be saved.
inline constexpr char HELP_SAVE_IN_DOUBT[] =
    "Save it again once the disk is mended: nothing is saved twice";

inline constexpr char WARNING_TEMPORARY_RESIDENT[] = "If temporary resident - Quote will be void";
inline constexpr char WARNING_CAR_YEAR[] = "Car year selected is outside production range date";
