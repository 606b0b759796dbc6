#include "results/acceptance/accept_quotation.hpp"

#include <functional>
#include <initializer_list>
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

// A box that stays until a key is pressed, its lines one under another from its third row.
void show_box(std::initializer_list<std::string_view> lines) {
    constexpr Area BOX{20, 10, 62, 17};
    constexpr Position FIRST_LINE{21, 12};
    const SuiteConfig& config = suite_config();
    const SavedArea saved(BOX);
    const TextColour colour(config.is_colour() ? BLACK_ON_RED : config.colours.normal);
    con_cursor_hide();
    con_fill(BOX, con_get_attr());
    sys_draw_lines(box_lines(BOX));
    int row = FIRST_LINE.row;
    for (const std::string_view line : lines) {
        sys_show_text(text_at({FIRST_LINE.column, row++}, std::string(line)));
    }
    sys_beep();
    sys_beep();
    sys_get_key();
}

// Over the form, whose help row then says nothing.
void tell(std::initializer_list<std::string_view> lines) {
    show_field_help("");
    show_box(lines);
}

void refuse_anonymous_quotation() {
    show_box(
        {"  It is not possible to accept 'NONAME'  ", "  quotations. You should re-input the    ",
         "  quotation details ensuring that the    ", "  correct Surname & Intials are entered. "});
}

void tell_posted_elsewhere() {
    tell({"  This policy is in the ledgers already. ", "  Another station has posted it while    ",
          "  this one was confirming it, and        ",
          "  nothing more has been posted.          "});
}

// Before the operator confirmed the policy, another station posted it: what this acceptance holds
// may be another insurer's, so none of it is stored.
void tell_posted_before_stored() {
    tell({"  This policy is in the ledgers already. ", "  Another station has posted it while    ",
          "  this one was accepting it, and nothing ",
          "  of this acceptance has been stored.    "});
}

void tell_accepted_anew_elsewhere() {
    tell({"  Another station has accepted this      ", "  policy anew while this one was         ",
          "  confirming it, and nothing has been    ",
          "  posted by this one.                    "});
}

// A premium of nothing is never posted: the form ended before it, or it was cleared.
void tell_nothing_posted() {
    tell({"  This policy has no premium, so nothing ", "  has been posted to the ledgers. Accept ",
          "  it again with its premium to post it.  "});
}

