/*
 * Checks the instalment plan or the refusal that work_out_instalments gives for a scheme number,
 * premium, proposal and legal expenses charge. The fixture turns either result into one string, so
 * tables of cases can compare whole answers. Tests alter the fixture's proposal or charge before
 * asking; GoogleTest builds a new fixture for each test, so those changes don't carry over.
 */
#include "results/instalments.hpp"

#include <gtest/gtest.h>

#include "lib/text/text.hpp"
#include "tests/support/engine_output.hpp"

namespace {

// The rate is text, not a number, since some plans give N/A, VAR or blanks; those blanks are kept
// in the expected strings. The temporary string lives until format_text returns, so its c_str()
// stays valid for the call.
std::string in_words(const InstalmentFigures& figures) {
    return format_text("%.2f + %d x %.2f = %.2f at %s", figures.deposit, figures.payments,
                       figures.instalment, figures.total, std::string(figures.apr).c_str());
}

class InstalmentsTest : public testing::Test {
protected:
    // A protected premium left at 0 yields an offer without protected figures, so the " or " part
    // is missing from the answer.
    std::string answer(int scheme_no, double premium, double protected_premium = 0) const {
        const ResultsRow row{
            .premium = premium, .protected_premium = protected_premium, .scheme_no = scheme_no};
        const Instalments instalments = work_out_instalments(row, proposal, charge);
        // The refusal has to be ruled out first, because std::get throws if the variant does not
        // hold an InstalmentOffer.
        if (const auto* refusal = std::get_if<InstalmentRefusal>(&instalments)) {
            return std::string(refusal->message);
        }
        const auto& [standard, protected_bonus] = std::get<InstalmentOffer>(instalments);
        return in_words(standard) + (protected_bonus ? " or " + in_words(*protected_bonus) : "");
    }

