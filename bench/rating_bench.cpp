#include <cstdio>

#include "bench/bench.hpp"
#include "engine/engine_run.hpp"
#include "engine/scheme_loop.hpp"
#include "records/work_files.hpp"

void bench_rating() {
    constexpr int RUNS = 5000;
    RatingContext loaded;
    load_rating_context(loaded, load_proposal_file(proposal_file_named("")));

    RatingContext rating;
    Stopwatch stopwatch;
    std::size_t allocations = 0;
    for (int run = 0; run < RUNS; ++run) {
        rating = loaded;
        stopwatch.time([&] {
            const std::size_t before = heap_allocations();
            rate_all_schemes(rating, RatingScope::ALL_SCHEMES);
            allocations = std::max(allocations, heap_allocations() - before);
        });
    }

    int schemes = 0;
    int quoted = 0;
    for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
        schemes += has_rater(scheme_no);
        quoted += rating.results[scheme_no].premium > 0;
    }
    std::printf("Rating one proposal against %d schemes, of which %d quote\n", schemes, quoted);
    std::printf("  time               %8.1f us   (aim: at most 150)\n",
                stopwatch.median_microseconds());
    std::printf("  heap allocations   %8zu      (aim: none)\n", allocations);
}
