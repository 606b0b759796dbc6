/*
 * Checks the words shown about a quotation's terms: permitted use, restrictions, endorsements,
 * excess notes, warnings, and the area and group codes. The tests start from the summary of the
 * Smiths' proposal, change the answers that matter, and pass it with a small engine row to the
 * function in question. `build_terms_lines` gives the terms alone, while `terms_messages` places
 * those lines and the notes on the screen, so the tests of the notes use the first to tell where
 * the notes begin in the second.
 */
#include "results/terms.hpp"

#include <gmock/gmock.h>

#include "records/schemes.hpp"
#include "results/rating_area.hpp"
#include "tests/support/engine_output.hpp"

// GoogleTest finds this through the type of its argument, so it stands outside the unnamed
// namespace. A failure then shows position and text instead of raw bytes.
void PrintTo(const TermsMessage& message, std::ostream* out) {
    *out << message.column << "," << message.row << " \"" << message.text << "\"";
}

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class TermsTest : public testing::Test {
protected:
    // The line for the permitted use comes first whatever the codes are, and the other tests are
    // not about it. Skipping it relies on there being at least that one line.
    std::vector<std::string> after_use_line(const ResultsRow& row) const {
        const std::vector<std::string> lines = build_terms_lines(row, proposal);
        return {lines.begin() + 1, lines.end()};
    }

    ProposalSummary proposal = summarise(smiths_proposal());
};

// The words depend on three things together. Class 1 covers the insured and spouse on scheme 4 but
// the insured alone on scheme 2, and when the proposer is a firm it becomes use by drivers for the
// employer's business.
TEST_F(TermsTest, TheFirstLineIsThePermittedUse) {
    const struct {
        int scheme_no;
        char use;
        bool firm;
        std::string words;
    } cases[] = {
        {2, 'S', false, "- Including commuting"},
        {2, 'X', false, "- Excluding commuting"},
        {39, 'S', false, "- Excluding commuting"},
        {27, 'S', false, "+ Personal business use by insured & spouse"},
        {4, '1', false, "+ Personal business use by insured & spouse"},
        {2, '1', false, "+ Personal business use by insured"},
        {4, '1', true, "+ Use by drivers for employers business"},
        {2, '2', false, "+ Use by drivers for employers business"},
        {4, '3', true, "+ Full business use"},
    };
    for (const auto& c : cases) {
        proposal.class_of_use = c.use;
        proposal.proposer_firm = c.firm;
        EXPECT_THAT(build_terms_lines({.scheme_no = c.scheme_no}, proposal),
                    ElementsAre("Social domestic & pleasure " + c.words));
    }
}

// The lines have a fixed order, whichever of the codes, body type or area led to them.
TEST_F(TermsTest, CodesAndTheCarAddLinesInOrder) {
    proposal.body_type = "C'VRT";
    proposal.garaged = false;
    proposal.as_keyed.area_codes[1] = "A";
    EXPECT_THAT(
        after_use_line({.scheme_no = 136, .restriction_code = 4, .endorsement_code = 3}),
        ElementsAre("Windscreen cover included", "Named drivers only",
                    "Exclude Loss of Personal Effects",
                    "Cover subject to appropriate security device & submitted certificate"));

    // With neither code in the row, and area 8 in place of A, the line for the body type is the
    // one that remains.
    proposal.as_keyed.area_codes[1] = "8";
    EXPECT_THAT(after_use_line({.scheme_no = 136}), SizeIs(1));
}

// Unknown, too large and negative codes must be passed over without reading outside the tables of
// words. The line for the body type shows that building goes on after them.
TEST_F(TermsTest, ACodeWithoutWordsGivesNoLineAndHidesNone) {
    proposal.body_type = "SPORT";
    for (const int code : {10, 24, 500, -3}) {
        EXPECT_THAT(after_use_line({.restriction_code = code, .endorsement_code = code * 100}),
                    ElementsAre("Exclude Loss of Personal Effects"));
    }
}

TEST_F(TermsTest, Endorsement99StandsForTwo) {
    EXPECT_THAT(after_use_line({.endorsement_code = 99}),
                ElementsAre("Must be evidence of continuous insurance history - NO gap in cover",
                            "Bonus can be guaranteed at additional premium of 10%"));
}

TEST_F(TermsTest, ASchemeHasOneExcessNote) {
    // The octal escape takes three digits, so the 100 after it is text.
    EXPECT_EQ(excess_note(37, 'C'), "\234100 Fire & Theft excess applies if not garaged at time");
    EXPECT_EQ(excess_note(67, 'T'), "\234100 Fire & Theft excess applies");
    EXPECT_EQ(excess_note(151, 'C'),
              "\234100 Fire & Theft excess can be deleted - Plus 10% premium");
    // Scheme 42 on cover P and scheme 41 on cover C have no note, which is an empty text and not
    // an error.
    EXPECT_EQ(excess_note(42, 'P'), "");
    EXPECT_EQ(excess_note(41, 'C'), "");
}

class TermsNotesTest : public TermsTest {
protected:
    std::vector<TermsMessage> notes_of(const ResultsRow& row) const {
        const std::vector<TermsMessage> messages = terms_messages(row, proposal);
        // The messages hold one entry for each terms line and then the notes, so the number of
        // lines is the distance to the first note. It is made signed because iterators are moved
        // by signed distances.
        const auto terms = static_cast<long>(build_terms_lines(row, proposal).size());
        return {messages.begin() + terms, messages.end()};
    }

    std::vector<int> rows_of(const ResultsRow& row) const {
        std::vector<int> rows;
        for (const TermsMessage& note : notes_of(row)) rows.push_back(note.row);
        return rows;
    }
};

