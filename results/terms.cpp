/*
 * Works out the wording that a scheme attaches to a quotation and where it stands on the
 * selected-quote screen. build_terms_lines gives the terms in their fixed order, and
 * terms_messages sets them one to a row from row 18. It then collects the excess note and the
 * scheme notes, and place_notes moves those whose rows the terms have taken. The choices rest on
 * constant tables of scheme numbers, so a change for one scheme is mostly a change to a list.
 * Where lists or tests overlap, their order decides.
 */
#include "results/terms.hpp"

#include <algorithm>

#include "lib/text/rate_table.hpp"
#include "lib/text/text.hpp"
#include "records/schemes.hpp"
#include "records/terms_codes.hpp"
#include "results/code_texts.hpp"
#include "results/selected_quote.hpp"

namespace {

constexpr NumberList NO_COMMUTING_SCHEMES = "27,39,40,55,67,68,73,79,88,107,148"_numbers;
constexpr NumberList BUSINESS_USE_SCHEMES =
    "1,4,7,9,10,15,23,24,27,30,36,37,38,44,45,47,49,65,67,68,73,79,86,99,103,104,145,146,147,155"_numbers;
constexpr NumberList INDEPENDENT_SCHEMES = "1,136"_numbers;
constexpr NumberList DRAKE_SCHEMES = "103,104"_numbers;

// What is allowed beyond, or short of, social, domestic and pleasure use.
std::string_view further_use(int scheme_no, const ProposalSummary& proposal) {
    // The first test that fits wins. With use 'S', scheme 27 is in both lists and gets the
    // business use of insured and spouse, scheme 39 gets "- Excluding commuting" and scheme 2, in
    // neither, gets "- Including commuting". An empty result makes build_terms_lines leave out the
    // whole line.
    const char use = proposal.class_of_use;
    if (use == '3') return "+ Full business use";
    // Use '1' counts as employers' business when the proposer is a firm.
    if (use == '2' || (use == '1' && proposal.proposer_firm)) {
        return "+ Use by drivers for employers business";
    }
    if (number_in_list(scheme_no, BUSINESS_USE_SCHEMES)) {
        return "+ Personal business use by insured & spouse";
    }
    if (use == '1') return "+ Personal business use by insured";
    if (use == 'X' || (use == 'S' && number_in_list(scheme_no, NO_COMMUTING_SCHEMES))) {
        return "- Excluding commuting";
    }
    return use == 'S' ? "- Including commuting" : "";
}

// Only the start of the body type is compared, so whatever follows it does not matter, but upper
// and lower case do.
bool is_open_topped(const ProposalSummary& proposal) {
    return proposal.body_type.starts_with("C'VRT") || proposal.body_type.starts_with("SPORT");
}

bool needs_security_certificate(int scheme_no, const ProposalSummary& proposal) {
    if (!number_in_list(scheme_no, INDEPENDENT_SCHEMES)) return false;
    // The area codes are kept by screen row, not by scheme number, hence the conversion.
    const std::string& area = proposal.as_keyed.area_codes[screen_row_of(scheme_no)];
    // An asterisk anywhere marks the area, and so does a first character of '9' or above, which by
    // character order takes in the letters: "5*", "9" and "B" count, "5" does not.
    const bool high_risk_area = contains(area, "*") || char_at(area, 0) >= '9';
    return high_risk_area && !proposal.garaged && proposal.cover_letter == 'C';
}

struct ExcessNote {
    NumberList schemes;
    std::string_view text;
};

// The first that names the scheme holds. \234 is the pound sign.
constexpr ExcessNote EXCESS_NOTES[] = {
    {"120"_numbers, "\234200 Fire & Theft excess applies"},
    {"116,117"_numbers, "Fire & Theft excess: Areas 1-3=\23450, 4-5=\23475, 6-7=\234100"},
    {"115,154"_numbers, "\234150 Fire & Theft excess applies"},
    {"92"_numbers, "\234100 Accidental Damage, Fire & Theft excess applies"},
    {"99,100,111"_numbers, "\23450 Fire & Theft excess applies if not garaged at time"},
    {"42"_numbers,
     "Fire & Theft excess: Groups 1-9=\234100, 10-15=\234250, 16-17=\234350, 18-21=\234500"},
    {"76,77"_numbers, "\234125 Fire & Theft excess applies"},
    {"150"_numbers, "\234200 Fire & Theft excess can be deleted - Plus 10% premium"},
    {"59,65"_numbers, "MDAD F&T excess: Groups 1-16 = \234 75, 17-26 = \234 100, 27-29=\234 150"},
    {"0=1,4=8,12=13,15,18=27,31=40,42=48,50=61,64=66,72,79,81,83=84,87=88,91,93=95,97=98,101,"
     "102=104,106=108,112=114,119,128,129,132=136,149,153"_numbers,
     "\234100 Fire & Theft excess applies if not garaged at time"},
    {"2=3,9=11,14,16=17,28=30,37=40,44,52=54,63,67=71,82,85,105,121,130,135,139=147"_numbers,
     "\234100 Fire & Theft excess applies"},
    {"67,68,130,151"_numbers, "\234100 Fire & Theft excess can be deleted - Plus 10% premium"},
};

// Column and row are where the note would like to stand; place_notes may move it.
struct SchemeNote {
    NumberList schemes;
    int column;
    int row;
    std::string_view text;
};

constexpr int TERMS_COLUMN = 4;
constexpr int FIRST_TERMS_ROW = 18;
// Three terms fill rows 18 to 20 and leave this row free; a fourth takes it, and the excess note
// has to move.
constexpr int EXCESS_NOTE_ROW = 21;

// Unlike the excess notes, every entry that names the scheme is used. Scheme 154 is in the first
// and the last, and so gets notes at rows 20 and 19.
constexpr SchemeNote SCHEME_NOTES[] = {
    {"0,7,9,37,39,47,59,61,65,67=68,79,120,130,139=144,150=154"_numbers, TERMS_COLUMN, 20,
     " Q registered vehicles are unacceptable "},
    {"91,119"_numbers, 16, 17, "--> REFER ANY PART TIME OCCUPATION TO LION <--"},
    {"154,155"_numbers, TERMS_COLUMN, 19,
     " NOTE: RESTRICTED COVER CONTRACT - Refer to underwriting notes"},
};

// Where a note goes when a term holds its own row, best first. The frame line under the messages
// is the last resort; should every row be taken, the note goes beside the label over another.
constexpr int FREE_ROWS[] = {21, 20, 19, 17, SELECTED_MESSAGES_ROW, SELECTED_MESSAGES_FRAME_ROW};

bool holds(const std::vector<int>& rows, int row) {
    return std::ranges::find(rows, row) != rows.end();
}

void move_to_free_row(TermsMessage& note, std::vector<int>& taken) {
    const auto* free_row =
        std::ranges::find_if(FREE_ROWS, [&taken](int row) { return !holds(taken, row); });
    note.row = free_row == std::ranges::end(FREE_ROWS) ? SELECTED_MESSAGES_ROW : *free_row;
    // The label fills columns 3 to 12 of this row, so the note starts at column 14 at the
    // earliest; one that already starts at 16 stays there.
    if (note.row == SELECTED_MESSAGES_ROW)
        note.column = std::max(note.column, SELECTED_AFTER_MESSAGES_LABEL);
    // Recorded so that the next note to move does not choose the same row.
    taken.push_back(note.row);
}

// A note keeps its own row unless a term holds it, so that one that moves pushes out no other.
void place_notes(std::vector<TermsMessage>& messages, std::vector<TermsMessage> notes) {
    // Two passes are needed. Take scheme 119 with four terms on rows 18 to 21: its excess note
    // wants row 21 and its occupation note row 17. The first pass reserves row 17, so the second
    // finds 21, 20, 19 and 17 taken and puts the excess note on row 16, at column 14. In a single
    // pass the excess note, which comes first, would have taken row 17 from the other.
    std::vector<int> term_rows;
    for (const TermsMessage& term : messages) term_rows.push_back(term.row);

    std::vector<int> taken = term_rows;
    for (const TermsMessage& note : notes) {
        if (!holds(term_rows, note.row)) taken.push_back(note.row);
    }
    for (TermsMessage& note : notes) {
        if (holds(term_rows, note.row)) move_to_free_row(note, taken);
    }
    messages.insert(messages.end(), notes.begin(), notes.end());
}

}  // namespace

