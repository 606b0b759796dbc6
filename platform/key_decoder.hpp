// Turns the bytes that xterm, tmux, rxvt, PuTTY and the Linux console send into keys.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/key.hpp"

namespace platform {

struct DecodedKey {
    KeyEvent key = KEY_NONE;  // none for bytes that are no key of ours
    std::size_t length = 0;   // 0 while more bytes are needed

    bool operator==(const DecodedKey&) const = default;
};

// The first key in the bytes. Once no more may come, at least one byte is always used up: that is
// what tells a lone Esc from the start of a sequence.
DecodedKey decode_key(std::string_view bytes, bool more_may_come);

}  // namespace platform
