// The text attributes of the suite by their roles, for monochrome and for colour displays.
//
// An attribute holds the foreground in its low four bits, the background in the next three, and
// blink in bit 7.
#pragma once

#include <cstdint>

struct ColourScheme {
    std::uint8_t shadow;      // box shadows; the background of the page preview
    std::uint8_t normal;      // ordinary text and the cleared screen
    std::uint8_t bright;      // emphasised text
    std::uint8_t bar;         // selection bars
    std::uint8_t alert;       // the " Error " label and the printer's warning
    std::uint8_t menu;        // menu items
    std::uint8_t popup_fill;  // the letter editor's help windows
    std::uint8_t popup_frame;
    std::uint8_t spare_1;
    std::uint8_t popup_text;
    std::uint8_t spare_2;  // the proposal entry's own screens
    std::uint8_t spare_3;
    std::uint8_t spare_4;

    // A warning box on a colour display: the alert's foreground becomes the background.
    constexpr std::uint8_t normal_on_alert() const { return (alert & 0x07) << 4 | (normal & 0x0f); }
};

inline constexpr ColourScheme MONOCHROME_SCHEME{.shadow = 0,
                                                .normal = 7,
                                                .bright = 15,
                                                .bar = 112,
                                                .alert = 143,
                                                .menu = 7,
                                                .popup_fill = 7,
                                                .popup_frame = 7,
                                                .spare_1 = 15,
                                                .popup_text = 15,
                                                .spare_2 = 15,
                                                .spare_3 = 143,
                                                .spare_4 = 7};

inline constexpr ColourScheme COLOUR_SCHEME{.shadow = 16,
                                            .normal = 23,
                                            .bright = 30,
                                            .bar = 112,
                                            .alert = 20,
                                            .menu = 27,
                                            .popup_fill = 112,
                                            .popup_frame = 112,
                                            .spare_1 = 112,
                                            .popup_text = 112,
                                            .spare_2 = 112,
                                            .spare_3 = 112,
                                            .spare_4 = 112};
