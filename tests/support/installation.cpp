/*
 * Lays out the configuration, set-up files and programs of a scratch office. Stubs and links work
 * together: link_programs skips a name that the office already has, and write_stub_program
 * replaces a link, so either may be called first.
 */
#include "tests/support/installation.hpp"

#include "records/proposal_file.hpp"
#include "tests/support/ordinary_proposal.hpp"

namespace fs = std::filesystem;

void write_configuration(const ScratchOffice& office, const TestConfiguration& configuration) {
    const std::string directory = "\\MBUREX\\";
    std::string text = std::string("Test office\r\n") + configuration.display_type + "\r\n";
    // The reader goes by position, so an empty program name still takes up a line, holding just
    // its comma.
    for (const std::string& value :
         {configuration.mode, directory, directory, directory, directory, directory,
          configuration.wp_program, configuration.comms_program, configuration.install_code}) {
        text += value + ",\r\n";
    }
    office.write("CCONF.DAT", text);
}

void write_engine_office(const ScratchOffice& office) {
    write_configuration(office);
    office.write("MQSETUP.DAT", "YYY\r\n15.00\r\n");
    office.write("MOTVER.DAT", "02\r\n");
    office.write("UDETS.DAT", "HILL & DALE BROKERS\r\n");
    // Goes by a relative name, unlike the files above, so the current directory must be the
    // office.
    save_proposal_file("QDETS.DDD", ordinary_proposal({2026, 3, 14}));
}

void link_programs(const ScratchOffice& office) {
    // With an error code the iterator of an absent directory is simply empty, and nothing is
    // linked.
    std::error_code none_built;
    for (const auto& entry : fs::directory_iterator(PROGRAM_DIRECTORY, none_built)) {
        const fs::path& program = entry.path();
        if (office.has(program.filename())) continue;
        fs::create_symlink(program, office.path() / program.filename());
    }
}

void write_stub_program(const ScratchOffice& office, const std::string& name) {
    fs::remove(office.path() / name);  // it may be a link to the real program
    // $$ is the process number, so stations that run at once write separate part files. The rename
    // then shows a reader a whole .ARGS file, that of the last to finish.
    office.write(name,
                 "#!/bin/sh\n"
                 "for argument; do printf '%s\\n' \"$argument\"; done > \"$0.$$.PART\"\n"
                 "mv \"$0.$$.PART\" \"$0.ARGS\"\n");
    fs::permissions(office.path() / name, fs::perms::owner_all);
}
