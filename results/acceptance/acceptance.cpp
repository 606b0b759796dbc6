/*
 * Fills an acceptance from the client's saved quote, works out the insurer's share of the premium,
 * and writes the policy back into that quote. begin_acceptance sets up the Acceptance that the
 * other functions then change, and store_acceptance settles its premium before store_in numbers
 * and writes it. as_if_stored takes the same path on copies, so its answer follows the same rules.
 * The premium text and legal_amount_taken_off have to change together, since the flag alone tells
 * whether the legal expenses are still inside the premium.
 */
#include "results/acceptance/acceptance.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "lib/config/config.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/numbers.hpp"
#include "records/client_database.hpp"
#include "records/schemes.hpp"

namespace {

constexpr double DIRECT_DEBIT_LOADING = 1.07;
constexpr int LAST_POLICY_SEQ = 99;
constexpr std::size_t DATE_FIELD_WIDTH = 8;
constexpr std::size_t DDMMYY_WIDTH = 6;
constexpr std::size_t YEAR_WIDTH = 2;

// Pairs a form member with the quote field that holds it, so that form_of and store_form walk the
// same tables and cannot disagree. A form field listed in neither table, as print_proposal is, is
// not stored.
struct StoredField {
    std::string AcceptanceForm::*text;
    QuoteField field;
};

constexpr std::array<StoredField, 9> STORED_TEXTS{{
    {&AcceptanceForm::registration, QUOTE_REGISTRATION},
    {&AcceptanceForm::bonus_protected, QUOTE_BONUS_PROTECTED},
    {&AcceptanceForm::premium, QUOTE_PREMIUM},
    {&AcceptanceForm::cover_months, QUOTE_COVER_MONTHS},
    {&AcceptanceForm::payment_method, QUOTE_PAYMENT_METHOD},
    {&AcceptanceForm::cover_note_days, QUOTE_COVER_NOTE_DAYS},
    {&AcceptanceForm::ncd_proof, QUOTE_NCD_PROOF},
    {&AcceptanceForm::file_reference, QUOTE_FILE_REFERENCE},
    {&AcceptanceForm::note, QUOTE_NOTE},
}};

// Kept apart from the plain texts because the form shows DD/MM/YY and the quote is written as
// DDMMYY.
constexpr std::array<StoredField, 2> STORED_DATES{{
    {&AcceptanceForm::renewal_date, QUOTE_RENEWAL_DATE},
    {&AcceptanceForm::cover_note_date, QUOTE_COVER_NOTE_DATE},
}};

bool is_digits(std::string_view text, std::size_t count) {
    return text.size() == count && std::ranges::all_of(text, is_digit);
}

AcceptanceForm form_of(const QuoteEntry& entry) {
    AcceptanceForm form;
    // The premium arrives as it was stored, so for a policy accepted earlier on a loaded direct
    // debit it includes the loading. load_for_direct_debit allows for that.
    for (const auto& [text, field] : STORED_TEXTS) form.*text = entry.get(field);
    for (const auto& [text, field] : STORED_DATES) {
        form.*text = sys_pad(to_dd_mm_yy(entry.get(field)), DATE_FIELD_WIDTH);
    }
    form.print_proposal = " ";
    return form;
}

void store_form(QuoteEntry& entry, const AcceptanceForm& form) {
    for (const auto& [text, field] : STORED_TEXTS) entry.set(field, form.*text);
    for (const auto& [text, field] : STORED_DATES) {
        // A date that names no day, as an old record may hold, is left as it was stored.
        if (const std::optional<std::string> date = date_to_store(form.*text)) {
            // A date that the operator has blanked comes back as an empty text, not as nothing,
            // and so it does replace the stored one.
            entry.set(field, to_ddmmyy(*date));
        }
    }
}

// Whether a policy that has been accepted here is in the ledgers is for them to say. A renewal date
// in a quote that no acceptance has numbered is a policy that was booked without one.
AcceptanceState state_for(const QuoteEntry& entry) {
    if (!is_ledger_installation()) return AcceptanceState::WITHOUT_LEDGERS;
    const bool booked_without_acceptance =
        is_blank(entry.get(QUOTE_POLICY_SEQ)) && !is_blank(entry.get(QUOTE_RENEWAL_DATE));
    return booked_without_acceptance ? AcceptanceState::ALREADY_BOOKED
                                     : AcceptanceState::WITH_LEDGERS;
}

void choose_contract(Acceptance& acceptance, const QuoteEntry& entry) {
    const InsurerCodeRecord& insurer = acceptance.insurer;
    // acceptance_state and insurer must be set before this is called. The code and the commission
    // are chosen by the same test, so they go together: the account code with the quote's
    // commission, or the plain code with the insurer's.
    const bool has_account = char_at(insurer.account_code, 0) != ' ' &&
                             acceptance.acceptance_state != AcceptanceState::WITHOUT_LEDGERS;
    const std::string& code = has_account ? insurer.account_code : insurer.code;
    // Cuts the code at its first space; with no space, find gives npos and the whole code is kept.
    acceptance.contract_code = code.substr(0, code.find(' '));
    acceptance.acceptance_commission =
        has_account ? entry.get(QUOTE_COMMISSION) : insurer.commission;
}

bool charges_for_direct_debit(int scheme_no) {
    return number_in_list(scheme_no, ZURICH_DIRECT_DEBIT_SCHEMES);
}

// Only the client's record gets the loading: the ledgers are offered the premium without it. A
// policy that is accepted again at the same premium has had its loading already.
void load_for_direct_debit(Acceptance& offered, Acceptance& policy, const QuoteEntry& stored) {
    if (!offered.direct_debit() || !charges_for_direct_debit(offered.quoted.scheme_no)) return;
    const double premium = to_real(offered.form.premium);
    // The stored premium is the loaded one. If 214.00 is stored and the form still says 214.00,
    // the ledgers are offered 214.00 / 1.07 = 200.00 and the record stays at 214.00. Any other
    // case takes the form's figure as unloaded: 200.00 goes to the ledgers as it is and 214.00 to
    // the record.
    if (stored.get(QUOTE_PAYMENT_METHOD) == "DD" && to_real(stored.get(QUOTE_PREMIUM)) == premium) {
        offered.form.premium = premium_field_text(sys_round(premium / DIRECT_DEBIT_LOADING, 2));
    } else {
        policy.form.premium = premium_field_text(premium * DIRECT_DEBIT_LOADING);
    }
}

void number_policy(SavedQuote& saved) {
    const int number = to_int(saved.address.get(ADDRESS_NEXT_POLICY_SEQ));
    saved.entry.set(QUOTE_POLICY_SEQ, format_text("%02d", number));
    // The next number stays within two digits and skips 00: after 07 comes 08, and after 99 comes
    // 99 % 99 + 1 = 01.
    saved.address.set(ADDRESS_NEXT_POLICY_SEQ, format_text("%02d", number % LAST_POLICY_SEQ + 1));
}

// A list re-rated with another cover sells the policy on that cover and maximum excess. What the
// list shared with the proposal is left as the proposal entry wrote it: an excess of the same
// amount, and the windscreen cover, which the re-rating kept, even where the car screen would have
// turned it to Y for comprehensive cover.
void store_cover_sold(QuoteEntry& entry, const CoverAndExcess& sold_on) {
    if (char_at(entry.get(QUOTE_COVER), 0) != sold_on.cover) {
        entry.set(QUOTE_COVER, std::string(1, sold_on.cover));
    }
    if (to_int(entry.get(QUOTE_MAX_VOLUNTARY_EXCESS)) != sold_on.voluntary_excess) {
        entry.set(QUOTE_MAX_VOLUNTARY_EXCESS, std::to_string(sold_on.voluntary_excess));
    }
}

void store_policy(QuoteEntry& entry, const Acceptance& acceptance) {
    store_form(entry, acceptance.form);
    store_cover_sold(entry, acceptance.sold_on);
    // With no legal expenses, an amount already in the quote is left there.
    if (acceptance.legal_amount > 0) {
        entry.set(QUOTE_LEGAL_AMOUNT, money_text(acceptance.legal_amount));
    }
    // A booked policy still takes the form, the cover and the legal amount; only its commission
    // and insurer codes are held back.
    if (acceptance.acceptance_state == AcceptanceState::ALREADY_BOOKED) return;
    entry.set(QUOTE_COMMISSION, acceptance.acceptance_commission);
    entry.set(QUOTE_INSURER_CODE, acceptance.contract_code);
    entry.set(QUOTE_CURRENT_INSURER, acceptance.contract_code);
}

void settle_terms(Acceptance& acceptance) {
    split_premium(acceptance);
    if (!acceptance.asks_for_instalments()) acceptance.broker_instalments.reset();
}

void store_in(SavedQuote& saved, Acceptance& acceptance) {
    // This must be read before number_policy fills the same field, or no acceptance would count as
    // the first.
    acceptance.first_acceptance = is_blank(saved.entry.get(QUOTE_POLICY_SEQ));
    if (acceptance.first_acceptance) number_policy(saved);
    acceptance.policy_seq = saved.entry.get(QUOTE_POLICY_SEQ);
    // Taken before store_policy writes a new code over QUOTE_INSURER_CODE.
    acceptance.earlier_contract_code =
        acceptance.first_acceptance ? "" : trimmed(saved.entry.get(QUOTE_INSURER_CODE));

    // Copied only now, so that the copy carries the number and the earlier code. From here the two
    // may differ: the copy is what the client's record gets, while the caller's acceptance keeps
    // the contract code and unloaded premium for the ledgers.
    Acceptance policy = acceptance;
    // Until it is posted, a policy that its insurer keeps stays booked as it was, so that its
    // record and its posting agree.
    if (acceptance.acceptance_state == AcceptanceState::WITH_LEDGERS) {
        policy.contract_code = acceptance.booked_contract_code();
    }
    // Must come before store_policy, because it compares the form with the payment method and
    // premium of the last acceptance, which store_policy replaces.
    load_for_direct_debit(acceptance, policy, saved.entry);
    store_policy(saved.entry, policy);
}

}  // namespace

