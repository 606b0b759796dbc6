// The three uses of the sub-menu of the office's products. Each starts the chosen product's
// program, and returns when the operator leaves or the product has no such program.
#pragma once

void choose_quotation_product();
void choose_renewals_product();
void choose_switches_product();
