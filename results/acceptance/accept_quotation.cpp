#include "results/acceptance/accept_quotation.hpp"

#include <functional>
#include <optional>

#include "lib/config/config.hpp"
#include "lib/console/key_reader.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/texts.hpp"
#include "platform/failure.hpp"
#include "records/client_database.hpp"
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

// On the help row, under the error box that says that the posting is in doubt.
constexpr std::string_view HOW_TO_FIND_OUT_IF_POSTED =
    "Accept it again once the disk is mended: if posted, no Confirmation Screen";

// A box that stays until a key is pressed.
void show_box(const FormItemList& lines) {
    constexpr Area BOX{20, 10, 62, 17};
    const SuiteConfig& config = suite_config();
    const SavedArea saved(BOX);
    const TextColour colour(config.is_colour() ? BLACK_ON_RED : config.colours.normal);
    con_cursor_hide();
    con_fill(BOX, con_get_attr());
    sys_draw_lines(box_lines(BOX));
    sys_show_texts(lines);
    sys_beep();
    sys_beep();
    sys_get_key();
}

void refuse_anonymous_quotation() {
    show_box({{21, 12, "  It is not possible to accept 'NONAME'  "},
              {21, 13, "  quotations. You should re-input the    "},
              {21, 14, "  quotation details ensuring that the    "},
              {21, 15, "  correct Surname & Intials are entered. "}});
}

void tell_posted_elsewhere() {
    show_field_help("");
    show_box({{21, 12, "  This policy is in the ledgers already. "},
              {21, 13, "  Another station has posted it while    "},
              {21, 14, "  this one was confirming it, and        "},
              {21, 15, "  nothing more has been posted.          "}});
}

// A premium of nothing is never posted: the form ended before it, or it was cleared.
void tell_nothing_posted() {
    show_field_help("");
    show_box({{21, 12, "  This policy has no premium, so nothing "},
              {21, 13, "  has been posted to the ledgers. Accept "},
              {21, 14, "  it again with its premium to post it.  "}});
}

// Nor is a policy that no renewal run would find.
void tell_no_renewal_date() {
    show_field_help("");
    show_box({{21, 12, "  This policy has no renewal date, so    "},
              {21, 13, "  nothing has been posted to the         "},
              {21, 14, "  ledgers. Accept it again with its      "},
              {21, 15, "  renewal date to post it.               "}});
}

bool has_premium(const PaymentLines& payments) {
    return payments.premium.amount != 0;
}

// Shown at once, because another station may keep us waiting.
void show_notice(int column, std::string_view notice, Attribute on_colour_displays) {
    const SuiteConfig& config = suite_config();
    show_field_help("");
    con_put_cells({column, NOTICE_ROW}, notice,
                  config.is_colour() ? on_colour_displays : config.colours.bar);
    con_refresh();
}

void show_posting_notice(PostingStage stage) {
    switch (stage) {
        case PostingStage::COMPANY_ACCOUNT:
            show_notice(11, " Writing Company Account History to Ledger - Please wait ",
                        BLACK_ON_BROWN);
            break;
        case PostingStage::INSTALMENTS:
            show_notice(7, "    Writing Broker Instalments to account ledger - Please wait     ",
                        BLACK_ON_BROWN);
            break;
        case PostingStage::DAY_BOOK:
            show_notice(7, "     Writing day-book entries to account ledger - Please wait     ",
                        CYAN_ON_MAGENTA);
            break;
    }
}

// A change that the disk leaves in doubt is told as one that may be made, in these words, rather
// than in the database's own, which the error box cuts short; and, where it is given, how to find
// out, on the help row under the box.
void telling_a_doubt_as(const std::string& may_be_made, const std::function<void()>& change,
                        std::string_view how_to_find_out = "") {
    try {
        change();
    } catch (const ChangeInDoubt& doubt) {
        if (!how_to_find_out.empty()) show_field_help(how_to_find_out);
        throw Failure(may_be_made, doubt.cause());
    }
}

// A policy that the disk leaves in doubt is stored once by accepting it again, which finds it
// stored or still new.
void store(Acceptance& acceptance) {
    telling_a_doubt_as("Policy may be stored:", [&] { store_acceptance(acceptance); });
}

// The reminders that the diary lacks are added by the next acceptance, so those that the disk
// leaves in doubt are put right by accepting the policy again.
void post_reminders(const Acceptance& acceptance) {
    run_menu_action(
        [&] { telling_a_doubt_as("Diary may be written:", [&] { post_diary(acceptance); }); });
}

// What is to be posted, and the policy's record in its insurer's ledger as it stood before the
// operator confirmed it.
struct PostingToMake {
    Posting posting;
    std::optional<std::string> record_seen;
};

// Posts the whole policy, unless another station has posted it since. A posting that the disk has
// left in doubt is told so, with how to find out.
void post_ledgers(const std::function<bool()>& post) {
    bool posted_elsewhere = false;
    run_menu_action([&] {
        telling_a_doubt_as(
            "Ledgers may be posted:", [&] { posted_elsewhere = !post(); },
            HOW_TO_FIND_OUT_IF_POSTED);
    });
    if (posted_elsewhere) tell_posted_elsewhere();
}

