#include "results/letters/client_notes.hpp"

#include "lib/config/config.hpp"
#include "lib/forms/fields.hpp"
#include "records/client_database.hpp"
#include "results/screen_parts.hpp"

void edit_client_notes(const ClientKeyArg& client) {
    FormItem note{10, 19, read_saved_quote(client).entry.get(QUOTE_NOTE)};

    constexpr Area BOX{2, 16, 79, 21};
    const ColourScheme& colours = suite_config().colours;
    const SavedArea saved_area(BOX);
    con_fill(BOX, colours.normal);
    sys_show_text({10, 17, "Notes:"}, colours.normal);

    const TextColour colour(colours.bright);
    edit_lone_field(note);
    change_saved_quote(client, [&](SavedQuote& saved) { saved.entry.set(QUOTE_NOTE, note.text); });
}
