/*
 * Runs the renewals sequence through the real programs, from the menu to the printed advice, and
 * checks the letters and the files left behind. The fixture lays out an office with policies due
 * inside and outside April 2026, and its helpers carry a session through the steps the tests
 * share: select_due enters the dates of a run, and advise deals with one policy of it. A run moves
 * on by itself to the next policy due and returns to the renewals menu after the last, so a test
 * must call advise as often as its selection has policies.
 */
#include <gmock/gmock.h>

#include "lib/config/config.hpp"
#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"
#include "records/client_database.hpp"
#include "records/proposal_file.hpp"
#include "records/requote.hpp"
#include "records/scheme_switches.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/policies.hpp"
#include "tests/support/printout.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Date QUOTED{2026, 1, 5};
// The programs take this as today's date, and the letters carry it as 14/03/26.
const SessionOptions IN_MARCH{.date = "2026-03-14 10:00:00"};

// ANSVAR alone is switched on. It quotes these policies 137.00, and 154.00 with the bonus
// protected.
class Renewals : public testing::Test {
protected:
    void lay_out(const std::string& mode) {
        write_configuration(office, {.mode = mode});
        // This loads the settings into the test's own process, which adds the clients below
        // itself, so it has to follow the writing of the configuration.
        cfg_load();
        link_programs(office);
        lay_out_renewals_office(office);
        print_to_files(office);
        write_scheme_switches({.scheme_switches = "Y"});

        // A run over the whole of April finds three policies: two of ADAMS, on the first and last
        // days of the range, and one of CLARK. The policy of ADAMS for the 1st of May and that of
        // BAKER for the 15th of March lie outside it. CLARK is with an insurer that is not
        // switched on, so his renewal can't be quoted.
        add_client(policy_holder("ADAMS", {policy("010426"), policy("010526"), policy("300426")}));
        add_client(policy_holder("BAKER", {policy("150326")}));
        add_client(policy_holder("CLARK", {policy("150426", "BIS")}));
    }

    static QuoteEntry policy(const char* renewal_date, const char* insurer = "ANS") {
        return policy_renewing(renewal_date, insurer, ordinary_proposal(QUOTED), QUOTED);
    }

    // `keys` answers the prompts that come before the dates: Y for the automatic listing or N for
    // one policy at a time, then a surname, or a bare Enter for every client. The dates are typed
    // as ddmmyy. It returns without waiting for the outcome, which is a quotation list for N and
    // the printed listing for Y.
    static testing::AssertionResult select_due(TerminalSession& session, const std::string& keys,
                                               const std::string& from, const std::string& to) {
        if (auto menu = session.wait_for("Renewals Sequence"); !menu) return menu;
        session.type("31");
        auto selection = session.wait_for("MOTOR RENEWALS DUE");
        session.type(keys + from + "{Enter}" + to + "{Enter}");
        return selection;
    }

    static testing::AssertionResult select_april(TerminalSession& session,
                                                 const std::string& keys) {
        return select_due(session, keys, "010426", "300426");
    }

    // From the list of quotations, with the cheapest as the alternative, to the printed advice.
    static testing::AssertionResult advise(TerminalSession& session) {
        if (auto list = session.wait_for("Next"); !list) return list;
        session.type("S{Esc}N");
        auto alter_screen = session.wait_for("Alter renewal information");
        session.type("{Esc}P");
        // Waiting for the screen to go keeps a following call from typing into the policy just
        // dealt with. If the screen never came, that wait would succeed at once, so the earlier
        // failure is returned instead.
        return alter_screen ? session.wait_until_gone("Alter renewal information") : alter_screen;
    }

    // Names the temporary files still in the office, by their two extensions; a finished run
    // should leave none.
    std::vector<std::string> work_files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(office.path())) {
            const std::string extension = entry.path().extension();
            if (extension == ".$$$" || extension == ".DDD")
                names.push_back(entry.path().filename());
        }
        return names;
    }

    ScratchOffice office;
};

