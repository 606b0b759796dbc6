/*
 * Checks the renewals run, which works as a chain of separate starts: the program selects
 * policies, hands one to the rating engine and ends, then is started again with the engine's
 * answer. What it needs to go on is kept in QENTR.$$$, and the proposal for the engine in
 * QDETS.DDD. The tests play this chain with typed keys, look at which program was started, and
 * read the state, the screen and the printed letters. A start that names neither answer nor
 * listing begins with the selection.
 */
#include "renewals/renewals_run.hpp"

#include <gmock/gmock.h>

#include "lib/config/config.hpp"
#include "lib/database/database.hpp"
#include "platform/files.hpp"
#include "records/client_database.hpp"
#include "tests/support/policies.hpp"
#include "tests/support/printout.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The first and last renewal dates, as typed into the last two fields of the selection.
constexpr char APRIL[] = "010426{Enter}300426{Enter}";
const RenewalsArgs LISTED{RenewalsStart::RENEWAL_LIST_DONE};
// The engine's answer for any policy: a present premium of 312.50 without a protected one, then
// scheme 3 as the alternative at 298.00, or 330.75 protected.
const RenewalsArgs ANSWERED{RenewalsStart::RENEWAL_ANSWERED, {{312.5, 0}, 3, {298, 330.75}}};

class RenewalsRun : public ConsoleTest {
protected:
    RenewalsRun() {
        lay_out_renewals_office(office);
        print_to_files(office);
        // Slots 0 to 2 of this client fall on the day before April, its first day and its last,
        // which tests both ends of the range. Below, a policy without a date is passed over and
        // one with a blank insurer code is found.
        add_client(policy_holder("ADAMS", {policy_renewing("310326"), policy_renewing("010426"),
                                           policy_renewing("300426", "LAST")}));
        add_client(policy_holder("BAKER", {policy_renewing("")}));
        add_client(policy_holder("CLARK", {policy_renewing("150426", "")}));
    }

    // One start of the program. Tells where it went: "menu", or the engine's mode and the policy.
    std::string start(const RenewalsArgs& args, const std::string& keys = "") {
        // Cleared first, so that a program started by the previous call is not taken for a new
        // one.
        console.started.reset();
        console.type(keys).run([&] { run_renewals(args); });
        // No program was started: the keys ran out while the run was still asking for something.
        if (!console.started) return "waiting";
        if (console.started->name == "OBUREX.EXE") return "menu";

        EXPECT_EQ(console.started->name, "RATEA.EXE");
        EXPECT_EQ(console.started->arguments.size(), 2U);
        const ProposalFile proposal = load_proposal_file(console.started->arguments.at(1));
        // The mode has X for a listing or R for a renewal, then a number that follows the insurer
        // code: 0 for ANS, 156 for LAST and 175 for a blank one. The name and slot come from the
        // proposal file, so they show what the engine would really be given.
        return console.started->arguments[0] + ' ' + proposal.client_surname + proposal.quote_slot;
    }

    std::string select(const std::string& auto_list, const std::string& search_from = "") {
        // The keys follow the order of the fields: listing or not, the name to start from, and the
        // two dates.
        return start({}, auto_list + "{Enter}" + search_from + "{Enter}" + APRIL);
    }
};

TEST_F(RenewalsRun, AListingHandsOverEachPolicyDueOnce) {
    EXPECT_EQ(select("Y"), "qent-X0 ADAMS1");
    // The state holds the selection, the policy handed over and, on its last line, the kind of
    // printer. Later tests cut or replace that last line.
    EXPECT_EQ(
        office.read("QENTR.$$$"),
        "Y\r\n                 \r\n01/04/26\r\n30/04/26\r\nADAMS\tJ A\t000\r\n2\r\n1\r\n10\r\n"
        "ANS \r\nPOL123              \r\nF\r\n");
    EXPECT_EQ(start(LISTED), "qent-X156 ADAMS2");
    EXPECT_EQ(start(LISTED), "qent-X175 CLARK0");
    EXPECT_EQ(start(LISTED), "menu");

    // Five policies were read and three of them fall in April.
    EXPECT_EQ(console.text_at(23, 11, 10), "Input   5 ");
    EXPECT_EQ(console.text_at(23, 12, 10), "Found   3 ");
    EXPECT_THAT(printouts(office), ElementsAre());
}

TEST_F(RenewalsRun, StartsAtTheNameGivenOrTheNextAfterIt) {
    EXPECT_EQ(select("N", "ADA"), "qent-R0 ADAMS1");
    // No client is called AZ and BAKER has no policy due, so CLARK is next. A blank first answer
    // counts as N, hence the R.
    EXPECT_EQ(select("", "AZ"), "qent-R175 CLARK0");
    EXPECT_EQ(select("", "A"), "qent-R0 ADAMS1");
    EXPECT_EQ(select("", "D"), "menu");
    EXPECT_EQ(start({}, "Y{Enter}{Up}N{Enter}{Enter}" + std::string(APRIL)), "qent-R0 ADAMS1");
    EXPECT_EQ(start({}, "{Enter*2}{Esc}"), "menu");
}

