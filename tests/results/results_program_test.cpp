/*
 * Runs the whole results program against a scripted keyboard and screen, with files written as a
 * rating engine would leave them. A test adjusts the engine's rows, proposal or mode, calls `run`
 * with keys, and then reads the screen, the program that was started or the printed pages. What
 * shows only for a moment, such as a message that the next key clears, is checked in a callback
 * queued between two groups of keys. `hand_over` sums up how the program ended, and `inside_frame`
 * reads one screen row without its border.
 */
#include "results/results_program.hpp"

#include <gmock/gmock.h>

#include <functional>

#include "lib/config/config.hpp"
#include "lib/console/window.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/text.hpp"
#include "records/client_database.hpp"
#include "records/insurer_codes.hpp"
#include "results/pro_rata.hpp"
#include "tests/support/engine_output.hpp"
#include "tests/support/printout.hpp"
#include "tests/support/scripted_console.hpp"

namespace {

using testing::HasSubstr;
using testing::Not;

// The cheapest by either premium, so it heads the list and is the one taken by the keys
// `S{Enter}`. Its bonus, excess and restriction code supply the details screen.
const ResultsRow BISHOPSGATE{.premium = 240,
                             .protected_premium = 300,
                             .ncd_percent = -60,
                             .scheme_no = 2,
                             .excess = 100,
                             .restriction_code = 1};
const ResultsRow SABRE{.premium = 298, .protected_premium = 330.75, .scheme_no = 42};
// Without a protected premium, so its column stays blank and a renewal reports 0.00 for it.
const ResultsRow HOLDSURE{.premium = 312.5, .scheme_no = 155};

// Each test starts with the three quotations below; a test may call `run` several times, and every
// run writes the engine's files again from the current state of `engine`.
class ResultsProgramTest : public ConsoleTest {
protected:
    // `doctor` may change the engine's files before the program reads them.
    void run(
        std::string_view keys, const std::function<void()>& doctor = [] {}) {
        // The order matters. The files must exist before `doctor` can change them, or the write
        // would undo the change. A start recorded by an earlier run has to be forgotten, or
        // `hand_over` would report it again. The keys are queued before the program asks for the
        // first one.
        const Arguments arguments = arguments_of(engine.write());
        doctor();
        console.started.reset();
        console.type(keys);
        console.run([&] { results_main(arguments); });
    }

    // The program that was started, its arguments, and the work files left for it.
    std::string hand_over() const {
        // The result reads as program, arguments, then a plus sign with each work file still in
        // the office, as in "QENT.EXE qent2-N". A file that should have been deleted therefore
        // makes the comparison fail just as a missing one does.
        if (!console.started) return "nothing";
        std::string text = console.started->name;
        for (const std::string& argument : console.started->arguments) text += " " + argument;
        for (const char* file : {"QDETS.DDD", "QUOTES.DDD", "BREAKDWN.DDD"}) {
            if (office.has(file)) text += std::string(" +") + file;
        }
        return text;
    }

    // Column 2 and a width of 78 leave out the frame at both edges of an 80-column row. Position 0
    // of the returned text is thus screen column 2.
    std::string inside_frame(int row) const { return sys_rtrim(console.text_at(2, row, 78)); }

