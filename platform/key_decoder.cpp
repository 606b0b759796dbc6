/*
 * Finds the first key in a run of terminal input and how many bytes it took up. decode_key passes
 * the bytes to decode, which picks escape sequences, UTF-8 or a single byte by the first byte.
 * Those branches return nothing if the bytes end too soon, and decode_key then waits or gives up,
 * depending on more_may_come. No state is kept between calls, so bytes that were not used up must
 * be passed again together with the new ones.
 */
#include "platform/key_decoder.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>
#include <span>

#include "platform/code_page.hpp"

namespace platform {
namespace {

// Nothing while the bytes could still grow into a key.
using Decoded = std::optional<DecodedKey>;

// A length of 1 leaves whatever followed the Esc to be decoded as keys of its own.
constexpr DecodedKey LONE_ESC{KEY_ESC, 1};
constexpr std::size_t INTRODUCER_LENGTH = 2;  // Esc and "[" or "O"
// Counts the introducer too, and limits how long a sequence without a last letter is waited for.
constexpr std::size_t LONGEST_SEQUENCE = 32;

// In a sequence's modifier number, less one.
constexpr int SHIFT_BIT = 1;
// Number 5 gives 4, Ctrl alone; 6 gives 5, Ctrl and Shift. Bit 2 is not tested, so number 3 leaves
// the key plain.
constexpr int CTRL_BIT = 4;

struct KeyCode {
    int code;
    KeyEvent key;
};

// Sequences told by their last letter. The small letters are rxvt's, and PuTTY's End.
constexpr KeyCode LETTERED_KEYS[] = {
    {'A', KEY_UP},      {'B', KEY_DOWN},      {'C', KEY_RIGHT},      {'D', KEY_LEFT},
    {'H', KEY_HOME},    {'F', KEY_END},       {'M', KEY_ENTER},      {'Z', KEY_SHIFT_TAB},
    {'P', KEY_F1},      {'Q', KEY_F2},        {'R', KEY_F3},         {'S', KEY_F4},
    {'a', KEY_CTRL_UP}, {'b', KEY_CTRL_DOWN}, {'c', KEY_CTRL_RIGHT}, {'d', KEY_CTRL_LEFT},
    {'w', KEY_END}};

// Sequences told by their number. Terminals without modifier numbers send Shift-F10 as F20.
constexpr KeyCode NUMBERED_KEYS[] = {
    {1, KEY_HOME},      {2, KEY_INSERT}, {3, KEY_DELETE}, {4, KEY_END},       {5, KEY_PAGE_UP},
    {6, KEY_PAGE_DOWN}, {7, KEY_HOME},   {8, KEY_END},    {11, KEY_F1},       {12, KEY_F2},
    {13, KEY_F3},       {14, KEY_F4},    {15, KEY_F5},    {17, KEY_F6},       {18, KEY_F7},
    {19, KEY_F8},       {20, KEY_F9},    {21, KEY_F10},   {34, KEY_SHIFT_F10}};

constexpr KeyCode LINUX_CONSOLE_KEYS[] = {
    {'A', KEY_F1}, {'B', KEY_F2}, {'C', KEY_F3}, {'D', KEY_F4}, {'E', KEY_F5}};

// Here the code is itself a KeyEvent. The function keys are missing because modified() computes
// theirs.
constexpr KeyCode WITH_CTRL[] = {
    {KEY_LEFT, KEY_CTRL_LEFT},       {KEY_RIGHT, KEY_CTRL_RIGHT},        {KEY_UP, KEY_CTRL_UP},
    {KEY_DOWN, KEY_CTRL_DOWN},       {KEY_HOME, KEY_CTRL_HOME},          {KEY_END, KEY_CTRL_END},
    {KEY_PAGE_UP, KEY_CTRL_PAGE_UP}, {KEY_PAGE_DOWN, KEY_CTRL_PAGE_DOWN}};

KeyEvent look_up(std::span<const KeyCode> table, int code, KeyEvent otherwise = KEY_NONE) {
    const auto found = std::ranges::find(table, code, &KeyCode::code);
    return found == table.end() ? otherwise : found->key;
}

// Ctrl wins over Shift. The offset arithmetic needs F1 to F10 to stand in the same unbroken order
// in the plain, Shift and Ctrl runs of KeyEvent. A key with no such variant comes back unchanged,
// and so does KEY_NONE.
KeyEvent modified(KeyEvent key, int modifiers) {
    if (key >= KEY_F1 && key <= KEY_F10) {
        if (modifiers & CTRL_BIT) return static_cast<KeyEvent>(KEY_CTRL_F1 + (key - KEY_F1));
        if (modifiers & SHIFT_BIT) return static_cast<KeyEvent>(KEY_SHIFT_F1 + (key - KEY_F1));
    }
    return modifiers & CTRL_BIT ? look_up(WITH_CTRL, key, key) : key;
}

// Stops at the first character that is no digit, so "21;2" gives 21. Empty text or a number too
// big for an int gives 0.
int leading_number(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// `parameters` is "", "3", "21;2" or the like.
KeyEvent sequence_key(std::string_view parameters, char last) {
    const int number = leading_number(parameters);
    const std::size_t semicolon = parameters.find(';');
    const bool has_two = semicolon != parameters.npos;
    const int second = has_two ? leading_number(parameters.substr(semicolon + 1)) : 0;
    // A missing modifier arrives as 0 and must count as 1; otherwise 0 - 1 would set every bit and
    // read as Ctrl.
    const auto bits = [](int modifier_number) { return std::max(modifier_number, 1) - 1; };

    // Before "~" the first number names the key: "21;2~" is F10 with Shift. Before a letter a lone
    // number is the modifier, so "5C" and "1;5C" both give Ctrl-Right.
    switch (last) {
        case '~': return modified(look_up(NUMBERED_KEYS, number), bits(second));
        case '^': return modified(look_up(NUMBERED_KEYS, number), CTRL_BIT);
        case '$': return modified(look_up(NUMBERED_KEYS, number), SHIFT_BIT);
        default: return modified(look_up(LETTERED_KEYS, last), bits(has_two ? second : number));
    }
}

Decoded decode_escape(std::string_view bytes) {
    if (bytes.size() < INTRODUCER_LENGTH) return std::nullopt;
    const char introducer = bytes[1];
    if (introducer != '[' && introducer != 'O') return LONE_ESC;

    const std::string_view body = bytes.substr(INTRODUCER_LENGTH);
    // Must come before the general scan, which would take the second "[" for the last letter and
    // leave the real one behind as a typed key.
    if (introducer == '[' && body.starts_with('[')) {
        if (body.size() < 2) return std::nullopt;
        return DecodedKey{look_up(LINUX_CONSOLE_KEYS, body[1]), INTRODUCER_LENGTH + 2};
    }

    // In Esc "[21;2~" the scan stops at 4, the "~", and the length is 2 + 4 + 1 = 7.
    const std::size_t end = body.find_first_not_of("0123456789:;<=>?");
    if (end == body.npos) {
        return bytes.size() < LONGEST_SEQUENCE ? Decoded{} : DecodedKey{KEY_NONE, bytes.size()};
    }
    const KeyEvent key = sequence_key(body.substr(0, end), body[end]);
    if (key == KEY_NONE && introducer == 'O') return LONE_ESC;  // Esc, and then a word with an O

    // A control character, such as the Esc of the next sequence, is not used up but left for the
    // next call. The test against zero keeps out high bytes where char is signed.
    const bool broken_off = body[end] >= '\0' && body[end] < ' ';
    return DecodedKey{key, INTRODUCER_LENGTH + end + (broken_off ? 0 : 1)};
}

Decoded decode_utf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // The count of leading ones is the length: 0xe2 gives 3. A continuation byte gives 1 and is
    // skipped alone.
    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4) return DecodedKey{KEY_NONE, 1};

