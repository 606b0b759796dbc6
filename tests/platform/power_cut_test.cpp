// A station whose power fails keeps of its files only what it had put on the disk itself.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "tests/support/scratch_office.hpp"
#include "tests/support/station.hpp"

namespace {

using namespace platform;

// The files of the office's own folder, by name.
using Office = std::map<std::string, std::string>;

constexpr char FOLLOWED[] = "CLIENT";
constexpr char OLD[] = "old bytes";

struct Case {
    std::string what;
    std::function<void()> changes;  // in a station whose power fails at their last event
    int events;
    Office nothing_unsynced;
    Office names_not_bytes;
    Office bytes_not_names;

    const Office& expected(const PowerCut::Survivor& survivor) const {
        if (survivor == PowerCut::NAMES_NOT_BYTES) return names_not_bytes;
        if (survivor == PowerCut::BYTES_NOT_NAMES) return bytes_not_names;
        return nothing_unsynced;
    }
};

File open_client() {
    return File::open("CLIENT.DB1").value();
}

void create_client_new() {
    if (!create_new_file("CLIENT.NEW", "whole")) throw Failure("Already there", "CLIENT.NEW");
}

std::vector<Case> cases() {
    const Office old = {{"CLIENT.DB1", OLD}};
    const Office none;
    return {
        {"a write and its sync, then a truncation and a write",
         [] {
             File file = open_client();
             file.write(0, "new");
             file.sync();
             file.truncate(3);
             file.write(3, " end");
         },
         4,
         {{"CLIENT.DB1", "new bytes"}},
         {{"CLIENT.DB1", "new bytes"}},
         {{"CLIENT.DB1", "new end"}}},
        {"a file made aside and linked in",
         create_client_new,
         4,  // made aside, written, linked in, its draft's name removed
         old,
         {{"CLIENT.DB1", OLD}, {"CLIENT.NEW", ""}},
         old},
        {"a file made aside and linked in, then synced, then its folder",
         [] {
             create_client_new();
             File::open("CLIENT.NEW")->sync();
             sync_folder_of("CLIENT.NEW");
         },
         6,
         {{"CLIENT.DB1", OLD}, {"CLIENT.NEW", "whole"}},
         {{"CLIENT.DB1", OLD}, {"CLIENT.NEW", "whole"}},
         {{"CLIENT.DB1", OLD}, {"CLIENT.NEW", "whole"}}},
        {"a file made aside, then given its name",
         [] {
             File draft = File::create_draft("CLIENT.NEW", open_client());
             draft.write(0, "whole");
             draft.sync();
             draft.take_name("CLIENT.NEW");
         },
         4,  // made aside, written, synced, named
         old,
         {{"CLIENT.DB1", OLD}, {"CLIENT.NEW", "whole"}},
         old},
        {"a file replaced",
         [] { replace_file("CLIENT.DB1", "replaced"); },
         3,  // made aside, written, renamed in
         old,
         {{"CLIENT.DB1", ""}},
         old},
        {"a removal, with another folder synced",
         [] {
             remove_file("CLIENT.DB1");
             sync_folder_of("DATA\\CLIENT.DB2");
         },
         2, old, none, old},
        {"a removal, with its folder synced by another name in it",
         [] {
             remove_file("CLIENT.DB1");
             sync_folder_of("OTHER.DB1");
         },
         2, none, none, none},
        {"changes to another file, then a write",
         [] {
             replace_file("OTHER.DB1", "other");
             append_file("OTHER.DB1", " more");
             open_client().write(0, "new");
         },
         1,  // the other file's changes are not counted, nor put back
         {{"CLIENT.DB1", OLD}, {"OTHER.DB1", "other more"}},
         {{"CLIENT.DB1", OLD}, {"OTHER.DB1", "other more"}},
         {{"CLIENT.DB1", "new bytes"}, {"OTHER.DB1", "other more"}}},
    };
}

// How the station ended, in the office it leaves.
struct Ending {
    bool killed;
    Office office;
};

Ending run_station(const Case& change, int events_allowed, const PowerCut::Survivor& survivor) {
    const ScratchOffice office;
    office.write("CLIENT.DB1", OLD);
    std::filesystem::create_directory(office.path() / "DATA");  // another folder

    Ending ending{.killed = killed_in_another_station([&] {
                      const PowerCut cut(FOLLOWED, events_allowed, survivor);
                      change.changes();
                  }),
                  .office = {}};
    for (const auto& entry : std::filesystem::directory_iterator(office.path())) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file()) ending.office[name] = office.read(name);
    }
    return ending;
}

TEST(PowerCut, KeepsWhatWasOnTheDiskItselfAndStrikesAtTheCountedEvent) {
    for (const Case& change : cases()) {
        for (const auto survivor :
             {PowerCut::NOTHING_UNSYNCED, PowerCut::NAMES_NOT_BYTES, PowerCut::BYTES_NOT_NAMES}) {
            SCOPED_TRACE(change.what + ", " + survivor.name());
            const Ending ending = run_station(change, change.events - 1, survivor);
            EXPECT_TRUE(ending.killed);
            EXPECT_EQ(ending.office, change.expected(survivor));
        }
        SCOPED_TRACE(change.what + ", with one event more allowed");
        EXPECT_FALSE(run_station(change, change.events, PowerCut::NOTHING_UNSYNCED).killed);
    }
}

// The followed file as the power leaves it, failing at the last of the changes that a station
// makes to it, whose bytes were `synced` before.
std::string left_by(const PowerCut::Survivor& survivor, const std::string& synced, int changes,
                    const std::function<void(File&)>& make_changes) {
    const ScratchOffice office;
    office.write("CLIENT.DB1", synced);
    EXPECT_TRUE(killed_in_another_station([&] {
        const PowerCut cut(FOLLOWED, changes - 1, survivor);
        File file = open_client();
        make_changes(file);
    }));
    return office.read("CLIENT.DB1");
}

