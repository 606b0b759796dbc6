#include "results/acceptance/accept_quotation.hpp"

#include <optional>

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

// False when it failed, and the error box has said why.
template <typename Entry>
bool post_or_tell(void (*post)(const Entry&), const Entry& entry, bool wanted = true) {
    if (!wanted) return false;
    bool posted = false;
    run_menu_action([&] {
        post(entry);
        posted = true;
    });
    return posted;
}

// Without the policy in its insurer's ledger, a later acceptance takes it that nothing of the
// policy was posted, and posts it all.
void post_ledgers(const Posting& posting, const LedgerChoice& ledgers) {
    show_notice(11, " Writing Company Account History to Ledger - Please wait ", BLACK_ON_BROWN);
    if (ledgers.insurer && !post_or_tell(post_insurer_ledger, posting)) return;
    post_or_tell(post_legal_expenses, posting, ledgers.legal_expenses);
    post_or_tell(post_broker_fee, posting, ledgers.broker_fee);

    if (posting.policy.broker_instalments) {
        show_notice(7, "    Writing Broker Instalments to account ledger - Please wait     ",
                    BLACK_ON_BROWN);
        post_or_tell(post_instalments, posting, ledgers.instalments);
    }
    show_notice(7, "     Writing day-book entries to account ledger - Please wait     ",
                CYAN_ON_MAGENTA);
    post_or_tell(post_day_book, posting, ledgers.day_book);
}

// A new policy is posted whole. One accepted before is posted what the ledgers lack of it, if it is
// still with the insurer that it was booked with.
std::optional<MissingPostings> postings_to_make(const Acceptance& acceptance) {
    Posting proposed{acceptance, proposed_payments(acceptance), current_date()};
    if (acceptance.first_acceptance) {
        if (acceptance.acceptance_state != AcceptanceState::WITH_LEDGERS) return std::nullopt;
        return MissingPostings{proposed, {}};
    }
    if (!keeps_its_insurer(acceptance)) return std::nullopt;
    proposed.policy.contract_code = acceptance.earlier_contract_code;

    std::optional<MissingPostings> missing;
    run_menu_action([&] { missing = find_missing_postings(proposed); });
    if (!missing || !missing->ledgers.any()) return std::nullopt;
    return missing;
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

    // A stored policy that is left unposted waits until it is accepted again, so Home and End
    // must not leave before it is posted.
    const ScopedValue stay(key_reader().current_program, NO_ABORT);
    post_or_tell(post_diary, acceptance);
    if (acceptance.acceptance_state == AcceptanceState::WITHOUT_LEDGERS) return;
    std::optional<MissingPostings> missing = postings_to_make(acceptance);
    if (!missing) return;

    Posting& posting = missing->posting;
    posting.payments = confirm_payments(posting.payments);
    state.legal_expenses_charge = static_cast<float>(posting.payments.legal_expenses.amount);
    post_ledgers(posting, missing->ledgers);
}