    char32_t code_point = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == bytes.size()) return std::nullopt;
        // Only the bytes before the wrong one are used up, so in 0xc3 0x41 the "A" is still
        // decoded next.
        if ((bytes[i] & 0xc0) != 0x80) return DecodedKey{KEY_NONE, i};
        // For 0xe2 0x82 0xac the value grows from 0x2 to 0x82 to 0x20ac.
        code_point = code_point << 6 | (bytes[i] & 0x3f);
    }
    return DecodedKey{key_of(high_byte_of(code_point).value_or('\0')), length};
}

// Needs at least one byte; decode_key returns earlier for none.
Decoded decode(std::string_view bytes) {
    switch (bytes[0]) {
        case '\x1b': return decode_escape(bytes);
        case '\n': return DecodedKey{KEY_ENTER, 1};
        case '\x7f': return DecodedKey{KEY_BACKSPACE, 1};
        default: return bytes[0] & 0x80 ? decode_utf8(bytes) : DecodedKey{key_of(bytes[0]), 1};
    }
}

}  // namespace

DecodedKey decode_key(std::string_view bytes, bool more_may_come) {
    if (bytes.empty()) return {};
    if (const Decoded decoded = decode(bytes)) return *decoded;
    if (more_may_come) return {};

    // At the end of input, Esc alone or with just "[" or "O" counts as the Esc key. A longer
    // unfinished sequence, or an unfinished UTF-8 character, is dropped whole.
    const bool typed_by_hand = bytes[0] == KEY_ESC && bytes.size() <= INTRODUCER_LENGTH;
    return typed_by_hand ? LONE_ESC : DecodedKey{KEY_NONE, bytes.size()};
}

}  // namespace platform