    ProposalSummary proposal = summarise(smiths_proposal());
    float charge = 0;
};

struct Case {
    int scheme_no;
    double premium;
    const char* answer;
};

TEST_F(InstalmentsTest, EachInsurerHasItsPlan) {
    // The total is the deposit plus the payments: scheme 2 takes 100.00 of 500, adds a tenth to
    // the other 400 and splits 440.00 into 10 x 44.00, making 540.00. For scheme 131 a penny more
    // on the premium, 437.25 to 437.26, lifts the instalment from 39.00 to 39.02 and the deposit,
    // twice the instalment, from 78.00 to 78.04.
    const Case cases[] = {
        {2, 500, "100.00 + 10 x 44.00 = 540.00 at 23.5"},
        {4, 600, "50.00 + 11 x 54.00 = 644.00 at 18.4"},
        {6, 600, "0.00 + 12 x 54.25 = 651.00 at 19.8"},
        {7, 600, "106.00 + 10 x 53.00 = 636.00 at 16.5"},
        {9, 600, "0.00 + 12 x 53.50 = 642.00 at 16.1"},
        {11, 100, "22.00 + 10 x 8.80 = 110.00 at 20.8"},
        {123, 600, "130.80 + 10 x 52.32 = 654.00 at 20.8"},
        {80, 600, "120.00 + 10 x 51.84 = 638.40 at 18.5"},
        {18, 600, "150.00 + 9 x 53.75 = 633.75 at 15.7"},
        {152, 600, "120.00 + 11 x 46.95 = 636.45 at 13.5"},
        {26, 600, "100.00 + 10 x 54.00 = 640.00 at 16.77"},
        {28, 600, "0.00 + 12 x 53.50 = 642.00 at 16.2"},
        {64, 600, "120.00 + 10 x 51.36 = 633.60 at 13.4"},
        {36, 437.60, "78.08 + 10 x 39.04 = 468.48 at N/A"},
        {131, 437.25, "78.00 + 10 x 39.00 = 468.00 at N/A"},
        {131, 437.26, "78.04 + 10 x 39.02 = 468.24 at N/A"},
        {141, 600, "150.00 + 10 x 48.60 = 636.00 at 18.6"},
        {142, 600, "120.00 + 10 x 51.84 = 638.40 at     "},
        {0, 600, "108.00 + 10 x 54.00 = 648.00 at 15.7"},
        {49, 600, "0.00 + 12 x 55.00 = 660.00 at 23.6"},
        {126, 600, "0.00 + 12 x 54.00 = 648.00 at 18.5"},
        {57, 600, "53.00 + 11 x 53.00 = 636.00 at 13.7"},
        {66, 600, "120.00 + 10 x 51.60 = 636.00 at 17.3"},
        {130, 600, "110.00 + 10 x 55.00 = 660.00 at   "},
        {70, 600, "0.00 + 10 x 63.00 = 630.00 at 14.0"},
        {78, 600, "110.00 + 10 x 63.00 = 740.00 at 14.0"},
        {153, 600, "120.00 + 10 x 50.88 = 628.80 at 13.65"},
        {92, 300, "41.80 + 10 x 31.80 = 359.80 at 13.7"},
        {101, 600, "120.00 + 11 x 46.64 = 633.04 at 11.3"},
        {114, 600, "0.00 + 12 x 53.00 = 636.00 at 13.7"},
        {24, 600, "0.00 + 12 x 53.00 = 636.00 at VAR"},
        {8, 600, "Not available"},
    };
    for (const Case& c : cases) EXPECT_EQ(answer(c.scheme_no, c.premium), c.answer) << c.scheme_no;
}

TEST_F(InstalmentsTest, LegalExpensesComeOffBothPremiums) {
    charge = 25;
    // The charge leaves 300 and 400. With 6% added, 300 becomes 318.00, or 10 x 31.80, and the
    // deposit is one instalment plus 10.00. The protected 400 gives 42.40 and 52.40 in the same
    // way.
    EXPECT_EQ(answer(92, 325, 425),
              "41.80 + 10 x 31.80 = 359.80 at 13.7 or 52.40 + 10 x 42.40 = 476.40 at 13.7");
    // Taking 25 from 33 leaves 8, and the protected offer is dropped while the standard one
    // stands.
    EXPECT_EQ(answer(92, 325, 33), "41.80 + 10 x 31.80 = 359.80 at 13.7");

    // The subtraction therefore gives slightly less than 100, yet the plan must come out as for
    // 100.00: 20.00 down and 88.00 in ten payments.
    charge = 7.55F;  // a shade over 7.55 in single precision
    EXPECT_EQ(answer(2, 107.55), "20.00 + 10 x 8.80 = 108.00 at 23.5");
}

TEST_F(InstalmentsTest, SmallPremiumsArePaidAtOnce) {
    const char* const below = "Premium falls below premium allowed";
    // The lowest premium differs between schemes: 75 refuses 49.99 but spreads 60, while scheme 0
    // still offers a plan at 30.
    const Case cases[] = {
        {1, 99.99, below},
        {49, 119.99, below},
        {75, 49.99, below},
        {75, 60, "0.00 + 12 x 5.30 = 63.60 at 13.7"},
        {0, 30, "5.40 + 10 x 2.70 = 32.40 at 15.7"},
    };
    for (const Case& c : cases) EXPECT_EQ(answer(c.scheme_no, c.premium), c.answer) << c.scheme_no;
}

TEST_F(InstalmentsTest, TheMainDriverMustBeOldEnough) {
    // Scheme 40 has two age checks, and their order decides the message: at 20 the driver is told
    // 21, and at 21 he is told 30.
    const struct {
        int scheme_no;
        int age;
        const char* answer;
    } cases[] = {
        {8, 17, "Minimum age must be 18"},  {40, 20, "Minimum age must be 21"},
        {40, 21, "Minimum age must be 30"}, {7, 21, "Minimum age must be 22"},
        {74, 24, "Minimum age must be 25"}, {49, 24, "Not available"},
        {29, 39, "Not available"},
    };
    for (const auto& c : cases) {
        // Set on every pass, so no case inherits the age of the one before.
        proposal.main_driver_age = c.age;
        EXPECT_EQ(answer(c.scheme_no, 600), c.answer) << c.scheme_no;
    }
}

TEST_F(InstalmentsTest, SomePlansDependOnCoverOrArea) {
    proposal.cover_letter = 'T';
    EXPECT_EQ(answer(144, 600), "Instalments not available on this cover");

    // The area code is found by scheme number less one, so index 28 belongs to scheme 29. The
    // cover is still T here, which does not stop this scheme from offering a plan.
    proposal.as_keyed.area_codes[28] = "C";
    EXPECT_EQ(answer(29, 600), "Not available");
    proposal.as_keyed.area_codes[28] = "B";
    EXPECT_EQ(answer(29, 600), "0.00 + 12 x 53.50 = 642.00 at 16.2");
}

}  // namespace
