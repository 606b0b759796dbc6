/*
 * Checks the wording of the printed renewal letter: the office's own letter text with the client's
 * name and address, then a table of the policy, the present premium and an alternative. The
 * fixture lays out an office whose printing goes to files. Its helper builds one ordinary advice,
 * lets the test change it, prints it and returns the text. The tests then look for the words that
 * the change should bring about.
 */
#include "renewals/advice_letter.hpp"

#include <gmock/gmock.h>

#include <functional>

#include "tests/support/policies.hpp"
#include "tests/support/printout.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using testing::HasSubstr;
using testing::Not;

class AdviceLetter : public ConsoleTest {
protected:
    // The office must have its files, the letter text among them, and its printing sent to files
    // before a letter is printed.
    AdviceLetter() {
        lay_out_renewals_office(office);
        print_to_files(office);
    }

    // A new advice is built on each call, so changes do not add up from case to case. Printouts do
    // pile up in the office, which is why the last one is returned.
    std::string printed(const std::function<void(RenewalAdvice&)>& change) {
        const ClientRecord client = policy_holder("SMITH", {policy_renewing("010426")});
        RenewalAdvice advice{client.key,
                             client.address,
                             client.quotes[0],
                             ordinary_proposal(),
                             {{"312.50 ", "340.00 "}, "ANS ", "POL123"},
                             AlternativeQuote{{"298.00", ""}, 156}};
        advice.proposal.car_make = "FORD";
        advice.proposal.car_model = "ESCORT";
        // The change comes after the defaults, so it can replace any of them, the car included.
        change(advice);
        print_renewal_advice(advice);
        return printouts(office).back();
    }
};

TEST_F(AdviceLetter, IsTheOfficesLetterAndATable) {
    const std::string letter = printed([](RenewalAdvice&) {});
    // The lines of the letter text get a margin of five blanks, even its empty line, and a rule of
    // 80 dashes parts the letter from the table.
    EXPECT_THAT(letter, HasSubstr("\n     Mr J A Smith,\n"
                                  "     1 High Street\n"
                                  "     Aldershot\n"
                                  "     GU12 1AB\n"
                                  "\n     " +
                                  today() +
                                  "\n\n"
                                  "     Dear Mr Smith,\n"
                                  "     \n"
                                  "     Your policy is due.\n"
                                  "\n\n" +
                                  std::string(80, '-') + "\n\n"));
    // The text starts with the last dash of that rule, which ties the table to its place. The
    // alternative has an empty protected premium and so shows no Protected column, unlike the
    // present company.
    EXPECT_THAT(letter, HasSubstr(R"(-

               Present Company          Ansvar
               File reference           Mr J A Smith - F42
               Policy number            POL123
               Renewal Date             01/04/26
               Vehicle                  FORD - ESCORT
               Cover                    Comprehensive
               Voluntary excess         Nil
               Drivers                  Insured only
               Drivers under 25         No
               Premium                  312.50         Protected      340.00

               Alternative Company      The Last Insurer
               Premium                  298.00

)"));
}

TEST_F(AdviceLetter, WordsEachKindOfClientAndPolicy) {
    using Advice = RenewalAdvice;
    // Both settings are needed together: a driver of 24 counts as under 25 once the policy allows
    // more than the insured.
    const auto with_young_son = [](Advice& a) {
        a.proposal.drivers_allowed = "3";
        a.proposal.drivers[1].age = "24";
    };
    // The address shows the title as stored, DR, while the greeting turns it into Dr; with no
    // title the address leaves it out and the greeting says Mr/Ms. In a surname the letter after a
    // blank is a capital, but not the one after an apostrophe or hyphen. The insured's own age of
    // 19 does not make the answer Yes.
    const std::pair<std::function<void(Advice&)>, const char*> cases[] = {
        {[](Advice& a) { a.address.set(ADDRESS_TITLE, "DR"); }, "     DR J A Smith,\n"},
        {[](Advice& a) { a.address.set(ADDRESS_TITLE, "DR"); }, "Dear Dr Smith,"},
        {[](Advice& a) { a.address.set(ADDRESS_TITLE, ""); }, "\n     J A Smith,\n"},
        {[](Advice& a) { a.address.set(ADDRESS_TITLE, ""); }, "Dear Mr/Ms Smith,"},
        {[](Advice& a) { a.client.surname = "VAN O'BRIEN-JONES"; }, "Dear Mr Van O'brien-jones,"},
        {[](Advice& a) { a.proposal.max_voluntary_excess = "050"; }, "excess         050\n"},
        {[](Advice& a) { a.proposal.max_voluntary_excess = "000"; }, "excess         Nil\n"},
        {with_young_son, "3 - Named drivers\n               Drivers under 25         Yes\n"},
        {[](Advice& a) { a.proposal.drivers[0].age = "19"; }, "under 25         No\n"},
        {[](Advice& a) { a.present.insurer_code = "    "; }, "Present Company          \n"},
        {[](Advice& a) { a.present = {}; },
         "\n\n               Refer renewal to current insurer\n\n"},
        {[](Advice& a) { a.alternative.emplace(); }, "No alternative quotation available"},
    };
    for (const auto& [change, words] : cases) EXPECT_THAT(printed(change), HasSubstr(words));

    // An alternative without figures prints a line saying so, but no alternative at all prints
    // nothing about one. The first letter is left out of the search so that it matches a capital
    // or a small a.
    EXPECT_THAT(printed([](Advice& a) { a.alternative.reset(); }), Not(HasSubstr("lternative")));
}

}  // namespace
