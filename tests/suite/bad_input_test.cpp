// The six programs in the sample office, given damaged files, wrong arguments, random keys and a
// terminal that goes away. Each may show a failure or carry on, but none may crash, spin, trip
// the sanitizers or harm a stored record.
#include <gmock/gmock.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "lib/config/config.hpp"
#include "lib/database/database.hpp"
#include "lib/text/dates.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/ordinary_proposal.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Eq;
using testing::HasSubstr;
using testing::Not;

// SIGHUP is 1, so this is 129, following the 128 plus signal number form that shells use for a
// program ended by a signal.
constexpr int HUNG_UP = 128 + SIGHUP;

constexpr char PROPOSAL[] = "QDETS.DDD";
constexpr char QUOTES[] = "QUOTES.DDD";
constexpr char BREAKDOWN[] = "BREAKDWN.DDD";
constexpr char RENEWAL_STATE[] = "QENTR.$$$";

// Every record of every database pair in the office, by pair and key.
using StoredRecords = std::map<std::string, std::string>;

// A pair is found through its first file, and the name of the second is worked out from it:
// CLIENT.DB1 leads to CLIENT.DB2. It reads the current directory, so that has to be the office
// when this is called. Comparing two results shows a record added, changed or lost.
StoredRecords stored_records() {
    StoredRecords records;
    for (const auto& entry : fs::directory_iterator(".")) {
        const fs::path name = entry.path().filename();
        const std::string extension = name.extension();
        // The extension includes its dot, so ".DB1" has four characters. Files ending in 2 are
        // passed over, which means that a pair is not read twice.
        if (extension.size() != 4 || extension.back() != '1') continue;
        std::string second = extension;
        second.back() = '2';
        std::optional<Database> database = db_open({name.stem(), extension, second});
        // A pair that will not open adds nothing, so one that opened before and no longer does
        // shows up in a comparison as lost records.
        if (!database) continue;
        // Declared after the database, so it is destroyed first, at the end of each round.
        const DbLock lock = database->db_begin();
        while (database->db_next()) {
            // The file name is part of the map's key, because two pairs may use the same record
            // key and one would otherwise overwrite the other.
            records[name.stem().string() + extension + " " + database->db_key()] =
                database->db_read();
        }
    }
    return records;
}

// Processor time used so far, in user and system mode together. A process whose entry in /proc is
// gone gives 0, which callers see as a program that is not busy.
double cpu_seconds(int process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    if (text.find(')') == text.npos) return 0;  // it has ended
    // The program name stands in brackets and may itself hold spaces or brackets, so counting
    // starts after the last one. That makes fields[0] the third field of the line, and fields[11]
    // and fields[12] the user and system times in clock ticks. At 100 ticks a second, 150 and 50
    // make 2.0 seconds.
    std::istringstream after_name(text.substr(text.rfind(')') + 2));
    std::vector<std::string> fields{std::istream_iterator<std::string>(after_name), {}};
    if (fields.size() < 13) return 0;
    return (std::stod(fields[11]) + std::stod(fields[12])) / sysconf(_SC_CLK_TCK);
}

// Reads what the program sends for a while.
void let_run(TerminalSession& session, std::chrono::milliseconds time) {
    // The steady clock is used because a change to the system time cannot lengthen or shorten the
    // wait.
    const auto until = std::chrono::steady_clock::now() + time;
    (void)session.wait_until([&] { return std::chrono::steady_clock::now() > until; });
}

// A program that has not ended must be waiting for a key, not busy for seconds on end.
testing::AssertionResult waits_or_ends(TerminalSession& session) {
    // Up to 25 rounds of 200 ms give a program about five seconds to settle. One quiet round is
    // enough, so a burst of real work at the start does not count against it.
    for (int tries = 0; tries < 25; ++tries) {
        const double before = cpu_seconds(session.process_id());
        let_run(session, std::chrono::milliseconds(200));
        // Less than 0.1 s of processor time in a 0.2 s round is under half of one processor. If
        // the program ends during the round its time stays the same or reads as 0, so the
        // difference is not positive and this succeeds.
        if (cpu_seconds(session.process_id()) - before < 0.1) {
            return testing::AssertionSuccess();
        }
    }
    return testing::AssertionFailure() << "It keeps busy at this screen:\n" << session.text();
}

