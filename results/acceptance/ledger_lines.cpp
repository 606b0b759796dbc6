/*
 * Builds the fixed-width texts that a posting stores, without touching a database: a function
 * takes the posting or one of its payments and, for a month's total, the old line, and returns the
 * new text. item_line lays out what the insurer's, legal expenses and fee ledgers have in common,
 * and the callers set their own fields over it. A later set replaces what stood at the same
 * places, so the order of the calls matters where fields overlap. The offsets are the record
 * format itself, and changing one makes stored records unreadable to this code.
 */
#include "results/acceptance/ledger_lines.hpp"

#include "results/acceptance/book_line.hpp"

namespace {

constexpr BookField HEADING_COMMISSION_PERCENT{0, 5};
constexpr BookField HEADING_FILE_REFERENCE{9, 8};
constexpr BookField HEADING_CONTRACT_CODE{37, 4};
constexpr BookField HEADING_OFFICE_COLLECTS{56, 1};
constexpr BookField HEADING_OPEN{57, 1};
constexpr BookField HEADING_PAYMENTS_COUNT{67, 2};
constexpr BookField HEADING_PRODUCT{70, 1};

constexpr BookField ITEM_DATE{0, 8};
constexpr BookField ITEM_KIND{8, 4};
constexpr BookField ITEM_AMOUNT{12, 10};
constexpr BookField ITEM_COMMISSION{22, 10};
// Overlaps the next field: this one takes places 32 to 41 and that one 34 to 41, so a line that
// sets both keeps only the later one whole.
constexpr BookField ITEM_DEBITED{32, 10};
constexpr BookField ITEM_COLLECTED{34, 8};
constexpr BookField ITEM_NOTE_NUMBER{64, 8};
constexpr BookField ITEM_REMARK{72, 10};
constexpr BookField ITEM_BALANCE{82, 10};
// The furthest field of all: it ends at place 101, so DB_LINE_LENGTH has to be at least 102.
constexpr BookField ITEM_NET{92, 10};

constexpr BookField TOTAL_CHARGED{0, 10};
constexpr BookField TOTAL_COMMISSION{10, 10};
constexpr BookField TOTAL_TO_COLLECT{20, 10};
constexpr BookField TOTAL_NET{30, 10};

constexpr BookField PLAN_ACCOUNT_CODE{0, 4};
constexpr BookField PLAN_FILE_REFERENCE{24, 8};
constexpr BookField PLAN_PAYMENTS_COUNT{32, 2};
constexpr BookField PLAN_PREMIUM{35, 7};

constexpr BookField INSTALMENT_NUMBER{0, 2};
constexpr BookField INSTALMENT_DUE{2, 8};
constexpr BookField INSTALMENT_AMOUNT{10, 7};
constexpr BookField INSTALMENT_PAID_ON{17, 8};
constexpr BookField INSTALMENT_PAID{25, 7};
constexpr BookField INSTALMENT_BALANCE{32, 7};

constexpr BookField DAY_FILE_REFERENCE{0, 8};
constexpr BookField DAY_CLIENT{9, 20};
constexpr BookField DAY_PRODUCT{29, 5};
constexpr BookField DAY_ACCOUNT_CODE{39, 4};
constexpr BookField DAY_PAYMENT_CODE{43, 4};
constexpr BookField DAY_COLLECTED{49, 8};

double commission_percent(const Posting& posting) {
    return to_real(posting.policy.insurer.commission);
}

double commission(const Posting& posting) {
    // A premium of 250.00 at 12.5 percent gives 31.25. It is rounded here, so the premium's line,
    // the net sum and the month's total work with the same pence.
    return sys_round(posting.payments.premium.amount * commission_percent(posting) / 100, 2);
}

// What the office owes the insurer, which by direct debit has had the whole premium already.
double net_premium(const Posting& posting) {
    const double received = posting.policy.direct_debit() ? 0 : posting.payments.premium.amount;
    // For 250.00 with a commission of 31.25 this gives 218.75, but by direct debit -31.25, a sum
    // in the office's favour.
    return sys_round(received - commission(posting), 2);
}

// An extra that is not charged has no line in the insurer's ledger, and no part in its balance.
double owing_for_extra(const PaymentLine& extra) {
    return extra.amount > 0 ? extra.owing() : 0;
}

double balance_after_legal_expenses(const PaymentLines& payments) {
    // The insurer's ledger carries a running balance: the premium's line has its own owing, the
    // legal expenses line adds to that, and the fee's line ends with final_balance.
    return payments.premium.owing() + owing_for_extra(payments.legal_expenses);
}

double final_balance(const PaymentLines& payments) {
    return balance_after_legal_expenses(payments) + owing_for_extra(payments.broker_fee);
}

BookLine item_line(const Posting& posting, std::string_view kind, const PaymentLine& item,
                   double balance, double net) {
    return BookLine()
        .set(ITEM_DATE, dd_mm_yy(posting.date))
        .set(ITEM_KIND, kind)
        .set(ITEM_AMOUNT, item.amount)
        .set(ITEM_COLLECTED, format_amount(item.collected))
        .set(ITEM_NOTE_NUMBER, item.note_number)
        .set(ITEM_BALANCE, balance)
        .set(ITEM_NET, net);
}

std::string policy_line(const Posting& posting) {
    const Acceptance& policy = posting.policy;
    // Starts from the heading of the item ledgers, which brings the file reference and two $
    // marks, and adds what only a policy has.
    BookLine line(item_ledger_heading(posting));
    line.set(HEADING_COMMISSION_PERCENT, commission_percent(posting))
        .set(HEADING_CONTRACT_CODE, policy.contract_code)
        .set(HEADING_PRODUCT, "M");
    // Blanks the $ that the shared heading has put there.
    if (policy.direct_debit()) line.set(HEADING_OFFICE_COLLECTS, "");
    if (policy.broker_instalments) {
        line.set(HEADING_PAYMENTS_COUNT, std::to_string(policy.broker_instalments->payments_count));
    }
    return line.text();
}

std::string premium_line(const Posting& posting) {
    const Acceptance& policy = posting.policy;
    const PaymentLine& premium = posting.payments.premium;
    BookLine line =
        item_line(posting, premium.code, premium, premium.owing(), net_premium(posting));
    line.set(ITEM_COMMISSION, commission(posting));
    if (policy.direct_debit()) {
        // The debited sum has to be set after item_line, because it covers the collected sum. The
        // kind changes from the premium's own code to DD, and the balance is left blank.
        line.set(ITEM_KIND, "DD").set(ITEM_DEBITED, premium.amount).set(ITEM_BALANCE, "");
    }
    if (policy.broker_instalments) {
        // Ten payments read "PMT 1/10", which takes 8 of the 10 places.
        line.set(ITEM_REMARK, format_text("PMT 1/%d", policy.broker_instalments->payments_count));
    }
    return line.text();
}

// The prefix and the item's code share four places, so after a prefix of two letters only two
// characters of the code are kept.
std::string day_book_line(const Posting& posting, const std::string& prefix,
                          const PaymentLine& item) {
    const ClientKey& client = posting.policy.client.key;
    return BookLine()
        .set(DAY_FILE_REFERENCE, posting.policy.form.file_reference)
        .set(DAY_CLIENT, client.surname + " " + client.initials)
        .set(DAY_PRODUCT, "MOTOR")
        .set(DAY_ACCOUNT_CODE, account_code(posting))
        .set(DAY_PAYMENT_CODE, prefix + item.code)
        .set(DAY_COLLECTED, format_amount(item.collected))
        .text();
}

}  // namespace