using enum PowerCut::Bytes;
using enum PowerCut::Pattern;

std::string times(std::size_t count, char byte) {
    return std::string(count, byte);
}

// What the survivor keeps of each unsynced write: whole, in their order.
TEST(PowerCut, KeepsSomeOfTheUnsyncedWritesWholeInTheirOrder) {
    const auto changes = [](File& file) {
        file.write(9, " and");    // "old bytes and"
        file.write(13, " more");  // "old bytes and more"
        file.truncate(16);        // "old bytes and mo"
        file.write(0, "new");     // "new bytes and mo"
    };
    const std::pair<PowerCut::Survivor, std::string> cases[] = {
        {PowerCut::NOTHING_UNSYNCED, OLD},
        {PowerCut::BYTES_NOT_NAMES, "new bytes and mo"},
        {{WHOLE_WRITES, false, ALL_BUT_LAST}, "old bytes and mo"},
        {{WHOLE_WRITES, true, ONLY_FIRST}, "old bytes and"},
        // The file cut longer than the writes kept reach: zeros to its length.
        {{WHOLE_WRITES, false, FIRST_AND_EVERY_OTHER}, "old bytes and" + times(3, '\0')},
        // A write beyond the synced end with a lost one before it: zeros between.
        {{WHOLE_WRITES, true, SECOND_AND_EVERY_OTHER}, "new bytes" + times(4, '\0') + " more"},
    };
    for (const auto& [survivor, bytes] : cases) {
        EXPECT_EQ(left_by(survivor, OLD, 4, changes), bytes) << survivor.name();
    }
}

// Two sectors, of which a write changes the end of the first and the start of the second, and two
// writes beyond them: the second leaves a hole where the third writes.
const std::string TWO_SECTORS = times(1024, 'o');
void write_across_sectors(File& file) {
    file.write(500, times(24, 'a'));
    file.write(1536, times(8, 'b'));
    file.write(1100, times(4, 'c'));
}

TEST(PowerCut, KeepsEachPageOrSectorAsAtOneMomentAndTheLengthAsAtTheLast) {
    const std::pair<PowerCut::Survivor, std::string> cases[] = {
        {PowerCut::BYTES_NOT_NAMES, times(500, 'o') + times(24, 'a') + times(500, 'o') +
                                        times(76, '\0') + times(4, 'c') + times(432, '\0') +
                                        times(8, 'b')},
        // The last sector lost: zeros, since it lies beyond the synced end.
        {{SECTORS, false, ALL_BUT_LAST},
         times(500, 'o') + times(24, 'a') + times(500, 'o') + times(76, '\0') + times(4, 'c') +
             times(440, '\0')},
        // The first write torn where its sectors meet.
        {{SECTORS, true, ONLY_FIRST},
         times(500, 'o') + times(12, 'a') + times(512, 'o') + times(520, '\0')},
        {{SECTORS, false, FIRST_AND_EVERY_OTHER},
         times(500, 'o') + times(12, 'a') + times(512, 'o') + times(76, '\0') + times(4, 'c') +
             times(440, '\0')},
        // A sector beyond the synced end lost, and a later one kept.
        {{SECTORS, true, SECOND_AND_EVERY_OTHER},
         times(512, 'o') + times(12, 'a') + times(500, 'o') + times(512, '\0') + times(8, 'b')},
        // All of it in one page, lost: the file grown with zeros.
        {{PAGES, false, ALL_BUT_LAST}, TWO_SECTORS + times(520, '\0')},
        {{PAGES, true, FIRST_AND_EVERY_OTHER},
         times(500, 'o') + times(24, 'a') + times(500, 'o') + times(76, '\0') + times(4, 'c') +
             times(432, '\0') + times(8, 'b')},
    };
    for (const auto& [survivor, bytes] : cases) {
        EXPECT_EQ(left_by(survivor, TWO_SECTORS, 3, write_across_sectors), bytes)
            << survivor.name();
    }
}

// At random, each sector is as at one moment, from the sync to the last write, and so is the
// length: the same each time for a seed, and not for every seed the same.
TEST(PowerCut, KeepsEachSectorAtRandomAsAtOneMomentRepeatably) {
    std::vector<std::string> moments = {TWO_SECTORS};
    moments.push_back(times(500, 'o') + times(24, 'a') + times(500, 'o'));
    moments.push_back(moments.back() + times(512, '\0') + times(8, 'b'));
    moments.push_back(moments.back().substr(0, 1100) + times(4, 'c') + moments.back().substr(1104));
    std::set<std::string> left;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const PowerCut::Survivor survivor{SECTORS, seed % 2 == 0, RANDOM, seed};
        SCOPED_TRACE(survivor.name());
        const std::string bytes = left_by(survivor, TWO_SECTORS, 3, write_across_sectors);
        EXPECT_THAT(bytes.size(), testing::AnyOf(1024U, 1544U));
        for (std::size_t at = 0; at < bytes.size(); at += 512) {
            EXPECT_TRUE(std::ranges::any_of(moments,
                                            [&](const std::string& moment) {
                                                std::string then = moment;
                                                then.resize(bytes.size());
                                                return then.substr(at, 512) ==
                                                       bytes.substr(at, 512);
                                            }))
                << "sector " << at / 512;
        }
        EXPECT_EQ(left_by(survivor, TWO_SECTORS, 3, write_across_sectors), bytes);
        left.insert(bytes);
    }
    EXPECT_GT(left.size(), 2U);
}

}  // namespace