TEST_F(RenewalsRun, RefusesAWrongSelection) {
    // The range check compares real dates: 31/01/00 is after 01/12/99 although its year is the
    // smaller number.
    const std::pair<const char*, const char*> cases[] = {
        {"X{Enter}", "Answer Y=Yes N=No"},
        {"{Enter*2}1/3/94{Enter}", "Error - Invalid date"},
        {"{Enter*2}010426{Enter*2}", "Error - Invalid date"},
        {"{Enter*2}310100{Enter}011299{Enter}", "Error - Start date > End date"},
    };
    for (const auto& [keys, error] : cases) {
        EXPECT_EQ(start({}, keys), "waiting");
        EXPECT_TRUE(console.shows(error)) << keys;
    }
    // The same dates the right way round are accepted, and with nothing due between them the run
    // ends at the menu.
    EXPECT_EQ(start({}, "{Enter*2}011299{Enter}310100{Enter}"), "menu");
}

TEST_F(RenewalsRun, CarriesOnPastAClientWhoWasDeleted) {
    select("N");
    Database clients = db_open({"CLIENT"}).value();
    // The record has to be found first, as db_delete acts on the record that was found.
    ASSERT_TRUE(clients.db_find("ADAMS") && clients.db_delete());

    EXPECT_EQ(start(ANSWERED), "waiting");
    EXPECT_TRUE(console.shows("No advice for ADAMS"));
    // The state still names the deleted client, and the run goes on from that place in the order
    // of names.
    EXPECT_EQ(start(LISTED), "qent-X175 CLARK0");
}

TEST_F(RenewalsRun, ReachesTheEndOfALongRecord) {
    // Thirty policies from January come first, so the one that is due lies in slot 30.
    std::vector<QuoteEntry> policies(30, policy_renewing("010126"));
    policies.push_back(policy_renewing("020426"));
    add_client(policy_holder("FLEET", policies));
    EXPECT_EQ(select("Y", "FLEET"), "qent-X0 FLEET30");
    EXPECT_EQ(start(LISTED), "menu");
}

TEST_F(RenewalsRun, PrintsTheAdviceAsTheOperatorAltersAndChooses) {
    select("N");
    const ClientKey adams{"ADAMS", "J A", "000"};
    // Read before the operator changes anything, and compared at the end: the alterations go into
    // the letter and not into the client's record.
    const std::optional<ClientRecord> before = read_client(adams);
    suite_config().printer_kind = PRINTER_MATRIX;  // as at every start: the run's is in its state

    // The premium 3X is refused and the start ends waiting, so ADAMS1 is still the policy in hand
    // for the next start.
    EXPECT_EQ(start(ANSWERED, "{Enter*2}3X{Enter}"), "waiting");
    EXPECT_TRUE(console.shows("Error - Enter NN.NN"));

    // Typing replaces characters from the left and leaves the rest: NEW turns POL123 into NEW123,
    // and 4 turns 312.50 into 412.50. The last Enter prints the letter with the alternative.
    EXPECT_EQ(start(ANSWERED, "BIS{Enter}NEW{Enter}4{Enter*2}{Enter}"), "qent-R156 ADAMS2");
    EXPECT_EQ(start(ANSWERED, "{Esc}C"), "qent-R175 CLARK0");
    EXPECT_EQ(start(ANSWERED, "{Esc}I"), "menu");

    const std::vector<std::string> letters = printouts(office);
    ASSERT_EQ(letters.size(), 2U);
    for (const char* part : {"Company          Bishopsgate", "NEW123", " 412.50\n", "FORD - ESCORT",
                             "Company      Bishopsgate", "298.00         Protected      330.75"}) {
        EXPECT_THAT(letters[0], HasSubstr(part));
    }
    EXPECT_THAT(letters[1], HasSubstr("The Last Insurer"));
    EXPECT_THAT(letters[1], Not(HasSubstr("Alternative")));
    EXPECT_EQ(read_client(adams), before);
}

TEST_F(RenewalsRun, EscLeavesAnAmountThatFailsItsCheckAsItWas) {
    // F2 empties the field first. A refused amount gives way to the last one that passed: 312.50,
    // or 400 once that was accepted. A good amount is kept on Esc even without Enter, and is
    // printed as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"{Enter*2}{F2}12A{Enter}{Esc}P", "Premium                  312.50\n"},
        {"{Enter*3}{F2}4X{Esc}P", "Premium                  312.50\n"},
        {"{Enter*2}{F2}400{Enter}{Up}{F2}4X{Esc}P", "Premium                  400\n"},
        {"{Enter*2}{F2}400{Esc}P", "Premium                  400\n"},
    };
    for (const auto& [keys, premium] : cases) {
        // Begins a new run for each case, so the policy in hand is ADAMS1 again.
        select("N");
        EXPECT_EQ(start(ANSWERED, keys), "qent-R156 ADAMS2") << keys;
        const std::string letter = printouts(office).back();
        EXPECT_THAT(letter, HasSubstr(premium)) << keys;
        EXPECT_THAT(letter, AllOf(Not(HasSubstr("12A")), Not(HasSubstr("4X")))) << keys;
    }
}