// Nor is a policy that no renewal run would find.
void tell_no_renewal_date() {
    tell({"  This policy has no renewal date, so    ", "  nothing has been posted to the         ",
          "  ledgers. Accept it again with its      ",
          "  renewal date to post it.               "});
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

// Posts the whole policy, unless another station has taken it since: then the operator is told
// why, as `tell_not_posted` says. A posting that the disk has left in doubt is told so, with how to
// find out.
void post_ledgers(const std::function<bool()>& post,
                  const std::function<void()>& tell_not_posted = tell_posted_elsewhere) {
    bool taken_elsewhere = false;
    run_menu_action([&] {
        telling_a_doubt_as(
            "Ledgers may be posted:", [&] { taken_elsewhere = !post(); },
            HOW_TO_FIND_OUT_IF_POSTED);
    });
    if (taken_elsewhere) tell_not_posted();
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

// Until its ledgers can be read, a policy that is not posted cannot be told from one that is, nor a
// new one from one over an earlier policy's record: it is not stored.
PolicyLedgers ledgers_of(const Acceptance& as_stored) {
    try {
        return PolicyLedgers(as_stored);
    } catch (const Failure& failure) {
        throw Failure("Policy not stored:", failure.what());
    }
}

// Whether a policy accepted before is in the ledgers. One booked under a code that the codes file
// does not know is taken to be there once it has a renewal date, as its own ledger cannot be
// found to say otherwise.
bool is_posted(const Acceptance& as_stored) {
    if (as_stored.first_acceptance) return false;
    PolicyLedgers ledgers = ledgers_of(as_stored);
    const bool renews = !is_blank(as_stored.form.renewal_date);
    return (!ledgers.know_its_insurer() && renews) || ledgers.hold_it_posted(as_stored);
}

// A policy in the ledgers keeps its insurer and is not posted again; one that is not there yet may
// be taken by any insurer's quotation. False, with the operator told, when the ledgers cannot be
// read.
bool settle_whether_posted(Acceptance& acceptance) {
    if (acceptance.acceptance_state != AcceptanceState::WITH_LEDGERS) return true;
    bool settled = false;
    run_menu_action([&] {
        if (is_posted(as_if_stored(acceptance))) {
            acceptance.acceptance_state = AcceptanceState::ALREADY_BOOKED;
        }
        settled = true;
    });
    return settled;
}

// The policy as its client's record books it: another station that accepts it meanwhile numbers it
// or books it anew.
struct Booking {
    bool numbered = false;
    std::string policy_seq;
    std::string contract_code;

    bool operator==(const Booking&) const = default;
};

Booking booking_of(const Acceptance& as_stored) {
    if (as_stored.first_acceptance) return {};
    return {true, as_stored.policy_seq, as_stored.earlier_contract_code};
}

Booking booking_now(const Acceptance& acceptance) {
    return booking_of(as_if_stored(acceptance));
}

enum class Road {
    STORED,                  // to be posted once confirmed
    OVER_AN_EARLIER_POLICY,  // to be stored only as it is posted, in one change
    POSTED_MEANWHILE,        // by another station, so nothing is stored
};

// With the policy as its client's record then holds it, or as it would once stored.
struct RoadChosen {
    Road road;
    Acceptance as_stored;
};

Road road_for(PolicyLedgers& ledgers, const Acceptance& foreseen) {
    if (ledgers.hold_it_posted(foreseen)) return Road::POSTED_MEANWHILE;
    if (ledgers.quotation_record(foreseen)) return Road::OVER_AN_EARLIER_POLICY;
    return Road::STORED;
}

// The road is chosen under the locks of the client database and of the ledgers that may hold the
// policy's record, from the number that the policy is stored under, and a policy that takes the
// first road is stored under them: so no station can post it, nor give its number to another,
// between the look and the store. Ledgers that are no longer those of the policy as its record
// holds it, for another station has booked it anew meanwhile, are let go and the right ones held.
// Nothing, with the operator told, when the ledgers cannot be read.
std::optional<RoadChosen> store_unless_over_an_earlier_policy(Acceptance& acceptance) {
    for (;;) {
        std::optional<PolicyLedgers> ledgers;
        run_menu_action([&] { ledgers = ledgers_of(as_if_stored(acceptance)); });
        if (!ledgers) return std::nullopt;

        std::optional<RoadChosen> chosen;
        telling_a_doubt_as("Policy may be stored:", [&] {
            Database clients = open_client_database();
            const DbLock lock = db_begin_together(ledgers->with(clients));
            const Acceptance foreseen = as_if_stored(acceptance);
            if (!ledgers->are_still_those_of(foreseen)) return;
            chosen = {road_for(*ledgers, foreseen), foreseen};
            if (chosen->road != Road::STORED) return;
            store_acceptance(acceptance);
            chosen->as_stored = as_if_stored(acceptance);
        });
        if (chosen) return chosen;
    }
}

// Posted unless, asked under the ledgers' locks and the client database's, another station has
// posted it since it was stored, or accepted it anew.
void post_stored_policy(const Acceptance& acceptance, const Booking& stored, ResultsState& state) {
    Posting posting{acceptance, proposed_payments(acceptance), current_date()};
    posting.policy.contract_code = acceptance.booked_contract_code();
    const std::optional<PaymentLines> payments =
        confirmed_for_posting(acceptance, posting.payments);
    if (!payments) return;
    posting.payments = *payments;
    charge_from_now_on(*payments, state);

    bool accepted_anew = false;
    const auto unless_taken = [&]() -> std::optional<Posting> {
        if (policy_record(posting)) return std::nullopt;
        accepted_anew = booking_now(acceptance) != stored;
        if (accepted_anew) return std::nullopt;
        return posting;
    };
    post_ledgers(
        [&] {
            Database clients = open_client_database();
            return post_policy(posting, {&clients}, unless_taken, show_posting_notice);
        },
        [&] { accepted_anew ? tell_accepted_anew_elsewhere() : tell_posted_elsewhere(); });
}

// Stored only as it is posted, in one change, so that until it is posted its client's record
// leaves it as it was, and the earlier policy's record is never taken for its own. Another station
// that has accepted it since the road was chosen, or posted it, leaves nothing to store or post.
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
        PolicyLedgers ledgers = ledgers_of(foreseen);
        const auto store = [&]() -> std::optional<Posting> {
            const Acceptance now = as_if_stored(acceptance);
            const bool numbered_since = now.first_acceptance != foreseen.first_acceptance;
            if (numbered_since || !ledgers.are_still_those_of(now) || ledgers.hold_it_posted(now)) {
                return std::nullopt;
            }
            store_acceptance(acceptance);
            return Posting{acceptance, proposed.payments, proposed.date};
        };
        return post_policy_storing_it(proposed, ledgers.with(clients), store, show_posting_notice);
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
    if (!settle_whether_posted(acceptance)) return;
    edit_acceptance(acceptance, state);

    // A stored policy that is left unposted waits until it is accepted again, so Home and End
    // must not leave before it is posted.
    const ScopedValue stay(key_reader().current_program, NO_ABORT);
    if (acceptance.acceptance_state != AcceptanceState::WITH_LEDGERS) {
        store(acceptance);
        post_reminders(acceptance);
        return;
    }
    const std::optional<RoadChosen> chosen = store_unless_over_an_earlier_policy(acceptance);
    if (!chosen) return;
    switch (chosen->road) {
        case Road::POSTED_MEANWHILE: tell_posted_before_stored(); return;
        case Road::OVER_AN_EARLIER_POLICY:
            accept_over_an_earlier_policy(acceptance, chosen->as_stored, state);
            return;
        case Road::STORED:
            post_reminders(acceptance);
            post_stored_policy(acceptance, booking_of(chosen->as_stored), state);
            return;
    }
}