    // The dearest comes first, so that a list in order of premium can only be the work of the
    // program's own sort. Tests reach SABRE as `rows[1]` and BISHOPSGATE as `rows[2]`.
    EngineOutput engine{{HOLDSURE, SABRE, BISHOPSGATE}};
};

// With 299 SABRE is cheaper than BISHOPSGATE's 300 when protected, though dearer at 298 against
// 240 when not. The two sorts therefore have different leaders.
TEST_F(ResultsProgramTest, ListsTheCheapestFirstAndBonusSortsByProtectedPremium) {
    engine.rows[1].protected_premium = 299;
    run("");
    EXPECT_EQ(inside_frame(10),
              " BISHOPSGATE~                       100       240.00       300.00");
    EXPECT_THAT(console.row(12), HasSubstr("HOLDSURE 250 POLICY"));

    run("B");
    EXPECT_THAT(console.row(10), HasSubstr("SABRE"));
}

// An excess is passed on with three digits and the cover letter behind it: `T50` gives 050T, and a
// cover without an excess gives 000. A renewal that ends with N returns the policy's own insurer
// before the slash and the selected scheme after it. With HOLDSURE as insurer and SABRE selected
// that is 312.50=0.00/42=298.00=330.75; with nothing selected the part after the slash is two bare
// equals signs.
TEST_F(ResultsProgramTest, EachWayOutStartsItsProgramAndLeavesOnlyTheFilesThatItNeeds) {
    // Previous rates send a new rating to RATEB.EXE, where the current ones use RATEA.EXE.
    const RunMode last_month{.rate_set = RateSet::PREVIOUS};
    // Index 155 is HOLDSURE's scheme number, which is where the 312.50 in the answers comes from.
    const RunMode renewal{.kind = RunKind::RENEWAL, .insurer_index = 155};
    // Without a known insurer the part before the slash falls back to 0.00=0.00, but the selected
    // scheme is still reported.
    const RunMode unknown_insurer{.kind = RunKind::RENEWAL, .insurer_index = NO_INSURER_INDEX};
    const struct {
        RunMode mode;
        const char* keys;
        const char* hand_over;
    } cases[] = {
        {{}, "N", "QENT.EXE qent2-N"},
        {{}, "V", "QENT.EXE qent2-V QDETS.DDD SMITH?J?001/0 +QDETS.DDD"},
        {{}, "Q", "OBUREX.EXE "},
        {{}, "S{Enter}Q", "OBUREX.EXE "},
        {{}, "T50{Enter}", "RATEA.EXE Vent-QA QDETS.DDD 050T +QDETS.DDD"},
        {{}, "C{Enter}", "RATEA.EXE Vent-QA QDETS.DDD 000C +QDETS.DDD"},
        {last_month, "P", "RATEB.EXE Vent-QB QDETS.DDD 000P +QDETS.DDD"},
        {last_month, "{F1}", "RATEB.EXE qent-QB QDETS.DDD 100C A +QDETS.DDD"},
        {renewal, "{F1}", "RATEA.EXE qent-R155 QDETS.DDD 100C A +QDETS.DDD"},
        {renewal, "V", "QENT.EXE qent2-R QDETS.DDD SMITH?J?001/0 +QDETS.DDD"},
        {renewal, "N", "QENTR.EXE qent-R312.50=0.00/== +BREAKDWN.DDD"},
        {renewal, "S{Enter}SS{Down}{Esc}{Enter}",
         "QENTR.EXE qent-R312.50=0.00/42=298.00=330.75 +BREAKDWN.DDD"},
        {unknown_insurer, "S{Enter}SN", "QENTR.EXE qent-R0.00=0.00/2=240.00=300.00 +BREAKDWN.DDD"},
    };
    // The cases share one console and one office, so each must come out right whatever the one
    // before it left behind. The keys are printed on failure to tell which case it was.
    for (const auto& c : cases) {
        engine.mode = c.mode;
        run(c.keys);
        EXPECT_EQ(hand_over(), c.hand_over) << c.keys;
    }
}

// The mode here has no insurer number, so the insurer is found through the saved quote: code SAB
// belongs to index 42, which is SABRE with 298.00 and 330.75.
TEST_F(ResultsProgramTest, AVariedRenewalStillAnswersWithThePolicysInsurer) {
    // One record per scheme, blank except for number 42, so the code can match no other scheme.
    std::vector<InsurerCodeRecord> insurers(SCHEME_COUNT);
    insurers[42].code = "SAB";
    save_insurer_codes(insurers);

    ClientRecord client;
    client.key = client_of(engine.proposal).key;
    client.quotes.emplace_back().set(QUOTE_INSURER_CODE, "SAB");
    create_client_database();
    // The proposal must carry the sequence that the database gave the client, and must have it
    // before `run` writes the engine's files. Otherwise the program could not find the saved quote
    // again.
    engine.proposal.client_sequence = add_client(client).sequence;

    engine.mode = parse_mode("qent-RA");
    run("N");
    EXPECT_THAT(hand_over(), HasSubstr("qent-R298.00=330.75/=="));
}

TEST_F(ResultsProgramTest, AnAnonymousQuotationCannotBeVaried) {
    engine.proposal.client_surname = "NONAME";
    run("V");
    EXPECT_EQ(hand_over(), "nothing");
    EXPECT_FALSE(console.shows("NONAME"));
}

// The 5 alone would be a good excess; the letter after it makes the whole entry fail, and no
// engine is started with the part that was readable.
TEST_F(ResultsProgramTest, AnExcessMustBeANumber) {
    run("C5X{Enter}");
    EXPECT_TRUE(console.shows("Error - Enter numeric value for excess"));
    EXPECT_EQ(hand_over(), "nothing");
}

TEST_F(ResultsProgramTest, AnEngineThatCannotStartLeavesTheListAsItWas) {
    console.starts_fail = true;
    // These keys are queued ahead of those passed to `run`, so the check falls between P and the
    // Enter that clears the message.
    console.type("P").then([this] { EXPECT_TRUE(console.shows("RATEA.EXE")); });
    run("{Enter}");
    // P asked for another cover. Since the engine did not start, the heading must still show the
    // cover that the listed figures were rated on.
    EXPECT_EQ(console.text_at(49, 3, 4), "Comp");
    EXPECT_TRUE(console.shows("P=Tpo"));
}

// With no premium in the list, S must not open a selection that would swallow the next key. The
// question mark then opens the refer list, where the scheme appears with its reason.
TEST_F(ResultsProgramTest, WithoutAQuotationOnlyTheReferListHasAnythingToShow) {
    engine.rows = {{.scheme_no = 62, .status = STATUS_DECLINE_OCCUPATION}};
    run("S?");
    EXPECT_THAT(console.row(5), HasSubstr("ABBEY ECONOMY                 Decline - Occupation"));
}

// The instalments leave out the legal expenses. Of 240.00, 40.00 is that charge, so 200.00 is
// spread: a deposit of 40.00, then 160.00 plus a tenth in ten payments of 17.60, which makes
// 216.00. Protected, 260.00 gives 52.00, 22.88 and 280.80 in the same way.
TEST_F(ResultsProgramTest, ShowsTheSelectedQuotation) {
    engine.legal_expenses_charge = 40;
    engine.proposal.drivers_allowed = "A";
    run("S{Enter}");

    const char* const rows[] = {
        "                           BISHOPSGATE~ - Apl 94",
        " Make  FORD - 1300cc                  \xba Name  J SMITH",
        " Model ESCORT LX                      \xba Group             7      Area 3",
        " Year        2019    Value      4500  \xba NCD               -60%",
        " Cover       Comprehensive            \xba Drivers           Named drivers",
        " Excess      100     Protected  Nil   \xba Add. drivers <25  No",
        "    240.00             40.00        10 x  17.60       216.00        23.5",
        "    300.00             52.00        10 x  22.88       280.80        23.5",
        "                   Uninsured loss scheme included in premium",
        "  Social domestic & pleasure - Including commuting",
        "  All drivers MUST be over 25",
        "  \234100 Fire & Theft excess applies",
    };
    // The pointer moves on once per screen row, so the texts above and the row numbers below must
    // stay equal in number and order. One more row number would read beyond the array.
    const char* const* expected = rows;
    for (const int row : {3, 5, 6, 7, 8, 9, 12, 13, 14, 18, 19, 21}) {
        EXPECT_EQ(inside_frame(row), *expected++);
    }
}

// The message about the group comes first and waits for a key; the warning about the risk stays on
// the details screen behind it.
TEST_F(ResultsProgramTest, WarnsOfAReferredGroupAndThenOfAReferredRisk) {
    // The exclamation mark after the group is what makes it a referred one. Index 2 is the row
    // that scheme 2 takes its group from.
    engine.proposal.vehicle_groups[2] = "9!";
    engine.rows[2].status = STATUS_NOTE_AREA;
    console.type("S{Enter}").then([this] {
        EXPECT_TRUE(console.shows("REFER CAR GROUP TO COMPANY BEFORE"));
        // Column 60 of row 6 is where the group itself is shown, beside its label.
        EXPECT_TRUE(console.attribute_at(60, 6) & ATTRIBUTE_BLINK);
    });
    run(" ");
    EXPECT_FALSE(console.shows("REFER CAR GROUP"));
    EXPECT_THAT(console.row(15), HasSubstr("REFER quotation to company - Area"));
}

// The first three keys are tried on the list and the others on the details of a selected
// quotation. Each must end in the same message, with no program started and no work file left.
TEST_F(ResultsProgramTest, ARenewalCannotBeAcceptedNotedPrintedOrRatedOnAnotherCover) {
    engine.mode = parse_mode("qent-R2");
    for (const char* keys : {"C", "T", "P", "S{Enter}A", "S{Enter}N", "S{Enter}P"}) {
        run(keys);
        EXPECT_TRUE(console.shows("THE RENEWAL SEQUENCE")) << keys;
        EXPECT_EQ(hand_over(), "nothing") << keys;
    }
    // A renewal is rated with this month's rates, whatever the digit after the kind.
    EXPECT_EQ(inside_frame(3), "                           BISHOPSGATE~ - Apl 94");
}

// Months are counted round the year from the second argument to the first: from May to March is
// 10, from March to May is 2. Equal months mean a full year, not 0.
TEST_F(ResultsProgramTest, ProRataIsForTheMonthsLeft) {
    EXPECT_EQ(months_left(3, 5), 10);
    EXPECT_EQ(months_left(5, 3), 2);
    EXPECT_EQ(months_left(5, 5), 12);

    run("S{Enter}C13{Enter}");
    EXPECT_TRUE(console.shows("Error - Enter month 1 - 12"));

    // Counted back from today, so that ten months are left on whatever date the test runs. For a
    // former premium of 120 that gives (240 - 120) x 10 / 12 = 100.00, and (300 - 120) x 10 / 12 =
    // 150.00 protected.
    const int two_months_back = add_months(current_date(), -2).month;
    const std::string keys = format_text("S{Enter}C%d{Enter}120{Enter}", two_months_back);
    run(keys);
    EXPECT_TRUE(console.shows("Adjustment    100.00        150.00"));

    // The surcharge applies when the code in the settings is this office's own. It adds 25.00 to
    // both adjustments.
    suite_config().settings = Settings("prorata_surcharge_code = " + suite_config().install_code);
    run(keys);
    EXPECT_TRUE(console.shows("Adjustment    125.00        175.00"));
}

// The engine wrote no breakdown steps for this scheme, so B leaves the details screen with its
// menu in place instead of opening an empty window.
TEST_F(ResultsProgramTest, ASchemeWithoutStepsHasNoBreakdownWindow) {
    run("S{Enter}B");
    EXPECT_TRUE(console.shows("Breakdown  Calculator  Accept"));
}

TEST_F(ResultsProgramTest, TheWidestFiguresStayInsideTheirColumns) {
    const std::string stars(40, '*');
    const auto stars_of = [&](std::size_t width) { return stars.substr(0, width); };
    // 1.5e29 is too long for each column it reaches, while 12345678.90 is eleven characters and
    // still fits the list. An amount that does not fit must turn into asterisks of the column's
    // own width, or it would push the rest of the row and the frame to the right.
    engine.rows = {{.premium = 1.5e29,
                    .protected_premium = 12345678.9,
                    .ncd_percent = -100,
                    .scheme_no = 2,
                    .excess = 9999,
                    .protected_excess = 9999}};
    engine.breakdowns[2].add({BD_BASE_PREMIUM, 0, 1.5e29});

    run("");
    EXPECT_EQ(inside_frame(10), " BISHOPSGATE~" + std::string(22, ' ') + "9999  " + stars_of(11) +
                                    "  12345678.90     9999");

    run("S{Enter}");
    EXPECT_EQ(inside_frame(7),
              " Year        2019    Value      4500  \xba NCD               -100%");
    EXPECT_EQ(inside_frame(9), " Excess      9999    Protected  9999  \xba Add. drivers <25  No");
    EXPECT_EQ(inside_frame(12), "    " + stars_of(16) + "   " + stars_of(12) + " 10 x  " +
                                    stars_of(11) + " " + stars_of(13) + " 23.5");
    EXPECT_EQ(console.text_at(6, 13, 17), "12345678.90      ");

    // Giving the current month leaves twelve months, and a former premium of 0 takes nothing off,
    // so the adjustment is as wide as the premium itself.
    const int month = current_date().month;
    run(format_text("S{Enter}C%d{Enter}0{Enter}", month));
    EXPECT_EQ(console.text_at(20, 15, 40), format_text("\xba    %02d         ", month) +
                                               stars_of(13) + " " + stars_of(9) + "\xba");
    EXPECT_EQ(console.text_at(20, 18, 40),
              "\xba  Adjustment    " + stars_of(13) + " " + stars_of(8) + "\xba");

    run("S{Enter}B");
    EXPECT_EQ(console.text_at(13, 13, 57),
              "\xba      Base premium" + std::string(25, ' ') + stars_of(12) + "\xba");
}

// The damage must be reported before a window is drawn, and the details screen must be usable
// again once the message is cleared.
TEST_F(ResultsProgramTest, ADamagedBreakdownFileIsSaidToBeSoAndNothingIsDrawnFromIt) {
    engine.breakdowns[2].add({BD_BASE_PREMIUM, 0, 600});
    console.type("S{Enter}B").then([this] {
        EXPECT_TRUE(console.shows("Damaged breakdown file BREAKDWN.DDD"));
        EXPECT_FALSE(console.shows("Premium breakdown"));
    });
    // The engine has to write a good file first; the callback then replaces it just before the
    // program starts.
    run(" ", [this] { office.write("BREAKDWN.DDD", "002001600.00-600.00\r\n"); });
    EXPECT_FALSE(console.shows("Damaged breakdown file"));
    EXPECT_TRUE(console.shows("Breakdown  Calculator  Accept"));
}

// The printout must be redirected before the program runs. The bonus step shows the running
// premium after it: 600 less 60% is 240.00.
TEST_F(ResultsProgramTest, TheBreakdownIsPrintedWithTheProposalInWords) {
    print_to_files(office);
    engine.breakdowns[2].add({BD_BASE_PREMIUM, 0, 600});
    engine.breakdowns[2].add({BD_NO_CLAIMS_BONUS, -60, 240});
    // The driver table takes its Yes or No from the driver's own answers, while the lists under it
    // come from the claim and conviction entries. Index 1 is printed as driver 2, the number used
    // in the claim.
    engine.proposal.drivers[1].claims = "Y";
    engine.proposal.claims[0] = {"2", "010224", "750   ", "N", "T"};
    engine.proposal.convictions[0] = {"1", "150623", "SP30", "3 ", "0 ", "N"};
    run("S{Enter}B{F10}");

    EXPECT_TRUE(console.shows("P=Tpo"));
    const std::string printed = printed_text(office);
    EXPECT_THAT(printed, HasSubstr("Guaranteed Quote - Press F10 key NOW!"));
    EXPECT_THAT(printed, HasSubstr("No claims bonus         -60.00 %     240.00"));
    // The raw string begins with a line break, so the first printed line is matched from its left
    // edge, blanks included.
    EXPECT_THAT(printed, HasSubstr(R"(
Proposer is MARRIED, lives in GU12 1 and drives ABI REF: 17501201 with
5 yrs NCD. There is 1 car(s) in the family, with NO declared DRIVERS UNDER 25.
The car is GARAGED and will be used for S.D. & P. including commuting use.

Driver  Age  Sex   Lic   Yrs  Job Claim Convic  Disab_yrs  Relation  Freq  Res
------  ---  ---   ---   ---  --- ----- ------  ---------  --------  ----  ---

  1    45   Male   Full   9   C57   No     No              Main Driver Freq 9
  2    43   Female Full   9   C57   Yes    No              Wife      Freq  9

Claims:        Driver     Date     Value     Fault     Type
               ------     ----     -----     -----     ----

                 2       010224    750        No       Theft

Convictions:   Driver     Date     Code     Points     Disq
               ------     ----     ----     ------     ----

                 1       150623    SP30       3        0  months


A Quillmoor quotation from the authors of Drovantine
)"));
}

// No keys are typed, so the program must print the page and start QENTR.EXE without asking for
// one. The top insurer is the first of the sorted list. Without a legal expenses charge the whole
// 240.00 is spread: 48.00 and ten payments of 21.12 come to 259.20.
TEST_F(ResultsProgramTest, AListingEntryIsPrintedWithoutAKey) {
    print_to_files(office);
    engine.mode = parse_mode("qent-X42");
    run("");

    EXPECT_THAT(hand_over(), testing::StartsWith("QENTR.EXE qent-X "));
    EXPECT_THAT(printed_text(office),
                HasSubstr("Automatic Motor Renewal Advice Listing - Printed on"));
    EXPECT_THAT(printed_text(office),
                HasSubstr("     J SMITH, 1 HIGH STREET, GUILDFORD, SURREY, GU12 1AB,"));
    EXPECT_THAT(printed_text(office), HasSubstr(R"(
     The top ten quotes are:
                                                 Excess    Premium     Protected    Excess

               BISHOPSGATE~                       100       240.00       300.00
               SABRE                                        298.00       330.75
               HOLDSURE 250 POLICY                          312.50

     Selected top insurer:    BISHOPSGATE~

     Installments:            Deposit      Payments      Total     APR%

                               48.00      10 x  21.12   259.20     23.5
                               60.00      10 x  26.40   324.00     23.5

     Rating area:             GU12 1
     No claims bonus:         -60%
     Cover:                   Comprehensive
     Drivers:                 Insured & spouse
     Vehicle:                 2019 - FORD ESCORT LX

     Declared drivers are:    Male aged 45 with Full licence for 9  years
                              Female aged 43 with Full licence for 9  years

     Comments:-

     Social domestic & pleasure - Including commuting

     All drivers MUST be over 25
)"));
}

// A policy without a single premium still gets its page, with client and car but no top insurer.
// QENTR.EXE must be started as before, or the listing would end at this policy.
TEST_F(ResultsProgramTest, TheListingGoesOnPastAPolicyThatNobodyQuotes) {
    print_to_files(office);
    engine.mode = parse_mode("qent-X42");
    engine.rows.clear();
    run("");

    EXPECT_THAT(hand_over(), testing::StartsWith("QENTR.EXE qent-X "));
    EXPECT_THAT(printed_text(office), HasSubstr("J SMITH"));
    EXPECT_THAT(printed_text(office), HasSubstr("2019 - FORD ESCORT LX"));
    EXPECT_THAT(printed_text(office), Not(HasSubstr("Selected top insurer")));
}

}  // namespace