std::vector<std::string> build_terms_lines(const ResultsRow& row, const ProposalSummary& proposal) {
    std::vector<std::string> lines;
    // A code without words leaves no gap, so that the terms after it are still shown and printed.
    const auto add = [&lines](std::string_view text) {
        if (!text.empty()) lines.emplace_back(text);
    };

    if (const std::string_view use = further_use(row.scheme_no, proposal); !use.empty()) {
        add("Social domestic & pleasure " + std::string(use));
    }
    // This one code stands for two endorsements, each with a line of its own.
    if (row.endorsement_code == ENDORSEMENT_CONTINUOUS_AND_GUARANTEED) {
        add(endorsement_text(ENDORSEMENT_CONTINUOUS_INSURANCE));
        add(endorsement_text(ENDORSEMENT_GUARANTEED_BONUS_OFFERED));
    } else {
        add(endorsement_text(row.endorsement_code));
    }
    add(restriction_text(row.restriction_code));
    // This restriction and the certificate below follow from the car and the risk, and are added
    // whatever codes the row carries.
    if (is_open_topped(proposal)) add(restriction_text(RESTRICTION_NO_PERSONAL_EFFECTS));
    if (needs_security_certificate(row.scheme_no, proposal)) {
        add(endorsement_text(ENDORSEMENT_SECURITY_CERTIFICATE));
    }
    return lines;
}

