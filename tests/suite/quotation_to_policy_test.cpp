// The real engine and results program, from a saved proposal to a policy and its letter.
#include <gmock/gmock.h>

#include <memory>

#include "lib/database/database.hpp"
#include "records/client_database.hpp"
#include "records/insurer_codes.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/ordinary_proposal.hpp"
#include "tests/support/printout.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

using testing::Contains;
using testing::HasSubstr;

// Only Ansvar is switched on, and its premiums include 15.00 for legal expenses.
ClientKeyArg lay_out(const ScratchOffice& office) {
    write_configuration(office);
    write_stub_program(office, "OBUREX");
    link_programs(office);
    print_to_files(office);
    office.write("SETTINGS.DAT", "ledger_installation_prefix = TE\r\n");
    office.write("MQSETUP.DAT", "Y\r\n15.00\r\n");
    office.write("MOTVER.DAT", "03\r\n");
    office.write("POLICY.LET", "[date]: [surn], [vreg], [code] at [prem] until [rend].\r\n\f\r\n");
    // The fields in brackets are filled in when the letter is printed. The first test looks for
    // the finished line, where [prem] is 89.00: 74.00 for the insurer and 15.00 for legal
    // expenses.
    save_insurer_codes(
        {{{.code = "ANSV", .short_name = "ANSVAR", .account_code = "AN", .commission = "10.00"}}});

    ProposalFile proposal = ordinary_proposal({2026, 3, 14});
    proposal.quote_slot = "0";
    ClientRecord client{.key = client_of(proposal).key};
    store_answers(client.quotes.emplace_back(), proposal);
    create_client_database();
    // The sequence is known only once the client has been added. It has to be in the proposal
    // before the file is written and the key returned, since the programs and the tests find the
    // client by it.
    proposal.client_sequence = add_client(client).sequence;
    save_proposal_file("QDETS.DDD", proposal);
    return client_of(proposal);
}

TEST(QuotationToPolicy, ListBreakdownChangeOfCoverAcceptanceAndLetter) {
    const ScratchOffice office;
    const ClientKeyArg client = lay_out(office);
    TerminalSession session(
        office, "RATEA",
        {.arguments = {"qent-QA", "QDETS.DDD", "_", "_"}, .date = "2026-03-14 10:00:00"});

    // 505, less 9 % for age, 15 % for one driver and 65 % bonus, is 137.
    ASSERT_TRUE(session.wait_for("152.00"));
    session.type("S{Enter}B");
    // The figure after the first discount: 505 less 9 % is 459.55. Less 15 % that is 390.62, and
    // less 65 % it is 136.72, which rounds to 137; with 15.00 for legal expenses the list shows
    // 152.00.
    ASSERT_TRUE(session.wait_for("459.55"));

    // For fire and theft the same discounts come off 273, which leaves 74.
    session.type("{Enter}T{Enter}");
    // 273 less 9 %, 15 % and 65 % is 73.91, which rounds to 74, and the 15.00 for legal expenses
    // makes 89.00.
    ASSERT_TRUE(session.wait_for("89.00"));

    session.type(
        "S{Enter}AK123 ABC{Enter}N{Enter}{Enter}140327{Enter}12{Enter}CK{Enter}{Enter}"
        "30{Enter}Y{Enter}F100{Enter*3}");
    ASSERT_TRUE(session.wait_for("Confirmation  Screen"));
    session.type("{Enter*2}74{Enter*10}");
    ASSERT_TRUE(session.wait_for("P=Tpo"));

    session.type("S{Enter}P2{Enter}3PQQ");
    ASSERT_EQ(session.wait_for_exit(), 0);
    // Leaving the results program starts the menu, here the stub, whose argument file shows that
    // it ran.
    EXPECT_TRUE(office.has("OBUREX.ARGS"));

    const QuoteEntry policy = read_saved_quote(client).entry;
    EXPECT_EQ(policy.get(QUOTE_PREMIUM) + policy.get(QUOTE_LEGAL_AMOUNT), "74.00   15.00");
    std::optional<Database> ledger = db_open({"AN"});
    // The last field of the key is the client's sequence, 000, followed by the two digits of the
    // policy's own, 00.
    ASSERT_TRUE(ledger && ledger->db_find_exact("SMITH\tJ A\t00000"));
    // The 7.40 is the insurer's 10 % commission on 74.00; legal expenses are not part of this
    // line.
    EXPECT_THAT(ledger->db_read(), HasSubstr("14/03/26CK       74.00      7.40     74.00"));
    // Thirty days of cover from the 14th of March end on the 13th of April, and the diary is keyed
    // by that day.
    EXPECT_TRUE(db_open({"DIARY"}).value().db_find_exact("130426"));
    // One note number for the premium and one for the legal expenses.
    EXPECT_EQ(office.read("CRDRNOTE.DAT"), "0000000000000002");
    EXPECT_THAT(printed_lines(office),
                Contains("     14th March 2026: Smith, K123 ABC, ANSVAR at 89.00 until 14/03/27."));
}

