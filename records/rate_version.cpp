#include "records/rate_version.hpp"

#include "lib/text/text.hpp"
#include "platform/files.hpp"

std::string read_rate_version() {
    const std::string month = platform::read_file(RATE_VERSION_FILE).value_or("").substr(0, 2);
    return month.substr(0, month.find_first_of("\r\n\x1a"));
}

void write_rate_version(int month) {
    platform::replace_file(RATE_VERSION_FILE, format_text("%02d\r\n", month));
}