// Cover 'P' is third party only, without fire and theft, so no note applies. Otherwise the table
// is searched from the top: scheme 42 has an entry of its own above the long list that also names
// it, and so gets the excess by group.
std::string_view excess_note(int scheme_no, char cover_letter) {
    if (cover_letter == 'P') return {};
    for (const ExcessNote& note : EXCESS_NOTES) {
        if (number_in_list(scheme_no, note.schemes)) return note.text;
    }
    return {};
}

std::vector<TermsMessage> terms_messages(const ResultsRow& row, const ProposalSummary& proposal) {
    std::vector<TermsMessage> messages;
    int screen_row = FIRST_TERMS_ROW;
    for (const std::string& line : build_terms_lines(row, proposal)) {
        messages.push_back({TERMS_COLUMN, screen_row++, line});
    }

    std::vector<TermsMessage> notes;
    const std::string excess(excess_note(row.scheme_no, proposal.cover_letter));
    // The excess note goes in first and so has first choice of the free rows if several notes must
    // move.
    if (!excess.empty()) notes.push_back({TERMS_COLUMN, EXCESS_NOTE_ROW, excess});
    for (const SchemeNote& note : SCHEME_NOTES) {
        if (number_in_list(row.scheme_no, note.schemes)) {
            notes.push_back({note.column, note.row, std::string(note.text)});
        }
    }
    place_notes(messages, std::move(notes));
    return messages;
}

// Every text is a literal, so the view stays valid after the call. An empty one means that no
// warning box is drawn.
std::string_view referral_warning(const ResultsRow& row) {
    switch (row.status) {
        case STATUS_NOTE_OCCUPATION: return "REFER quotation to company - Occupation";
        case STATUS_NOTE_CLAIMS:
            // For schemes 103 and 104 the same status asks for a check on the proposer instead of
            // a referral.
            return number_in_list(row.scheme_no, DRAKE_SCHEMES)
                       ? "CHECK Proposer IS FEMALE and not just main driver"
                       : "REFER quotation - Claim and/or Conviction";
        case STATUS_NOTE_AREA: return "REFER quotation to company - Area";
        case STATUS_NOTE_UNDERWRITING: return "REFER quotation to company - Underwriting";
        case STATUS_NOTE_VEHICLE_USE: return "WARNING - Check Vehicle v Class of Use";
        default: return {};
    }
}
