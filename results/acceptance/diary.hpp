// The reminders that an acceptance leaves in the office's diary: the end of the cover note, and
// proof of no-claims discount that is still to come.
//
// "DIARY" in the data directory has a record for each day, keyed DDMMYY, with a line a reminder.
#pragma once

#include <string>
#include <vector>

#include "lib/text/dates.hpp"
#include "results/acceptance/acceptance.hpp"

struct Reminder {
    Date due;
    std::string line;
};

// Without a cover note date they count from `now`. The cover note's reminder names what the
// policy is booked under, so that the policy accepted again words it as its first acceptance did.
std::vector<Reminder> diary_reminders(const Acceptance& acceptance, Date now = current_date());

// Throws Failure.
void post_diary(const Acceptance& acceptance);