TEST_F(Renewals, FromTheMenuToAnAdviceLetterAndBack) {
    lay_out("S1");
    TerminalSession session(office, "OBUREX", IN_MARCH);
    // With the surname given, only the one policy of CLARK is selected, so a single advice brings
    // the run to its end.
    ASSERT_TRUE(select_april(session, "N{Enter}CLARK{Enter}"));
    ASSERT_TRUE(advise(session));
    ASSERT_TRUE(session.wait_for("Renewals Sequence"));

    // There is no premium from the present insurer, so the letter refers the client to it and
    // offers Ansvar's 137.00, or 154.00 with the bonus protected, as the alternative.
    EXPECT_THAT(printouts(office),
                ElementsAre(AllOf(HasSubstr("14/03/26\n\n     Dear Mr Clark,"),
                                  HasSubstr("Present Company          Bishopsgate"),
                                  HasSubstr("Refer renewal to current insurer"),
                                  HasSubstr("Alternative Company      Ansvar"),
                                  HasSubstr("137.00         Protected      154.00"))));
}

// Every scheme rated, the list is still the renewal's; only a change of cover is refused.
TEST_F(Renewals, RatingEverySchemeKeepsTheRunAndAChangeOfCoverIsRefused) {
    lay_out("S1");
    TerminalSession session(office, "OBUREX", IN_MARCH);
    ASSERT_TRUE(select_april(session, "N{Enter*2}"));
    ASSERT_TRUE(session.wait_for("Next"));
    // The premiums stand at column 47, the cheapest on row 10. While only ANSVAR is rated row 11
    // has no figure, so a number above zero there means that a second scheme is listed.
    const auto lists_a_second_scheme = [&] { return to_real(session.text_at(47, 11, 7)) > 0; };
    ASSERT_FALSE(lists_a_second_scheme());

    session.type("{F1}");
    ASSERT_TRUE(
        session.wait_until([&] { return lists_a_second_scheme() && session.shows("Next"); }));
    // Read from the screen, as it depends on the rates of all the schemes; the letter must later
    // quote this same figure as the alternative.
    const std::string cheapest = trimmed(session.text_at(47, 10, 7));
    // P and T ask for another cover, and S{Enter}A tries to accept the selected quotation. Each
    // has to bring up the refusal, which a key then clears, leaving the list in use for the next
    // attempt.
    for (const char* keys : {"P", "T", "S{Enter}A"}) {
        session.type(keys);
        ASSERT_TRUE(session.wait_for("THE RENEWAL SEQUENCE")) << keys;
        session.type(" ");
        ASSERT_TRUE(session.wait_until_gone("THE RENEWAL SEQUENCE")) << keys;
    }
    session.type("SN");
    ASSERT_TRUE(session.wait_for("Alter renewal information"));
    session.type("{Esc}P");

    // The run goes on with the next policy due, and ends as ever.
    ASSERT_TRUE(session.wait_for("Next"));
    // Rating every scheme holds for the one policy only: the next list is back to ANSVAR alone.
    EXPECT_FALSE(lists_a_second_scheme());
    // Two policies are left, the second of ADAMS and that of CLARK.
    ASSERT_TRUE(advise(session));
    ASSERT_TRUE(advise(session));
    ASSERT_TRUE(session.wait_for("Renewals Sequence"));

    const std::vector<std::string> letters = printouts(office);
    // Fatal, because letters[0] is read next.
    ASSERT_EQ(letters.size(), 3U);
    EXPECT_THAT(letters[0], AllOf(HasSubstr("Renewal Date             01/04/26"),
                                  HasSubstr("Premium                  137.00"),
                                  HasSubstr("Alternative Company"),
                                  HasSubstr("Premium                  " + cheapest)));
}

