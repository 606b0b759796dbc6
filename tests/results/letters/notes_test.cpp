/*
 * Drives the client note editor and the underwriting notes screen through a scripted console. Keys
 * and checks are queued in order before the screen is called, and the checks run while it is open.
 * Stored records are then compared with what should have been kept.
 */
#include "platform/failure.hpp"
#include "results/letters/client_notes.hpp"
#include "results/letters/underwriting_notes.hpp"
#include "tests/results/saved_client_test.hpp"

namespace {

using Notes = SavedClientTest;

TEST_F(Notes, AClientsNoteIsKeptAfterEscAndUndoesNoOtherStationsChange) {
    ClientRecord expected = *read_client(state.client.key);
    expected.quotes[1].set(QUOTE_REGISTRATION, "K123 ABC");
    // Stands in for another station that saves the client while the note is being edited. Writing
    // back the copy read at the start would lose the new registration.
    console.then([&, meanwhile = expected] {
        change_client(state.client.key, [&](ClientRecord& client) { client = meanwhile; });
    });
    const std::string note = std::string(63, 'X') + "Y";
    console.type(note + "{Up}{Esc}");
    edit_client_notes(state.client);

    expected.quotes[1].set(QUOTE_NOTE, note);
    EXPECT_EQ(read_client(state.client.key), expected);
    EXPECT_THROW(edit_client_notes({state.client.key, 2}), Failure);
}

TEST_F(Notes, UnderwritingNotesFillTwoPagesAsFarAsTheRecordGoes) {
    std::string record;
    // Items are separated by tabs. With 31 of them, 16 go on the first page and 15 on the second,
    // whose last line stays blank.
    for (int item = 1; item <= 31; ++item) record += format_text("item %d\t", item);
    // The key is the scheme number padded to three digits, matching scheme 7 below.
    db_open_or_create({"MISCDATA"}, "").db_store("#007", record);

    const auto see_first_page = [&] {
        EXPECT_EQ(console.text_at(24, 1, 56),
                  "Norwich Union Underwriting Notes               Page: 1/2");
        EXPECT_EQ(console.text_at(3, 3, 27), "Young Driver Excess: item 1");
        EXPECT_EQ(console.text_at(24, 21, 7), "item 16");
    };
    console.then(see_first_page).type("P").then([&] {
        EXPECT_EQ(console.text_at(3, 4, 7), "item 17");
        EXPECT_EQ(console.text_at(3, 20, 18), "Cancel Pol:item 31");
        EXPECT_TRUE(is_blank(console.text_at(3, 21, 74)));
    });
    console.type("{Enter}").then(see_first_page).type("E");
    show_underwriting_notes({{.scheme_no = 7}, "NORWICH UNION", ""});

    console.then([&] { EXPECT_TRUE(console.shows("There are currently no Underwriting")); });
    console.type("{Enter}");
    show_underwriting_notes(*state.selected);
    // Leftover keys would mean that a screen closed before the script was finished.
    EXPECT_FALSE(console.has_keys_left());
}

}  // namespace
