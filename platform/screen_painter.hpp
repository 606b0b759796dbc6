// Works out the bytes that bring a terminal from the screen it shows to the one wanted.
#pragma once

#include <optional>
#include <string>

#include "platform/screen.hpp"

namespace platform {

struct TerminalTraits {
    int columns = SCREEN_COLUMNS;
    int rows = SCREEN_ROWS;
    bool colour = true;
    bool linux_console = false;
};

class ScreenPainter {
public:
    explicit ScreenPainter(TerminalTraits traits = {}) : traits_(traits) {}

    // Every cell the first time, then only those that differ; nothing if all is as it was. A
    // terminal that is too small gets what fits, under a notice.
    std::string paint(Screen wanted);

private:
    std::string changed_cells(const Screen& wanted) const;
    std::string rendition(Attribute attribute) const;
    std::string cursor_shape(CursorKind kind) const;

    TerminalTraits traits_;
    std::optional<Screen> shown_;
};

}  // namespace platform
