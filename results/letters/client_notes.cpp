/*
 * Lets the operator edit one note in a box over the screen, starting from the stored text, and
 * writes it back when the field is left.
 */
#include "results/letters/client_notes.hpp"

#include "lib/config/config.hpp"
#include "lib/forms/fields.hpp"
#include "records/client_database.hpp"
#include "results/screen_parts.hpp"

namespace {

constexpr Area BOX{2, 16, 79, 21};
const FormItem LABEL{10, 17, "Notes:"};
constexpr Position NOTE_FIELD{10, 19};

}  // namespace

void edit_client_notes(const ClientKeyArg& client) {
    FormItem note = text_at(NOTE_FIELD, read_saved_quote(client).entry.get(QUOTE_NOTE));

    const ColourScheme& colours = suite_config().colours;
    // Taken before the box is filled, so that what lay beneath comes back on return.
    const SavedArea saved_area(BOX);
    con_fill(BOX, colours.normal);
    sys_show_text(LABEL, colours.normal);

    const TextColour colour(colours.bright);
    edit_lone_field(note);
    change_saved_quote(client, [&](SavedQuote& saved) { saved.entry.set(QUOTE_NOTE, note.text); });
}
