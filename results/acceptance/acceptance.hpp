// The turning of a quotation into a policy: what the operator enters, the sums that follow from
// it, and what is written into the client's record. No screen is touched here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/client_key.hpp"
#include "records/insurer_codes.hpp"
#include "records/program_args.hpp"
#include "records/quote_entry.hpp"
#include "records/scheme_results.hpp"

// The texts of the form's fields. Dates are DD/MM/YY.
struct AcceptanceForm {
    std::string registration;
    std::string bonus_protected;
    std::string premium;
    std::string renewal_date;
    std::string cover_months;
    std::string payment_method;
    std::string cover_note_date;
    std::string cover_note_days;
    std::string ncd_proof;
    std::string file_reference;
    std::string print_proposal;
    std::string note;
};

// The client pays the office monthly, and the office pays the insurer.
struct BrokerInstalments {
    int payments_count = 1;
    double bi_premium = 0;
    double broker_fee = 0;
};

inline constexpr int MAX_BROKER_INSTALMENTS = 12;

enum class AcceptanceState {
    WITH_LEDGERS,     // the office keeps its accounts in the suite
    WITHOUT_LEDGERS,  // it keeps them elsewhere
    ALREADY_BOOKED,   // the policy is in the ledgers, or was booked without them, and so its
                      // insurer cannot change
};

struct Acceptance {
    ClientKeyArg client;
    ResultsRow quoted;
    CoverAndExcess sold_on;  // what the quotation's list was rated with
    InsurerCodeRecord insurer;
    AcceptanceState acceptance_state = AcceptanceState::WITHOUT_LEDGERS;
    AcceptanceForm form;

    std::string contract_code;  // what the policy is booked under
    bool contract_code_altered = false;
    std::string acceptance_commission;

    // The part of the quoted premium that is not the insurer's. A policy accepted before has it
    // taken off already, and keeps the amount that it was stored with.
    double legal_amount = 0;
    bool legal_amount_taken_off = false;
    std::optional<BrokerInstalments> broker_instalments;

    // Known once the policy is stored.
    std::string policy_seq;
    bool first_acceptance = false;
    std::string earlier_contract_code;  // what a policy accepted before was booked under

    // What the policy is booked under: a policy accepted before keeps what it was booked with,
    // unless it is not in the ledgers and another insurer's quotation takes it.
    const std::string& booked_contract_code() const;

    bool direct_debit() const { return form.payment_method.starts_with("DD"); }
    bool asks_for_instalments() const { return form.payment_method.starts_with("BI"); }
};

// Whether this office keeps its accounts in the suite.
bool is_ledger_installation();

// The form as the client's saved quote fills it, for a quotation from a list rated with that cover
// and maximum excess. Throws Failure when there is no such quote.
Acceptance begin_acceptance(const ClientKeyArg& client, const ResultsRow& quoted,
                            const CoverAndExcess& sold_on, double legal_expenses_charge);

// Fills a blank premium field with the quoted premium, protected if the form asks for that.
void offer_quoted_premium(Acceptance& acceptance);

// What the premium field leaves the insurer once the legal expenses are taken off it, as they are
// only once. Less than nothing when the premium falls short of them.
double insurers_share(const Acceptance& acceptance);

// Leaves the insurer's share in the premium field, however often it is called.
void split_premium(Acceptance& acceptance);

// Without a flat fee, the fee is the load on the premium and legal expenses together.
void agree_instalments(Acceptance& acceptance, int payments_count, double flat_fee,
                       double load_percent);

// Settles the premium, numbers a new policy and writes it to the client's record, with the cover
// and maximum excess that it was sold on. Throws Failure.
void store_acceptance(Acceptance& acceptance);

// The acceptance as store_acceptance would leave it, were the client's record to stay as it stands
// now; nothing is written. Throws Failure.
Acceptance as_if_stored(const Acceptance& acceptance);

// Whether a policy accepted before is still with the insurer of the quotation accepted now.
bool keeps_its_insurer(const Acceptance& acceptance);

// Left-aligned, as the premium field holds an amount.
std::string premium_field_text(double premium);

// A date field's text as DD/MM/YY when it was typed as the six digits DDMMYY; any other text, such
// as "0102", which lacks its year's digits, as it stands.
std::string with_slashes(std::string_view typed);

// Whether a text with slashes names a day of the calendar, with the year's two digits: the 31st
// only in a month that has one, and 29 February only in a leap year.
bool names_a_day(std::string_view date);

// A date field's text, typed as DD/MM/YY or DDMMYY, as DD/MM/YY when it may be stored: when it is
// blank, as the empty text, or names a day. Nothing for one half typed or that the calendar lacks.
std::optional<std::string> date_to_store(std::string_view text);