bool is_ledger_installation() {
    const SuiteConfig& config = suite_config();
    return config.settings.matches_prefix("ledger_installation_prefix", config.install_code);
}

Acceptance begin_acceptance(const ClientKeyArg& client, const ResultsRow& quoted,
                            const CoverAndExcess& sold_on, double legal_expenses_charge) {
    const QuoteEntry entry = read_saved_quote(client).entry;

    Acceptance acceptance;
    acceptance.client = client;
    acceptance.quoted = quoted;
    acceptance.sold_on = sold_on;
    acceptance.insurer = read_insurer_record(quoted.scheme_no);
    acceptance.acceptance_state = state_for(entry);
    acceptance.form = form_of(entry);
    choose_contract(acceptance, entry);

    const bool has_premium = to_real(acceptance.form.premium) > 0;
    // A numbered policy keeps its stored legal amount, marked as already taken off. An unnumbered
    // quote takes the current charge only if it holds no premium; one that has a premium gets no
    // legal amount.
    if (!is_blank(entry.get(QUOTE_POLICY_SEQ))) {
        acceptance.legal_amount = to_real(entry.get(QUOTE_LEGAL_AMOUNT));
        acceptance.legal_amount_taken_off = true;
    } else if (!has_premium && legal_expenses_charge > 0) {
        acceptance.legal_amount = sys_round(legal_expenses_charge, 2);
    }
    return acceptance;
}

