/*
 * Shows the number of clients and of policies by class on one screen, then waits for a key. The
 * counts are read once before drawing, and each is paired by its position with a line of a fixed
 * table, so the table must keep the order of the counter file.
 */
#include "menu/database_makeup.hpp"

#include <array>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/prompts.hpp"
#include "lib/text/text.hpp"
#include "menu/office_screen.hpp"
#include "records/db_counter_file.hpp"

namespace {

// The label brings its own column and row; the count goes on that same row, at its own column.
struct CountLine {
    FormItem label;
    int count_column;
};

// In the order of the counter file, whose last count is a spare.
const std::array<CountLine, std::tuple_size_v<DbCounterFile>> COUNT_LINES{{
    {{17, 6, "Total number of clients"}, 47},
    {{8, 12, "Motor"}, 30},
    {{8, 13, "Motor cycle"}, 30},
    {{8, 14, "Household"}, 30},
    {{8, 15, "General"}, 30},
    {{8, 16, "Shop/Office"}, 30},
    {{8, 17, "Motor Fleets"}, 30},
    {{8, 18, "Commercial Vehicles"}, 30},
    {{47, 12, "Horse & Pony"}, 66},
    {{47, 13, "Marine"}, 66},
    {{47, 14, "P.H.I."}, 66},
    {{47, 15, "Commercial"}, 66},
    {{47, 16, "Life"}, 66},
    {{47, 17, "Mortgages"}, 66},
    {{47, 18, ""}, 66},
}};

const FormItemList HEADINGS{{30, 3, "Data Base Information"}, {34, 9, "Policy records"}};
const FormItem PROMPT{30, 22, "Press any key to exit"};

}  // namespace

void show_database_makeup() {
    const DbCounterFile counts = read_db_counts();
    const ColourScheme& colours = suite_config().colours;

    show_office_screen({2, 4, 8, 10, 21, 23});
    sys_draw_lines({divider(40, 10, 21)});
    sys_show_texts(HEADINGS);
    show_prompt(PROMPT, colours.bar);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const auto& [label, count_column] = COUNT_LINES[i];
        sys_show_text(label);
        // A count of zero leaves just its label, so the unlabelled spare stays invisible until it
        // holds a number.
        if (counts[i] == 0) continue;
        sys_show_text({count_column, label.row, format_text("%5d", counts[i])}, colours.bright);
    }

    con_cursor_hide();
    // Any key will do, so the result is dropped.
    sys_get_key();
}
