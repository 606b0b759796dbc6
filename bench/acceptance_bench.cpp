#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "bench/bench.hpp"
#include "bench/random_names.hpp"
#include "lib/config/config.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "records/client_database.hpp"
#include "records/work_files.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/ordinary_proposal.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

constexpr int RUNS = 3;
constexpr int ACCEPTANCES_PER_RUN = 8;

// Far longer than a program takes over a key, and short enough for a hundred waits.
constexpr std::chrono::milliseconds QUIET{100};

constexpr std::string_view LIST = "P=Tpo";
constexpr std::string_view CONFIRMATION = "Confirmation  Screen";
constexpr std::string_view NOTES_HELP = "Enter brief notes";

// The highlighted quotation, accepted from the list as a new policy paid by cheque: 12 months'
// cover and a 30-day cover note. The last key of the form posts the diary.
std::string new_policy_keys(Date today) {
    return "S{Enter}AK123 ABC{Enter}N{Enter}{Enter}" + ddmmyy(add_years(today, 1)) +
           "{Enter}12{Enter}CK{Enter}{Enter}30{Enter}Y{Enter}F100{Enter*3}";
}

// 50.00 collected against the premium. The last key, which posts the insurer's ledger, the legal
// expenses and the day book, is typed apart.
constexpr std::string_view CONFIRMATION_KEYS = "{Enter*2}50{Enter*9}";

// The same policy's form again, to its notes, each field with what it holds. Esc would leave it
// too, but the terminal's wait to tell Esc from a key's sequence would be most of the figure.
constexpr std::string_view AGAIN_TO_THE_NOTES = "S{Enter}A{Enter*11}";

void check(const testing::AssertionResult& result) {
    if (!result) throw Failure("The acceptance went otherwise:", result.message());
}

// Until the program has shown all that the keys so far made it show, so that a time is the last
// key's alone.
void settle(TerminalSession& session) {
    std::size_t shown = session.output().size();
    auto last_shown = std::chrono::steady_clock::now();
    check(session.wait_until([&] {
        const auto now = std::chrono::steady_clock::now();
        if (session.output().size() != shown) {
            shown = session.output().size();
            last_shown = now;
        }
        return now - last_shown > QUIET;
    }));
}

// From the last key to the list shown again; should the program ask for a confirmation instead,
// the wait fails.
void time_last_key(TerminalSession& session, Stopwatch& stopwatch) {
    stopwatch.time([&] {
        session.type("{Enter}");
        check(session.wait_for(LIST));
    });
}

// The first character of the configuration's third line.
void set_network_mode(const ScratchOffice& office) {
    std::string configuration = office.read("CCONF.DAT");
    const std::size_t third_line = configuration.find('\n', configuration.find('\n') + 1) + 1;
    configuration.at(third_line) = 'M';
    office.write("CCONF.DAT", configuration);
}

// The sample office in network mode, where the stations share the ledgers under their locks.
class AcceptanceOffice {
public:
    AcceptanceOffice() {
        const std::string lay_out = "'" PROGRAM_DIRECTORY "/lay-out-office' '" SOURCE_DIRECTORY
                                    "/sample/data' . >/dev/null";
        if (std::system(lay_out.c_str()) != 0) throw Failure("Cannot lay out the sample office");
        set_network_mode(office_);
        cfg_load();
        link_programs(office_);
        for (const auto& entry : std::filesystem::directory_iterator(office_.path())) {
            laid_out_.insert(entry.path());
        }
    }

    // A new client's quotation, in the list that the engine shows after the proposal entry.
    std::unique_ptr<TerminalSession> new_quotation() {
        ProposalFile proposal = ordinary_proposal();
        proposal.client_surname = names_.surname();
        proposal.quote_slot = "0";
        proposal.install_code = suite_config().install_code;
        ClientRecord client{.key = client_of(proposal).key};
        store_answers(client.quotes.emplace_back(), proposal);
        proposal.client_sequence = add_client(client).sequence;
        const std::string file = new_work_file_name(PROPOSAL_WORK_FILE);
        save_proposal_file(file, proposal);

        auto session = std::make_unique<TerminalSession>(
            office_, "RATEA", SessionOptions{.arguments = {"qent-QA", file, "_", "_"}});
        check(session->wait_for(LIST));
        return session;
    }

