/*
 * Works out the charges first put to the operator, words amounts for the fields, and issues debit
 * note numbers from a counter file shared by the stations.
 */
#include "results/acceptance/payments.hpp"

#include "lib/config/config.hpp"
#include "lib/database/database.hpp"
#include "lib/text/numbers.hpp"
#include "platform/files.hpp"

namespace {

constexpr int AMOUNT_WIDTH = 8;

constexpr char NOTE_NUMBER_FILE[] = "CRDRNOTE.DAT";
constexpr char NO_NOTES_YET[] = "0000000000000000";
constexpr std::size_t NOTE_COUNTER_WIDTH = 8;
constexpr int HIGHEST_NOTE_NUMBER = 9'999'999;

}  // namespace

PaymentLines proposed_payments(const Acceptance& acceptance) {
    PaymentLines lines;
    lines.premium.amount = to_real(acceptance.form.premium);
    // Direct debit counts the whole premium as collected, so nothing is owing on this line.
    if (acceptance.direct_debit()) lines.premium.collected = lines.premium.amount;
    if (acceptance.legal_amount_taken_off) lines.legal_expenses.amount = acceptance.legal_amount;

    if (acceptance.broker_instalments) {
        lines.broker_fee.amount = acceptance.broker_instalments->broker_fee;
    } else {
        lines.premium.code = acceptance.form.payment_method;
    }
    return lines;
}

std::string format_amount(double amount) {
    return sys_pad(amount == 0 ? "" : money_text(amount, AMOUNT_WIDTH), AMOUNT_WIDTH);
}

std::string next_note_number() {
    const std::string file = suite_config().data_dir + NOTE_NUMBER_FILE;
    // Held until the function returns, so that no other station can read the counter between this
    // read and the write below.
    const DbLock lock = db_lock_global();
    const std::string counters = platform::read_file(file).value_or(NO_NOTES_YET);
    const std::string first_note_number = sys_pad(counters, NOTE_COUNTER_WIDTH);
    const int last_note_number = to_int(slice(counters, NOTE_COUNTER_WIDTH, NOTE_COUNTER_WIDTH));

    // 41 gives 42, and 9999999 gives 0 + 1, so the number never outgrows the seven digits after
    // the D.
    const int number = last_note_number % HIGHEST_NOTE_NUMBER + 1;
    platform::replace_file(file, first_note_number + format_text("%08d", number));
    return format_text("D%07d", number);
}
