#include "records/work_files.hpp"

#include "lib/config/config.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"

namespace {

// A program removes the work files that it was handed once it is done with them, so an argument
// that names one of the office's own files must never be taken for one.
bool has_work_file_extension(std::string_view name) {
    const std::string upper = upper_case(name);
    return upper.ends_with(PROPOSAL_WORK_FILE.network_extension) ||
           upper.ends_with(RENEWAL_PROPOSAL_WORK_FILE.network_extension);
}

}  // namespace

std::string new_work_file_name(const WorkFile& file) {
    if (!suite_config().is_network_mode()) return std::string(file.fixed_name);
    return platform::sys_unique_name().append(file.network_extension);
}

std::string work_file_named(std::string_view argument) {
    const std::string name(argument);
    if (!platform::is_bare_name(name) || !has_work_file_extension(name)) {
        throw Failure("Not a work file name:", '"' + name + '"');
    }
    return name;
}

std::string proposal_file_named(std::string_view argument) {
    if (!suite_config().is_network_mode()) return std::string(PROPOSAL_WORK_FILE.fixed_name);
    return work_file_named(argument);
}

std::string renewal_state_file_name() {
    return (suite_config().is_network_mode() ? platform::station_name() : "QENTR") + ".$$$";
}

void discard_station_files() {
    if (suite_config().is_network_mode()) platform::remove_file(renewal_state_file_name());
}
