/*
 * Reads, writes and increments the fixed-width counts in the counter file. Each count is found by
 * its index times the width, so the order of the counter enumeration is part of the file's layout.
 */
#include "records/db_counter_file.hpp"

#include <algorithm>
#include <string>

#include "lib/database/database.hpp"
#include "lib/text/numbers.hpp"
#include "platform/files.hpp"

namespace {

// The fifteen counts take 75 characters, which leaves 54 of filler.
constexpr std::size_t FILE_LENGTH = 129;
constexpr std::size_t COUNT_WIDTH = 5;
constexpr int LARGEST_COUNT = 99'999;

int count_in(std::string_view text, std::size_t index) {
    return to_int(slice(text, index * COUNT_WIDTH, COUNT_WIDTH));
}

// The limits keep each count at five digits, as a sixth would shift all counts behind it: 100000
// is written as "99999" and -1 as "00000".
std::string count_text(int count) {
    return format_text("%05d", std::clamp(count, 0, LARGEST_COUNT));
}

}  // namespace

DbCounterFile read_db_counts() {
    const std::string text = platform::read_file(DB_COUNTER_FILE).value_or("");
    DbCounterFile counts{};
    for (std::size_t index = 0; index < counts.size(); ++index) {
        counts[index] = count_in(text, index);
    }
    return counts;
}

// Writes the filler as blanks and takes no lock, unlike the increment below, which keeps the
// filler it finds.
void write_db_counts(const DbCounterFile& counts) {
    std::string text;
    for (const int count : counts) text += count_text(count);
    platform::replace_file(DB_COUNTER_FILE, sys_pad(text, FILE_LENGTH));
}

void bump_db_counter(DbCounter counter) {
    // Taken before the read: otherwise two stations could both read 41 and both write 42.
    const DbLock lock = db_lock_global();
    std::optional<std::string> text = platform::read_file(DB_COUNTER_FILE);
    if (!text) return;

    const auto index = static_cast<std::size_t>(counter);
    // Lengthens a short file so that the replacement stays in range, and never cuts a longer one.
    text->resize(std::max(text->size(), FILE_LENGTH), ' ');
    text->replace(index * COUNT_WIDTH, COUNT_WIDTH, count_text(count_in(*text, index) + 1));
    platform::replace_file(DB_COUNTER_FILE, *text);
}
