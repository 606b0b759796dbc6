#include "records/work_files.hpp"

#include "lib/config/config.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"

std::string new_work_file_name(const WorkFile& file) {
    if (!suite_config().is_network_mode()) return std::string(file.fixed_name);
    return platform::sys_unique_name().append(file.network_extension);
}

std::string work_file_named(std::string_view argument) {
    const std::string name(argument);
    if (!platform::is_bare_name(name)) throw Failure("Not a work file name:", '"' + name + '"');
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
