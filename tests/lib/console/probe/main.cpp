// Shows its name, its arguments and the keys it has read. A few keys make it do more.
//
// Started as QENT with "typed" and a list of key codes, it goes on with that list: each key that it
// reads is added, 4 starts it again with the list so far and K writes the list to TYPED.
#include <cstdlib>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/program.hpp"
#include "lib/database/database.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/texts.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "platform/programs.hpp"

namespace {

constexpr char TYPED_MARK[] = "typed";

void obey(KeyEvent key, const std::string& typed) {
    if (key == '1') sys_start_program("qent2.exe", {"two words", ""});
    if (key == '2') sys_start_program("GJOURN.EXE", {"; echo"});
    if (key == '3') {
        const int status = platform::run_and_wait("WP", {"$HOME"}).value_or(-1);
        sys_show_text({2, 8, "Status " + std::to_string(status)});
    }
    if (key == 'A') std::abort();
    if (key == 'B') {
        sys_beep();
        sys_buzz();
    }
    if (key == 'C') key_reader().idle_clock = {71, 1};
    if (key == 'F') throw Failure("Cannot write", "QUOTES.DDD");
    if (key == 'M') key_reader().current_program = MAIN_MENU;
    if (key == 'W') db_open_or_create({"PROBE"}, "Probe").db_store("", "no key");
    if (key == '4') sys_start_program("QENT", {TYPED_MARK, typed});
    if (key == 'K') platform::replace_file("TYPED", typed);
}

void probe(const std::string& name, const Arguments& arguments) {
    const bool goes_on = arguments.size() == 2 && arguments[0] == TYPED_MARK;
    std::string heading = "Started " + name;
    for (const std::string& argument : arguments) heading += " <" + argument + ">";
    if (goes_on) heading = "Started " + name + " going on";

    sys_new_screen();
    sys_show_title();
    sys_draw_lines(box_lines({1, 2, SCREEN_COLUMNS, SCREEN_ROWS}));
    sys_show_text({2, 6, heading});
    sys_show_text({2, 9, "\x9c\x1b[2J\a\x9b"}, suite_config().colours.bar);

    std::string typed = goes_on ? arguments[1] : "";
    std::string keys = "Keys";
    for (KeyEvent key = sys_get_key(); key != 'Q'; key = sys_get_key()) {
        typed += " " + std::to_string(key);
        obey(key, typed);
        keys += " " + std::to_string(key);
        sys_show_text({2, 7, keys + "."});
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argv[0];
    return run_program(argc, argv, "QENT.EXE", [&](const Arguments& arguments) {
        probe(path.substr(path.rfind('/') + 1), arguments);
    });
}
