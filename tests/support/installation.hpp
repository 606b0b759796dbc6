// The least that a program needs to find in an office.
#pragma once

#include <string>

#include "tests/support/scratch_office.hpp"

// Every directory is the install directory itself.
struct TestConfiguration {
    char display_type = '4';
    std::string mode = "S1";
    std::string install_code = "TEST01";
    std::string wp_program;
    std::string comms_program;
};

// Writes CCONF.DAT.
void write_configuration(const ScratchOffice& office, const TestConfiguration& configuration = {});

// What the engine needs to rate: the configuration, the first three schemes switched on, the rate
// month, the office's name and the ordinary proposal of 14 March 2026 in QDETS.DDD.
void write_engine_office(const ScratchOffice& office);

// Links every program that has been built, but for those the office has already.
void link_programs(const ScratchOffice& office);

// A stand-in for a program: it writes its arguments, a line each, to NAME.ARGS and ends. Several
// stations may run it at once.
void write_stub_program(const ScratchOffice& office, const std::string& name);