// The end of every run: the terminal goes, and the program ends without a report.
void expect_sound_end(TerminalSession& session) {
    // This has to come before the hang-up, as afterwards the program is meant to be ending and its
    // idleness would prove nothing.
    EXPECT_TRUE(waits_or_ends(session));
    session.hang_up();
    const std::optional<int> status = session.wait_for_exit();
    // An empty status equals none of the three, so a program that gives no exit status fails here
    // too.
    EXPECT_THAT(status, AnyOf(Eq(EXIT_SUCCESS), Eq(EXIT_FAILURE), Eq(HUNG_UP)));
    for (const char* report : {"Sanitizer", "runtime error", "Assertion", "terminate called"}) {
        EXPECT_THAT(session.output(), Not(HasSubstr(report)));
    }
    // A failure that the suite did not foresee reaches the error box in the library's words.
    for (const char* words : {"basic_string", "vector::", "_M_", "bad_optional", "std::"}) {
        EXPECT_THAT(session.output(), Not(HasSubstr(words)));
    }
}

// Each test gets its own office with the sample data, and the stored records are compared before
// and after it. The helpers work on the current directory as well as through the office object, so
// both must mean the same place.
class BadInput : public testing::Test {
protected:
    // The snapshot is taken last, so whatever the set-up itself does to the databases, including
    // the rating run, belongs to the starting state and is not blamed on the test.
    BadInput() {
        const std::string lay_out = "'" PROGRAM_DIRECTORY "/lay-out-office' '" SOURCE_DIRECTORY
                                    "/sample/data' . >/dev/null";
        EXPECT_EQ(std::system(lay_out.c_str()), 0);
        link_programs(office);
        cfg_load();
        write_work_files();
        records_before = stored_records();
    }
    // The body of a destructor runs before the members are destroyed, so the office is still there
    // to be read. EXPECT is needed here, since the ASSERT macros return from the function and
    // cannot be used in a constructor or destructor.
    ~BadInput() override { EXPECT_EQ(stored_records(), records_before); }

    // The work files that the engine hands to the results program, from one real run.
    void write_work_files() {
        // Kept for the life of the test process: the first test pays for a real rating, and later
        // ones only write the same bytes out again.
        static std::map<std::string, std::string> work_files;
        static std::vector<std::string> results_arguments;
        if (work_files.empty()) {
            save_proposal_file(PROPOSAL, ordinary_proposal());
            // The stub takes the place of the results program, so the rating ends without a screen
            // and leaves the arguments it passed in QENT2.ARGS, one to a line.
            write_stub_program(office, "QENT2");
            const std::string rating = "./RATEA qent-QA " + std::string(PROPOSAL) + " _ _";
            EXPECT_EQ(std::system((rating + " </dev/null >/dev/null 2>&1").c_str()), 0);
            std::istringstream lines(office.read("QENT2.ARGS"));
            for (std::string line; std::getline(lines, line);) results_arguments.push_back(line);
            for (const char* name : {PROPOSAL, QUOTES, BREAKDOWN}) {
                work_files[name] = office.read(name);
            }
            // The stub and its record are cleared away before the links are made again, so that
            // the tests start the real QENT2.
            fs::remove("QENT2");
            fs::remove("QENT2.ARGS");
            link_programs(office);
        }
        // Written afresh at each call, because a program under test may have changed or removed
        // its work files.
        for (const auto& [name, bytes] : work_files) office.write(name, bytes);
        results = results_arguments;
        write_renewal_state();
    }

    // A renewals run over the next five weeks, left for the results program at the sample
    // office's policy HC/100377.
    void write_renewal_state() const {
        // The period is worked out from the current date, so it does not go stale: written on
        // 14/03/26, it would end on 18/04/26.
        const Date today = current_date();
        office.write(RENEWAL_STATE, "N\r\n" + std::string(17, ' ') + "\r\n" + dd_mm_yy(today) +
                                        "\r\n" + dd_mm_yy(add_days(today, 35)) +
                                        "\r\nOSTRANDER-BLYTH\tM J\t000\r\n2\r\n1\r\n3\r\nM002\r\n"
                                        "HC/100377           \r\nS\r\n");
    }

