/*
 * Checks the scrolling pick list through the item it returns, the page left on the screen and the
 * note about further items. The bar and the page move separately, so each case gives both the
 * current item and the first one shown. Displaying a list without picking is tested for its
 * colours alone.
 */
#include "lib/forms/pick_list.hpp"

#include "lib/config/config.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using PickLists = ConsoleTest;

// The first character of an item is skipped and one column is indented, which leaves five of the
// six columns for text: "0Ferguson" shows as "Fergu".
constexpr PickList LIST{
    .left = 3, .top = 10, .width = 6, .height = 3, .skip = 1, .indent = 1, .more = {37, 20}};

TEST_F(PickLists, KeysMoveTheBarAndThePage) {
    const std::vector<std::string> items{"0Adams", "1Smith", "2Brown", "3Clark",
                                         "4Davis", "5Shaw",  "6Evans", "7Fox"};
    struct Case {
        const char* keys;
        int current;
        int first;
        const char* more;
    };
    // Paging keeps the bar on its row: from item 1, PgDn gives 4 on a page starting at 3. The next
    // page can start no later than 5, so the bar lands on 6. A letter search wraps round and puts
    // its find on the top row, even when that leaves the page short, as with Fox at 7.
    const Case cases[] = {{"{Up}{F4}{Shift-F10}z", 0, 0, " More \x19"},
                          {"{Down*3}", 3, 1, " More \x12"},
                          {"{Down*9}", 7, 5, " More \x18"},
                          {"{End}{Up*3}", 4, 4, " More \x12"},
                          {"{End}{Home}", 0, 0, " More \x19"},
                          {"{Down}{PgDn}", 4, 3, " More \x12"},
                          {"{Down}{PgDn*2}", 6, 5, " More \x18"},
                          {"{Down}{PgDn*3}", 7, 5, " More \x18"},
                          {"{End}{PgUp}", 4, 2, " More \x12"},
                          {"{End}{PgUp*2}", 2, 0, " More \x19"},
                          {"ss", 5, 5, " More \x18"},
                          {"sss", 1, 1, " More \x12"},
                          {"f{Down}", 7, 7, " More \x18"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The bar is checked before Enter is read, while the list is still running.
        console.type(c.keys).then(
            [&] { EXPECT_EQ(console.attribute_at(3, 10 + c.current - c.first), 112); });
        console.type("{Enter}");
        EXPECT_EQ(pick_list(LIST, items).value().index, c.current);
        EXPECT_EQ(console.row(10), "   " + items[c.first].substr(1));
        EXPECT_EQ(console.text_at(37, 20, 7), c.more);
    }
}

TEST_F(PickLists, ShortAndEmptyLists) {
    EXPECT_FALSE(pick_list(LIST, {}));
    EXPECT_FALSE(console.shows("More"));

    // The empty item is shorter than the number of characters to skip.
    const std::vector<std::string> items{"0Ferguson", ""};
    console.type("{PgDn}{End}{Esc}");
    const Pick pick = pick_list(LIST, items).value();
    EXPECT_EQ(pick.index, 1);
    // Esc still returns the item under the bar, so a caller has to look at the key to tell it from
    // a choice.
    EXPECT_EQ(pick.key, KEY_ESC);
    EXPECT_EQ(console.row(10), "   Fergu");
    EXPECT_EQ(console.attribute_at(3, 11), 30);
    EXPECT_TRUE(console.shows(" No More "));
}

TEST_F(PickLists, MarksColourAnItem) {
    const std::vector<std::string> items{"~a>", "0~>", "0\xaa~"};
    pick_display_only(LIST, items);
    EXPECT_EQ(console.attribute_at(3, 10), 12);
    EXPECT_EQ(console.attribute_at(3, 11), 29);
    EXPECT_EQ(console.attribute_at(3, 12), 31);

    suite_config() = {.display_type = DISPLAY_MONOCHROME, .colours = MONOCHROME_SCHEME};
    pick_display_only(LIST, items);
    // 143 is the 15 of the next item with the blink bit, 128, added.
    EXPECT_EQ(console.attribute_at(3, 11), 143);
    EXPECT_EQ(console.attribute_at(3, 12), 15);
}

}  // namespace
