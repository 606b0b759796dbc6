/*
 * Holds the program's one configuration, made on first use, and changes frame style and characters
 * together.
 */
#include "lib/config/config.hpp"

SuiteConfig& suite_config() {
    static SuiteConfig config;
    return config;
}

void cfg_set_frame_style(FrameStyle style) {
    suite_config().frame_style = style;
    suite_config().frame_chars = frame_chars_of(style);
}