std::string account_code(const InsurerCodeRecord& insurer) {
    return trimmed(is_blank(insurer.account_code) ? insurer.code : insurer.account_code);
}

std::string account_code(const Posting& posting) {
    return account_code(posting.policy.insurer);
}

std::string policy_ledger_record(const Posting& posting) {
    const PaymentLines& payments = posting.payments;
    const double net = net_premium(posting);

    std::string record = policy_line(posting) + premium_line(posting);
    // The same test as in owing_for_extra. The two must agree, or the balance would hold a sum
    // that no line explains.
    if (payments.legal_expenses.amount > 0) {
        const double balance = balance_after_legal_expenses(payments);
        record += item_line(posting, "LEXP", payments.legal_expenses, balance, net)
                      .set(ITEM_REMARK, "LEGL SCHME")
                      .text();
    }
    if (payments.broker_fee.amount > 0) {
        // Both remarks fill the ten places of ITEM_REMARK exactly, and a longer one would be cut.
        const auto remark = posting.policy.broker_instalments ? "FOR CREDIT" : "FEE POSTED";
        record += item_line(posting, "FEE", payments.broker_fee, final_balance(payments), net)
                      .set(ITEM_REMARK, remark)
                      .text();
    }
    return record;
}

std::string policy_added_to_total(std::string_view total, const Posting& posting) {
    const double balance = final_balance(posting.payments);
    // A month with no total yet comes in as an empty text, which BookLine pads to a blank line for
    // the sums to be added to.
    BookLine line(total);
    line.add(TOTAL_CHARGED, balance)
        .add(TOTAL_COMMISSION, commission(posting))
        .add(TOTAL_NET, net_premium(posting));
    // By direct debit the office has nothing to collect, so this sum stays as it was.
    if (!posting.policy.direct_debit()) line.add(TOTAL_TO_COLLECT, balance);
    return line.text();
}