// The payments as the operator confirms them; or nothing, with the operator told so, when there is
// no premium to post, be it before the Confirmation Screen or as it ends, or no renewal date.
std::optional<PaymentLines> confirmed_for_posting(const Acceptance& policy,
                                                  const PaymentLines& proposed) {
    if (has_premium(proposed) && is_blank(policy.form.renewal_date)) {
        tell_no_renewal_date();
        return std::nullopt;
    }
    if (has_premium(proposed)) {
        const PaymentLines payments = confirm_payments(proposed);
        if (has_premium(payments)) return payments;
    }
    tell_nothing_posted();
    return std::nullopt;
}

// The legal expenses of a policy that is posted are the charge for the rest of the run.
void charge_from_now_on(const PaymentLines& posted, ResultsState& state) {
    state.legal_expenses_charge = static_cast<float>(posted.legal_expenses.amount);
}

// A new policy is posted whole, and so is one accepted before that is still with the insurer that
// it was booked with, unless its insurer's ledger holds it: then it shows no Confirmation Screen.
std::optional<PostingToMake> posting_to_make(const Acceptance& acceptance) {
    Posting proposed{acceptance, proposed_payments(acceptance), current_date()};
    if (acceptance.first_acceptance) {
        if (acceptance.acceptance_state != AcceptanceState::WITH_LEDGERS) return std::nullopt;
    } else {
        if (!keeps_its_insurer(acceptance)) return std::nullopt;
        proposed.policy.contract_code = acceptance.booked_contract_code();
    }
    std::optional<PostingToMake> to_make;
    run_menu_action([&] { to_make = PostingToMake{proposed, policy_record(proposed)}; });
    if (to_make && to_make->record_seen && !acceptance.first_acceptance) return std::nullopt;
    return to_make;
}

// Whether the policy, stored now, would be a new one whose key holds an earlier policy's record in
// its insurer's ledger. Throws Failure, "Policy not stored: ...", when the ledger cannot be read,
// for then the one cannot be told from the other.
bool is_new_over_an_earlier_policy(const Acceptance& acceptance) {
    if (!acceptance.first_acceptance) return false;
    try {
        return policy_record({acceptance, {}, current_date()}).has_value();
    } catch (const Failure& failure) {
        throw Failure("Policy not stored:", failure.what());
    }
}

// Stored only as it is posted, in one change, so that until it is posted its client's record
// leaves it new, and the earlier policy's record is never taken for its own.
void accept_over_an_earlier_policy(Acceptance& acceptance, const Acceptance& foreseen,
                                   ResultsState& state) {
    const std::optional<PaymentLines> payments =
        confirmed_for_posting(foreseen, proposed_payments(foreseen));
    if (!payments) return;
    charge_from_now_on(*payments, state);
    post_reminders(foreseen);
    const Posting proposed{foreseen, *payments, current_date()};
    post_ledgers([&] {
        Database clients = open_client_database();
        return post_policy_storing_it(
            proposed, clients,
            [&]() -> std::optional<Posting> {
                if (!store_new_policy(acceptance)) return std::nullopt;
                return Posting{acceptance, proposed.payments, proposed.date};
            },
            show_posting_notice);
    });
}

}  // namespace

void accept_quotation(ResultsState& state) {
    if (is_anonymous(state.client.key.surname)) {
        refuse_anonymous_quotation();
        return;
    }
    Acceptance acceptance = begin_acceptance(state.client, state.selected.value().row,
                                             state.rated_with(), state.legal_expenses_charge);
    edit_acceptance(acceptance, state);

    // A stored policy that is left unposted waits until it is accepted again, so Home and End
    // must not leave before it is posted.
    const ScopedValue stay(key_reader().current_program, NO_ABORT);
    if (acceptance.acceptance_state == AcceptanceState::WITH_LEDGERS) {
        const Acceptance foreseen = as_if_stored(acceptance);
        std::optional<bool> over_an_earlier_policy;
        run_menu_action([&] { over_an_earlier_policy = is_new_over_an_earlier_policy(foreseen); });
        if (!over_an_earlier_policy) return;
        if (*over_an_earlier_policy) {
            accept_over_an_earlier_policy(acceptance, foreseen, state);
            return;
        }
    }
    store(acceptance);
    post_reminders(acceptance);
    if (acceptance.acceptance_state == AcceptanceState::WITHOUT_LEDGERS) return;
    std::optional<PostingToMake> to_make = posting_to_make(acceptance);
    if (!to_make) return;

    Posting& posting = to_make->posting;
    const std::optional<PaymentLines> payments =
        confirmed_for_posting(acceptance, posting.payments);
    if (!payments) return;
    posting.payments = *payments;
    charge_from_now_on(*payments, state);
    post_ledgers([&] { return post_policy(posting, to_make->record_seen, show_posting_notice); });
}
