/*
 * Maps letter names to files in the letters directory, and lets the operator pick one or edit one.
 * Both reading and saving go through letter_path, so a name reaches the same file with or without
 * its extension.
 */
#include "results/letters/letter_files.hpp"

#include <algorithm>
#include <vector>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/console/window.hpp"
#include "lib/editor/letter_editor.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/pick_list.hpp"
#include "lib/forms/texts.hpp"
#include "lib/text/text.hpp"
#include "platform/files.hpp"
#include "results/screen_parts.hpp"

namespace {

constexpr std::string_view LETTER_EXTENSION = ".LET";
constexpr Area LIST_WINDOW{31, 6, 48, 19};

// In capitals and in order, without their extension.
std::vector<std::string> letter_names() {
    std::vector<std::string> names;
    for (const std::string& file : platform::list_files(suite_config().letters_dir)) {
        // Capitals come before the test, so "welcome.let" is listed as "WELCOME".
        const std::string name = upper_case(file);
        if (!name.ends_with(LETTER_EXTENSION)) continue;
        names.push_back(name.substr(0, name.size() - LETTER_EXTENSION.size()));
    }
    // select_letter uses the picked index on this same order.
    std::ranges::sort(names);
    return names;
}

void show_editor_keys(const std::string& name) {
    const ColourScheme& colours = suite_config().colours;
    for (const int row : {1, SCREEN_ROWS}) con_fill({1, row, SCREEN_COLUMNS, row}, colours.normal);
    const TextColour colour(colours.normal);
    show_centred(1, name);
    sys_show_texts({{1, 25, "(F10)  Help  "},
                    {15, 25, "(F8) Toggle Insert"},
                    {34, 25, "(F6) Del Line"},
                    {48, 25, "(F5) Ins Line"},
                    {62, 25, "(Esc) Save & Exit"}});
}

}  // namespace

// "MY LETTER" gives "MYLETTER.LET", and a name that already has the extension is not given
// another. Callers may therefore pass a result back in, as letter_path does with the name from
// select_letter.
std::string letter_file_name(std::string_view name) {
    std::string file(name);
    std::erase(file, ' ');
    return file.ends_with(LETTER_EXTENSION) ? file : file.append(LETTER_EXTENSION);
}

// The directory is joined as it stands, so its setting has to end with a separator.
std::string letter_path(std::string_view name) {
    return suite_config().letters_dir + letter_file_name(name);
}

std::optional<std::string> select_letter() {
    const std::vector<std::string> names = letter_names();
    if (names.empty()) return std::nullopt;

    // Covers the shadow as well as the window, and is taken before either is drawn.
    const SavedArea saved(with_shadow(LIST_WINDOW));
    const Attribute normal = suite_config().colours.normal;
    const Window window(window_over(LIST_WINDOW, normal), double_frame(normal));
    sys_shadow(with_shadow(LIST_WINDOW));
    const std::optional<Pick> pick = pick_list(
        {.width = LIST_WINDOW.width() - 2, .height = LIST_WINDOW.height() - 2, .indent = 1}, names);
    // Esc may come with a pick, so the key is checked too.
    if (!pick || pick->key == KEY_ESC) return std::nullopt;
    return letter_file_name(names[pick->index]);
}

void edit_letter_file(const std::string& name, int line_width) {
    // Loading comes first, so a failure here leaves the screen untouched.
    Letter letter = edit_load(letter_path(name), line_width);
    // The menu's clock stands at column 55 of the bottom row, inside the "(F5) Ins Line" hint, so
    // it is off while the editor runs.
    const ScopedValue no_clock(key_reader().idle_clock, NOWHERE);
    show_editor_keys(name);
    edit_letter(letter);
    edit_save(letter, letter_path(name));
}