void offer_quoted_premium(Acceptance& acceptance) {
    if (!is_blank(acceptance.form.premium)) return;
    const ResultsRow& quoted = acceptance.quoted;
    const bool protect = acceptance.form.bonus_protected == "Y" && quoted.protected_premium > 0;
    acceptance.form.premium =
        premium_field_text(protect ? quoted.protected_premium : quoted.premium);
    // The quoted premium still includes the legal expenses, so they must come off again, even for
    // a policy accepted before.
    acceptance.legal_amount_taken_off = false;
    if (!acceptance.contract_code_altered) acceptance.contract_code = acceptance.insurer.code;
}

double insurers_share(const Acceptance& acceptance) {
    const double premium = to_real(acceptance.form.premium);
    // A premium of nothing stays nothing instead of becoming minus the legal amount.
    if (premium == 0 || acceptance.legal_amount_taken_off) return premium;
    return premium - acceptance.legal_amount;
}

void split_premium(Acceptance& acceptance) {
    if (is_blank(acceptance.form.premium)) return;
    // Worked out before the flag is set, since insurers_share reads it. With 25.00 of legal
    // expenses, 300.00 becomes 275.00, and a second call leaves 275.00. A premium of nothing does
    // not set the flag, so one entered later still has the amount taken off.
    const double share = insurers_share(acceptance);
    if (to_real(acceptance.form.premium) != 0) acceptance.legal_amount_taken_off = true;
    acceptance.form.premium = premium_field_text(share);
}

