/*
 * Checks the file layer against real files in a scratch folder, which is also the current one.
 * Ordinary calls find names whatever their case and accept DOS paths, while the as-spelt calls
 * take a name exactly and refuse links and anything but plain files. A WriteFault makes writes or
 * syncs fail, or kills the process in mid-write, for as long as the object lives. The last tests
 * cover SignalHold, which delays signals to the end of its scope.
 */
#include "platform/files.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <set>

#include "platform/failure.hpp"
#include "platform/programs.hpp"
#include "platform/signal_hold.hpp"
#include "tests/support/scratch_office.hpp"
#include "tests/support/station.hpp"

namespace {

using namespace platform;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Files : public testing::Test {
protected:
    // Counts the entries of the top folder only. The tests use it to show that no temporary or
    // half-made file stays behind.
    long files_in_office() const {
        return std::distance(std::filesystem::directory_iterator(office.path()), {});
    }

    ScratchOffice office;
};

TEST_F(Files, NamesIgnoreCaseAndTakeBackslashes) {
    office.write("Data/Client.db1", "bytes");
    for (const char* name : {"DATA\\CLIENT.DB1", "data/client.DB1", "\\MBUREX\\DATA\\CLIENT.DB1",
                             "C:\\mburex\\Data\\Client.db1"}) {
        EXPECT_EQ(read_file(name), "bytes") << name;
        EXPECT_TRUE(file_exists(name)) << name;
    }
    // The folder takes the case it has on disk, while the name of a file that does not exist yet
    // stays as given.
    EXPECT_EQ(host_path("DATA\\New.LET"), "Data/New.LET");
    EXPECT_EQ(read_file("DATA\\OTHER.DB1"), std::nullopt);
    EXPECT_EQ(read_file("NOWHERE\\CLIENT.DB1"), std::nullopt);
    // An absent file or folder is an ordinary answer, but a folder where a file is wanted is a
    // failure.
    EXPECT_THROW(read_file("DATA"), Failure);

    remove_file("data\\CLIENT.DB1");
    // Removing a file that has already gone is no error.
    remove_file("data\\CLIENT.DB1");
    EXPECT_FALSE(office.has("Data/Client.db1"));
}

TEST_F(Files, ABareNameCannotReachAnotherFolder) {
    for (const char* name : {"QDETS.DDD", "QDETS.$$$", "LEGL"}) EXPECT_TRUE(is_bare_name(name));
    for (const char* name : {"", " ", ".", "..", "../X", "..\\X", "/X", "A:X", "X\nY"}) {
        EXPECT_FALSE(is_bare_name(name)) << name;
    }
    // The length is given because a plain literal would end at the \0, and the X behind it would
    // never be tested.
    EXPECT_FALSE(is_bare_name(std::string_view("..\0X", 4)));
}

TEST_F(Files, TextModeTranslatesLineEndsAndStopsAtCtrlZ) {
    office.write("A.LET", "one\r\ntwo\nthree\r\n\x1alost");
    EXPECT_EQ(read_text_file("A.LET"), "one\ntwo\nthree\n");

    replace_text_file("a.let", "new\n");
    // The new text goes into the existing A.LET despite the other spelling, and \n becomes \r\n
    // again.
    EXPECT_EQ(office.read("A.LET"), "new\r\n");
    EXPECT_EQ(files_in_office(), 1);
}

TEST_F(Files, AFailedWriteNamesTheFileAndLeavesThingsAsTheyWere) {
    office.write("OLD.DAT", "old");
    const auto expect_refused = [&](const char* name, auto write) {
        // Without a name the fault is not tied to one file. It ends with each call of the lambda,
        // so the next case starts with working writes.
        const WriteFault full_disk;
        EXPECT_THAT([&] { write(name, "something new"); }, ThrowsMessage<Failure>(HasSubstr(name)));
        EXPECT_EQ(office.read("OLD.DAT"), "old");
        EXPECT_EQ(files_in_office(), 1);
    };
    expect_refused("OLD.DAT", replace_file);
    expect_refused("OLD.DAT", append_file);
    expect_refused("NEW.PRN", create_new_file);
}

TEST_F(Files, ANewFileNeverTakesAnOldOnesPlace) {
    EXPECT_TRUE(create_new_file("job.prn", "one"));
    // A file whose name differs only in case counts as the same file, so nothing is written and
    // the answer is false.
    EXPECT_FALSE(create_new_file("JOB.PRN", "two"));
    append_file("JOB.PRN", " more");
    EXPECT_EQ(office.read("job.prn"), "one more");
}

TEST_F(Files, AFileReadAsSpeltIsAFileOfItsOwn) {
    office.write("CLIENT.DBJ", "journal");
    office.write("SETTINGS.DAT", "settings");
    office.write("EMPTY.DBJ", "");
    std::filesystem::permissions("EMPTY.DBJ", std::filesystem::perms::none);
    EXPECT_EQ(read_file_as_spelt("CLIENT.DBJ"), "journal");
    EXPECT_EQ(read_file_as_spelt("EMPTY.DBJ"), "") << "whatever its permissions";
    EXPECT_EQ(read_file_as_spelt("client.dbj"), std::nullopt) << "spelt otherwise";
    EXPECT_EQ(File::open_as_spelt("MISSING.DBJ"), std::nullopt);

    // From here SETTINGS.DAT itself can be reached through two other names. Writing through either
    // would change it, which is why the as-spelt calls refuse both.
    std::filesystem::create_hard_link("SETTINGS.DAT", "OTHER.DBJ");
    std::filesystem::create_symlink("SETTINGS.DAT", "LINK.DBJ");
    // An ordinary open for reading would wait here until some writer came, and the test would
    // hang.
    ASSERT_EQ(mkfifo("PIPE.DBJ", 0666), 0);
    std::filesystem::create_directory("FOLDER.DBJ");
    const std::pair<const char*, const char*> refused[] = {
        {"OTHER.DBJ", "OTHER.DBJ - Has another name too"},
        {"LINK.DBJ", "LINK.DBJ - Is a symbolic link"},
        {"PIPE.DBJ", "PIPE.DBJ - Is not a plain file"},
        {"FOLDER.DBJ", "FOLDER.DBJ - Is not a plain file"},
    };
    for (const auto& [name, message] : refused) {
        EXPECT_THAT([&] { read_file_as_spelt(name); }, ThrowsMessage<Failure>(HasSubstr(message)));
        EXPECT_THAT([&] { File::open_as_spelt(name); }, ThrowsMessage<Failure>(HasSubstr(message)));
    }
    EXPECT_EQ(office.read("SETTINGS.DAT"), "settings");
}

TEST_F(Files, ADraftTakesItsNameOnlyWhereNothingHasIt) {
    office.write("CLIENT.DB1", "index");
    std::filesystem::permissions("CLIENT.DB1", std::filesystem::perms{0640});
    // The draft takes its permissions from this file, here 0640, and not from the process's
    // defaults.
    const File index = File::open("CLIENT.DB1").value();
    File draft = File::create_draft("CLIENT.DBJ", index);
    EXPECT_THAT(draft.name(), testing::StartsWith("CLIENT.DBJ."));
    EXPECT_EQ(std::filesystem::status(draft.name()).permissions(), std::filesystem::perms{0640});
    draft.write(0, "first part");
    const std::string draft_name = draft.name();
    // The contents are written before the name is taken, so nobody can find CLIENT.DBJ without
    // them.
    draft.take_name("CLIENT.DBJ");
    EXPECT_EQ(draft.name(), "CLIENT.DBJ");
    EXPECT_FALSE(office.has(draft_name));
    EXPECT_EQ(office.read("CLIENT.DBJ"), "first part");

    // A draft left by a maker that died goes when the next is made.
    office.write("CLIENT.DBJ.NEW", "left by a station that died");
    File second = File::create_draft("CLIENT.DBJ", index);
    EXPECT_EQ(office.read("CLIENT.DBJ.NEW"), "");
    EXPECT_THAT([&] { second.take_name("CLIENT.DBJ"); },
                ThrowsMessage<Failure>(HasSubstr("Cannot create CLIENT.DBJ - File exists")));
    EXPECT_EQ(office.read("CLIENT.DBJ"), "first part");
    // The refused draft still has its own name and must be removed by hand, which leaves
    // CLIENT.DB1 alone.
    remove_file_on_disk(second.name());
    remove_file_on_disk("CLIENT.DBJ");
    EXPECT_EQ(files_in_office(), 1);
}

TEST_F(Files, FaultsThatLiveTogetherEachCountForThemselves) {
    office.write("A.DAT", "");
    File file = File::open("A.DAT").value();
    // The 1 is how many operations pass before the fault strikes. One write and one sync succeed
    // and the second of each fails; if the faults shared a count, the first sync would already
    // fail.
    const WriteFault failing_sync("A.DAT", 1, WriteFault::FAILED_SYNC);
    const WriteFault full_disk("A.DAT", 1);
    file.write(0, "one");
    file.sync();
    EXPECT_THROW(file.write(3, "two"), Failure);
    EXPECT_THROW(file.sync(), Failure);
    EXPECT_TRUE(full_disk.has_struck() && failing_sync.has_struck());
}

// However short the write, the tear falls inside it, keeping its first bytes.
TEST_F(Files, AStationKilledInAWriteLeavesTheBytesOfItThatTheTearSays) {
    std::string written;
    for (int byte = 0; byte < 200; ++byte) written += static_cast<char>('A' + byte % 26);
    // Says how many bytes of a write of the given length must reach the file when it is torn.
    struct Case {
        WriteFault::Tear tear;
        std::size_t length;
        std::size_t made;
    };
    const WriteFault::Tear one_short{.share = 1, .bytes = -1};
    // A tear is a share of the length plus a number of bytes, held below the full length. One byte
    // short of 200 is 199, half of 3 is rounded down to 1, and 65 bytes of a 64-byte write become
    // 63.
    const Case cases[] = {
        {{.bytes = 1}, 200, 1},       {{.bytes = 7}, 200, 7},  {{.bytes = 7}, 4, 3},
        {{.bytes = 65}, 200, 65},     {{.bytes = 65}, 64, 63}, {WriteFault::HALF_WAY, 200, 100},
        {WriteFault::HALF_WAY, 3, 1}, {one_short, 200, 199},   {one_short, 2, 1},
        {WriteFault::HALF_WAY, 1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.length) + " bytes torn after " +
                     std::to_string(test.made));
        office.write("A.DAT", "");
        // The fault kills the process, so the writes run in another one. The first write passes
        // and the second, from byte 6 on, is torn.
        EXPECT_TRUE(killed_in_another_station([&] {
            File file = File::open("A.DAT").value();
            const WriteFault dying("A.DAT", 1, WriteFault::DEATH_TORN, test.tear);
            file.write(0, "whole ");
            file.write(6, written.substr(0, test.length));
        }));
        EXPECT_EQ(office.read("A.DAT"), "whole " + written.substr(0, test.made));
    }
}

