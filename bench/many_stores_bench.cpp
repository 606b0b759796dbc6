#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/bench.hpp"
#include "bench/random_names.hpp"
#include "lib/database/database.hpp"
#include "lib/database/locked_pair.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"

namespace {

constexpr int FEWER_STORES = 4'000;
constexpr int MORE_STORES = 16'000;
constexpr int SINGLE_CHANGES = 200;
// Four times the stores may take at most this many times as long.
constexpr double MOST_RATIO = 5;
// The most reads of the pair's blocks that a store among the more may make, on average, beyond
// those of a store among the fewer.
constexpr double MOST_MORE_READS = 1;
constexpr int PUT_BACK_LAPS = 5;
constexpr char JOURNAL[] = "MANY.DBJ";
constexpr const char* LEFT_BY_THE_DEAD[] = {"MANY.DB1", "MANY.DB2", JOURNAL};
constexpr char ONE_BUCKET[] = "SW";

// In key order, as the reference data come, and all in one bucket, as a postcode area's are: each
// record goes at the end of the one chain, so that every store writes as much as the one before and
// the chain grows as long as the stores make it.
std::vector<std::string> sorted_keys(int count) {
    RandomNames names;
    std::vector<std::string> keys;
    for (int key = 0; key < count; ++key) {
        keys.push_back(ONE_BUCKET + names.surname() + names.initial());
    }
    std::ranges::sort(keys);
    for (int key = 0; key < count; ++key) keys[key] += format_text("%05d", key);
    return keys;
}

Database new_pair() {
    std::filesystem::remove("MANY.DB1");
    std::filesystem::remove("MANY.DB2");
    return db_open_or_create({"MANY"}, "Many stores");
}

// As the reference data are laid out: every record of a new pair stored under one lock, which is
// one change. Gives how often the hold read the pair's files for blocks, each read bringing up to
// eight of them: a disk whose syncs are slow would hide a cost that grows with the stores before.
std::size_t store_all(Database& pair, const std::vector<std::string>& keys) {
    const DbLock lock = pair.db_begin();
    for (const std::string& key : keys) pair.db_store(key, std::string(60, 'r'));
    return lock.pair().index().reads() + lock.pair().data().reads();
}

struct Stores {
    double seconds;
    double reads_per_store;
};

Stores storing(const std::vector<std::string>& keys) {
    Database pair = new_pair();
    Stopwatch stopwatch;
    std::size_t reads = 0;
    stopwatch.time([&] { reads = store_all(pair, keys); });
    return {.seconds = stopwatch.median_microseconds() / 1e6,
            .reads_per_store = static_cast<double>(reads) / static_cast<double>(keys.size())};
}

// The same stores by a station that dies as it journals the last of them, then put back by the
// next station to open the pair: lap after lap, each from a copy of what the dead station left,
// since one lap of a few hundredths of a second is at the mercy of the rest of the machine.
double seconds_putting_back(const std::vector<std::string>& keys) {
    Database pair = new_pair();
    const pid_t station = fork();
    if (station == 0) {
        const platform::WriteFault dying(JOURNAL, static_cast<int>(keys.size()) - 1,
                                         platform::WriteFault::DEATH_AFTER);
        store_all(pair, keys);
        _exit(0);
    }
    waitpid(station, nullptr, 0);
    if (!platform::file_exists(JOURNAL)) throw Failure("No journal was left in", JOURNAL);

    namespace fs = std::filesystem;
    const auto copy = [](const std::string& from, const std::string& to) {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    };
    for (const std::string name : LEFT_BY_THE_DEAD) copy(name, name + ".LEFT");
    Stopwatch stopwatch;
    for (int lap = 0; lap < PUT_BACK_LAPS; ++lap) {
        for (const std::string name : LEFT_BY_THE_DEAD) copy(name + ".LEFT", name);
        stopwatch.time([] {
            if (db_open({"MANY"})->db_next()) throw Failure("Not put back:", JOURNAL);
        });
    }
    return stopwatch.median_microseconds() / 1e6;
}

// A record rewritten on its own, as an operator saves a client.
double microseconds_per_single_change(const std::vector<std::string>& keys) {
    Database pair = new_pair();
    store_all(pair, keys);
    Stopwatch stopwatch;
    for (int change = 0; change < SINGLE_CHANGES; ++change) {
        stopwatch.time([&] { pair.db_store(keys[change], format_text("change %d", change)); });
    }
    return stopwatch.median_microseconds();
}

// The seconds of four times the stores beside those of the fewer.
Figure ratio_figure(std::string measure, double more, double fewer) {
    return {.measure = std::move(measure),
            .measured = format_text("%.2f times (%.2f s, %.2f s)", more / fewer, more, fewer),
            .aim = format_text("at most %g times", MOST_RATIO),
            .met = more / fewer <= MOST_RATIO};
}

Figure reads_figure(const Stores& more, const Stores& fewer) {
    return {
        .measure =
            "Reads of the pair's blocks a store, at 16,000 stores under one lock beside "
            "4,000",
        .measured = format_text("%.1f beside %.1f", more.reads_per_store, fewer.reads_per_store),
        .aim = format_text("at most %g more", MOST_MORE_READS),
        .met = more.reads_per_store <= fewer.reads_per_store + MOST_MORE_READS};
}

}  // namespace

std::vector<Figure> bench_many_stores() {
    const std::vector<std::string> fewer_keys = sorted_keys(FEWER_STORES);
    const std::vector<std::string> more_keys = sorted_keys(MORE_STORES);
    const Stores fewer = storing(fewer_keys);
    const Stores more = storing(more_keys);
    const double fewer_back = seconds_putting_back(fewer_keys);
    const double more_back = seconds_putting_back(more_keys);
    const double single = microseconds_per_single_change(fewer_keys);

    std::fprintf(stderr,
                 "Storing records in key order into one bucket of a new pair, all under one "
                 "lock\n");
    for (const auto& [count, stores, back] :
         {std::tuple{FEWER_STORES, fewer, fewer_back}, std::tuple{MORE_STORES, more, more_back}}) {
        std::fprintf(stderr, "  %6d stores      %8.3f s, %6.1f reads a store, put back in %.3f s\n",
                     count, stores.seconds, stores.reads_per_store, back);
    }
    std::fprintf(stderr, "  one record alone   %8.1f us, median of %d\n", single, SINGLE_CHANGES);
    return {ratio_figure("16,000 stores under one lock, beside 4,000", more.seconds, fewer.seconds),
            reads_figure(more, fewer),
            ratio_figure("Putting back an unfinished change of 16,000 stores, beside 4,000",
                         more_back, fewer_back)};
}