    // With the diary and the work files that the programs leave: all that the layout did not
    // write but the clients.
    void remove_ledgers() const {
        std::vector<std::filesystem::path> written;
        for (const auto& entry : std::filesystem::directory_iterator(office_.path())) {
            if (!laid_out_.contains(entry.path())) written.push_back(entry.path());
        }
        for (const auto& file : written) std::filesystem::remove(file);
    }

private:
    ScratchOffice office_;
    std::set<std::filesystem::path> laid_out_;
    RandomNames names_;
};

// To the last key of the Confirmation Screen.
void confirm_new_policy(TerminalSession& session) {
    session.type(new_policy_keys(current_date()));
    check(session.wait_for(CONFIRMATION));
    session.type(CONFIRMATION_KEYS);
    settle(session);
}

struct Laps {
    Stopwatch with_ledgers;
    Stopwatch making_ledgers;
    Stopwatch posted_whole;
};

void time_new_policy(AcceptanceOffice& office, Stopwatch& stopwatch) {
    const auto session = office.new_quotation();
    confirm_new_policy(*session);
    time_last_key(*session, stopwatch);
}

void time_run(AcceptanceOffice& office, Laps& laps) {
    for (int acceptance = 0; acceptance < ACCEPTANCES_PER_RUN; ++acceptance) {
        office.remove_ledgers();
        time_new_policy(office, laps.making_ledgers);
    }
    // The ledgers are there from the last of those.
    for (int acceptance = 0; acceptance < ACCEPTANCES_PER_RUN; ++acceptance) {
        time_new_policy(office, laps.with_ledgers);
    }

    const auto session = office.new_quotation();
    confirm_new_policy(*session);
    session->type("{Enter}");
    check(session->wait_for(LIST));
    for (int acceptance = 0; acceptance < ACCEPTANCES_PER_RUN; ++acceptance) {
        session->type(AGAIN_TO_THE_NOTES);
        check(session->wait_for(NOTES_HELP));
        settle(*session);
        time_last_key(*session, laps.posted_whole);
    }
}

struct Case {
    const char* name;
    Stopwatch Laps::*laps;
    const char* measure;
    double aim_milliseconds;  // twice the figure before the ledgers were posted as one change
};

const std::vector<Case> CASES{
    {"ledgers there", &Laps::with_ledgers,
     "A first acceptance, from the last key of the Confirmation Screen to the list", 8.2},
    {"making the ledgers", &Laps::making_ledgers,
     "A first acceptance that makes the ledgers, likewise", 13.8},
    {"again, posted whole", &Laps::posted_whole,
     "A policy posted whole accepted again, from the last key of the form to the list", 4.6},
};

// A figure of each run for each case.
std::vector<std::vector<double>> time_runs() {
    AcceptanceOffice office;
    std::vector<std::vector<double>> milliseconds(CASES.size());
    for (int run = 0; run < RUNS; ++run) {
        Laps laps;
        time_run(office, laps);
        for (std::size_t i = 0; i < CASES.size(); ++i) {
            milliseconds[i].push_back((laps.*CASES[i].laps).median_microseconds() / 1000);
        }
    }
    return milliseconds;
}

double median_of(std::vector<double> figures) {
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

}  // namespace

// Each run takes the three cases in turn, so that all meet whatever else the machine is doing.
std::vector<Figure> bench_acceptance() {
    const std::vector<std::vector<double>> milliseconds = time_runs();
    cfg_load();  // the bench's own office again

    std::fprintf(stderr,
                 "Accepting a quotation in the sample office in network mode, the programs in a "
                 "terminal, from the key that leaves the last field of the acceptance to the list "
                 "shown again; the median of %d acceptances in each of %d runs, then of the runs\n",
                 ACCEPTANCES_PER_RUN, RUNS);
    std::vector<Figure> figures;
    for (std::size_t i = 0; i < CASES.size(); ++i) {
        const Case& timed = CASES[i];
        const double median = median_of(milliseconds[i]);
        std::fprintf(stderr, "  %-20s", timed.name);
        for (const double run : milliseconds[i]) std::fprintf(stderr, " %6.2f", run);
        std::fprintf(stderr, "  median %6.2f ms\n", median);
        figures.push_back({.measure = timed.measure,
                           .measured = format_text("%.1f ms", median),
                           .aim = format_text("at most %.1f ms", timed.aim_milliseconds),
                           .met = median <= timed.aim_milliseconds});
    }
    return figures;
}
