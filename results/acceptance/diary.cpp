/*
 * Works out the reminders of an acceptance and writes each to the diary under the day it falls
 * due. diary_reminders only builds them, counting days from the start of cover; post_diary opens
 * the diary, locks it and adds the lines that the day's record does not yet hold. Lines are
 * compared as whole texts, so a reminder has to be built alike each time to be known again.
 */
#include "results/acceptance/diary.hpp"

#include <algorithm>

#include "lib/config/config.hpp"
#include "lib/text/numbers.hpp"
#include "results/acceptance/book_line.hpp"

namespace {

constexpr BookField DIARY_CLIENT{0, 17};
constexpr BookField DIARY_FILE_REFERENCE{17, 8};
constexpr BookField DIARY_PRODUCT{25, 5};
constexpr BookField DIARY_TEXT{34, 35};
constexpr BookField DIARY_KIND{69, 1};

constexpr std::string_view COVER_NOTE_KIND = "V";
constexpr std::string_view NCD_PROOF_KIND = "D";
constexpr int DAYS_FOR_NCD_PROOF = 7;

// A day from 1 to 31 and a month from 1 to 12, whether or not the month has that day.
bool has_day_and_month(std::string_view date) {
    const std::vector<std::string> numbers = split(date, '/');
    // A text without two slashes ends here, before the numbers are read by index.
    if (numbers.size() != 3) return false;
    const int day = to_int(numbers[0]);
    const int month = to_int(numbers[1]);
    return day >= 1 && day <= 31 && month >= 1 && month <= 12;
}

// A day that its month lacks, as an old record may hold, counts as the month's last.
Date start_of_cover(const AcceptanceForm& form, Date now) {
    const std::string text = to_dd_mm_yy(trimmed(form.cover_note_date));
    if (!has_day_and_month(text)) return now;
    Date start = unchecked_date(to_ddmmyy(text), now);
    // 31/04/24 becomes 30/04/24, so the days are counted from a real date.
    start.day = std::min(start.day, days_in_month(start.year, start.month));
    return start;
}

std::string diary_line(const Acceptance& acceptance, std::string_view subject,
                       std::string_view kind) {
    const ClientKey& client = acceptance.client.key;
    // Values longer than their field are cut. The client has 17 places, so a surname of 16 letters
    // leaves no room for the initial after the blank.
    return BookLine()
        .set(DIARY_CLIENT, client.surname + " " + char_at(client.initials, 0))
        .set(DIARY_FILE_REFERENCE, acceptance.form.file_reference)
        .set(DIARY_PRODUCT, "Motor")
        .set(DIARY_TEXT, sys_rtrim(subject) + ": " + acceptance.form.registration)
        .set(DIARY_KIND, kind)
        .text();
}

// A policy accepted again, or by two stations at once, has its reminders already.
bool holds_line(Database& diary, std::string_view day, std::string_view line) {
    if (!diary.db_find_exact(day)) return false;
    return std::ranges::any_of(book_lines(diary.db_read()),
                               [&](const BookLine& held) { return held.text() == line; });
}

}  // namespace

std::vector<Reminder> diary_reminders(const Acceptance& acceptance, Date now) {
    const AcceptanceForm& form = acceptance.form;
    const Date start = start_of_cover(form, now);

    std::vector<Reminder> reminders;
    if (!is_blank(form.cover_note_days)) {
        reminders.push_back({add_days(start, to_int(form.cover_note_days)),
                             diary_line(acceptance, "C/note - " + acceptance.booked_contract_code(),
                                        COVER_NOTE_KIND)});
    }
    // A blank answer brings no reminder, but one other than Y does, seven days after the start of
    // cover: 25/01/24 gives 01/02/24.
    if (!is_blank(form.ncd_proof) && form.ncd_proof != "Y") {
        reminders.push_back({add_days(start, DAYS_FOR_NCD_PROOF),
                             diary_line(acceptance, "Chase NCD", NCD_PROOF_KIND)});
    }
    return reminders;
}

void post_diary(const Acceptance& acceptance) {
    const std::vector<Reminder> reminders = diary_reminders(acceptance);
    if (reminders.empty()) return;

    Database diary = db_open_or_create({suite_config().data_dir + "DIARY"}, "Diary");
    // Held from the search to the last append, so two stations cannot both find a line missing and
    // both add it. append_lines takes the lock again inside this one.
    const DbLock lock = diary.db_begin();
    for (const Reminder& reminder : reminders) {
        const std::string day = ddmmyy(reminder.due);
        if (!holds_line(diary, day, reminder.line)) append_lines(diary, day, reminder.line);
    }
    diary.db_close();
}
