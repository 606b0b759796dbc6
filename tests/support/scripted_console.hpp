// The screen and the keyboard inside the test's own process: script the keys, call the code, read
// the cells. Texts are in code page 437. It resets the console and the key reader, and expects the
// configuration to be loaded: ConsoleTest sees to that.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/screen.hpp"
#include "platform/terminal.hpp"
#include "tests/support/scratch_office.hpp"
#include "tests/support/screen_text.hpp"

struct StartedProgram {
    std::string name;
    std::vector<std::string> arguments;

    bool operator==(const StartedProgram&) const = default;
};

class ScriptedConsole : public ScreenText, private platform::StandIn {
public:
    ScriptedConsole();
    ~ScriptedConsole() override;

    // See key_script.hpp. Waiting for a key that is not scripted throws, and so fails the test.
    ScriptedConsole& type(std::string_view script);
    // Runs when the keys so far are used up and the code waits for the next. Code that only glances
    // at the keyboard, as the preview does while it draws, sees no key that comes after this.
    ScriptedConsole& then(std::function<void()> look);

    // Runs code that may stop short, because it waits for more keys than there are or starts a
    // program; the screen is then left as it was at that moment. True if the code ran to its end.
    bool run(const std::function<void()>& code);

    std::string text_at(int column, int row, int width) const override;
    Attribute attribute_at(int column, int row) const;
    Position cursor() const;
    bool has_keys_left() const { return !script_.empty(); }

    int tones = 0;
    std::optional<StartedProgram> started;
    bool starts_fail = false;  // a start is recorded, and then returns as if the file were missing

private:
    KeyEvent read_key(std::chrono::milliseconds patience) override;
    void ring_bell() override { ++tones; }
    void replace_program(const std::string& name,
                         const std::vector<std::string>& arguments) override;

    std::deque<std::variant<KeyEvent, std::function<void()>>> script_;
    bool may_stop_short_ = false;
};

// A scratch office with the minimal configuration loaded, and a console.
class ConsoleTest : public testing::Test {
protected:
    ConsoleTest();

    ScratchOffice office;
    ScriptedConsole console;
};
