// The names of the files that carry one quotation from program to program.
//
// An office on one machine uses the same names every time. In network mode the stations share the
// install directory, so each run makes names of its own and passes them on as arguments.
#pragma once

#include <string>
#include <string_view>

struct WorkFile {
    std::string_view fixed_name;
    std::string_view network_extension;
};

inline constexpr WorkFile PROPOSAL_WORK_FILE{"QDETS.DDD", ".DDD"};
inline constexpr WorkFile RENEWAL_PROPOSAL_WORK_FILE{"QDETS.DDD", ".$$$"};
inline constexpr WorkFile QUOTES_WORK_FILE{"QUOTES.DDD", ".DDD"};
inline constexpr WorkFile BREAKDOWN_WORK_FILE{"BREAKDWN.DDD", ".DDD"};

// The name under which to write the file. Throws Failure.
std::string new_work_file_name(const WorkFile& file);

// The work file that an argument names. Throws Failure when that is no bare name, and so could
// lead out of the install directory, or when it has no work file's extension.
std::string work_file_named(std::string_view argument);

// The same for a proposal file, which outside network mode is the fixed one whatever the argument.
std::string proposal_file_named(std::string_view argument);

// No argument carries this name from one start of the renewals to the next, so in network mode it
// is the station's.
std::string renewal_state_file_name();

// A renewals run may be left from any program; the menu, where all roads end, tidies up after it.
void discard_station_files();