// A quotation accepted from a list re-rated with fire and theft and an excess of 50 is renewed on
// them. Ansvar's 248 for fire and theft, with a tenth on, is 273, which its 9 % for age, 15 % for
// one driver and 65 % bonus bring to 74.00; it takes nothing off for an excess on that cover.
TEST_F(Renewals, APolicySoldOnAnotherCoverIsRenewedOnThatCover) {
    lay_out("S1");
    ProposalFile proposal = ordinary_proposal(QUOTED);
    proposal.client_surname = "DAVIS";
    // DAVIS is not among the clients of lay_out, so the one added below is the first of that name
    // and has sequence 000. The proposal file must name the same client and slot for the
    // acceptance to reach this quotation.
    proposal.client_sequence = "000";
    proposal.quote_slot = "0";
    QuoteEntry quote;
    pack_quote(quote, proposal, QUOTED);
    add_client(policy_holder("DAVIS", {quote}));
    save_proposal_file("QDETS.DDD", proposal);

    TerminalSession session(
        office, "RATEA",
        {.arguments = {"qent-QA", "QDETS.DDD", "_", "_"}, .date = "2026-03-14 10:00:00"});
    ASSERT_TRUE(session.wait_for("137.00"));
    // T changes the cover to fire and theft and 50 is the new voluntary excess, so the list is
    // rated again.
    session.type("T50{Enter}");
    ASSERT_TRUE(session.wait_for("74.00"));
    session.type(
        "S{Enter}AK123 ABC{Enter}N{Enter}{Enter}010327{Enter}12{Enter}CK{Enter}{Enter}"
        "30{Enter}Y{Enter}F100{Enter*3}");
    ASSERT_TRUE(session.wait_until_gone("Acceptance details"));
    // No stub stands in for the menu here, so quitting the results program leads into the real one
    // and the same session goes on to the renewals.
    session.type("Q");
    // The policy was accepted with a renewal date of the 1st of March 2027, so the run covers that
    // month; the policies from lay_out fall due in 2026 and stay out of it.
    ASSERT_TRUE(select_due(session, "N{Enter*2}", "010327", "310327"));
    ASSERT_TRUE(advise(session));
    ASSERT_TRUE(session.wait_for("Renewals Sequence"));

    EXPECT_THAT(printouts(office),
                ElementsAre(AllOf(HasSubstr("Dear Mr Davis,"),
                                  HasSubstr("Cover                    Third party fire & theft"),
                                  HasSubstr("Voluntary excess         50"),
                                  HasSubstr("Premium                  74.00"))));
}

// The matrix and the laser printer begin each letter so: a reset, then the pitch of 12 characters
// an inch (a laser printer needs no code for it) and letter quality.
const std::string MATRIX_LETTER = "\033@\022\033M\033x\001";
const std::string LASER_LETTER = "\033E\033(s0S";

