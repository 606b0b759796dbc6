// What the help line says while a field is being edited.
#pragma once

// Holds the prompts that forms attach to their fields and show while a field is being edited.
// Field and RowField keep only a view of the text, which is sound because these arrays last as
// long as the program. Each prompt is centred on a single row, so it has to fit the width of the
// help line. The letters and ranges named here are enforced elsewhere, so a change to a rule needs
// the same change in its prompt.
inline constexpr char HELP_SURNAME[] = "Enter surname of proposer";
inline constexpr char HELP_INITIALS[] = "Enter initials of proposer";
inline constexpr char HELP_AREA[] =
    "Enter full rating area postal code - eg: GU12 1 or ?GU to select";
inline constexpr char HELP_DRIVERS_ALLOWED[] =
    "Drivers - A=Any(DECLARE YOUNGEST AGE), S=Ins'd & spouse, 1-5";
// Serves fields with different defaults: a blank becomes Y for a claim's fault but N for a
// conviction's accident. A default named here would be wrong for one of them.
inline constexpr char HELP_YES_OR_NO[] = "Enter Y=Yes or N=No";
inline constexpr char HELP_YEARS_NCD[] = "Enter number of years claim free driving in range 0 - 9";
inline constexpr char HELP_RAC_ADVANCED[] = "Enter R=RAC or A=Advanced motorist";
inline constexpr char HELP_PROPOSER_DOB[] = "Enter age OR date of birth of proposer - DDMMYY";
inline constexpr char HELP_DRIVER_DOB[] = "Enter age OR date of birth of driver - DDMMYY";
// The first letter is the marital status and the second the sex. A new proposal starts with MM.
inline constexpr char HELP_STATUS[] =
    "Enter MM=Married Male, MF=Married Female, SM=Single Male, SF=Single Female";
inline constexpr char HELP_LICENCE[] =
    "Enter F=Full,P=Provisional,N=Non UK - FD,PD or ND if DLVC restricted";
// The # changes the unit: 6 means six years and #6 six months.
inline constexpr char HELP_LICENCE_YEARS[] =
    "Enter years UK licence held or preceed with # if <1 year - eg #6=6 months";
inline constexpr char HELP_RELATION[] =
    "M=Main W=Wife H=Husband S=Son D=Daughter P=Parent C=Common Law O=Other";
inline constexpr char HELP_FREQUENCY[] = "Enter F=Frequent or O=Occasional use";
// Being in the range is not enough: the driver must also have an age on the proposal. With ages
// for drivers 1 and 2 only, 3 is refused.
inline constexpr char HELP_DRIVER_NUMBER[] =
    "Enter driver no corresponding with previous screen - 1=Main  2-5";
inline constexpr char HELP_DATE[] = "Enter date in DDMMYY format eg. 011282 or 120289";
inline constexpr char HELP_CLAIM_VALUE[] = "Enter value of claim";
// The rule takes 0 to 12.
inline constexpr char HELP_POINTS[] = "Enter Conviction Points as per driving licence";
inline constexpr char HELP_CAR_REF[] =
    "Enter ABI code, Vehicle Make or F2 <RETURN> for selection menu";
inline constexpr char HELP_CC[] = "Enter CC of car";
inline constexpr char HELP_CAR_YEAR[] = "Enter year of car & prefix/suffix - eg 92H or 82";
inline constexpr char HELP_CAR_VALUE[] = "Enter value of car";
inline constexpr char HELP_CLASS_OF_USE[] =
    "Enter class of use - X=Ex commuting, S=SD&P, 1, 2, or 3";
// A new proposal starts with C.
inline constexpr char HELP_COVER[] = "Enter cover type - C=Comp.  T=Tpft  P=Tp only";
inline constexpr char HELP_EXCESS[] = "Enter MAXIMUM vol. excess you wish to carry";
inline constexpr char HELP_OCCUPATION[] =
    "Select occupation code or press RETURN to pass completed field";
inline constexpr char HELP_LEASED[] = "For quotation purposes answer Y if car leased by proposer";
inline constexpr char HELP_PREVIOUS_INSURANCE[] =
    "Enter Y if previous insurance held & requesting intro. bonus";
// A blank, or an answer that begins with N, is stored as 0.
inline constexpr char HELP_DISQUALIFICATION[] = "Enter period of disqualification in months if any";
// F2 clears the field, and leaving it blank with RETURN is what opens the list. IN12 is not in the
// table of codes itself but passes as a form of IN10.
inline constexpr char HELP_CONVICTION_CODE[] =
    "Enter conviction code - SP30, IN12 etc OR press F2 <RETURN> for list";
// These six letters are the ones that check_claim_field accepts, so the two must change together.
// A blank answer becomes A.
inline constexpr char HELP_CLAIM_TYPE[] =
    "Enter I=Injury, W=Windscreen, F=Fire, T=Theft, A=Accident, N=N/A";
inline constexpr char HELP_SELF_EMPLOYED[] = "If proposer is self employed enter a Y=Yes response";
inline constexpr char HELP_FAMILY_CARS[] = "Enter TOTAL number of family cars at this address";
inline constexpr char HELP_GARAGED[] = "Enter Y=Garaged, N=Non Garaged or R=Parked on road";
inline constexpr char HELP_BODY_TYPE[] = "Enter body type from selection list";
inline constexpr char HELP_RESIDENCY[] = "Enter years of continuous residency in the U.K.";
inline constexpr char HELP_DISABILITY[] = "Press F2 key and <RETURN> to display Disability List";
inline constexpr char HELP_DISABILITY_YEARS[] = "Enter length of disability in years";
inline constexpr char HELP_SECURITY[] = "Press F2 and ENTER keys to re-select security type";
inline constexpr char HELP_INSURER[] = "Press F2 and ENTER keys to re-select existing insurer";
inline constexpr char HELP_YEARS_SINCE_INSURED[] =
    "Period since last insurance - 0-9 where 9=9+ years";
inline constexpr char HELP_YEARS_COMPANY_CAR[] =
    "Number of years company car experiance - 0-9 where 9=9+ years";
inline constexpr char HELP_YEARS_SINCE_COMPANY_CAR[] =
    "No. years since company car returned - 0-9 where 9=9+ years";
inline constexpr char HELP_NCD_FIRST_CAR[] =
    "Enter amount of NCD earned on first car 0-9 - Proof required";
inline constexpr char HELP_QUOTE_SOURCE[] =
    "Press F2 and ENTER keys for selection menu or type first letter of choice";
inline constexpr char HELP_DRIVER_NAME[] =
    "Enter driver name if required - You will need this for proposals";
inline constexpr char HELP_PART_TIME_OCCUPATION[] = "Enter part time occupation code if applicable";
inline constexpr char HELP_COLOUR[] = "Enter colour of car from the F2 selection list";
// A new proposal starts with 12000.
inline constexpr char HELP_MILEAGE[] = "Enter the estimated annual mileage";
inline constexpr char HELP_CARS_OWNED[] = "Enter the total number of cars owned by THIS driver";
