#include "results/acceptance/book_line.hpp"

void append_lines(Database& book, std::string_view key, std::string_view lines,
                  std::string_view heading) {
    const DbLock lock = book.db_begin();
    std::string record = book.db_find_exact(key) ? book.db_read() : std::string(heading);

    // Another program may have left its last line short.
    const std::size_t line_count = (record.size() + DB_LINE_LENGTH - 1) / DB_LINE_LENGTH;
    record.resize(line_count * DB_LINE_LENGTH, ' ');
    book.db_store(key, record.append(lines));
}
