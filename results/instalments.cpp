/*
 * Works out what a client would pay by instalments, or why that is not offered.
 * work_out_instalments takes the legal expenses charge off both premiums, then asks in turn
 * whether the premium is large enough, whether driver and cover are acceptable, and whether the
 * scheme has a plan that suits; the first failure is the answer. The plan found in PLANS names a
 * dividing function, and figures_of rounds what that returns. The tables are keyed by scheme
 * number, so a change to a scheme may touch several of them.
 */
#include "results/instalments.hpp"

#include <algorithm>
#include <cmath>

#include "lib/text/numbers.hpp"
#include "lib/text/rate_table.hpp"
#include "lib/text/rounding.hpp"
#include "records/schemes.hpp"
#include "results/rating_area.hpp"

namespace {

// ---- How a premium is divided. `factor` is the premium with the plan's charge on it.

struct Division {
    double deposit;
    double instalment;
};

Division no_deposit(double premium, double factor, int payments) {
    return {0, premium * factor / payments};
}

// One part in so many down; the charge is on the balance.
template <int Parts>
Division part_down(double premium, double factor, int payments) {
    // With 200 at a factor of 1.08 over 10 payments, part_down<5> takes 40 down and leaves 160,
    // which makes 17.28 a payment.
    const double deposit = premium / Parts;
    return {deposit, (premium - deposit) * factor / payments};
}

// Twelve equal months, of which those that are not instalments are paid down.
Division months_down(double premium, double factor, int payments) {
    // A premium of 240 at 1.06 makes a month of 21.20; with 10 payments, two months are paid down,
    // which is 42.40.
    const double month = premium * factor / 12;
    return {(12 - payments) * month, month};
}

// Unlike part_down, this reckons the charge on the whole premium: 200 at 1.055 becomes 211, and
// the 171 left after a deposit of 40 is spread over the payments.
Division fifth_down_charge_on_all(double premium, double factor, int payments) {
    const double deposit = premium / 5;
    return {deposit, (premium * factor - deposit) / payments};
}

// The charge is at least 10, whatever the factor. At 1.09 a premium of 100 would come to 109, so
// 110 is used instead, giving 22 down and 10 payments of 8.80. The deposit is a fifth of the
// charged total, not of the premium.
Division norman_plan(double premium, double factor, int payments) {
    constexpr double LEAST_CHARGE = 10;
    const double total = std::max(premium * factor, premium + LEAST_CHARGE);
    const double deposit = total / 5;
    return {deposit, (total - deposit) / payments};
}

Division northern_star_plan(double premium, double factor, int payments) {
    const double balance = 0.75 * premium;
    return {premium - balance, balance * factor / payments};
}

// The fee is added once to the charged total and spread with it: 100 at 1.06 gives 106.50, less 20
// down.
Division provincial_plan(double premium, double factor, int payments) {
    constexpr double FEE = 0.5;
    const double deposit = premium * 0.2;
    return {deposit, (premium * factor + FEE - deposit) / payments};
}

// Zurich's table gives the month's payment for the whole pounds, and a little more for the pence.
Division zurich_plan(double premium, double monthly_factor, int /*payments*/) {
    constexpr RateTable PENCE_BANDS = "0=25,.02,26=50,.04,51=75,.06,76=99,.08"_rates;
    // Rounded, as 437.26 is held a shade under and would fall into the band below.
    const auto pence = std::llround(premium * 100);
    // For 437.26 the factor applies to 437 and the 26 pence add .04. The division is in whole
    // numbers, which drops the pence.
    const double month = round_to_step(monthly_factor * static_cast<double>(pence / 100), PENNY) +
                         rate_lookup(static_cast<int>(pence % 100), PENCE_BANDS);
    return {2 * month, month};
}

Division motorwise_plan(double premium, double factor, int payments) {
    return {2 * (premium * 1.1 / 12), premium * factor / payments};
}

// The fee falls wholly on the deposit, which is otherwise one more instalment on top of the
// payments.
Division folgate_plan(double premium, double factor, int payments) {
    constexpr double FEE = 10;
    const double instalment = premium * factor / payments;
    return {instalment + FEE, instalment};
}

struct Plan {
    NumberList schemes;
    // Text that is shown as it stands, so it may hold words such as VAR.
    std::string_view apr;
    int payments;
    // Its meaning depends on divide: 1.08 puts 8 per cent on an amount, while zurich_plan takes
    // 0.0892 as one month's share of each pound.
    double factor;
    Division (*divide)(double premium, double factor, int payments);
};

constexpr NumberList AXA_SCHEMES = "28,29"_numbers;
constexpr NumberList ITT_SCHEME = "49"_numbers;

constexpr Plan PLANS[] = {
    {"2,3,127"_numbers, "23.5", 10, 1.1, part_down<5>},
    {"4,5"_numbers, "18.4", 11, 1.08, part_down<12>},
    {"6"_numbers, "19.8", 12, 1.085, no_deposit},
    {"7"_numbers, "16.5", 10, 1.06, months_down},
    {"9"_numbers, "16.1", 12, 1.07, no_deposit},
    {"11,14,122,123"_numbers, "20.8", 10, 1.09, norman_plan},
    {"16,17,80,121"_numbers, "18.5", 10, 1.08, part_down<5>},
    {"18,19"_numbers, "15.7", 9, 1.075, northern_star_plan},
    {"21,22,152"_numbers, "13.5", 11, 1.06, provincial_plan},
    {"26"_numbers, "16.77", 10, 1.08, part_down<6>},
    {AXA_SCHEMES, "16.2", 12, 1.07, no_deposit},
    {"31,32,33,64"_numbers, "13.4", 10, 1.07, part_down<5>},
    {ZURICH_DIRECT_DEBIT_SCHEMES, "N/A", 10, 0.0892, zurich_plan},
    {"139=141"_numbers, "18.6", 10, 1.08, part_down<4>},
    {"0,45"_numbers, "15.7", 10, 1.08, months_down},
    {ITT_SCHEME, "23.6", 12, 1.1, no_deposit},
    {"1,136,15,55,126,129,47,120"_numbers, "18.5", 12, 1.08, no_deposit},
    {"57,58"_numbers, "13.7", 11, 1.06, months_down},
    {"59,65,66"_numbers, "17.3", 10, 1.075, part_down<5>},
    {"67,68,130,150,151"_numbers, "  ", 10, 1.1, months_down},
    {"70"_numbers, "14.0", 10, 1.05, no_deposit},
    {"78"_numbers, "14.0", 10, 1.05, motorwise_plan},
    {"40,72,112,113,153"_numbers, "13.65", 10, 1.06, part_down<5>},
    {"92"_numbers, "13.7", 10, 1.06, folgate_plan},
    {"101"_numbers, "11.3", 11, 1.055, fifth_down_charge_on_all},
    {"142=144"_numbers, "    ", 10, 1.08, part_down<5>},
    {"10,12,13,74,75,114"_numbers, "13.7", 12, 1.06, no_deposit},
    {"23,24,25"_numbers, "VAR", 12, 1.06, no_deposit},
};

// ---- Who may have a plan

struct Minimum {
    NumberList schemes;
    double premium;
};

constexpr double USUAL_MINIMUM = 100;
constexpr NumberList FREE_OF_USUAL_MINIMUM =
    "0,4,5,37=38,40,47,67=68,72,75,79,101,112=114,120,139=144,150=151,153"_numbers;

constexpr Minimum OWN_MINIMUMS[] = {
    {"12,13,35,81,92"_numbers, 75},
    {"21,22,36,131,152"_numbers, 60},
    {"1=3,6,7,9=19,21=25,28,29,42,45,57,58,64,74,75,80,121=124,127,129,136,152"_numbers, 50},
    {"49,59,65=66,126"_numbers, 120},
};

// Both limits apply, and a premium equal to a limit passes. Scheme 59 has to reach 120 even though
// 100 meets the usual minimum; scheme 75 is free of the usual minimum but still needs 50.
bool is_below_minimum(int scheme_no, double premium) {
    if (premium < USUAL_MINIMUM && !number_in_list(scheme_no, FREE_OF_USUAL_MINIMUM)) return true;
    return std::ranges::any_of(OWN_MINIMUMS, [&](const Minimum& minimum) {
        return premium < minimum.premium && number_in_list(scheme_no, minimum.schemes);
    });
}

struct MinimumAge {
    NumberList schemes;
    int age;
    std::string_view message;
};

// The rows rise by age, and the first one that the driver fails supplies the message. On scheme 40
// a driver of 20 is told 21, and one of 25 is told 30.
constexpr MinimumAge MINIMUM_AGES[] = {
    {"0=174"_numbers, 18, "Minimum age must be 18"},
    {"40,72,112=113,142=144,153"_numbers, 21, "Minimum age must be 21"},
    {"7"_numbers, 22, "Minimum age must be 22"},
    {"74,75"_numbers, 25, "Minimum age must be 25"},
    {"36,37=40,131,139=141"_numbers, 30, "Minimum age must be 30"},
};

constexpr NumberList COMPREHENSIVE_ONLY = "139=144"_numbers;

std::string_view why_not_eligible(int scheme_no, const ProposalSummary& proposal) {
    for (const MinimumAge& minimum : MINIMUM_AGES) {
        if (proposal.main_driver_age < minimum.age && number_in_list(scheme_no, minimum.schemes)) {
            return minimum.message;
        }
    }
    if (number_in_list(scheme_no, COMPREHENSIVE_ONLY) && proposal.cover_letter != 'C') {
        return "Instalments not available on this cover";
    }
    return {};
}

// Some plans are open to certain clients only. One who fails here gets the same answer as for a
// scheme without a plan.
bool suits_plan(int scheme_no, const ProposalSummary& proposal) {
    if (number_in_list(scheme_no, AXA_SCHEMES)) {
        return proposal.main_driver_age >= 40 && proposal.years_ncd >= 4 &&
               rating_area(scheme_no, proposal).area_number < 3 &&
               is_one_of(proposal.drivers_allowed, "1S");
    }
    if (number_in_list(scheme_no, ITT_SCHEME)) return proposal.main_driver_age >= 25;
    return true;
}

// The first plan that lists the scheme wins, so a number added to a second row further down has no
// effect.
const Plan* find_plan(int scheme_no) {
    for (const Plan& plan : PLANS) {
        if (number_in_list(scheme_no, plan.schemes)) return &plan;
    }
    return nullptr;
}

InstalmentFigures figures_of(const Plan& plan, double premium) {
    const Division division = plan.divide(premium, plan.factor, plan.payments);
    const double deposit = round_to_step(division.deposit, PENNY);
    const double instalment = round_to_step(division.instalment, PENNY);
    // The total is built from the rounded amounts, so that it agrees with the payments shown: 10
    // payments of 17.28 and 40 down make 212.80.
    return {deposit, plan.payments, instalment, plan.payments * instalment + deposit, plan.apr};
}

constexpr double LEAST_PROTECTED_PREMIUM = 10;

}  // namespace

