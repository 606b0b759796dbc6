// An office whose first parallel port is a file.
#pragma once

#include <gmock/gmock.h>

#include "lib/config/config.hpp"
#include "lib/printing/print_job.hpp"
#include "tests/support/scripted_console.hpp"

class PrintingTest : public ConsoleTest {
protected:
    PrintingTest() { connect("parallel_port_1", "LPT1.OUT"); }

    // Replaces the whole of the settings, so a test that connects a port loses whatever else was
    // set.
    static void connect(const std::string& port, const std::string& destination) {
        suite_config().settings = Settings(port + " = " + destination);
    }

    // The kind must be in the configuration before prn_start, which opens the job for it. A failed
    // ASSERT leaves this helper only, not the test that called it.
    void start(char printer_kind) {
        suite_config().printer_kind = printer_kind;
        ASSERT_TRUE(prn_start(job));
    }

    void print_lines(int count) {
        for (int line = 1; line <= count; ++line) {
            prn_text(job, "line " + std::to_string(line));
            prn_new_line(job);
        }
    }

    std::string sent() const { return office.read("LPT1.OUT"); }

    PrintJob job;
};
