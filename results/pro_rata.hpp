// What a change of premium comes to for the months that are left of a policy's year.
#pragma once

#include "records/scheme_results.hpp"

// Months are 1 to 12. In the month in which the policy started all twelve are left.
int months_left(int start_month, int current_month);

// With the surcharge, at an office that makes one.
double pro_rata_adjustment(double premium, double start_premium, int months);

// Asks when the policy started and at what premium, and shows the adjustment to this quotation.
void run_pro_rata_calculator(const ResultsRow& row);
