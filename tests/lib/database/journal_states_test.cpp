// Whatever a crash of a change leaves of its pair, the next station puts the change back: any of
// the writes since the last sync on the disk and the others not, each whole or torn at any byte,
// or any of their sectors or pages, each as at any moment of the change, with zeros where a file
// grew and its bytes were lost. The journal of the office's own change is never refused.
#include <gmock/gmock.h>

#include <random>
#include <ranges>

#include "lib/database/journal.hpp"
#include "platform/failure.hpp"
#include "tests/lib/database/journal_office.hpp"

namespace {

// Its bytes before the change, and the change's writes to it, in order.
struct FileHistory {
    std::string before;
    std::vector<JournalPiece> writes;

    // The file once the first `count` writes are made.
    std::string after(std::size_t count) const {
        std::string file = before;
        for (const JournalPiece& write : writes | std::views::take(count)) {
            made(file, write, 0, write.length);
        }
        return file;
    }

    // Of one write, the bytes from `from` to `to` alone.
    static void made(std::string& file, const JournalPiece& write, std::size_t from,
                     std::size_t to) {
        if (from >= to) return;
        if (file.size() < write.offset + to) file.resize(std::max(file.size(), write.offset + to));
        file.replace(write.offset + from, to - from, write.new_bytes.substr(from, to - from));
    }
};

struct State {
    std::string what;
    std::string bytes;
};

// Any of the writes kept, whole, and the others lost: every choice of them, or as many as a test
// can take at random.
void add_chosen_writes(std::vector<State>& states, const FileHistory& file, std::mt19937& random) {
    const std::size_t count = file.writes.size();
    const std::size_t choices = count <= 10 ? std::size_t{1} << count : 1024;
    for (std::size_t choice = 0; choice < choices; ++choice) {
        const std::uint64_t kept = count <= 10 ? choice : random();
        std::string bytes = file.before;
        for (std::size_t write = 0; write < count; ++write) {
            if ((kept >> (write % 64) & 1) != 0) {
                FileHistory::made(bytes, file.writes[write], 0, file.writes[write].length);
            }
        }
        states.push_back({"writes kept " + std::to_string(kept), bytes});
    }
}

// Each write torn at each byte, with the writes before it whole: its first bytes made and the
// rest not, or its last bytes made and the first not, as a disk writes its sectors in any order.
void add_torn_writes(std::vector<State>& states, const FileHistory& file) {
    for (std::size_t write = 0; write < file.writes.size(); ++write) {
        const JournalPiece& torn = file.writes[write];
        const std::string earlier = file.after(write);
        for (std::size_t at = 1; at < torn.length; ++at) {
            for (const bool first_part : {true, false}) {
                std::string bytes = earlier;
                if (first_part) {
                    FileHistory::made(bytes, torn, 0, at);
                } else {
                    FileHistory::made(bytes, torn, at, torn.length);
                }
                states.push_back({"write " + std::to_string(write) + " torn at " +
                                      std::to_string(at) + (first_part ? "" : ", its end made"),
                                  bytes});
            }
        }
    }
}

// Each unit of the file, a sector or a page, as at some moment of the change, chosen unit by
// unit, and the file's length as at some moment too: a unit beyond the length that it had then
// reads as zeros.
void add_units(std::vector<State>& states, const FileHistory& file, std::size_t unit,
               std::mt19937& random) {
    std::vector<std::string> moments;
    for (std::size_t count = 0; count <= file.writes.size(); ++count) {
        moments.push_back(file.after(count));
    }
    std::uniform_int_distribution<std::size_t> moment(0, file.writes.size());
    for (int pattern = 0; pattern < 200; ++pattern) {
        const std::size_t length = moments[moment(random)].size();
        std::string bytes(length, '\0');
        for (std::size_t from = 0; from < length; from += unit) {
            const std::string& then = moments[moment(random)];
            const std::size_t to = std::min({from + unit, length, then.size()});
            if (from < to) bytes.replace(from, to - from, then.substr(from, to - from));
        }
        states.push_back(
            {std::to_string(unit) + "-byte units, pattern " + std::to_string(pattern), bytes});
    }
}

std::vector<State> states_of(const FileHistory& file) {
    std::mt19937 random(1);
    std::vector<State> states;
    add_chosen_writes(states, file, random);
    add_torn_writes(states, file);
    for (const std::size_t unit : {512, 4096}) add_units(states, file, unit, random);
    return states;
}

class JournalStatesTest : public JournalTest {
protected:
    // A station that makes the change and dies once every write of it has reached the pair, just
    // before it would be made: the journal tells all of it.
    JournalText journal_of_whole_change(const Change& change) {
        EXPECT_TRUE(
            dies_making(change, last_write_of(change) - 1, platform::WriteFault::DEATH_AFTER));
        return db_parse_journal(office.read(JOURNAL));
    }
};

TEST_F(JournalStatesTest, EveryStateThatACrashOfTheChangeLeavesIsPutBack) {
    for (const Change& change : changes()) {
        SCOPED_TRACE(change.name);
        start_again();
        const JournalText journal = journal_of_whole_change(change);
        ASSERT_EQ(journal.kind, JournalKind::BYTES);
        const FileHistory index_history{index, journal.writes.index.pieces};
        const FileHistory data_history{data, journal.writes.data.pieces};
        ASSERT_EQ(index_history.after(index_history.writes.size()), office.read(INDEX));
        ASSERT_EQ(data_history.after(data_history.writes.size()), office.read(DATA));

        // Each state of either file, beside states of the other in turn.
        const std::vector<State> index_states = states_of(index_history);
        const std::vector<State> data_states = states_of(data_history);
        const std::size_t pairs = std::max(index_states.size(), data_states.size());
        int refused = 0;
        for (std::size_t at = 0; at < pairs && refused < 5; ++at) {
            const State& index_state = index_states[at % index_states.size()];
            const State& data_state = data_states[(at * 7) % data_states.size()];
            office.write(INDEX, index_state.bytes);
            office.write(DATA, data_state.bytes);
            platform::File index_file = platform::File::open(INDEX).value();
            platform::File data_file = platform::File::open(DATA).value();
            const JournalVerdict verdict = db_judge_journal(journal, index_file, data_file);
            const bool as_before = index_state.bytes == index && data_state.bytes == data;
            if (verdict != (as_before ? JournalVerdict::THROW_AWAY : JournalVerdict::PUT_BACK)) {
                ADD_FAILURE() << "index: " << index_state.what << ", data: " << data_state.what
                              << ": verdict " << static_cast<int>(verdict);
                ++refused;
                continue;
            }
            // Putting back is the same for every state: a few show that it leaves the pair whole.
            if (at % 97 == 0) {
                db_put_back(index_file, data_file, journal.writes);
                EXPECT_EQ(office.read(INDEX), index) << index_state.what;
                EXPECT_EQ(office.read(DATA), data) << data_state.what;
            }
        }
        // And through the database, once, as the next station finds the pair.
        office.write(INDEX, index_states.back().bytes);
        office.write(DATA, data_states.back().bytes);
        EXPECT_EQ(all_records(), before);
        expect_whole(change);
    }
}

}  // namespace