// The search resumes one character after the start of each match, so overlapping matches count
// too: "aa" is found twice in "aaa".
std::size_t count_of(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Each letter goes to one printer whole: the default printer, or the one last chosen with F4 during
// the run, on the renewals screen or on a quotation list, which the run keeps for the policies
// after. One chosen before the run is not the run's.
TEST_F(Renewals, TheLettersGoWholeToThePrinterLastChosen) {
    lay_out("S1");
    office.write("PRINTER.PDF", "M65NN0573\r\nF65NN0573\r\nF65NN0573\r\n");
    // Each line has the printer's number, then a letter for its kind: M for matrix, L for laser,
    // and a blank for printer 05. The settings below send each number to a file of its own, and
    // the default printer to LPT1.OUT.
    office.write("MULTPRN.DAT",
                 "03M Matrix printer\r\n04L Laser printer\r\n05  Office printer\r\n");
    office.write("SETTINGS.DAT",
                 "parallel_port_1 = LPT1.OUT\nprinter_03 = MATRIX.OUT\n"
                 "printer_04 = LASER.OUT\nprinter_05 = OFFICE.OUT\n");
    constexpr char MATRIX[] = "{F4}{Enter}";
    constexpr char LASER[] = "{F4}{Down}{Enter}";
    // These two print as on a matrix printer.
    constexpr char BLANK_KIND[] = "{F4}{Down*2}{Enter}";
    // The list has three printers, so this moves to a row beyond them. The cases expect the
    // letters to go to the default printer then, even when a laser printer had been chosen before.
    constexpr char NOT_AVAILABLE[] = "{F4}{Down*3}{Enter}";
    // Keys typed at three moments of a run, then the port that should receive both letters and the
    // codes each of them should begin with.
    const struct {
        const char* on_the_menu;
        const char* on_the_renewals_screen;
        const char* on_the_list;
        const char* port;
        const std::string& start;
    } cases[] = {
        {"", "", "", "LPT1.OUT", MATRIX_LETTER},
        {LASER, "", "", "LPT1.OUT", MATRIX_LETTER},
        {"", LASER, "", "LASER.OUT", LASER_LETTER},
        {"", "", LASER, "LASER.OUT", LASER_LETTER},
        {"", LASER, MATRIX, "MATRIX.OUT", MATRIX_LETTER},
        {"", NOT_AVAILABLE, "", "LPT1.OUT", MATRIX_LETTER},
        {"", LASER, NOT_AVAILABLE, "LPT1.OUT", MATRIX_LETTER},
        {"", BLANK_KIND, "", "OFFICE.OUT", MATRIX_LETTER},
    };
    const char* const ports[] = {"LPT1.OUT", "MATRIX.OUT", "LASER.OUT", "OFFICE.OUT"};
    for (const auto& [on_the_menu, on_the_renewals_screen, on_the_list, port, start] : cases) {
        const std::string keys =
            std::string(on_the_menu) + "->" + on_the_renewals_screen + "->" + on_the_list;
        // Emptied for every case, or letters from the one before would be counted again.
        for (const char* name : ports) office.write(name, "");
        {
            TerminalSession session(office, "OBUREX", IN_MARCH);
            session.type(on_the_menu);
            ASSERT_TRUE(select_april(session, on_the_renewals_screen + std::string("N{Enter*2}")));
            ASSERT_TRUE(session.wait_for("Next")) << keys;
            // Typed on the first list only, so the second letter shows whether the run has kept
            // the choice.
            session.type(on_the_list);
            ASSERT_TRUE(advise(session)) << keys;
            ASSERT_TRUE(advise(session)) << keys;
            ASSERT_TRUE(session.wait_for("Next")) << keys;
            // The third policy, that of CLARK, is left with Q instead of P. It prints nothing,
            // which is why two letters are expected and not three.
            session.type("N");
            ASSERT_TRUE(session.wait_for("Alter renewal information")) << keys;
            session.type("{Esc}Q");
            ASSERT_TRUE(session.wait_for("Renewals Sequence")) << keys;
        }
        const std::string letters = office.read(port);
        EXPECT_EQ(count_of(letters, "Dear Mr Adams,"), 2U) << keys;
        // Each letter brings its own starting codes, so two letters have two starts, and the codes
        // of the other kind of printer must not appear at all.
        EXPECT_EQ(count_of(letters, start), 2U) << keys;
        EXPECT_EQ(count_of(letters, start == MATRIX_LETTER ? LASER_LETTER : MATRIX_LETTER), 0U)
            << keys;
        for (const char* name : ports) {
            if (name != std::string_view(port)) {
                EXPECT_EQ(office.read(name), "") << keys << name;
            }
        }
        // lay_out had set up printing to files; with the printers above in place nothing may go
        // there.
        EXPECT_THAT(printouts(office), IsEmpty()) << keys;
    }
}

TEST_F(Renewals, AnAutomaticListingPrintsEveryPolicyDueAndLeavesNoWorkFile) {
    lay_out("M1");
    TerminalSession session(office, "OBUREX", IN_MARCH);
    ASSERT_TRUE(select_april(session, "Y{Enter*2}"));
    ASSERT_TRUE(session.wait_for("Renewals Sequence"));

    const auto entry_for = [](const std::string& name) {
        return AllOf(HasSubstr("J A " + name + ", 1 High Street, Aldershot"), HasSubstr("137.00"));
    };
    // The order is by client and not by date: the policy of ADAMS for the 30th of April comes
    // before that of CLARK for the 15th.
    EXPECT_THAT(printouts(office),
                ElementsAre(entry_for("ADAMS"), entry_for("ADAMS"), entry_for("CLARK")));
    EXPECT_THAT(work_files(), IsEmpty());
}

TEST_F(Renewals, TwoStationsEachContinueTheirOwnScan) {
    lay_out("M1");
    TerminalSession first(office, "OBUREX", IN_MARCH);
    TerminalSession second(office, "OBUREX", IN_MARCH);
    ASSERT_TRUE(select_april(first, "N{Enter*2}"));
    ASSERT_TRUE(first.wait_for("Next"));
    // The second scan starts while the first waits at its list, and the steps below alternate. If
    // the stations shared their place in the scan, one would go on with the other's policy.
    ASSERT_TRUE(select_april(second, "N{Enter}CLARK{Enter}"));
    ASSERT_TRUE(second.wait_for("Next"));

    ASSERT_TRUE(advise(first));
    ASSERT_TRUE(first.wait_for("Next"));
    ASSERT_TRUE(advise(second));
    ASSERT_TRUE(second.wait_for("Renewals Sequence"));
    // The first station gives up at its second policy, so it has printed one letter only, and its
    // work files must be cleared away even though its run was not finished.
    first.type("Q");
    ASSERT_TRUE(first.wait_for("Renewals Sequence"));

    EXPECT_THAT(printouts(office),
                ElementsAre(AllOf(HasSubstr("Dear Mr Adams,"),
                                  HasSubstr("Renewal Date             01/04/26")),
                            HasSubstr("Dear Mr Clark,")));
    EXPECT_THAT(work_files(), IsEmpty());
}

}  // namespace
