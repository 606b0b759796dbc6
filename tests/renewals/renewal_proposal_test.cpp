/*
 * Checks the proposal file that is written for a policy due for renewal. Its helper stores answers
 * in a policy quoted some months ago, writes the proposal and loads it back, so the tests see what
 * a reader of that file would see. They cover the codes looked up afresh, the ageing of the
 * figures, and the dropping of claims and convictions that no driver declares.
 */
#include "renewals/renewal_proposal.hpp"

#include <gmock/gmock.h>

#include "lib/config/config.hpp"
#include "tests/support/policies.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using testing::Each;

class RenewalProposal : public ConsoleTest {
protected:
    // Lays out the office's files first, since writing a proposal looks up the car and the
    // postcode.
    RenewalProposal() { lay_out_renewals_office(office); }

    static ProposalFile renewed(const ProposalFile& answers, int months_ago = 0,
                                RunKind kind = RunKind::RENEWAL) {
        const QuoteEntry policy =
            policy_renewing("010426", "ANS", answers, add_months(current_date(), -months_ago));
        // An empty entry takes slot 0 and the policy slot 1, so a proposal made from the wrong
        // slot would show.
        const ClientRecord client = policy_holder("SMITH", {QuoteEntry(), policy});
        return load_proposal_file(write_renewal_proposal(client, 1, kind));
    }
};

TEST_F(RenewalProposal, NamesThePolicyAndCarriesThePresentCodes) {
    const ProposalFile proposal = renewed(ordinary_proposal());
    EXPECT_TRUE(office.has("QDETS.DDD"));
    EXPECT_EQ(client_of(proposal), (ClientKeyArg{{"SMITH", "J A", "000"}, 1}));
    // A renewal leaves the address out of the file, while a listing, checked at the end, carries
    // it.
    EXPECT_THAT(proposal.address_lines, Each(""));
    EXPECT_EQ(proposal.area_codes[119], "A");
    EXPECT_EQ(proposal.vehicle_groups[119], "1");
    EXPECT_EQ(proposal.car_make + ' ' + proposal.car_model, "FORD ESCORT");
    EXPECT_EQ(proposal.install_code, suite_config().install_code);
    EXPECT_EQ(proposal.engine_program, "RATEA.EXE");

    EXPECT_EQ(renewed(ordinary_proposal(), 0, RunKind::LISTING).address_lines[2], "Aldershot");
}

TEST_F(RenewalProposal, IsAgedOnceByTheWholeYearsSinceItsQuote) {
    ProposalFile answers = ordinary_proposal();
    answers.years_ncd = "7";
    answers.drivers[0].licence_years = "#6";
    // The second driver has a sex entered but no age: nobody from her on is aged.
    answers.drivers[1].sex = "SF";
    answers.drivers[1].licence_years = "4 ";
    answers.drivers[2].sex = "SM";
    answers.drivers[2].age = "20";
    answers.drivers[2].licence_years = "2 ";

    // Eleven months are no whole year, so even the # form is left as it was.
    EXPECT_EQ(renewed(answers, 11).drivers[0].licence_years, "#6");
    EXPECT_EQ(renewed(answers, 13).years_ncd, "8");

    // Forty months are three whole years. The bonus goes from 7 to 9 and not to 10, its limit
    // being 9, and #6 counts as nought, giving 3.
    const ProposalFile later = renewed(answers, 40);
    EXPECT_EQ(later.years_ncd, "9");
    EXPECT_EQ(later.drivers[0].age, "48");
    EXPECT_EQ(later.drivers[0].licence_years, "3");
    EXPECT_EQ(later.drivers[1].licence_years + later.drivers[2].licence_years, "4 2 ");
    EXPECT_EQ(later.drivers[2].age, "20");
}

TEST_F(RenewalProposal, ACarOrPostcodeThatIsNotFoundHasNoCodes) {
    // This first proposal puts codes into QDETS.DDD, so any that were carried over to the second
    // would be seen.
    renewed(ordinary_proposal());
    ProposalFile answers = ordinary_proposal();
    answers.car_ref = "99999999";
    answers.area_postcode = "ZZ99 9";

    const ProposalFile proposal = renewed(answers);
    EXPECT_THAT(proposal.area_codes, Each(""));
    EXPECT_THAT(proposal.vehicle_groups, Each(""));
    EXPECT_EQ(proposal.car_make, "");
    // A postcode that is not found is still passed on as entered; just its codes are empty.
    EXPECT_EQ(proposal.area_postcode, "ZZ99 9");
}

TEST_F(RenewalProposal, HoldsOnlyTheIncidentsThatADriverDeclares) {
    // The declared figure is 1 for claims plus 2 for convictions, so both give 3.
    const struct {
        const char* claims;
        const char* convictions;
        const char* declared;
    } cases[] = {{"N", "N", "0"}, {"Y", "N", "1"}, {"N", "Y", "2"}, {"Y", "Y", "3"}};

    for (const auto& [claims, convictions, declared] : cases) {
        ProposalFile answers = ordinary_proposal();
        // Both incidents are stored in every case. What differs is the driver's two answers, and
        // an N must blank the matching incident even though the policy holds it.
        answers.claims[0] = {"1", "010125", "500", "Y", "A"};
        answers.convictions[0] = {"1", "010125", "SP30", "3", "0", "N"};
        answers.drivers[0].claims = claims;
        answers.drivers[0].convictions = convictions;

        const ProposalFile proposal = renewed(answers);
        EXPECT_EQ(proposal.claims_convictions_declared, declared);
        // A dropped incident reads back as blanks of the field's width, not as an empty string.
        EXPECT_EQ(proposal.claims[0].driver, *claims == 'Y' ? "1" : " ") << declared;
        EXPECT_EQ(proposal.convictions[0].code, *convictions == 'Y' ? "SP30" : "    ") << declared;
    }
}

}  // namespace
