// Dates. Files and fields keep two-digit years; every sum and comparison is done on the true year.
//
// A two-digit year lies between 89 years back and 10 ahead, but a date of birth lies in the past.
// Whatever depends on the present takes it as a last argument, which is today's date by default.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

struct Date {
    int year;   // 1994
    int month;  // 1 to 12
    int day;    // 1 to 31

    auto operator<=>(const Date&) const = default;
};

Date current_date();

// Today's date as "DD/MM/YY".
std::string today();

int true_year(int two_digit_year, Date now = current_date());

int days_in_month(int year, int month);

// Whether the calendar has such a day.
bool is_valid(Date date);

// "January" to "December"; empty for any other number.
std::string_view month_name(int month);

// From "DDMMYY" or "DD/MM/YY"; nothing when the text is blank or names no day of the calendar.
std::optional<Date> parse_date(std::string_view text, Date now = current_date());
std::optional<Date> parse_birth_date(std::string_view text, Date now = current_date());

// The same for stored dates that must count even when the calendar lacks them ("000392", or the
// "29/02/81" made from an age): the numbers are taken as they stand.
Date unchecked_date(std::string_view text, Date now = current_date());
Date unchecked_birth_date(std::string_view text, Date now = current_date());

std::string ddmmyy(Date date);         // "211293"
std::string dd_mm_yy(Date date);       // "21/12/93"
std::string dd_mm_yyyy(Date date);     // "21/12/1993"
std::string date_in_words(Date date);  // "21st December 1993"

// "1/2/93" gives "010293". A text that is empty or begins with a blank comes back as it is.
std::string to_ddmmyy(std::string_view text);

// "010293" gives "01/02/93" and "000000" six blanks. A text that is empty, begins with a blank or
// has its slashes already comes back as it is.
std::string to_dd_mm_yy(std::string_view text);

// Whole years, as an age is counted.
int years_between(Date from, Date to);

// By the calendar's months, whatever the days: from 31 January to 1 February is 1.
int months_between(Date from, Date to);

int days_between(Date from, Date to);

// The age of someone born on "DD/MM/YY" or "DDMMYY".
int age_from_date(std::string_view birth_date, Date now = current_date());

// Counts may be negative. A day that the month reached lacks becomes that month's last.
Date add_days(Date date, int days);
Date add_months(Date date, int months);
Date add_years(Date date, int years);