TEST_F(RenewalsRun, QuitLeavesThePoliciesThatRemain) {
    select("N");
    EXPECT_EQ(start(ANSWERED, "{Esc}Q"), "menu");
    EXPECT_THAT(printouts(office), ElementsAre());
}

TEST_F(RenewalsRun, AMissingLetterIsShownAndTheRunGoesOn) {
    select("N");
    platform::remove_file("MOTR.LET");
    // These keys are queued ahead of those that start adds. The check therefore runs while the
    // message is on the screen, and the blank then dismisses it.
    console.type("{Esc}P").then([&] { EXPECT_TRUE(console.shows("MOTR.LET")); });
    EXPECT_EQ(start(ANSWERED, " "), "qent-R156 ADAMS2");
    EXPECT_THAT(printouts(office), ElementsAre());
}

TEST_F(RenewalsRun, APolicyThatCannotBeHandedOverIsShownAndTheRunGoesOn) {
    for (const std::string file : {"QENTR.$$$", "QDETS.DDD"}) {
        // Writing either file can fail while ADAMS1 is handed over. The file is named on the
        // screen, and after a key the run goes on to ADAMS2.
        const platform::WriteFault full_disk(file);
        console.type("Y{Enter*2}").type(APRIL).then([&] { EXPECT_TRUE(console.shows(file)); });
        EXPECT_EQ(start({}, " "), "qent-X156 ADAMS2") << file;
    }

    console.starts_fail = true;
    console.run([] { run_renewals(LISTED); });
    EXPECT_TRUE(console.shows("Cannot start RATEA.EXE"));
}

TEST_F(RenewalsRun, AMissingOrShortStateLeadsToTheSelection) {
    EXPECT_EQ(start(LISTED), "waiting");
    EXPECT_TRUE(console.shows("QENTR.$$$"));

    select("Y");
    const std::string state = office.read("QENTR.$$$");
    // Cuts the state just before its last line, the printer's kind, so that one line is missing.
    office.write("QENTR.$$$", state.substr(0, state.rfind('F')));
    EXPECT_EQ(start(ANSWERED), "waiting");
    EXPECT_TRUE(console.shows("QENTR.$$$"));
    // The state is still short, so this start leads to the selection as well. The keys go straight
    // to its fields: a blank first answer, the name C, then the dates.
    EXPECT_EQ(start(ANSWERED, "{Enter}C{Enter}" + std::string(APRIL)), "qent-R175 CLARK0");
}

// Whatever MULTPRN.DAT holds where a printer's kind goes, a run on that printer carries on. A blank
// kind is kept as a matrix printer's, which it prints as, since earlier versions of the suite take
// a blank line for a state cut short.
TEST_F(RenewalsRun, CarriesOnWithAPrinterOfAnyKind) {
    const struct {
        std::string listed;
        std::string kept;
    } cases[] = {
        {"05  Office printer", "M"},
        {"05", "M"},  // too short to hold a kind
        {"05m Office printer", "m"},
        {"05\t Office printer", "\t"},
        {"05\r Office printer", "\r"},
        {std::string("05\0 Office printer", 18), std::string(1, '\0')},
        {"05\xdb Office printer", "\xdb"},
    };
    for (const auto& [listed, kept] : cases) {
        office.write("MULTPRN.DAT", listed + "\r\n");
        // F4 opens the list of printers and Enter takes the first, before the selection is filled
        // in.
        EXPECT_EQ(start({}, "{F4}{Enter}N{Enter*2}" + std::string(APRIL)), "qent-R0 ADAMS1");
        EXPECT_THAT(office.read("QENTR.$$$"), EndsWith("\r\n" + kept + "\r\n")) << listed;
        EXPECT_EQ(start(ANSWERED, "{Esc}I"), "qent-R156 ADAMS2") << listed;
    }
    cfg_choose_printer("");
}

// Earlier versions of the suite wrote a blank kind as it stands.
TEST_F(RenewalsRun, ResumesFromAStateWithABlankKind) {
    select("N");
    const std::string state = office.read("QENTR.$$$");
    // Puts a blank in place of the F on the last line. The line is there, so the state counts as
    // complete, unlike one that is cut short.
    office.write("QENTR.$$$", state.substr(0, state.rfind('F')) + " \r\n");
    EXPECT_EQ(start(ANSWERED, "{Esc}I"), "qent-R156 ADAMS2");
}

}  // namespace