// The terms fill the rows from 18 down. Three of them end at row 20 and leave the excess note on
// 21; the fourth needs 21, and the note moves to row 16.
TEST_F(TermsNotesTest, ANoteLeavesItsRowOnlyForATermAndPushesOutNoOther) {
    const std::string excess = "\234100 Fire & Theft excess applies if not garaged at time";
    const std::string lion = "--> REFER ANY PART TIME OCCUPATION TO LION <--";
    const ResultsRow lion_row{.scheme_no = 91, .restriction_code = 1, .endorsement_code = 1};
    EXPECT_THAT(notes_of(lion_row),
                ElementsAre(TermsMessage{4, 21, excess}, TermsMessage{16, 17, lion}));

    // A fourth term takes the excess note's row, and the note goes beside the label, so that the
    // other keeps its row and stays off the frame line.
    proposal.body_type = "C'VRT";
    EXPECT_THAT(notes_of(lion_row),
                ElementsAre(TermsMessage{14, 16, excess}, TermsMessage{16, 17, lion}));
}

// With the use line alone on row 18 the notes have 21, 20 and 19 to themselves. Three terms take
// 18 to 20: the note on 21 stays, and the other two move to 17 and 16 in turn.
TEST_F(TermsNotesTest, NotesThatMeetTermsTakeTheRowsStillFree) {
    EXPECT_THAT(rows_of({.scheme_no = 154}), ElementsAre(21, 20, 19));
    const ResultsRow crowded{.scheme_no = 154, .restriction_code = 1, .endorsement_code = 1};
    EXPECT_THAT(rows_of(crowded), ElementsAre(21, 17, 16));

    // Three notes to move, with only the label's row and the one under it free: the frame line
    // takes the third.
    proposal.body_type = "C'VRT";
    EXPECT_THAT(rows_of(crowded), ElementsAre(17, 16, 22));
}

// On cover P the note about the excess is gone, but the one about Q registered vehicles keeps its
// place on row 20.
TEST_F(TermsTest, OnlyTheExcessNotesDependOnTheCover) {
    proposal.cover_letter = 'P';
    EXPECT_THAT(terms_messages({.scheme_no = 59}, proposal),
                ElementsAre(TermsMessage{4, 18, "Social domestic & pleasure - Including commuting"},
                            TermsMessage{4, 20, " Q registered vehicles are unacceptable "}));
}

// The same status gives other words on scheme 103 than on scheme 2, so the scheme has to be looked
// at as well as the status. A quotation that merely has the young driver status gets no warning.
TEST_F(TermsTest, OnlyAQuotationWithANoteHasAWarning) {
    EXPECT_EQ(referral_warning({.scheme_no = 2, .status = STATUS_NOTE_CLAIMS}),
              "REFER quotation - Claim and/or Conviction");
    EXPECT_EQ(referral_warning({.scheme_no = 103, .status = STATUS_NOTE_CLAIMS}),
              "CHECK Proposer IS FEMALE and not just main driver");
    EXPECT_EQ(referral_warning({.scheme_no = 92, .status = STATUS_QUOTED_YOUNG_DRIVER}), "");
}

TEST_F(TermsTest, AreasAreWrittenAsInTheInsurersGuide) {
    const struct {
        int scheme_no;
        int setup_row;
        const char* stored;
        RatingArea area;
    } cases[] = {
        {22, 21, "4", {"4", 0}},  {139, 38, "X*", {"1*", 24}}, {7, 7, "M", {"1A-20%", 1}},
        {7, 7, "2", {"2", 1}},    {24, 23, "3*", {"3", 0}},    {136, 1, "B*", {"11", 2}},
        {62, 61, "D", {"13", 4}}, {81, 35, "Y", {"2B", 25}},   {33, 32, "T", {"1a", 20}},
        {40, 72, "X", {"A", 24}}, {2, 2, "X", {"X", 24}},
    };
    for (const auto& c : cases) {
        // A question mark in the other rows makes a lookup in the wrong row visible. The row is
        // often not the scheme's number: scheme 139 reads row 38 and scheme 136 row 1.
        proposal.as_keyed.area_codes.fill("?");
        proposal.as_keyed.area_codes[c.setup_row] = c.stored;
        EXPECT_EQ(rating_area(c.scheme_no, proposal), c.area) << c.scheme_no;
    }
    // The codes left by the last case are still in the proposal, and the result must be empty all
    // the same.
    EXPECT_EQ(rating_area(138, proposal), RatingArea{});  // it has no set-up row
}

TEST_F(TermsTest, SomeSchemesShowAnotherRowThanTheyAreRatedOn) {
    const struct {
        int scheme_no;
        int shown_row;
    } cases[] = {
        {94, 93},   // RENOWN SELECT, rated on its own row
        {121, 16},  // NIG CAREFUL DRIVERS, rated on N.I.G. - OPTION's
        {48, 48},   // WREN ANGUS, rated on WREN's
        {95, 84},  {110, 109}, {156, 86}, {34, 34}, {170, 170},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(screen_row_of(c.scheme_no), c.shown_row) << c.scheme_no;
        // Such a row lies beyond the table of groups, so there is no code to look up and the index
        // would be out of range.
        if (c.shown_row >= SETUP_ROW_COUNT) continue;
        // The 7 stands in the shown row alone, so finding it proves which row was read.
        proposal.as_keyed.vehicle_groups.fill("?");
        proposal.as_keyed.vehicle_groups[c.shown_row] = "7";
        EXPECT_EQ(car_group_code(c.scheme_no, proposal), "7") << c.scheme_no;
    }
}

}  // namespace
