/*
 * Rates one proposal 5,000 times within this process, without starting the engine program, and
 * gives the median time and the highest count of heap allocations in a run. The proposal and its
 * context are loaded once, beforehand, from the furnished office.
 */
#include <cstdio>

#include "bench/bench.hpp"
#include "engine/engine_run.hpp"
#include "engine/scheme_loop.hpp"
#include "lib/text/text.hpp"
#include "records/work_files.hpp"

Figure bench_rating() {
    constexpr int RUNS = 5000;
    RatingContext loaded;
    load_rating_context(loaded, load_proposal_file(proposal_file_named("")));

    RatingContext rating;
    Stopwatch stopwatch;
    std::size_t allocations = 0;
    for (int run = 0; run < RUNS; ++run) {
        // Each run starts from the context as loaded, not from the last run's results. The copy
        // may allocate, so it stays outside both the timing and the count.
        rating = loaded;
        stopwatch.time([&] {
            const std::size_t before = heap_allocations();
            rate_all_schemes(rating, RatingScope::ALL_SCHEMES);
            // The highest count, not the median: a single allocation in one run is enough to miss
            // the aim.
            allocations = std::max(allocations, heap_allocations() - before);
        });
    }

    int schemes = 0;
    int quoted = 0;
    for (int scheme_no = 0; scheme_no < SCHEME_COUNT; ++scheme_no) {
        schemes += has_rater(scheme_no);
        quoted += rating.results[scheme_no].premium > 0;
    }
    const double microseconds = stopwatch.median_microseconds();
    std::fprintf(stderr, "Rating one proposal against %d schemes, of which %d quote\n", schemes,
                 quoted);
    std::fprintf(stderr, "  time               %8.1f us, median of %d\n", microseconds, RUNS);
    std::fprintf(stderr, "  heap allocations   %8zu\n", allocations);
    const std::string allocated =
        allocations == 0 ? "no heap allocation" : format_text("%zu heap allocations", allocations);
    return {.measure = format_text("One proposal rated against all %d schemes", schemes),
            .measured = format_text("%.0f µs, %s", microseconds, allocated.c_str()),
            .aim = "at most 150 µs, no heap allocation",
            .met = microseconds <= 150 && allocations == 0};
}
