#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "bench/bench.hpp"
#include "bench/random_names.hpp"
#include "lib/config/user_details.hpp"
#include "lib/database/database.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "records/client_database.hpp"
#include "records/occupation_ratings.hpp"
#include "records/rate_version.hpp"
#include "records/scheme_results.hpp"
#include "records/scheme_switches.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/policies.hpp"
#include "tests/support/printout.hpp"

namespace {

constexpr int CLIENTS_PER_POLICY_DUE = 10;
constexpr char KEYS_FILE[] = "KEYS";

// The office has no menu, so the run ends where it would return to it. It has the files that
// every office has: a name missing from the folder is looked for by letter case among all the
// listing's print files, which would be timed as well.
void furnish(const ScratchOffice& office, int client_count) {
    write_configuration(office);
    link_programs(office);
    std::filesystem::remove("OBUREX");
    lay_out_renewals_office(office);
    print_to_files(office);
    write_scheme_switches({std::string(SCHEME_COUNT, 'Y')});
    write_user_details({.name = "Bench Office"});
    write_rate_version(12);
    office.write("SETTINGS.DAT", "");
    db_create({OCCUPATION_DATABASE}, "Occupations");
    office.write(KEYS_FILE, "Y\r\r010426\r300426\r");

    RandomNames names;
    for (int client = 0; client < client_count; ++client) {
        const bool due = client % CLIENTS_PER_POLICY_DUE == 0;
        add_client(policy_holder(names.surname(), {policy_renewing(due ? "150426" : "150526")}));
    }
}

void run_listing() {
    const pid_t child = fork();
    if (child == 0) {
        dup2(open(KEYS_FILE, O_RDONLY), STDIN_FILENO);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
            dup2(open("/dev/null", O_WRONLY), stream);
        }
        execl("./QENTR", "QENTR", "", nullptr);
        _exit(EXIT_FAILURE);
    }
    if (child < 0 || waitpid(child, nullptr, 0) != child) throw Failure("Cannot run", "QENTR");
}

int delete_print_files() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        if (entry.path().extension() == ".PRN") count += std::filesystem::remove(entry);
    }
    return count;
}

class ListingOffice {
public:
    explicit ListingOffice(int client_count) : policies_(client_count / CLIENTS_PER_POLICY_DUE) {
        furnish(office_, client_count);
    }

    void time_listings(int runs) {
        std::filesystem::current_path(office_.path());
        for (int run = 0; run < runs; ++run) {
            listing_.time(run_listing);
            if (delete_print_files() != policies_) throw Failure("The listing missed a policy");
        }
    }

    double microseconds_per_policy() { return listing_.median_microseconds() / policies_; }

private:
    ScratchOffice office_;
    int policies_;
    Stopwatch listing_;
};

}  // namespace

// Through the renewals, the engine and the results to a print file for each policy. The two
// offices take turns, so that both meet whatever else the machine is doing.
Figure bench_renewal_listing() {
    ListingOffice small(100);
    ListingOffice large(5000);
    for (int turn = 0; turn < 3; ++turn) {
        small.time_listings(20);
        large.time_listings(1);
    }
    const double few = small.microseconds_per_policy();
    const double many = large.microseconds_per_policy();

    const double ratio = many / few;
    std::fprintf(stderr, "One policy of an automatic renewal listing, one in %d clients due\n",
                 CLIENTS_PER_POLICY_DUE);
    std::fprintf(stderr, "  100 clients        %8.1f us\n", few);
    std::fprintf(stderr, "  5000 clients       %8.1f us\n", many);
    return {.measure = "One policy of an automatic listing, with 5,000 clients beside 100",
            .measured = format_text("%.2f times", ratio),
            .aim = "at most 1.2 times",
            .met = ratio <= 1.2};
}