    // How each program is started in the office, with the keys that take it through its files.
    struct Start {
        // The tables of this suite pick a start by this name, not by its program, so one program
        // can appear several times with different arguments and keys.
        std::string name;
        std::string program;
        std::vector<std::string> arguments;
        std::string keys;
    };

    // Needs write_work_files to have run, since it uses the arguments kept there. If the rating
    // left too few of them, at() throws instead of reading past the end.
    std::vector<Start> starts() const {
        return {
            {"OBUREX", "OBUREX", {}, "9{Enter}{F4}{Esc}{Esc}Q"},
            {"QENT", "QENT", {}, "GARNER{Enter}JP{Enter}{Esc}{End}"},
            {"QENT varying",
             "QENT",
             {"qent-V", PROPOSAL, results.at(CLIENT_WORD)},
             "{Enter}{Enter}{Esc}{End}"},
            {"RATEA", "RATEA", {"qent-QA", PROPOSAL, "_", "_"}, "S{Enter}{Esc}Q"},
            {"RATEB", "RATEB", {"qent-QB", PROPOSAL, "_", "_"}, "{Enter}Q"},
            {"QENT2", "QENT2", results, "S{Enter}B{Esc}{Esc}T{Enter}Q"},
            {"QENT2 letters", "QENT2", results,
             "S{Enter}P1{F10}{Enter}{Esc}{F10}K{Enter}{Esc}{Esc}{Esc}Q{Esc}Q"},
            {"QENTR", "QENTR", {}, "1{Enter}{Esc}Q"},
            {"QENTR resuming", "QENTR", {"qent-R281.53=315.16/127=264.50=295.50"}, "{Esc}{Esc}Q"},
        };
    }

    // The keys go in together after a short pause, without waiting for a particular screen,
    // because bad input may bring up a different one from the screen they were chosen for.
    void run(const Start& start) {
        TerminalSession session(office, start.program, {.arguments = start.arguments});
        let_run(session, std::chrono::milliseconds(300));
        session.type(start.keys);
        expect_sound_end(session);
    }

    ScratchOffice office;
    std::vector<std::string> results;  // the results program's arguments
    // Counted from 0 without the program name: qent-QA, QDETS.DDD, QUOTES.DDD, and then a word
    // such as SMITH?J_A?001/3.
    static constexpr std::size_t CLIENT_WORD = 3;
    StoredRecords records_before;
};

// ---- Damaged files

enum class Damage { MISSING, EMPTY, CUT, GARBLED };

