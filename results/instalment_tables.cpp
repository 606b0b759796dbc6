/*
 * Shows the instalments of the selected quotation on its screen, or prints them on a job's current
 * line. Both ways start in instalments_of, which needs a selected quotation in the state and
 * yields either an offer or a refusal. An offer goes through lay_out, which gives one row of items
 * for the ordinary premium and, where there is one, another for the protected premium. A refusal
 * becomes a single message, placed according to its kind.
 */
#include "results/instalment_tables.hpp"

#include "lib/config/config.hpp"
#include "lib/forms/texts.hpp"
#include "results/figures.hpp"
#include "results/instalments.hpp"
#include "results/selected_quote.hpp"

namespace {

// A figure may be as wide as the blanks before the next column allow.
struct Columns {
    int deposit;
    int payments;
    int times;
    int instalment;
    int total;
    int apr;
};

// One character before the next column stays blank, hence the 1 taken off. On the screen a deposit
// starts at 25 and the payments at 38, so it has 12 characters, and a wider one turns into stars.
std::string figure(double amount, int column, int next_column) {
    return money_in_column(amount, next_column - column - 1);
}

constexpr Columns ON_SCREEN{25, 38, 41, 44, 56, 70};
constexpr Columns ON_PAPER{31, 42, 45, 48, 56, 67};

// Why there are no instalments, on the premium's row.
constexpr Position BELOW_MINIMUM_FIELD{23, SELECTED_PREMIUM_ROW};
constexpr Position NOT_ELIGIBLE_FIELD{30, SELECTED_PREMIUM_ROW};
constexpr Position NO_PLAN_FIELD{34, SELECTED_PREMIUM_ROW};

constexpr int LEGAL_EXPENSES_ROW = 14;
const FormItem INCLUDED_NOTE{21, LEGAL_EXPENSES_ROW, "Uninsured loss scheme included in premium"};
const FormItem AVAILABLE_NOTE{12, LEGAL_EXPENSES_ROW,
                              "Uninsured loss scheme available - Please ask for details"};

Instalments instalments_of(const ResultsState& state) {
    return work_out_instalments(state.selected->row, state.proposal, state.legal_expenses_charge);
}

// The widths come from the gaps between the columns, so each column must stand to the left of the
// next. A plan without a deposit leaves that column blank instead of showing a nought.
FormItemList lay_out(const InstalmentFigures& figures, const Columns& columns, int row = 0) {
    return {
        {columns.deposit, row,
         figures.deposit > 0 ? figure(figures.deposit, columns.deposit, columns.payments) : ""},
        {columns.payments, row, std::to_string(figures.payments)},
        {columns.times, row, "x"},
        {columns.instalment, row, figure(figures.instalment, columns.instalment, columns.total)},
        {columns.total, row, figure(figures.total, columns.total, columns.apr)},
        {columns.apr, row, std::string(figures.apr)},
    };
}

void show_refusal(const InstalmentRefusal& refusal) {
    const Position at = refusal.kind == InstalmentRefusal::BELOW_MINIMUM  ? BELOW_MINIMUM_FIELD
                        : refusal.kind == InstalmentRefusal::NOT_ELIGIBLE ? NOT_ELIGIBLE_FIELD
                                                                          : NO_PLAN_FIELD;
    sys_show_text(text_at(at, std::string(refusal.message)));
}

void show_legal_expenses_note(const FormItem& note) {
    sys_show_text(note, suite_config().colours.menu);
}

// The row in each item is not used here, as the job's current line takes its place.
void print_figures(PrintJob& job, const InstalmentFigures& figures) {
    for (const FormItem& item : lay_out(figures, ON_PAPER))
        prn_text_at(job, item.column, item.text);
}

}  // namespace

void show_instalments(const ResultsState& state) {
    // Shown before the plan is worked out, so this note also appears with a refusal, while the
    // other note needs an offer.
    if (state.legal_expenses_charge > 0) show_legal_expenses_note(INCLUDED_NOTE);

    const Instalments instalments = instalments_of(state);
    const auto* offer = std::get_if<InstalmentOffer>(&instalments);
    if (!offer) return show_refusal(std::get<InstalmentRefusal>(instalments));

    sys_show_texts(lay_out(offer->standard, ON_SCREEN, SELECTED_PREMIUM_ROW));
    if (offer->protected_bonus) {
        sys_show_texts(lay_out(*offer->protected_bonus, ON_SCREEN, SELECTED_PROTECTED_PREMIUM_ROW));
    }
    if (state.legal_expenses_charge == 0) show_legal_expenses_note(AVAILABLE_NOTE);
}

void print_instalments(PrintJob& job, const ResultsState& state) {
    const Instalments instalments = instalments_of(state);
    if (const auto* refusal = std::get_if<InstalmentRefusal>(&instalments)) {
        if (refusal->kind == InstalmentRefusal::NO_PLAN) {
            prn_text_at(job, 30, refusal->message);
        } else {
            // These two kinds are told on the screen instead of on the paper.
            show_refusal(*refusal);
        }
        return;
    }

    const auto& offer = std::get<InstalmentOffer>(instalments);
    prn_text_at(job, 30, "Deposit      Payments      Total     APR%");
    prn_new_line(job, 2);
    print_figures(job, offer.standard);
    prn_new_line(job);
    if (offer.protected_bonus) print_figures(job, *offer.protected_bonus);
}
