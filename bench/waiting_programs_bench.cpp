#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>

#include "bench/bench.hpp"
#include "platform/failure.hpp"
#include "records/client_database.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

constexpr std::chrono::seconds REST{10};

struct WaitingProgram {
    const char* name;
    const char* started;
    std::vector<std::string> arguments;
    const char* waits_at;  // a text on the screen where it waits for a key
};

// QENT2 is reached as the operator reaches it, from the engine.
const std::vector<WaitingProgram> WAITING_PROGRAMS{
    {"OBUREX", "OBUREX", {""}, "Quotation Options"},
    {"QENT", "QENT", {""}, "Enter surname of proposer"},
    {"QENT2", "RATEA", {"qent-QA", "QDETS.DDD", "_", "_"}, "P=Tpo"},
    {"QENTR", "QENTR", {""}, "Enter a Y response for Automatic Advice Listing"},
};

std::string proc_file(pid_t process, const char* name) {
    std::ifstream file("/proc/" + std::to_string(process) + "/" + name);
    std::string text{std::istreambuf_iterator<char>(file), {}};
    if (text.empty()) throw Failure("The program has ended", std::to_string(process));
    return text;
}

// Its user and system time, which the kernel counts in clock ticks.
double core_seconds(pid_t process) {
    const std::string stat = proc_file(process, "stat");
    // The fields are counted from the end of the command name, which may hold blanks. The state,
    // the first after it, is field 3; the user and system times are fields 14 and 15.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

double peak_megabytes(pid_t process) {
    std::istringstream status(proc_file(process, "status"));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find(':') + 1)) / 1024;
    }
    throw Failure("No peak memory for", std::to_string(process));
}

// All wait side by side in one office, each in its own terminal, through the same seconds.
std::vector<ProgramUse> waiting_program_use() {
    const ScratchOffice office;
    furnish_for_engine(office);
    create_client_database();
    link_programs(office);
    // Side by side in one office, as only network mode allows.
    write_configuration(office, {.mode = "M1"});

    std::vector<std::unique_ptr<TerminalSession>> sessions;
    for (const WaitingProgram& program : WAITING_PROGRAMS) {
        sessions.push_back(std::make_unique<TerminalSession>(
            office, program.started, SessionOptions{.arguments = program.arguments}));
        if (!sessions.back()->wait_for(program.waits_at)) {
            throw Failure("Did not come to wait", program.name);
        }
    }

    std::vector<double> before;
    for (const auto& session : sessions) before.push_back(core_seconds(session->process_id()));
    std::this_thread::sleep_for(REST);

    std::vector<ProgramUse> uses;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const pid_t process = sessions[i]->process_id();
        const double core = core_seconds(process) - before[i];
        uses.push_back({WAITING_PROGRAMS[i].name, peak_megabytes(process),
                        100 * core / std::chrono::duration<double>(REST).count()});
    }
    std::fprintf(stderr, "Waiting for a key for %lld seconds, in a terminal\n",
                 static_cast<long long>(REST.count()));
    return uses;
}
