// The "Confirmation  Screen", over the acceptance form: amounts, debit notes and money collected.
#pragma once

#include "results/acceptance/payments.hpp"

// The lines as the operator leaves them, be it past the last field or with Esc. A line with an
// amount gets a debit note number as its amount is passed, unless it has one.
PaymentLines confirm_payments(const PaymentLines& proposed);
