/*
 * Pins how the byte sequences of terminals become key events. The first test passes true as the
 * decoder's flag, and there an unfinished sequence must give length 0, a request to wait. The
 * others drain whole strings through a helper that passes false, where each call must use up at
 * least one byte, even of input that ends too early.
 */
#include "platform/key_decoder.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using platform::decode_key;
using platform::DecodedKey;

std::vector<KeyEvent> keys_of(std::string_view bytes) {
    std::vector<KeyEvent> keys;
    while (!bytes.empty()) {
        const DecodedKey decoded = decode_key(bytes, false);
        // Without this check a length of 0 would loop forever, and one past the end would break
        // the precondition of remove_prefix.
        if (decoded.length == 0 || decoded.length > bytes.size()) throw std::logic_error("stuck");
        // Bytes that make no key still have a length, so they are removed below without being
        // recorded.
        if (decoded.key != KEY_NONE) keys.push_back(decoded.key);
        bytes.remove_prefix(decoded.length);
    }
    return keys;
}

TEST(KeyDecoder, KnowsEachTerminalsFormOfAKeyAndWaitsForItsLastByte) {
    const std::pair<KeyEvent, std::vector<std::string>> forms[] = {
        {KEY_HOME, {"[H", "OH", "[1~", "[7~"}},
        {KEY_END, {"[F", "OF", "[4~", "[8~", "Ow"}},
        {KEY_UP, {"[A", "OA"}},
        {KEY_LEFT, {"[D", "OD"}},
        {KEY_INSERT, {"[2~"}},
        {KEY_DELETE, {"[3~"}},
        {KEY_PAGE_DOWN, {"[6~"}},
        {KEY_F1, {"OP", "[11~", "[[A"}},
        {KEY_F4, {"OS", "[14~", "[[D"}},
        {KEY_F5, {"[15~", "[[E"}},
        {KEY_F6, {"[17~"}},
        {KEY_F10, {"[21~"}},
        {KEY_SHIFT_F10, {"[21;2~", "[34~"}},
        {KEY_CTRL_F1, {"[1;5P", "O5P", "[11^", "[11;5~"}},
        {KEY_CTRL_LEFT, {"[1;5D", "Od"}},
        {KEY_CTRL_RIGHT, {"[1;5C", "Oc"}},
        {KEY_CTRL_HOME, {"[1;5H", "[7^"}},
    };
    for (const auto& [key, tails] : forms) {
        for (const std::string& tail : tails) {
            const std::string bytes = "\x1b" + tail;
            // The x that follows shows that the length stops at the sequence's own last byte.
            EXPECT_EQ(decode_key(bytes + "x", true), (DecodedKey{key, bytes.size()})) << tail;
            for (std::size_t part = 1; part < bytes.size(); ++part) {
                EXPECT_EQ(decode_key(bytes.substr(0, part), true).length, 0U) << tail;
            }
        }
    }
}

TEST(KeyDecoder, KeepsWhatWasTypedAndDropsWhatIsNoKey) {
    const std::pair<std::string, std::vector<KeyEvent>> cases[] = {
        {"\x1b", {KEY_ESC}},
        {"\x1b\x1b[B", {KEY_ESC, KEY_DOWN}},
        {"\x1bOK", {KEY_ESC, key_of('O'), key_of('K')}},
        {"\r\n\x7f\b", {KEY_ENTER, KEY_ENTER, KEY_BACKSPACE, KEY_BACKSPACE}},
        {"£€a", {key_of('\x9c'), key_of('a')}},
        {"\x1b[200~a\x1b[24~", {key_of('a')}},
        {"\x1b[12\r\xc2\r\x1b[1;", {KEY_ENTER, KEY_ENTER}},
    };
    // In the last case \r breaks off the unfinished ESC [12 and still counts as Enter, the lone
    // \xc2 is dropped before the second \r, and the cut-off tail gives nothing.
    for (const auto& [bytes, keys] : cases) {
        EXPECT_EQ(keys_of(bytes), keys) << testing::PrintToString(bytes);
    }
}

TEST(KeyDecoder, GetsThroughAnyBytes) {
    const std::string likely = "\x1b\x1b[[O;19~^A\r\xc2\xe2\x80\xff";
    // The fixed seed draws the same strings in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes(random() % 12, ' ');
        for (char& byte : bytes) byte = likely[random() % likely.size()];
        ASSERT_NO_THROW(keys_of(bytes)) << testing::PrintToString(bytes);
    }
}

}  // namespace