TEST_F(Files, CoarseTimesHideAWriteWithinAStepUntilTheyEnd) {
    office.write("A.DAT", "one");
    File file = File::open("A.DAT").value();
    FileIdentity coarse;
    {
        const CoarseTimes coarse_times;
        coarse = file.identity();
        // Fine clock times would surely differ after 20 milliseconds. The new text is as long as
        // the old, so the size cannot give the write away either.
        usleep(20'000);
        file.write(0, "two");
        EXPECT_TRUE(file.identity() == coarse);
    }
    EXPECT_FALSE(file.identity() == coarse);
}

TEST_F(Files, UniqueNamesDifferAndLeaveNoFile) {
    std::set<std::string> names;
    for (int i = 0; i < 100; ++i) names.insert(sys_unique_name());
    EXPECT_THAT(names, testing::SizeIs(100));
    EXPECT_THAT(names, testing::Each(testing::MatchesRegex("[A-Z0-9]{8}")));
    EXPECT_EQ(files_in_office(), 0);
}

TEST(SignalHoldTest, ASignalWaitsForTheEndOfTheScope) {
    // A handler without captures can reach only static data, and volatile sig_atomic_t is the type
    // the language lets it set.
    static volatile std::sig_atomic_t arrived;
    arrived = 0;
    const auto before = std::signal(SIGHUP, [](int) { arrived = 1; });
    {
        const SignalHold hold;
        std::raise(SIGHUP);
        EXPECT_FALSE(arrived);
    }
    EXPECT_TRUE(arrived);

    // Two databases' holds may end in either order.
    arrived = 0;
    // Plain scopes end in reverse order. The optionals allow the first hold to end first, and the
    // signal must then wait for the second.
    std::optional<SignalHold> first(std::in_place);
    std::optional<SignalHold> second(std::in_place);
    first.reset();
    std::raise(SIGHUP);
    EXPECT_FALSE(arrived);
    second.reset();
    EXPECT_TRUE(arrived);
    std::signal(SIGHUP, before);
}

TEST(SignalHoldTest, AProgramStartedDuringAHoldIsNotHeldByIt) {
    const SignalHold hold;
    // The shell sends TERM to itself. Blocked signals are inherited by started programs, so if the
    // hold were passed on, the shell would live, end normally and give true.
    EXPECT_FALSE(run_quietly({"sh", "-c", "kill -TERM $$"}));
}

}  // namespace
