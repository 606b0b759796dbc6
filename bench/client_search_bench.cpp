/*
 * Adds 10,000 clients to a new database, then reads each back by its key, with a bare open, lock
 * and close of the two files timed after every read. The figure is the ratio of the two medians,
 * so it tells what the search itself adds and depends less on the machine's speed.
 */
#include <cstdio>

#include "bench/bench.hpp"
#include "bench/random_names.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "records/client_database.hpp"

namespace {

constexpr int CLIENT_COUNT = 10'000;

// Each has one saved quote.
std::vector<ClientKey> add_clients(Stopwatch& adding) {
    RandomNames names;
    create_client_database();
    std::vector<ClientKey> keys;
    for (int client = 0; client < CLIENT_COUNT; ++client) {
        adding.time([&] {
            // The key that add_client gives back is kept, not the one passed in: it also carries
            // the sequence, and random names can repeat.
            keys.push_back(add_client({.key = {names.surname(), names.initial()}, .quotes = {{}}}));
        });
    }
    return keys;
}

// What any use of the database costs before a byte is read.
void open_lock_and_close() {
    platform::File index = platform::File::open("CLIENT.DB1").value();
    platform::File data = platform::File::open("CLIENT.DB2").value();
    index.lock_byte(0);
    data.lock_byte(0);
}

}  // namespace

Figure bench_client_search() {
    Stopwatch adding;
    Stopwatch search;
    Stopwatch bare;
    for (const ClientKey& key : add_clients(adding)) {
        search.time([&] {
            if (!read_client(key)) throw Failure("Cannot find", key.surname);
        });
        bare.time(open_lock_and_close);
    }

    // Medians of 30 us and 12 us, say, give 2.5 times, which meets the aim of 3.
    const double ratio = search.median_microseconds() / bare.median_microseconds();
    std::fprintf(stderr, "Finding and reading one client among %d, each in turn\n", CLIENT_COUNT);
    std::fprintf(stderr, "  time               %8.1f us\n", search.median_microseconds());
    std::fprintf(stderr, "  open, lock, close  %8.1f us\n", bare.median_microseconds());
    std::fprintf(stderr, "  adding a client    %8.1f us\n", adding.median_microseconds());
    return {.measure =
                "Finding and reading a client among 10,000, beside opening, locking and "
                "closing the two files",
            .measured = format_text("%.2f times", ratio),
            .aim = "at most 3 times",
            .met = ratio <= 3};
}