std::string item_ledger_heading(const Posting& posting) {
    return BookLine()
        .set(HEADING_FILE_REFERENCE, posting.policy.form.file_reference)
        .set(HEADING_OFFICE_COLLECTS, "$")
        .set(HEADING_OPEN, "$")
        .text();
}

std::string item_ledger_line(const Posting& posting, std::string_view kind,
                             const PaymentLine& item) {
    // The balance is the item's own and not a running one, and the net sum is its whole amount,
    // with no commission taken off.
    return item_line(posting, kind, item, item.owing(), item.amount).text();
}

std::string item_added_to_total(std::string_view total, const PaymentLine& item) {
    return BookLine(total)
        .add(TOTAL_CHARGED, item.amount)
        .add(TOTAL_TO_COLLECT, item.owing())
        .add(TOTAL_NET, item.owing())
        .text();
}

std::string instalment_record(const Posting& posting) {
    // Throws when the policy has no broker instalments, so a caller must test for them first.
    const BrokerInstalments& plan = posting.policy.broker_instalments.value();
    const int count = plan.payments_count;
    const double instalment = sys_round(plan.bi_premium / count, 2);
    // The last instalment takes what rounding left over, so that they add up to the premium:
    // 100.00 over 3 gives 33.33, 33.33 and 33.34, and 200.00 gives 66.67, 66.67 and 66.66.
    const double last_instalment = plan.bi_premium - (count - 1) * instalment;
    const double collected = posting.payments.premium.collected;

    std::string record = BookLine()
                             .set(PLAN_ACCOUNT_CODE, account_code(posting))
                             .set(PLAN_FILE_REFERENCE, posting.policy.form.file_reference)
                             .set(PLAN_PAYMENTS_COUNT, std::to_string(count))
                             .set(PLAN_PREMIUM, plan.bi_premium)
                             .text();
    for (int number = 1; number <= count; ++number) {
        BookLine line;
        // The first instalment is due on the day of posting. Later dates are counted from that day
        // and not from the one before, so a short month does not shift the rest.
        line.set(INSTALMENT_NUMBER, format_text("%2d", number))
            .set(INSTALMENT_DUE, dd_mm_yy(add_months(posting.date, number - 1)))
            .set(INSTALMENT_AMOUNT, number == count ? last_instalment : instalment);
        // The whole sum collected goes against the first instalment, even when it is more than
        // that: 50.00 taken on a premium of 120.00 leaves a balance of 70.00.
        if (number == 1 && collected > 0) {
            line.set(INSTALMENT_PAID_ON, dd_mm_yy(posting.date))
                .set(INSTALMENT_PAID, collected)
                .set(INSTALMENT_BALANCE, plan.bi_premium - collected);
        }
        record += line.text();
    }
    return record;
}

std::string day_book_lines(const Posting& posting) {
    // Bound by position, so the names here must follow the order of the members of PaymentLines.
    const auto& [premium, legal_expenses, fee] = posting.payments;
    std::string lines =
        day_book_line(posting, posting.policy.broker_instalments ? "BI" : "", premium);
    // A negative amount has a line here too, though without the prefix, whereas the insurer's
    // ledger leaves it out.
    if (legal_expenses.amount != 0) {
        lines += day_book_line(posting, legal_expenses.amount > 0 ? "LP" : "", legal_expenses);
    }
    if (fee.amount != 0) lines += day_book_line(posting, fee.amount > 0 ? "FP" : "", fee);
    return lines;
}
