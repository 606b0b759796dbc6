/*
 * Turns a line of readable text into key presses. Each press holds both the key event and the
 * bytes a terminal would send, so one script can drive either kind of input. parse_key_script eats
 * the text from the front, taking a braced name from the table or else a single character.
 */
#include "tests/support/key_script.hpp"

#include <map>
#include <stdexcept>

#include "lib/text/numbers.hpp"
#include "platform/code_page.hpp"

namespace {

// Names match by exact case. In the longer sequences the number after the semicolon is xterm's
// modifier: 2 for Shift, 5 for Ctrl.
const std::map<std::string, ScriptedKey> NAMED_KEYS = {
    {"Enter", {KEY_ENTER, "\r"}},
    {"Esc", {KEY_ESC, "\x1b"}},
    {"Tab", {KEY_TAB, "\t"}},
    {"Backspace", {KEY_BACKSPACE, "\x7f"}},
    {"Up", {KEY_UP, "\x1b[A"}},
    {"Down", {KEY_DOWN, "\x1b[B"}},
    {"Right", {KEY_RIGHT, "\x1b[C"}},
    {"Left", {KEY_LEFT, "\x1b[D"}},
    {"Home", {KEY_HOME, "\x1b[H"}},
    {"End", {KEY_END, "\x1b[F"}},
    {"PgUp", {KEY_PAGE_UP, "\x1b[5~"}},
    {"PgDn", {KEY_PAGE_DOWN, "\x1b[6~"}},
    {"Insert", {KEY_INSERT, "\x1b[2~"}},
    {"Del", {KEY_DELETE, "\x1b[3~"}},
    {"F1", {KEY_F1, "\x1bOP"}},
    {"F2", {KEY_F2, "\x1bOQ"}},
    {"F3", {KEY_F3, "\x1bOR"}},
    {"F4", {KEY_F4, "\x1bOS"}},
    {"F5", {KEY_F5, "\x1b[15~"}},
    {"F6", {KEY_F6, "\x1b[17~"}},
    {"F7", {KEY_F7, "\x1b[18~"}},
    {"F8", {KEY_F8, "\x1b[19~"}},
    {"F9", {KEY_F9, "\x1b[20~"}},
    {"F10", {KEY_F10, "\x1b[21~"}},
    {"Shift-F10", {KEY_SHIFT_F10, "\x1b[21;2~"}},
    {"Ctrl-F1", {KEY_CTRL_F1, "\x1b[1;5P"}},
    {"Ctrl-Left", {KEY_CTRL_LEFT, "\x1b[1;5D"}},
    {"Ctrl-Right", {KEY_CTRL_RIGHT, "\x1b[1;5C"}},
    {"Ctrl-Home", {KEY_CTRL_HOME, "\x1b[1;5H"}},
    {"Ctrl-End", {KEY_CTRL_END, "\x1b[1;5F"}},
};

}  // namespace

std::vector<ScriptedKey> parse_key_script(std::string_view script) {
    std::vector<ScriptedKey> keys;
    while (!script.empty()) {
        // A brace with no closing partner after it is typed as an ordinary character.
        const std::size_t close = script.starts_with('{') ? script.find('}') : script.npos;
        if (close == script.npos) {
            const char c = script.front();
            // The bit test finds characters above 127 even where char is signed; those go out as
            // their glyph's bytes.
            keys.push_back({key_of(c), c & 0x80 ? platform::glyph_of(c) : std::string{c}});
            script.remove_prefix(1);
            continue;
        }
        // "{Down*3}" closes at 7, so the six characters "Down*3" split into a name and a count,
        // and three presses are added.
        const std::vector<std::string> words = split(script.substr(1, close - 1), '*');
        if (!NAMED_KEYS.contains(words[0])) throw std::invalid_argument("No key " + words[0]);
        keys.insert(keys.end(), words.size() > 1 ? to_int(words[1]) : 1, NAMED_KEYS.at(words[0]));
        script.remove_prefix(close + 1);
    }
    return keys;
}
