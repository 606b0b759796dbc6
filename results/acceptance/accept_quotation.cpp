#include "results/acceptance/accept_quotation.hpp"

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/texts.hpp"
#include "results/acceptance/acceptance_form.hpp"
#include "results/acceptance/diary.hpp"
#include "results/acceptance/ledgers.hpp"
#include "results/acceptance/payment_screen.hpp"
#include "results/screen_parts.hpp"

namespace {

constexpr Attribute BLACK_ON_RED = 0x40;
constexpr Attribute BLACK_ON_BROWN = 0x60;
constexpr Attribute CYAN_ON_MAGENTA = 0x5B;
constexpr int NOTICE_ROW = 22;

void refuse_anonymous_quotation() {
    constexpr Area BOX{20, 10, 62, 17};
    const SuiteConfig& config = suite_config();
    const SavedArea saved(BOX);
    const TextColour colour(config.is_colour() ? BLACK_ON_RED : config.colours.normal);
    con_cursor_hide();
    con_fill(BOX, con_get_attr());
    sys_draw_lines(box_lines(BOX));
    sys_show_texts({{21, 12, "  It is not possible to accept 'NONAME'  "},
                    {21, 13, "  quotations. You should re-input the    "},
                    {21, 14, "  quotation details ensuring that the    "},
                    {21, 15, "  correct Surname & Intials are entered. "}});
    sys_beep();
    sys_beep();
    sys_get_key();
}

// Shown at once, because another station may keep us waiting.
void show_notice(int column, std::string_view notice, Attribute on_colour_displays) {
    const SuiteConfig& config = suite_config();
    show_field_help("");
    con_put_cells({column, NOTICE_ROW}, notice,
                  config.is_colour() ? on_colour_displays : config.colours.bar);
    con_refresh();
}

template <typename Entry>
void post_or_tell(void (*post)(const Entry&), const Entry& entry) {
    run_menu_action([&] { post(entry); });
}

void post_ledgers(const Posting& posting) {
    show_notice(11, " Writing Company Account History to Ledger - Please wait ", BLACK_ON_BROWN);
    post_or_tell(post_insurer_ledger, posting);
    post_or_tell(post_legal_expenses, posting);
    post_or_tell(post_broker_fee, posting);

    if (posting.policy.broker_instalments) {
        show_notice(7, "    Writing Broker Instalments to account ledger - Please wait     ",
                    BLACK_ON_BROWN);
        post_or_tell(post_instalments, posting);
    }
    show_notice(7, "     Writing day-book entries to account ledger - Please wait     ",
                CYAN_ON_MAGENTA);
    post_or_tell(post_day_book, posting);
}

}  // namespace

void accept_quotation(ResultsState& state) {
    if (is_anonymous(state.client.key.surname)) {
        refuse_anonymous_quotation();
        return;
    }
    Acceptance acceptance =
        begin_acceptance(state.client, state.selected.value().row, state.legal_expenses_charge);
    edit_acceptance(acceptance, state);
    store_acceptance(acceptance);

    // A stored policy is never posted later, so Home and End must not leave before it is.
    const ScopedValue stay(key_reader().current_program, NO_ABORT);
    post_or_tell(post_diary, acceptance);
    if (acceptance.acceptance_state != AcceptanceState::WITH_LEDGERS) return;
    if (!acceptance.first_acceptance) return;

    const PaymentLines payments = confirm_payments(proposed_payments(acceptance));
    state.legal_expenses_charge = static_cast<float>(payments.legal_expenses.amount);
    post_ledgers({acceptance, payments, current_date()});
}
