// The page preview over the real menu, which shows its free memory while it waits for a key.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <thread>

#include "tests/support/installation.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

constexpr Position FREE_MEMORY{65, 23};
constexpr int FREE_MEMORY_WIDTH = 14;
constexpr char RULE_CHARACTER[] = "─";

std::string rule(int width) {
    std::string rule;
    for (int column = 1; column <= width; ++column) rule += RULE_CHARACTER;
    return rule;
}

TEST(PagePreview, HidesTheMenusFreeMemoryUntilItCloses) {
    const ScratchOffice office;
    write_configuration(office);
    link_programs(office);
    office.write("MULTPRN.DAT", "01S Page preview\r\n");
    TerminalSession session(office, "OBUREX");
    const auto free_memory = [&] {
        return session.text_at(FREE_MEMORY.column, FREE_MEMORY.row, FREE_MEMORY_WIDTH);
    };
    const auto shows_free_memory = [&] { return std::isdigit(free_memory().front()) != 0; };
    ASSERT_TRUE(session.wait_until(shows_free_memory));

    // The screen is printed on two pages of the preview.
    session.type("{F4}{Enter}{Shift-F10}");
    ASSERT_TRUE(session.wait_for("Press RETURN to continue - ESC to abort"));
    for (const bool last_page : {false, true}) {
        // Long enough for the menu's idle actions to come round several times.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        ASSERT_TRUE(session.wait_for("Press RETURN to continue - ESC to abort"));
        EXPECT_EQ(free_memory(), rule(FREE_MEMORY_WIDTH)) << "on the preview's own rule";
        EXPECT_EQ(session.shows("Memory Available:"), last_page);
        session.type("{Enter}");
        if (!last_page) {
            ASSERT_TRUE(session.wait_for("Memory Available:"));
        }
    }

    // The figure that was put back with the menu goes on changing.
    ASSERT_TRUE(session.wait_until_gone("Press RETURN"));
    ASSERT_TRUE(session.shows(" Q. Exit to DOS prompt"));
    const std::string put_back = free_memory();
    EXPECT_TRUE(
        session.wait_until([&] { return shows_free_memory() && free_memory() != put_back; }));
}

}  // namespace
