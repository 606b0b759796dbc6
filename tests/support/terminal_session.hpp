// A real program in a real (emulated) terminal, used as an operator would. Texts are in UTF-8.
//
//     TerminalSession session(office, "OBUREX", {.date = "2026-03-14 10:00:00"});
//     ASSERT_TRUE(session.wait_for("Quotation Options"));
//     session.type("2{Enter}");
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.hpp"
#include "tests/support/scratch_office.hpp"
#include "tests/support/screen_text.hpp"

struct SessionOptions {
    std::vector<std::string> arguments;
    std::string
        date;  // "YYYY-MM-DD hh:mm:ss", from which the clock runs on; empty for the real one
    std::vector<std::string> environment;  // "NAME=value"
    int columns = SCREEN_COLUMNS;
    int rows = SCREEN_ROWS;
};

class TerminalSession : public ScreenText {
public:
    // Runs the office's program of that name, or else the one that was built, in the office.
    TerminalSession(const ScratchOffice& office, const std::string& program,
                    const SessionOptions& options = {});
    ~TerminalSession() override;

    // See key_script.hpp.
    void type(std::string_view script);
    void send_bytes(std::string_view bytes);
    void send_signal(int signal);
    void resize(int columns, int rows);
    void hang_up();

    // Each gives up after a generous time, with the screen in its message. They see only whole
    // frames, so the rest of the screen can be read as soon as one succeeds.
    [[nodiscard]] testing::AssertionResult wait_for(std::string_view part);
    [[nodiscard]] testing::AssertionResult wait_until_gone(std::string_view part);
    [[nodiscard]] testing::AssertionResult wait_until(const std::function<bool()>& condition);
    // The exit status, 128 + the signal that ended the program, or nothing if it does not end.
    std::optional<int> wait_for_exit();

    // The screen as of the last wait.
    std::string text_at(int column, int row, int width) const override;
    Attribute attribute_at(int column, int row) const;
    Position cursor() const;
    int bells() const;

    // Every byte that the programs have sent.
    const std::string& output() const;
    // On the normal screen, with the cursor shown and lines edited and echoed.
    bool is_restored() const;
    int process_id() const;

private:
    struct Emulator;
    std::unique_ptr<Emulator> emulator_;
};
