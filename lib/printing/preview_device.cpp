#include "lib/printing/preview_device.hpp"

#include <algorithm>

#include "lib/config/config.hpp"
#include "lib/console/console.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/printing/page_preview.hpp"
#include "lib/printing/printer_services.hpp"
#include "lib/text/text.hpp"

namespace {

constexpr int PAGE_ROWS = 22;
constexpr int PAN_COLUMNS = 15;
constexpr platform::Point RULE_START{1, 322};
constexpr platform::Point RULE_END{720, 322};
constexpr Position PAUSE_PROMPT_AT{40, 24};
constexpr Position PAN_HINT_AT{2, 24};
constexpr Position QUESTION_AT{1, 25};

constexpr std::string_view PAN_HINT = "Left/Right to see the whole width";

// Asks on the bottom row and gives the key.
KeyEvent ask(std::string_view question) {
    const SavedArea bottom_row({1, QUESTION_AT.row, SCREEN_COLUMNS, QUESTION_AT.row});
    con_put_cells(QUESTION_AT, question, suite_config().colours.normal);
    sys_beep();
    const KeyEvent key = sys_get_key();
    sys_beep();
    return key;
}

bool prn_quit_box() {
    return upper_case(character_of(ask("Quit Y/N"))) == 'Y';
}

void prn_continue_box() {
    ask("Press any key to continue");
}

class PreviewDevice : public PrintDevice {
public:
    PreviewDevice() {
        con_cursor_hide();
        page_.pv_small_text();
        prn_preview_pause();
    }

    void emit_plain(std::string_view text) override {
        answer_interruption();
        while (!text.empty() && !abandoned_) {
            const std::size_t run =
                std::min<std::size_t>({text.find_first_of("\r\n\f"), text.size(), PREVIEW_COLUMNS});
            if (run > 0) {
                draw(text.substr(0, run));
            } else if (text.front() == '\n') {
                next_row();
            }
            text.remove_prefix(std::max<std::size_t>(run, 1));
        }
    }

    void pound() override { emit_plain({&POUND_SIGN, 1}); }
    void underline(bool on) override { colour_ = on ? colours_.normal : colours_.bright; }
    void heading(bool on) override { colour_ = on ? colours_.menu : colours_.bright; }

    void finish() override {
        if (!abandoned_) let_operator_read();
    }

    std::vector<std::string> screen_rows() const override { return covered_rows_; }

private:
    void prn_preview_pause() {
        page_.pv_clear();
        page_.pv_text(PAUSE_PROMPT_AT, "Press RETURN to continue - ESC to abort", colours_.menu);
        page_.pv_line(RULE_START, RULE_END, colours_.menu);
        next_ = {1, 1};
        widest_ = 0;
        panned_ = 0;
    }

    void answer_interruption() {
        const KeyEvent key = abandoned_ ? KEY_NONE : con_poll_key();
        if (key == KEY_NONE) return;
        show();
        if (key == KEY_ESC) {
            abandoned_ = prn_quit_box();
        } else {
            prn_continue_box();
        }
    }

    void draw(std::string_view text) {
        const int length = static_cast<int>(text.size());
        if (next_.column + length - 1 > PREVIEW_COLUMNS) next_row();
        page_.pv_text(next_, text, colour_);
        if (!is_blank(text)) {
            widest_ =
                std::max(widest_, next_.column + static_cast<int>(sys_rtrim(text).size()) - 1);
        }
        next_.column += length;
    }

    void next_row() {
        next_ = {1, next_.row + 1};
        if (next_.row <= PAGE_ROWS) return;
        abandoned_ = let_operator_read() == KEY_ESC;
        prn_preview_pause();
    }

    KeyEvent let_operator_read() {
        while (true) {
            show();
            const KeyEvent key = sys_get_key();
            if (key != KEY_LEFT && key != KEY_RIGHT) return key;
            panned_ += key == KEY_LEFT ? -PAN_COLUMNS : PAN_COLUMNS;
            panned_ = std::clamp(panned_, 0, std::max(widest_ - SCREEN_COLUMNS, 0));
        }
    }

    void show() const {
        for (int row = 1; row <= SCREEN_ROWS; ++row) {
            const int offset = row <= PAGE_ROWS ? panned_ : 0;
            for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
                platform::screen().put({column, row}, page_.cell({column + offset, row}));
            }
        }
        if (widest_ > SCREEN_COLUMNS) con_put_cells(PAN_HINT_AT, PAN_HINT, colours_.menu);
    }

    const ColourScheme colours_ = suite_config().colours;
    const std::vector<std::string> covered_rows_ = PrintDevice::screen_rows();
    const SavedArea covered_;
    const SavedCursor cursor_;
    const ScopedValue<Position> no_clock_{key_reader().idle_clock, NOWHERE};
    const ScopedValue<Position> no_free_memory_{key_reader().free_memory, NOWHERE};
    const ScopedValue<Position> no_insert_indicator_{key_reader().insert_indicator, NOWHERE};
    const ScopedValue<int> no_printer_kind_{printer_kind_col, 0};

    PreviewPage page_;
    Attribute colour_ = colours_.bright;
    Position next_;
    int widest_ = 0;  // the last column that holds text
    int panned_ = 0;  // columns out of sight on the left
    bool abandoned_ = false;
};

}  // namespace

std::unique_ptr<PrintDevice> open_preview() {
    return std::make_unique<PreviewDevice>();
}
