// Measures the speed figures and prints them as a table beside their aims; the error stream tells
// how each was measured. Names on the command line choose among the measures: rating, engine,
// clients, listing, stores, programs, acceptance. The status is 1 when a figure misses its aim, 2
// when one cannot be measured.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>

#include "bench/bench.hpp"
#include "lib/config/config.hpp"
#include "lib/database/database.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "records/occupation_ratings.hpp"
#include "records/rate_version.hpp"
#include "records/scheme_results.hpp"
#include "records/scheme_switches.hpp"
#include "records/work_files.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/ordinary_proposal.hpp"

namespace {

constexpr double MOST_CORE_PERCENT = 1;
constexpr double MOST_MEGABYTES = 10;

// Joins the engine runs and the programs that wait for keys into one list, and draws two figures
// from it: the busiest while waiting and the largest in memory.
std::vector<Figure> programs_at_rest() {
    std::vector<ProgramUse> uses = engine_use();
    std::ranges::move(waiting_program_use(), std::back_inserter(uses));

    std::fprintf(stderr, "  %-8s %8s %10s\n", "program", "peak MB", "core %");
    for (const ProgramUse& use : uses) {
        std::fprintf(stderr, "  %-8s %8.1f", use.program.c_str(), use.peak_megabytes);
        // The engine's negative share would mean nothing in the table, so its column stays blank.
        if (use.waiting_core_percent >= 0)
            std::fprintf(stderr, " %10.2f", use.waiting_core_percent);
        std::fprintf(stderr, "\n");
    }

    // The engine's entries carry -1, below any real share, so they cannot win here and need no
    // filtering out.
    const auto waiting =
        std::ranges::max(uses, {}, [](const ProgramUse& use) { return use.waiting_core_percent; });
    const auto largest =
        std::ranges::max(uses, {}, [](const ProgramUse& use) { return use.peak_megabytes; });
    // The two limits differ at the edge: exactly 1 % of a core misses its aim, while exactly 10 MB
    // meets its own.
    return {
        {.measure = "A program waiting for a key: the busiest of OBUREX, QENT, QENT2 and QENTR",
         .measured = format_text("%.2f %% of a core (%s)", waiting.waiting_core_percent,
                                 waiting.program.c_str()),
         .aim = "under 1 % of a core",
         .met = waiting.waiting_core_percent < MOST_CORE_PERCENT},
        {.measure = "Peak memory: the largest of the six programs",
         .measured = format_text("%.1f MB (%s)", largest.peak_megabytes, largest.program.c_str()),
         .aim = "at most 10 MB",
         .met = largest.peak_megabytes <= MOST_MEGABYTES},
    };
}

struct Measure {
    std::string_view name;
    std::function<std::vector<Figure>()> run;
};

// Measures run, and their rows appear, in this order, whatever the order of the names on the
// command line. A benchmark with a single figure is wrapped in a vector to fit the common
// signature.
const std::vector<Measure> MEASURES{
    {"rating", [] { return std::vector{bench_rating()}; }},
    {"engine", [] { return std::vector{bench_engine_run()}; }},
    {"clients", [] { return std::vector{bench_client_search()}; }},
    {"listing", [] { return std::vector{bench_renewal_listing()}; }},
    {"stores", bench_many_stores},
    {"programs", programs_at_rest},
    {"acceptance", bench_acceptance},
};

bool is_chosen(std::string_view name, int argc, char** argv) {
    // With no names everything is chosen. The search compares text, not pointers, because name is
    // a string_view.
    return argc < 2 || std::find(argv + 1, argv + argc, name) != argv + argc;
}

void print_table(const std::vector<Figure>& figures) {
    std::printf("| measure | figure | aim |\n|---|---|---|\n");
    for (const Figure& figure : figures) {
        // A ratio of 3.4 against an aim of 3 shows as "3.40 times, missed".
        std::printf("| %s | %s%s | %s |\n", figure.measure.c_str(), figure.measured.c_str(),
                    figure.met ? "" : ", missed", figure.aim.c_str());
    }
}

}  // namespace

// The configuration has to be written before cfg_load reads it.
void furnish_for_engine(const ScratchOffice& office) {
    write_configuration(office);
    cfg_load();
    write_scheme_switches({std::string(SCHEME_COUNT, 'Y'), 15});
    write_rate_version(1);

    const ProposalFile proposal = ordinary_proposal();
    save_proposal_file(new_work_file_name(PROPOSAL_WORK_FILE), proposal);
    // The key comes from the first driver of the proposal just saved, so the occupation record
    // still matches should the ordinary proposal change.
    db_open_or_create({OCCUPATION_DATABASE}, "Occupations")
        .db_store(occupation_key(proposal.drivers[0].occupation),
                  occupation_record_text("CLERK", {}));
}

int main(int argc, char** argv) try {
    // Declared first, so that the office outlasts every measure run in it.
    const ScratchOffice office;
    furnish_for_engine(office);

    std::vector<Figure> figures;
    for (const Measure& measure : MEASURES) {
        if (is_chosen(measure.name, argc, argv))
            std::ranges::move(measure.run(), std::back_inserter(figures));
    }
    // Printed only once all the chosen measures are done: a Failure in any of them goes to the
    // handler below, and no table appears.
    print_table(figures);
    return std::ranges::all_of(figures, &Figure::met) ? 0 : 1;
} catch (const Failure& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 2;
}
