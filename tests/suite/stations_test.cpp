// Stations of one office, each a terminal where the programs of the suite replace one another.
// Outside network mode the work files have fixed names, so that a station keeps the others out for
// as long as it lives.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "tests/support/installation.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

constexpr char IN_USE[] =
    "Another station is using this office: several need network mode (CCONF.DAT)";
constexpr char IN_USE_ALONE[] = "Another station is using this office in single-station mode";

class Stations : public testing::Test {
protected:
    Stations() {
        write_configuration(office);
        link_programs(office);
    }

    void set_mode(const std::string& mode) const { write_configuration(office, {.mode = mode}); }

    // At the menu.
    std::unique_ptr<TerminalSession> start_station() const {
        auto station = std::make_unique<TerminalSession>(office, "OBUREX");
        EXPECT_TRUE(station->wait_for("Quotation Options"));
        return station;
    }

    // Told in one line, with the terminal as it was.
    testing::AssertionResult is_refused(TerminalSession& station, std::string_view message) const {
        const std::optional<int> status = station.wait_for_exit();
        if (status != 1) return testing::AssertionFailure() << "ended with " << status.value_or(-1);
        if (!station.is_restored()) return testing::AssertionFailure() << "left the terminal so";
        if (station.row(1).find(message) == std::string::npos) {
            return testing::AssertionFailure() << "said " << station.row(1);
        }
        return testing::AssertionSuccess();
    }

    testing::AssertionResult is_refused(const std::string& program,
                                        std::string_view message) const {
        TerminalSession station(office, program, {.arguments = {""}});
        return is_refused(station, message) << " (" << program << ")";
    }

    ScratchOffice office;
};

TEST_F(Stations, OutsideNetworkModeAStationKeepsEveryOtherOutWhileItsProgramsFollowOneAnother) {
    const std::unique_ptr<TerminalSession> first = start_station();
    for (const char* program : {"OBUREX", "QENT", "RATEA", "QENT2", "QENTR"}) {
        EXPECT_TRUE(is_refused(program, IN_USE));
    }

    first->type("21");
    ASSERT_TRUE(first->wait_for("Create new database Y/N"));
    EXPECT_TRUE(is_refused("OBUREX", IN_USE)) << "in the entry";
    first->type("N");
    ASSERT_TRUE(first->wait_for("Quotation Options"));
    EXPECT_TRUE(is_refused("OBUREX", IN_USE)) << "back at the menu";
}

// The menu starts itself again fifty times, while another station tries to start all the time.
TEST_F(Stations, NoneGetsInBetweenTwoProgramsOfAStation) {
    const std::unique_ptr<TerminalSession> first = start_station();
    std::string restarts;
    for (int start = 0; start < 50; ++start) restarts += "{Home}";
    first->type(restarts + "21");
    int got_in = 0;
    ASSERT_TRUE(first->wait_until([&] {
        got_in += std::system("./OBUREX '' </dev/null >/dev/null 2>&1") == 0;
        return first->shows("Create new database Y/N");
    }));
    EXPECT_EQ(got_in, 0);
}

// A lock on a file that has lost its name keeps nobody out, so the next program locks the file that
// has it now.
TEST_F(Stations, AStationWhoseLockFileIsRemovedTakesItAgainWithItsNextProgram) {
    const std::unique_ptr<TerminalSession> first = start_station();
    ASSERT_TRUE(std::filesystem::remove("STATION.LOK"));

    first->type("21");
    ASSERT_TRUE(first->wait_for("Create new database Y/N"));
    EXPECT_TRUE(office.has("STATION.LOK"));
    EXPECT_TRUE(is_refused("OBUREX", IN_USE)) << "in the entry";
    first->type("N");
    ASSERT_TRUE(first->wait_for("Quotation Options"));
    EXPECT_TRUE(is_refused("OBUREX", IN_USE)) << "back at the menu";
}

// Nothing is left behind that would keep the next station out.
TEST_F(Stations, AStationThatEndsDiesOrGivesWayToAnotherProgramLetsTheNextIn) {
    office.write("GJOURN", "#!/bin/sh\necho Diary open\nread line\n");
    std::filesystem::permissions("GJOURN", std::filesystem::perms::owner_all);

    const std::function<void(TerminalSession&)> endings[] = {
        [](TerminalSession& station) {
            station.type("Q");
            EXPECT_EQ(station.wait_for_exit(), 0);
        },
        [](TerminalSession& station) {
            station.send_signal(SIGKILL);
            EXPECT_EQ(station.wait_for_exit(), 128 + SIGKILL);
        },
        [](TerminalSession& station) {
            station.type("1");
            EXPECT_TRUE(station.wait_for("Diary open"));
        },
    };
    for (const auto& end : endings) {
        const std::unique_ptr<TerminalSession> first = start_station();
        end(*first);
        EXPECT_TRUE(start_station()->shows("Quotation Options"));
    }
}

TEST_F(Stations, InNetworkModeOrWithoutLockingTheyShareTheOffice) {
    for (const char* mode : {"M1", "S0"}) {
        set_mode(mode);
        const std::unique_ptr<TerminalSession> first = start_station();
        const std::unique_ptr<TerminalSession> second = start_station();
        EXPECT_TRUE(second->shows("Quotation Options")) << mode;
    }
}

// Each program of a station takes the office as the configuration says when it starts.
TEST_F(Stations, AChangeOfModeHoldsFromEachStationsNextProgram) {
    set_mode("M1");
    const std::unique_ptr<TerminalSession> first = start_station();
    const std::unique_ptr<TerminalSession> second = start_station();

    set_mode("S1");
    EXPECT_TRUE(is_refused("OBUREX", IN_USE));
    second->type("21");
    EXPECT_TRUE(is_refused(*second, IN_USE)) << "the entry at a station already at work";
    first->type("21");
    ASSERT_TRUE(first->wait_for("Create new database Y/N")) << "the entry at the only station";

    set_mode("M1");
    EXPECT_TRUE(is_refused("OBUREX", IN_USE_ALONE));
    first->type("N");
    ASSERT_TRUE(first->wait_for("Quotation Options"));
    EXPECT_TRUE(start_station()->shows("Quotation Options"));
}

}  // namespace
