#include "bench/bench.hpp"
#include "lib/config/config.hpp"
#include "lib/database/database.hpp"
#include "records/occupation_ratings.hpp"
#include "records/rate_version.hpp"
#include "records/scheme_results.hpp"
#include "records/scheme_switches.hpp"
#include "records/work_files.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/ordinary_proposal.hpp"

namespace {

// Every scheme is switched on, and a proposal waits for the engine.
void furnish(const ScratchOffice& office) {
    write_configuration(office);
    cfg_load();
    write_scheme_switches({std::string(SCHEME_COUNT, 'Y'), 15});
    write_rate_version(1);

    const ProposalFile proposal = ordinary_proposal();
    save_proposal_file(new_work_file_name(PROPOSAL_WORK_FILE), proposal);
    db_open_or_create({OCCUPATION_DATABASE}, "Occupations")
        .db_store(occupation_key(proposal.drivers[0].occupation),
                  occupation_record_text("CLERK", {}));
}

}  // namespace

int main() {
    const ScratchOffice office;
    furnish(office);
    bench_engine_run();
    bench_rating();
    bench_client_search();
    bench_renewal_listing();
}
