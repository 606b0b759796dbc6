/*
 * Runs the output menu from typed keys and checks what reaches the print files and what is left on
 * disk. The fixture sends printing to files in the scratch office and writes two letters there;
 * run plays the keys until the menu ends, and printout gathers the printed lines for comparison.
 * Tests cover the confirmation letter, merged and edited letters, and the list of company
 * quotations.
 */
#include "results/letters/output_utilities.hpp"

#include "lib/text/dates.hpp"
#include "tests/results/saved_client_test.hpp"
#include "tests/support/printout.hpp"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class OutputUtilities : public SavedClientTest {
protected:
    OutputUtilities() {
        print_to_files(office);
        office.write("QLETTER.LET", "Thank you, [surn].\r\n\f\r\n");
        // The last line has no line end, so a printout that includes it shows the letter is read
        // right to its end.
        office.write("offer.let", "Dear [titl] [surn],\r\n\r\nWe can offer [prem].");
    }

    void run(std::string_view keys) {
        console.type(keys);
        // On failure the screen text is added to the message, which shows where the keys went
        // astray.
        EXPECT_TRUE(console.run([&] { output_utilities(state); })) << console.text();
    }

    // Without the blanks that end its lines.
    std::string printout() const {
        std::string text;
        for (const std::string& line : printed_lines(office)) text += sys_rtrim(line) + '\n';
        return text;
    }
};

TEST_F(OutputUtilities, TheConfirmationLetterTellsTheQuotationAndIsNotMerged) {
    state.selected->row.restriction_code = 1;
    run("3Q");
    // The literal is split around today() because the heading carries the current date. [surn]
    // must stay as written, since this letter is not merged.
    EXPECT_THAT(printout(), HasSubstr(R"(
     J SMITH
     1 HIGH STREET
     GUILDFORD
     SURREY
     GU12 1AB



     Confirmation of quotation for J SMITH on )" +
                                      today() + R"(


     Thank you, [surn].

     Rating area                   GU12 1
     Company                       HARBOUR MOTOR
     No claims bonus               -60%
     Premium                       315.00
     Protected bonus               345.00
     Vehicle                       2019    FORD ESCORT LX
     Cover                         Comprehensive
     Max vol. excess               Nil
     Drivers                       Insured & spouse


     Male aged 45 with Full licence for 9  years
     Female aged 43 with Full licence for 9  years

     Comments:-
)"));
    EXPECT_THAT(printout(), HasSubstr("standard construction\n\n     Yours sincerely,\n"));
}

TEST_F(OutputUtilities, AChosenLetterIsMergedToItsLastLine) {
    console.type("2{Enter}").then([&] {
        EXPECT_THAT(console.row(25), HasSubstr("Quotation Letter : OFFER.LET"));
    });
    // The first 3 is left with Esc and the second is printed with P. Comparing the whole printout
    // proves that one copy came out and the abandoned pass printed nothing.
    run("3{Esc}3P{Esc}");
    EXPECT_EQ(printout(), "     Dear Mr/Ms Smith,\n\n     We can offer 315.00.\n");
}

TEST_F(OutputUtilities, EditingThePrintFileLeavesTheLetterAloneAndNoCopyBehind) {
    const std::string letter = office.read("offer.let");
    // E opens the merged text for editing, where "My " goes in at the start; the change must reach
    // the printout but not offer.let.
    run("2{Enter}3EMy {Esc}Q");
    EXPECT_THAT(printed_lines(office), Contains("     My Dear Mr/Ms Smith,"));
    EXPECT_EQ(office.read("offer.let"), letter);
    EXPECT_FALSE(office.has("EDIT.LET"));
}

TEST_F(OutputUtilities, AnOfficeWithoutLedgersHasOnlyItsOneLetterToEdit) {
    suite_config().settings = {};
    run("21Oh! {Esc}Q");
    // Here the edit does go into the letter file itself, and the form feed and line ends after the
    // typed words must survive it.
    EXPECT_EQ(office.read("QLETTER.LET"), "Oh! Thank you, [surn].\r\n\f\r\n");
}

TEST_F(OutputUtilities, AClientWhoWasNeverSavedGetsNoNamesakesLetter) {
    state.client.key.sequence = "";
    // The saved client of the same name is still on file, so a search by name alone would find
    // him. An error must appear instead, and nothing may be printed.
    console.type("2{Enter}3").then([&] { EXPECT_TRUE(console.shows(" Error ")); });
    run("{Enter}Q");
    EXPECT_THAT(printouts(office), IsEmpty());
}

TEST_F(OutputUtilities, CompanyQuotationsHeadEachPageAndEndWithTheProposal) {
    // Sixty copies are enough to run on to a second page.
    state.quote_list.assign(60, *state.selected);
    run("4");

    const std::string headings =
        std::string(62, ' ') + "Protected  Protected\n" +
        "       Company                          Excess    Premium      Premium     Excess\n\n";
    const std::string quotation =
        "     HARBOUR                                      315.00       345.00\n";
    const std::string text = printout();
    EXPECT_THAT(text, HasSubstr("Company quotations J SMITH - Printed on " + today() + " at "));
    EXPECT_THAT(text, HasSubstr(headings + quotation));
    // The first and last places where the headings occur differ, so they were printed at least
    // twice.
    EXPECT_NE(text.find(headings), text.rfind(headings));
    EXPECT_THAT(text, HasSubstr(std::string(112, ' ') + "Page   2\n"));
    // The raw string opens with a line end, so one empty line separates the last quotation from
    // the proposal.
    EXPECT_THAT(text, HasSubstr(quotation + R"(
     Proposer is MARRIED, lives in GU12 1 and drives 17501201, 1300 cc,  with
     5 yrs NCD. There is 1 car(s) in the family, with NO declared DRIVERS UNDER 25.
     The car, registered in 2019 and valued at 4500 is GARAGED and will be used for
     S.D. & P. including commuting use,  cover is Comprehensive,  for Named drivers.

     Driver  Age  Sex)"));
}

}  // namespace