// Replaces the file in the current directory with a damaged copy. The random numbers are seeded
// with the file's size, so the same file is garbled in the same way on every run and a failure can
// be repeated. CUT keeps the first third: 100 bytes become 33.
void damage(const std::string& name, Damage how) {
    std::ifstream in(name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    in.close();
    std::mt19937 random(static_cast<unsigned>(bytes.size()));
    switch (how) {
        case Damage::MISSING: fs::remove(name); return;
        case Damage::EMPTY: bytes.clear(); break;
        case Damage::CUT: bytes.resize(bytes.size() / 3); break;
        case Damage::GARBLED:
            // The length stays the same and at most one byte in eight, plus one, is changed: 80
            // bytes get 11 writes, some of which may hit the same place. An empty file is left
            // alone, as the remainder by its size would divide by zero.
            for (std::size_t count = 0; count < bytes.size() / 8 + 1 && !bytes.empty(); ++count) {
                bytes[random() % bytes.size()] = static_cast<char>(random());
            }
            break;
    }
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

struct DamagedFile {
    const char* file;
    // These must match the names in starts() exactly, because a name that matches none is passed
    // over without a failure.
    std::vector<std::string> programs;
};

const DamagedFile DAMAGED_FILES[] = {
    {"CCONF.DAT", {"OBUREX", "QENT2"}},
    {"UDETS.DAT", {"OBUREX", "RATEA"}},
    {"PRINTER.PDF", {"OBUREX", "QENT2"}},
    {"MULTPRN.DAT", {"OBUREX"}},
    {"MQSETUP.DAT", {"QENT", "RATEA"}},
    {"MOTVER.DAT", {"RATEB"}},
    {"CCODE.DAT", {"QENT2", "QENTR"}},
    {"CRDRNOTE.DAT", {"QENT2"}},
    {"SETTINGS.DAT", {"OBUREX", "RATEA"}},
    {"KEYHELP.DAT", {"QENT2 letters"}},
    {"JOBS.DAT", {"QENT"}},
    {"QLETTER.LET", {"QENT2 letters"}},
    {"QDETS.DDD", {"RATEA", "QENT2", "QENT varying"}},
    {"QUOTES.DDD", {"QENT2"}},
    {"BREAKDWN.DDD", {"QENT2"}},
    {"QENTR.$$$", {"QENTR resuming"}},
    {"CLIENT.DB1", {"QENT", "QENTR"}},
    {"CLIENT.DB2", {"QENT", "QENTR resuming"}},
    {"PCODES.PB2", {"QENT", "RATEA"}},
    {"MODELS.MD1", {"QENT"}},
    {"GROUPS.DB2", {"RATEA"}},
    {"OCJOBS.DB2", {"RATEA"}},
    {"MISCDATA.DB2", {"QENT2"}},
};

class DamagedFiles : public BadInput, public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFiles, EachProgramThatReadsItEndsOrWaitsSoundly) {
    const std::string name = GetParam().file;
    const std::string intact = office.read(name);
    for (const Damage how : {Damage::MISSING, Damage::EMPTY, Damage::CUT, Damage::GARBLED}) {
        for (const Start& start : starts()) {
            if (!std::ranges::count(GetParam().programs, start.name)) continue;
            SCOPED_TRACE(start.name + " with " + name + " damaged " +
                         std::to_string(static_cast<int>(how)));
            // Must come before the damage: several of the damaged files are work files themselves,
            // and this would put them right again.
            write_work_files();
            damage(name, how);
            run(start);
            // The next round then meets only its own damage, and the fixture can open the database
            // pairs again for its final comparison.
            office.write(name, intact);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles, testing::ValuesIn(DAMAGED_FILES), [](const auto& row) {
    std::string name = row.param.file;
    // GoogleTest does not accept dots or dollar signs in a test name, so CLIENT.DB1 becomes
    // CLIENTDB1. Two files that differ only in such characters would clash.
    std::erase_if(name, [](char c) { return !std::isalnum(c); });
    return name;
});

}  // namespace

// ---- Random keys

// Keys as an operator's keyboard sends them: more Enter than anything, and every hot key.
const std::vector<std::string> KEYS = [] {
    std::vector<std::string> keys;
    for (const char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ?/.-")) {
        keys.emplace_back(1, c);
    }
    // A name that is repeated is drawn more often: six Enters among 71 entries make about one key
    // in twelve.
    for (const char* name :
         {"Enter",     "Enter",  "Enter", "Enter", "Enter", "Enter",    "Esc", "Tab",
          "Backspace", "Up",     "Down",  "Left",  "Right", "Home",     "End", "PgUp",
          "PgDn",      "Insert", "Del",   "F1",    "F2",    "F3",       "F4",  "F5",
          "F6",        "F7",     "F8",    "F9",    "F10",   "Shift-F10"}) {
        keys.push_back("{" + std::string(name) + "}");
    }
    return keys;
}();

class RandomKeys : public BadInput, public testing::WithParamInterface<const char*> {};

TEST_P(RandomKeys, NeitherCrashNorSpinNorHarmARecord) {
    constexpr int KEY_COUNT = 400;
    for (const Start& start : starts()) {
        // Only the plain start of each program matches. Variants such as "QENT varying" are not
        // run here.
        if (start.name != GetParam()) continue;
        // A fixed seed gives the same 400 keys on every run, and the same sequence to each
        // program.
        std::mt19937 random(20260314);
        TerminalSession session(office, start.program, {.arguments = start.arguments});
        for (int count = 0; count < KEY_COUNT; ++count) {
            session.type(KEYS[random() % KEYS.size()]);
            let_run(session, std::chrono::milliseconds(2));
        }
        expect_sound_end(session);
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomKeys,
                         testing::Values("OBUREX", "QENT", "RATEA", "RATEB", "QENT2", "QENTR"),
                         [](const auto& row) { return std::string(row.param); });

// ---- Wrong arguments

struct WrongArguments {
    const char* program;
    std::vector<std::string> arguments;
};

// The office's own files, named where a work file belongs, on one machine and on a network.
const WrongArguments WRONG_ARGUMENTS[] = {
    {"OBUREX", {"qent-QA", "x", "y", "z", "", "", "", ""}},
    {"QENT", {"qent-V"}},
    {"QENT", {"qent-V", "CLIENT.DB2", "?"}},
    {"QENT", {"qent-W", "../CLIENT.DB2", "SMITH?J_A?001/3"}},
    {"RATEA", {}},
    {"RATEA", {"qent-Z9999", "CLIENT.DB1", "ZZZZZ", "Z"}},
    {"RATEB", {"qent-QB", "QUOTES.DDD", "_", "_"}},
    {"QENT2", {}},
    {"QENT2", {"qent-QA", "QDETS.DDD", "QUOTES.DDD", "SMITH?J_A?001/3", "CLIENT.DB2", "C000"}},
    {"QENT2", {"qent-QA", "QDETS.DDD", "CLIENT.DB1", "?", "BREAKDWN.DDD", "Z99999"}},
    {"QENTR", {"qent-R"}},
    {"QENTR", {"qent-R1e308=/-9=x=", "extra"}},
    {"QENTR", {"qent-X"}},
};

class WrongArgumentsRun : public BadInput, public testing::WithParamInterface<WrongArguments> {};

TEST_P(WrongArgumentsRun, EndOrWaitWithoutHarmingARecord) {
    for (const char* mode : {"S1", "M1"}) {
        SCOPED_TRACE(mode);
        std::string configuration = office.read("CCONF.DAT");
        // The search relies on S1 being tried first. That pass leaves the text as it was, so the
        // second still finds "S1," to turn into "M1,". In the other order the search would find
        // nothing and replace() would throw.
        configuration.replace(configuration.find("S1,"), 2, mode);
        office.write("CCONF.DAT", configuration);
        write_work_files();
        run({GetParam().program, GetParam().program, GetParam().arguments,
             "{Enter}{Enter}Q{Enter}"});
    }
}

INSTANTIATE_TEST_SUITE_P(, WrongArgumentsRun, testing::ValuesIn(WRONG_ARGUMENTS),
                         [](const auto& row) {
                             // The row number keeps the names apart where a program has several
                             // rows, as in QENT_1 and QENT_2. The inner brackets are needed
                             // because two plain C strings cannot be added.
                             return row.param.program + ("_" + std::to_string(row.index));
                         });

// ---- A terminal that goes away

TEST_F(BadInput, AHangUpAtANewClientsAddressEndsTheProgram) {
    TerminalSession session(office, "QENT");
    ASSERT_TRUE(session.wait_for("Surname"));
    session.type("GARNER{Enter}JP{Enter}");
    ASSERT_TRUE(session.wait_for("Address correct"));
    // The client is only half entered at this point, so the fixture's final comparison also shows
    // that no part of it was stored.
    session.hang_up();
    EXPECT_EQ(session.wait_for_exit(), HUNG_UP);
    EXPECT_THAT(session.output(), Not(HasSubstr("Sanitizer")));
}

// ---- A full disk

// No file may grow past 2 KB, which the quotes file must.
void start_on_a_full_disk(const ScratchOffice& office, const std::string& program) {
    // The shell counts the limit in blocks of 512 bytes, so 4 is 2048 bytes. An ignored signal
    // stays ignored across exec, so a write past the limit returns an error instead of killing the
    // program.
    office.write("FULLDISK",
                 "#!/bin/sh\nulimit -f 4\ntrap '' XFSZ\nexec ./" + program + " \"$@\"\n");
    fs::permissions(office.path() / "FULLDISK", fs::perms::owner_all);
}

TEST_F(BadInput, AFullDiskWhileRatingIsShownAndKeepsTheProposal) {
    start_on_a_full_disk(office, "RATEA");
    // Read before the program starts, so that the comparison below shows whether the failed rating
    // touched it.
    const std::string proposal = office.read(PROPOSAL);
    TerminalSession session(office, "FULLDISK", {.arguments = {"qent-QA", PROPOSAL, "_", "_"}});
    EXPECT_TRUE(session.wait_for("Cannot write " + std::string(QUOTES)));
    EXPECT_EQ(office.read(PROPOSAL), proposal);
    expect_sound_end(session);
}