// The results program at its list, as the engine starts it.
std::unique_ptr<TerminalSession> quotation_list(const ScratchOffice& office) {
    auto session = std::make_unique<TerminalSession>(
        office, "RATEA",
        SessionOptions{.arguments = {"qent-QA", "QDETS.DDD", "_", "_"},
                       .date = "2026-03-14 10:00:00"});
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(session->wait_for("P=Tpo"));
    return session;
}

TEST(QuotationToPolicy, ATerminalClosedAtTheConfirmationLeavesThePostingToTheNextAcceptance) {
    const ScratchOffice office;
    const ClientKeyArg client = lay_out(office);
    {
        const auto session = quotation_list(office);
        session->type(
            "S{Enter}AK123 ABC{Enter}N{Enter}{Enter}140327{Enter}12{Enter}CK{Enter}{Enter}"
            "30{Enter}Y{Enter}F100{Enter*3}");
        ASSERT_TRUE(session->wait_for("Confirmation  Screen"));
        session->hang_up();
        // Any exit status will do after a hang-up. What matters is that the program has ended
        // before its records are read.
        EXPECT_TRUE(session->wait_for_exit().has_value());
    }
    // The acceptance is already saved, as the policy has its number, but there is no ledger yet:
    // the terminal closed between the two.
    EXPECT_EQ(read_saved_quote(client).entry.get(QUOTE_POLICY_SEQ), "00");
    EXPECT_FALSE(db_open({"AN"}));

    // The 152.00 quoted is 137.00 for the insurer and 15.00 for legal expenses.
    const auto session = quotation_list(office);
    session->type("S{Enter}A");
    ASSERT_TRUE(session->wait_for("Acceptance details"));
    // Esc leaves the details as they were saved. Because the posting is still owed, the
    // confirmation comes up all the same.
    session->type("{Esc}");
    ASSERT_TRUE(session->wait_for("Confirmation  Screen"));
    EXPECT_TRUE(session->shows("Legal Exp:     15.00"));
    session->type("{Enter*2}137{Enter}{Enter*9}");
    ASSERT_TRUE(session->wait_until_gone("Acceptance details"));

    std::optional<Database> ledger = db_open({"AN"});
    ASSERT_TRUE(ledger && ledger->db_find_exact("SMITH\tJ A\t00000"));
    const std::string policy = ledger->db_read();
    EXPECT_THAT(policy, HasSubstr("14/03/26CK      137.00     13.70    137.00"));
    EXPECT_THAT(policy, HasSubstr("14/03/26LEXP     15.00"));
    EXPECT_EQ(office.read("CRDRNOTE.DAT"), "0000000000000002");

    // Posted whole, the policy is not posted again.
    session->type("S{Enter}A");
    ASSERT_TRUE(session->wait_for("Acceptance details"));
    session->type("{Esc}");
    ASSERT_TRUE(session->wait_until_gone("Acceptance details"));
    EXPECT_FALSE(session->shows("Confirmation  Screen"));
    ledger = db_open({"AN"});
    ASSERT_TRUE(ledger && ledger->db_find_exact("SMITH\tJ A\t00000"));
    // A second posting would change the policy's record or take more note numbers, so both are
    // compared with their state after the first.
    EXPECT_EQ(ledger->db_read(), policy);
    EXPECT_EQ(office.read("CRDRNOTE.DAT"), "0000000000000002");
}

}  // namespace
