#include "renewals/renewals_run.hpp"

#include <functional>

#include "lib/config/config.hpp"
#include "lib/console/program.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/printing/print_job.hpp"
#include "lib/printing/printer_choice.hpp"
#include "lib/text/numbers.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "records/client_database.hpp"
#include "records/insurer_codes.hpp"
#include "records/requote.hpp"
#include "renewals/advice_letter.hpp"
#include "renewals/alter_screen.hpp"
#include "renewals/renewal_proposal.hpp"
#include "renewals/renewal_state.hpp"
#include "renewals/renewals_screen.hpp"

namespace {

constexpr int CALCULATING_COLUMN = 27;
constexpr int PRINTING_COLUMN = 35;

// What goes wrong with one policy is shown, and does not cost the rest of the run.
void try_for_one_policy(const std::function<void()>& work) {
    try {
        work();
    } catch (const Failure& failure) {
        show_error_and_wait(failure.what());
    }
}

// ---- The printer

// A printer chosen with F4 during the run, here or on a quotation list, stands behind the first
// parallel port from then on, and its kind goes with it: the letters reach it with its own codes.
// Without one, `kind` holds.
char kind_of_chosen_printer(char kind) {
    const std::string& code = suite_config().printer_code;
    return code.empty() ? kind : kind_of_printer(code).value_or(kind);
}

// ---- To the engine

[[noreturn]] void hand_to_engine(RenewalState& state, const ClientRecord& client, int slot,
                                 RunKind kind) {
    const QuoteEntry& policy = client.quotes[slot];
    state.policy = {client.key, slot};
    state.insurer_code = policy.get(QUOTE_INSURER_CODE);
    state.policy_number = policy.get(RENEWAL_POLICY_NUMBER);
    state.printer_kind = suite_config().printer_kind;

    const BusyNotice notice(CALCULATING_COLUMN, "  Calculating quotations",
                            suite_config().colours.bright | ATTRIBUTE_BLINK);
    save_renewal_state(state);
    const RunMode mode{.kind = kind, .insurer_index = insurer_index(state.insurer_code)};
    const std::string proposal_file = write_renewal_proposal(client, slot, kind);

    const char* const engine = engine_program(mode.rate_set);
    sys_start_program(engine, arguments_of(EngineArgs{mode, proposal_file}));
    platform::remove_file(proposal_file);
    throw Failure("Cannot start", engine);
}

// Returns when there are no more clients.
void scan(RenewalState& state, RunKind kind, std::optional<ClientRecord> client, int first_slot) {
    const RenewalRange range = range_of(state.selection).value();
    for (; client; client = client_after(client->key), first_slot = 0) {
        for (int slot = first_slot; slot < std::ssize(client->quotes); ++slot) {
            const bool due = is_due(client->quotes[slot], range);
            ++state.policies_read;
            if (due) ++state.policies_found;
            show_counters(state);
            if (due) try_for_one_policy([&] { hand_to_engine(state, *client, slot, kind); });
        }
    }
}

// ---- Back from the results

RenewalPremiums as_printed(const RenewalQuote& quote) {
    const auto text = [](double amount) { return amount == 0 ? "" : money_text(amount); };
    return {text(quote.premium), text(quote.protected_premium)};
}

void advise_client(const ClientRecord& client, const RenewalState& state,
                   const RenewalAnswer& answer) {
    if (state.policy.quote_slot >= std::ssize(client.quotes)) {
        throw Failure("No advice for " + client.key.surname + ": the policy is no longer on file");
    }
    const QuoteEntry& policy = client.quotes[state.policy.quote_slot];
    RenewalAdvice advice{
        .client = client.key,
        .address = client.address,
        .entry = policy,
        .proposal = unpack_policy_quote(policy, current_date()),
        .present = {as_printed(answer.current), state.insurer_code, state.policy_number},
        .alternative = AlternativeQuote{as_printed(answer.selected), answer.selected_scheme},
    };
    renewal_lookup_vehicle_groups(advice.proposal);

    const AdviceChoice choice = alter_renewal(advice.present);
    if (choice == AdviceChoice::QUIT) sys_hand_over(MENU_PROGRAM);
    if (choice == AdviceChoice::IGNORE) return;
    if (choice == AdviceChoice::CURRENT_INSURER_ONLY) advice.alternative.reset();

    const BusyNotice notice(PRINTING_COLUMN, "Printing", suite_config().colours.bright);
    print_renewal_advice(advice);
}

// ---- The two ways in

void begin_run() {
    // The letters go to the default printer, its kind and its port, unless the operator chooses
    // another during the run. One chosen before the run is forgotten, as its port would otherwise
    // take the default printer's codes.
    PrintJob unused;
    prn_load_printer_def(unused, DEFAULT_PRINTER);
    cfg_choose_printer("");

    const std::optional<Selection> selection = ask_selection();
    if (!selection) return;
    RenewalState state;
    state.selection = *selection;
    const RunKind kind = selection->auto_list == "Y" ? RunKind::LISTING : RunKind::RENEWAL;
    scan(state, kind, first_client_from(sys_rtrim(selection->search_from)), 0);
}

void resume_run(RenewalState state, const RenewalsArgs& args) {
    // The state holds the kind as it was at the hand-over; the operator may have chosen another
    // printer on the quotation list since.
    suite_config().printer_kind = kind_of_chosen_printer(state.printer_kind);
    show_selection(state.selection);
    show_counters(state);

    // A client who has been deleted meanwhile has no policies left, but still marks the place.
    const ClientKey& key = state.policy.key;
    const ClientRecord client = read_client(key).value_or(ClientRecord{key});

    const bool is_listing = args.start == RenewalsStart::RENEWAL_LIST_DONE;
    if (!is_listing) try_for_one_policy([&] { advise_client(client, state, args.answer); });
    scan(state, is_listing ? RunKind::LISTING : RunKind::RENEWAL, client,
         state.policy.quote_slot + 1);
}

std::optional<RenewalState> state_to_resume(const RenewalsArgs& args) {
    if (args.start == RenewalsStart::SELECTION) return std::nullopt;
    try {
        return load_renewal_state();
    } catch (const Failure& failure) {
        sys_show_error(failure.what());
        return std::nullopt;
    }
}

}  // namespace

void run_renewals(const RenewalsArgs& args) {
    refuses_timed_out_laser = true;
    show_renewals_screen();
    if (const std::optional<RenewalState> state = state_to_resume(args)) {
        resume_run(*state, args);
    } else {
        begin_run();
    }
    sys_hand_over(MENU_PROGRAM);
}
