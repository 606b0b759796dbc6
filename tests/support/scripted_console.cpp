/*
 * Stands in for the platform's screen and keyboard, and feeds the code under test from one queue
 * that holds both keys and callbacks. Each wait for a key takes steps off the front until a key
 * turns up. When the queue runs dry, or a program is started, an exception unwinds the code, and
 * run() turns that into a false result.
 */
#include "tests/support/scripted_console.hpp"

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/window.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/printing/printer_services.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/key_script.hpp"

namespace {

// Not a std::exception, so that no program takes it for a failure of its own.
struct StoppedShort {
    // Copied at the throw, since destructors that run during the unwinding may still change the
    // screen; run() puts this copy back.
    platform::Screen screen = platform::screen();
};

ScriptedConsole configured_console(const ScratchOffice& office) {
    write_configuration(office);
    suite_config() = {};
    cfg_load();
    return {};
}

}  // namespace

ScriptedConsole::ScriptedConsole() {
    platform::stand_in = this;
    key_reader() = {};
    printer_kind_col = 0;
    forget_error();
    con_init();
    con_window_open(full_screen(suite_config().colours.normal));
    con_set_attr(suite_config().colours.normal);
}

ScriptedConsole::~ScriptedConsole() {
    platform::stand_in = nullptr;
}

ScriptedConsole& ScriptedConsole::type(std::string_view script) {
    for (const ScriptedKey& scripted : parse_key_script(script)) script_.emplace_back(scripted.key);
    return *this;
}

ScriptedConsole& ScriptedConsole::then(std::function<void()> look) {
    script_.emplace_back(std::move(look));
    return *this;
}

bool ScriptedConsole::run(const std::function<void()>& code) {
    const ScopedValue running(may_stop_short_, true);
    try {
        code();
        return true;
    } catch (const StoppedShort& stop) {
        platform::screen() = stop.screen;
        return false;
    }
}

std::string ScriptedConsole::text_at(int column, int row, int width) const {
    // Columns count from 1 and the slice from 0, so column 1 is offset 0.
    return std::string(slice(con_row_text(row), column - 1, width));
}

Attribute ScriptedConsole::attribute_at(int column, int row) const {
    return platform::screen().cell({column, row}).attribute;
}

Position ScriptedConsole::cursor() const {
    return platform::screen().cursor;
}

KeyEvent ScriptedConsole::read_key(std::chrono::milliseconds patience) {
    while (!script_.empty()) {
        // A glance, with zero patience, takes a key at the front but leaves a callback queued and
        // reports no key.
        if (patience == patience.zero() && !std::holds_alternative<KeyEvent>(script_.front()))
            break;
        // Taken off the queue before it runs, so a callback may itself add steps with type() or
        // then().
        const auto step = std::move(script_.front());
        script_.pop_front();
        if (const KeyEvent* key = std::get_if<KeyEvent>(&step)) return *key;
        std::get<std::function<void()>>(step)();
    }
    if (patience == patience.zero()) return KEY_NONE;
    if (!may_stop_short_) ADD_FAILURE() << "No more keys for this screen:\n" << text();
    throw StoppedShort{};
}

void ScriptedConsole::replace_program(const std::string& name,
                                      const std::vector<std::string>& arguments) {
    // Recorded before either way out, so a test can check the start whether it returns or throws.
    started = {name, arguments};
    if (starts_fail) return;
    if (!may_stop_short_) ADD_FAILURE() << "Started " << name << " outside run()";
    throw StoppedShort{};
}

ConsoleTest::ConsoleTest() : console(configured_console(office)) {}