void agree_instalments(Acceptance& acceptance, int payments_count, double flat_fee,
                       double load_percent) {
    const double premium = to_real(acceptance.form.premium);
    // Puts the legal expenses back only if they have left the field. After a split to 275.00 with
    // 25.00 taken off, a load of 10 per cent is reckoned on 300.00, giving a fee of 30.00, while
    // bi_premium stays 275.00.
    const double premium_entered =
        premium + (acceptance.legal_amount_taken_off ? acceptance.legal_amount : 0);
    acceptance.broker_instalments = {
        .payments_count = payments_count,
        .bi_premium = premium,
        .broker_fee = flat_fee != 0 ? flat_fee : premium_entered * load_percent / 100};
}

void store_acceptance(Acceptance& acceptance) {
    settle_terms(acceptance);
    // The number is drawn from the record handed to the callback, not from the one
    // begin_acceptance read, and store_in leaves it in the caller's acceptance.
    change_saved_quote(acceptance.client, [&](SavedQuote& saved) { store_in(saved, acceptance); });
}

Acceptance as_if_stored(const Acceptance& acceptance) {
    Acceptance stored = acceptance;
    settle_terms(stored);
    // This copy of the record is changed and then dropped, so the policy number in the result is
    // not reserved.
    SavedQuote saved = read_saved_quote(acceptance.client);
    store_in(saved, stored);
    return stored;
}

// The reference points into this object, so it must not outlive it or be taken from a temporary.
const std::string& Acceptance::booked_contract_code() const {
    const bool booked_before =
        !earlier_contract_code.empty() &&
        (acceptance_state != AcceptanceState::WITH_LEDGERS || keeps_its_insurer(*this));
    return booked_before ? earlier_contract_code : contract_code;
}

bool keeps_its_insurer(const Acceptance& acceptance) {
    const std::string& booked = acceptance.earlier_contract_code;
    // A policy may have been booked under either of the insurer's codes, or under an altered one,
    // so a match with any of the three counts. A first acceptance has no earlier code and gives
    // false.
    return !booked.empty() &&
           (booked == acceptance.contract_code || booked == acceptance.insurer.code ||
            booked == acceptance.insurer.account_code);
}

std::string premium_field_text(double premium) {
    return sys_pad(money_text(premium), QUOTE_PREMIUM.width);
}

std::string with_slashes(std::string_view typed) {
    return is_digits(typed, DDMMYY_WIDTH) ? to_dd_mm_yy(typed) : std::string(typed);
}

bool names_a_day(std::string_view date) {
    const std::vector<std::string> numbers = split(trimmed(date), '/');
    // Only the year's width is checked: 1/2/24 can pass, but 1/2/2024 cannot. The year is made
    // full before the calendar check, which needs it for 29 February.
    if (numbers.size() != 3 || !is_digits(numbers[2], YEAR_WIDTH)) return false;
    return is_valid({.year = true_year(to_int(numbers[2])),
                     .month = to_int(numbers[1]),
                     .day = to_int(numbers[0])});
}

std::optional<std::string> date_to_store(std::string_view text) {
    std::string date = with_slashes(trimmed(text));
    // Callers must tell the two empty-looking results apart: spaces give an empty text, which is
    // stored, while 0102 gives nothing, and store_form then keeps the old date.
    if (!date.empty() && !names_a_day(date)) return std::nullopt;
    return date;
}
