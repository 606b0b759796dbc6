// The saved Smiths' quotation accepted through the acceptance's own screens, with scripted keys.
#pragma once

#include "results/acceptance/accept_quotation.hpp"
#include "tests/results/saved_client_test.hpp"

class AcceptanceTest : public SavedClientTest {
protected:
    // To the end, with every key used.
    void accept(const std::string& keys) {
        console.type(keys);
        EXPECT_TRUE(console.run([&] { accept_quotation(state); })) << console.text();
        EXPECT_FALSE(console.has_keys_left());
    }

    // As when the terminal is closed there: the program ends with the screen shown.
    void accept_until(const std::string& keys, std::string_view shown) {
        console.type(keys);
        EXPECT_FALSE(console.run([&] { accept_quotation(state); }));
        EXPECT_THAT(console.text(), testing::HasSubstr(shown));
    }

    // The screen shows the text once the keys are used.
    void type_then_see(const std::string& keys, const std::string& text) {
        console.type(keys).then(
            [=, this] { EXPECT_THAT(console.text(), testing::HasSubstr(text)) << keys; });
    }
};
