/*
 * Types a whole proposal into QENT and checks the file that it leaves for the rating program. Each
 * run is a list of steps, a text to wait for and the keys to answer it, played on a fixed date
 * with a stub in place of the rating program. The proposal file is loaded once QENT has ended. The
 * test enters a new client, checks the answers, then removes the file and quotes the client again,
 * so the second proposal has to come from what the first run stored.
 */
#include <gtest/gtest.h>

#include "lib/config/config.hpp"
#include "records/client_key.hpp"
#include "records/proposal_file.hpp"
#include "tests/support/entry_reference_data.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

class ProposalEntry : public testing::Test {
protected:
    ProposalEntry() {
        write_configuration(office);
        cfg_load();
        write_entry_reference_data();
        write_stub_program(office, "RATEA.EXE");
    }

    // Each step waits for a text on the screen, and then types its keys.
    ProposalFile quote(const std::vector<std::pair<const char*, const char*>>& steps) {
        TerminalSession session(office, "QENT", {{""}, "2026-03-14 10:00:00", {}});
        for (const auto& [shown, keys] : steps) {
            const testing::AssertionResult seen = session.wait_for(shown);
            EXPECT_TRUE(seen);
            // Typing on would send the remaining keys to the wrong screen. The empty proposal
            // returned here makes the caller's comparisons fail as well.
            if (!seen) return {};
            session.type(keys);
        }
        EXPECT_EQ(session.wait_for_exit(), 0);
        return load_proposal_file("QDETS.DDD");
    }

    ScratchOffice office;
};

TEST_F(ProposalEntry, ANewClientIsQuotedAndFoundAgainWithTheSameAnswers) {
    const ProposalFile first = quote({
        {"Create new database Y/N", "y"},
        {"Enter surname of proposer", "o\"neill{Enter}p j{Enter}"},
        {"NEW Address:-", "4 Mill Lane{Enter}Ash{Enter*4}GU12 4AB{Enter}01252 1234{Enter}y"},
        {"(Y or N) Y", "{Enter}"},
        {"Operator's details:-", "ann{Enter}"},
        {"Enter full rating area", "{Enter}2{Enter*2}45{Enter*4}5{Enter*2}2{Enter}"},
        {"Driver details", "PAT{Enter*7}"},
        {"ACCOUNTANT", "{Down}{Enter}{Enter*2}Y{Enter*7}"},
        {"Enter driver name", "JO{Enter*2}"},
        {"Single Female", "{Down*3}{Enter}010205{Enter*3}#6{Enter}H09000{Enter}"},
        {"HOUSEWIFE", " {Enter*3}Y{Enter*3}D{Enter}O{Enter*3}"},
        {"Continue", "C"},
        {"Record Delete", "N"},
        {"Claims & Convictions", "3{Enter}"},
        {"Enter driver no. 1 - 5", "1{Enter}051124{Enter}850{Enter*3}{Esc}2{Enter}200125{Enter*2}"},
        {"SPEEDING", "{Enter*4}{Esc}"},
        {"Prev screen", "N"},
        {"Details of car & cover", "10000003{Enter*3}19{Enter}5000{Enter*2}"},
        {"Yellow", "B{Enter*12}{Enter}"},
        {"ANSVAR", "{Down}{Enter*2}R"},
        {"Cars", "N"},
        {"Using March Rates", "1"},
    });

    EXPECT_EQ(office.read("RATEA.EXE.ARGS"), "qent-QA\nQDETS.DDD\n_\n_\n");
    // The surname was typed in small letters with a double quote, and is stored in capitals with
    // an apostrophe.
    EXPECT_EQ(client_of(first), (ClientKeyArg{{"O'NEILL", "P J", "000"}, 0}));
    EXPECT_EQ(first.address_lines[0], "4 Mill Lane");
    // Only the age of 45 was typed. Counted back from the session's date, 14/03/26, it gives
    // 14/03/81.
    EXPECT_EQ(first.proposer_dob, "14/03/81");
    EXPECT_EQ(first.drivers[0],
              (DriverEntry{sys_pad("PAT", 29), "MM", "14/03/81", "45", "N", "F ", "28", "A01000",
                           "000000", "Y", "N", "00-", "00", "M", "N", "45", "1"}));
    // This driver's birth date was typed as 010205. The birthday has passed by 14/03/26, so the
    // age comes out as 21.
    EXPECT_EQ(first.drivers[1],
              (DriverEntry{sys_pad("JO", 29), "SF", "01/02/05", "21", "N", "F ", "#6", "H09000",
                           "000000", "N", "Y", "00-", "00", "D", "O", "21", "0"}));
    EXPECT_EQ(first.claims[0], (ClaimEntry{"1", "051124", "850   ", "Y", "A"}));
    EXPECT_EQ(first.convictions[0], (ConvictionEntry{"2", "200125", "SP30", "3 ", "0 ", "N"}));
    EXPECT_EQ(first.claims_convictions_declared, "2");
    EXPECT_EQ(first.car_model + first.cc + first.car_year + first.colour,
              "ESCORT 1.5150019 YELLOW");
    EXPECT_EQ(first.area_codes[2] + first.vehicle_groups[0], "C3");
    EXPECT_EQ(first.install_code + first.engine_program, "TEST01RATEA.EXE");

    // Without this, a second run that wrote nothing would still pass, because the first run's file
    // would be loaded again.
    std::filesystem::remove("QDETS.DDD");
    const ProposalFile second = quote({
        {"Enter surname of proposer", "O'NEILL{Enter*2}"},
        {"4 Mill Lane", "Y{Enter}"},
        {"Select vehicle:-", "1"},
        {"ANN", "{Enter}"},
        {"Record Delete", "N"},
        {"20/01/25", "N"},
        {"FORD - ESCORT 1.5", "N"},
        {"Using March Rates", "1"},
    });
    // The whole text is compared, so a single answer lost or altered between storing the client
    // and finding it again fails the test.
    EXPECT_EQ(proposal_text(second), proposal_text(first));
}

}  // namespace
