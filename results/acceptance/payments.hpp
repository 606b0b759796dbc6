// What the client is charged for a new policy, what they have paid, and the debit notes for it.
//
// "CRDRNOTE.DAT" in the data directory is two numbers of eight digits. The first is not ours; the
// second is the last debit note that any station has issued.
#pragma once

#include <string>

#include "results/acceptance/acceptance.hpp"

struct PaymentLine {
    double amount = 0;
    std::string note_number = {};
    double collected = 0;
    std::string code = {};  // how it was collected

    double owing() const { return amount - collected; }
};

struct PaymentLines {
    PaymentLine premium = {};
    PaymentLine legal_expenses = {};
    PaymentLine broker_fee = {};
};

// The lines that the operator is asked to confirm.
PaymentLines proposed_payments(const Acceptance& acceptance);

// Eight characters, right-aligned; all blanks for nothing.
std::string format_amount(double amount);

// "D0000001": a number that no other station gets. Throws Failure.
std::string next_note_number();
