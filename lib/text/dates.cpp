/*
 * Reads, writes and reckons with dates whose year is often kept as two digits. Text is cut into
 * three parts and read as numbers, then the year is placed in a century by a window that ends ten
 * years ahead, or today for a birth date. The parse functions add a check of the text and the
 * calendar to the unchecked ones. Sums in days and months go through day_number, which accepts
 * months and days outside their usual range and carries them over.
 */
#include "lib/text/dates.hpp"

#include <algorithm>
#include <array>
#include <chrono>

#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"
#include "platform/clock.hpp"

namespace {

namespace chrono = std::chrono;

constexpr int CENTURY = 100;
constexpr int MONTHS_IN_YEAR = 12;
constexpr int FURTHEST_YEARS_AHEAD = 10;

constexpr std::array<std::string_view, MONTHS_IN_YEAR> MONTH_NAMES{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

struct DateTexts {
    std::string_view day;
    std::string_view month;
    std::string_view year;
};

// Only the third character decides, so "1/2/93" does not count as having slashes; to_ddmmyy splits
// such texts itself.
bool has_slashes(std::string_view text) {
    return char_at(text, 2) == '/';
}

// The parts start at 0, 3 and 6 in "21/12/93" and at 0, 2 and 4 in "211293". They are views into
// the text and must not outlive it.
DateTexts date_texts(std::string_view text) {
    const std::size_t step = has_slashes(text) ? 3 : 2;
    return {slice(text, 0, 2), slice(text, step, 2), slice(text, 2 * step, 2)};
}

// The year keeps its two digits.
Date numbers_of(std::string_view text) {
    const DateTexts texts = date_texts(text);
    return {.year = to_int(texts.year), .month = to_int(texts.month), .day = to_int(texts.day)};
}

// A blank may stand for the leading zero, as in " 1", but a wholly blank part fails on its second
// character.
bool is_two_digits(std::string_view text) {
    return (is_digit(char_at(text, 0)) || char_at(text, 0) == ' ') && is_digit(char_at(text, 1));
}

// The text is tested as well as the date because to_int stops quietly at a stray character: "1x"
// would read as 1 and pass for a day.
std::optional<Date> checked(std::string_view text, Date date) {
    const DateTexts texts = date_texts(text);
    const bool well_formed =
        is_two_digits(texts.day) && is_two_digits(texts.month) && is_two_digits(texts.year);
    return well_formed && is_valid(date) ? std::optional(date) : std::nullopt;
}

int last_two_digits(int year) {
    // The second step keeps the result from 0 to 99 for negative numbers too: -7 gives 93.
    return (year % CENTURY + CENTURY) % CENTURY;
}

// Steps back from the latest year to the first with the wanted ending. With 2004 as the latest, 93
// leaves 1911, so 11 is taken off and gives 1993; 04 gives 2004 and 05 gives 1905.
int latest_year_ending_in(int two_digit_year, int latest) {
    return latest - last_two_digits(latest - two_digit_year);
}

// Month 13 of 1993 is January 1994 and month 0 is December 1992; 31 February 1994 counts on to 3
// March. days_in_month and add_months rely on this.
chrono::sys_days day_number(Date date) {
    const chrono::year_month month =
        chrono::year(date.year) / chrono::January + chrono::months(date.month - 1);
    return chrono::sys_days(month / 1) + chrono::days(date.day - 1);
}

const char* ordinal_ending(int day) {
    if (day == 1 || day == 21 || day == 31) return "st";
    if (day == 2 || day == 22) return "nd";
    if (day == 3 || day == 23) return "rd";
    // 11, 12 and 13 end up here as well, which is why the tests above name whole days and not last
    // digits.
    return "th";
}

}  // namespace

Date current_date() {
    const platform::LocalTime now = platform::local_time();
    return {now.year, now.month, now.day};
}

std::string today() {
    return dd_mm_yy(current_date());
}

int true_year(int two_digit_year, Date now) {
    return latest_year_ending_in(two_digit_year, now.year + FURTHEST_YEARS_AHEAD);
}

int days_in_month(int year, int month) {
    // For December this asks for month 13, which day_number carries into the next January.
    return days_between({year, month, 1}, {year, month + 1, 1});
}

bool is_valid(Date date) {
    // The month is tested first, since days_in_month would accept month 13 and count the days of a
    // January.
    return date.month >= 1 && date.month <= MONTHS_IN_YEAR && date.day >= 1 &&
           date.day <= days_in_month(date.year, date.month);
}

std::string_view month_name(int month) {
    return month >= 1 && month <= MONTHS_IN_YEAR ? MONTH_NAMES[month - 1] : "";
}

std::optional<Date> parse_date(std::string_view text, Date now) {
    return checked(text, unchecked_date(text, now));
}

std::optional<Date> parse_birth_date(std::string_view text, Date now) {
    return checked(text, unchecked_birth_date(text, now));
}

Date unchecked_date(std::string_view text, Date now) {
    Date date = numbers_of(text);
    date.year = true_year(date.year, now);
    return date;
}

Date unchecked_birth_date(std::string_view text, Date now) {
    Date date = numbers_of(text);
    date.year = latest_year_ending_in(date.year, now.year);
    // Dates compare by year, month and day. On 1 June 1994 "011294" first becomes December 1994,
    // still to come, and so turns into 1894; "010694" is today and stays in 1994.
    if (date > now) date.year -= CENTURY;
    return date;
}

std::string ddmmyy(Date date) {
    return format_text("%02d%02d%02d", date.day, date.month, last_two_digits(date.year));
}

std::string dd_mm_yy(Date date) {
    return format_text("%02d/%02d/%02d", date.day, date.month, last_two_digits(date.year));
}

std::string dd_mm_yyyy(Date date) {
    return format_text("%02d/%02d/%04d", date.day, date.month, date.year);
}

std::string date_in_words(Date date) {
    return format_text("%d%s %s %d", date.day, ordinal_ending(date.day),
                       std::string(month_name(date.month)).c_str(), date.year);
}

std::string to_ddmmyy(std::string_view text) {
    // This catches the empty text too, whose first character reads as a blank.
    if (char_at(text, 0) == ' ') return std::string(text);
    std::vector<std::string> parts = split(text, '/');
    if (parts.size() == 1 && is_two_digits(date_texts(text).year)) return ddmmyy(numbers_of(text));
    // Missing parts become empty texts and read as 0, so "5" gives "050000". A year of four digits
    // is cut to its last two.
    parts.resize(3);
    return ddmmyy({.year = to_int(parts[2]), .month = to_int(parts[1]), .day = to_int(parts[0])});
}

std::string to_dd_mm_yy(std::string_view text) {
    // Must precede the general case, which would give "00/00/00".
    if (text.starts_with("000000")) return "      ";
    if (char_at(text, 0) == ' ' || has_slashes(text)) return std::string(text);
    return dd_mm_yy(numbers_of(text));
}

int years_between(Date from, Date to) {
    // The anniversary need not exist, as it is only compared: from 29 February 1992, 28 February
    // 1994 gives 1 year and 1 March gives 2.
    const Date anniversary{to.year, from.month, from.day};
    return to.year - from.year - (to < anniversary ? 1 : 0);
}

int months_between(Date from, Date to) {
    return (to.year - from.year) * MONTHS_IN_YEAR + to.month - from.month;
}

int days_between(Date from, Date to) {
    return static_cast<int>((day_number(to) - day_number(from)).count());
}

int age_from_date(std::string_view birth_date, Date now) {
    return years_between(unchecked_birth_date(birth_date, now), now);
}

Date add_days(Date date, int days) {
    const chrono::year_month_day reached(day_number(date) + chrono::days(days));
    return {static_cast<int>(reached.year()), static_cast<int>(unsigned{reached.month()}),
            static_cast<int>(unsigned{reached.day()})};
}

Date add_months(Date date, int months) {
    // Working from the first of the month keeps a long day from spilling over, and adding no days
    // brings the month into range. From 31 January 1994 one month gives 1 February, and then the
    // day becomes 28.
    Date reached = add_days({date.year, date.month + months, 1}, 0);
    reached.day = std::min(date.day, days_in_month(reached.year, reached.month));
    return reached;
}

Date add_years(Date date, int years) {
    return add_months(date, years * MONTHS_IN_YEAR);
}
