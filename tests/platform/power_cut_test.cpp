// A station whose power fails keeps of its files only what it had put on the disk itself.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>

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

    const Office& expected(PowerCut::Survivor survivor) const {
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

Ending run_station(const Case& change, int events_allowed, PowerCut::Survivor survivor) {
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
            SCOPED_TRACE(change.what + ", survivor " + std::to_string(survivor));
            const Ending ending = run_station(change, change.events - 1, survivor);
            EXPECT_TRUE(ending.killed);
            EXPECT_EQ(ending.office, change.expected(survivor));
        }
        SCOPED_TRACE(change.what + ", with one event more allowed");
        EXPECT_FALSE(run_station(change, change.events, PowerCut::NOTHING_UNSYNCED).killed);
    }
}

}  // namespace