Instalments work_out_instalments(const ResultsRow& row, const ProposalSummary& proposal,
                                 double legal_expenses_charge) {
    const double premium = row.premium - legal_expenses_charge;
    const double protected_premium = row.protected_premium - legal_expenses_charge;

    // The charge is held in single precision, which must not tip a premium under a limit.
    if (is_below_minimum(row.scheme_no, sys_round(premium, 2))) {
        return InstalmentRefusal{InstalmentRefusal::BELOW_MINIMUM,
                                 "Premium falls below premium allowed"};
    }
    if (const std::string_view why = why_not_eligible(row.scheme_no, proposal); !why.empty()) {
        return InstalmentRefusal{InstalmentRefusal::NOT_ELIGIBLE, why};
    }
    const Plan* plan = find_plan(row.scheme_no);
    if (!plan || !suits_plan(row.scheme_no, proposal)) {
        return InstalmentRefusal{InstalmentRefusal::NO_PLAN, "Not available"};
    }

    InstalmentOffer offer{figures_of(*plan, premium), std::nullopt};
    // A protected premium of nought falls to -15 once a charge of 15 is off, and gives no second
    // set of figures. Exactly 10 is left out too.
    if (protected_premium > LEAST_PROTECTED_PREMIUM) {
        offer.protected_bonus = figures_of(*plan, protected_premium);
    }
    return offer;
}
