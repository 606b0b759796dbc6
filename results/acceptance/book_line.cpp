/*
 * Cuts a record into lines of DB_LINE_LENGTH and adds new lines at a record's end, under one lock
 * from reading to storing.
 */
#include "results/acceptance/book_line.hpp"

std::vector<BookLine> book_lines(std::string_view record) {
    std::vector<BookLine> lines;
    for (std::size_t start = 0; start < record.size(); start += DB_LINE_LENGTH) {
        lines.emplace_back(slice(record, start, DB_LINE_LENGTH));
    }
    return lines;
}

void append_lines(Database& book, std::string_view key, std::string_view lines,
                  std::string_view heading) {
    const DbLock lock = book.db_begin();
    std::string record = book.db_find_exact(key) ? book.db_read() : std::string(heading);

    // Another program may have left its last line short.
    const std::size_t line_count = (record.size() + DB_LINE_LENGTH - 1) / DB_LINE_LENGTH;
    // Fills up to whole lines, so a record of two lines and five characters grows to three before
    // the new ones follow.
    record.resize(line_count * DB_LINE_LENGTH, ' ');
    book.db_store(key, record.append(lines));
}
