/*
 * Copies a proposal's answers into and out of a quote entry, whose fields lie at fixed offsets,
 * and finds such a field by its merge code. Tables tie each proposal member to its offset, width,
 * merge code and form. One function walks all the tables, and reading, storing and searching each
 * hand it their own visitor, so a new row reaches all three. The form selects a conversion
 * wherever the two sides hold an answer differently. Fields of the policy that are not answers
 * stand in a list of their own, which only the search uses.
 */
#include "records/quote_entry.hpp"

#include <string>

#include "lib/text/dates.hpp"

namespace {

// How an answer in a proposal differs from its field in the entry.
enum class Form {
    // The text passes between the two unchanged.
    SAME,
    BIRTH_DATE,     // DD/MM/YY in a proposal
    INCIDENT_DATE,  // DDMMYY in both, but eight blanks in a proposal when there is none
    FIRST_OF_TWO,   // two characters in a proposal, of which the entry has room for one
};

// Ties one member of the owner to one field. The pointer to member names no particular object, so
// the same table serves for reading a const proposal and for filling a new one.
template <typename Owner>
struct Answer {
    std::string Owner::*text;
    QuoteField field;
    Form form = Form::SAME;
};

// An answer that each driver, claim or conviction has; a merge code goes with each place.
template <typename Owner>
struct RepeatedAnswer {
    struct Place {
        // Counted from the start of the entry, not from the start of the driver, claim or
        // conviction.
        std::size_t offset;
        // Left empty where the field has no code; quote_field_by_code then cannot find it.
        std::string_view merge_code = {};
    };

    std::string Owner::*text;
    std::size_t width;
    // Place 0 belongs to the first owner in the proposal's array, and so on. The walk indexes this
    // by the owner's slot, so raising MAX_DRIVERS, MAX_CLAIMS or MAX_CONVICTIONS above five needs
    // more places here.
    Place places[5];
    Form form = Form::SAME;
};

// The numbers are offset and width: the postcode takes characters 0 to 5, so drivers_allowed
// starts at 6. A wider field would run into its neighbour, and a changed offset would misread
// entries already stored. The rows do not strictly follow the offsets: car_year lies at 625, right
// after the fourth driver's occupation, which takes 619 to 624.
constexpr Answer<ProposalFile> PROPOSAL_ANSWERS[] = {
    {&ProposalFile::area_postcode, {0, 6, "posc"}},
    {&ProposalFile::drivers_allowed, {6, 1, "drvs"}},
    {&ProposalFile::proposer_status, {7, 2}},
    {&ProposalFile::proposer_dob, {9, 6}, Form::BIRTH_DATE},
    {&ProposalFile::self_employed, {15, 1}},
    {&ProposalFile::rac_advanced, {16, 1, "advm"}},
    {&ProposalFile::proposer_main_driver, {17, 1}},
    {&ProposalFile::years_ncd, {18, 2, "nocd"}},
    {&ProposalFile::ncd_protected, {20, 1}},
    {&ProposalFile::previous_insurance, {21, 1, "prev"}},
    {&ProposalFile::years_since_insured, {22, 2}},
    {&ProposalFile::company_car_experience, {24, 1}},
    {&ProposalFile::years_company_car, {25, 2}},
    {&ProposalFile::still_drive_company_car, {27, 1}},
    {&ProposalFile::years_since_company_car, {28, 2}},
    {&ProposalFile::family_cars, {30, 1, "mtoc"}, Form::FIRST_OF_TWO},

    {&ProposalFile::car_ref, {332, 8, "cref"}},
    {&ProposalFile::cc, {340, 4, "ecap"}},
    {&ProposalFile::body_type, {344, 5, "body"}},
    {&ProposalFile::car_year, {625, 3, "yrmn"}},
    {&ProposalFile::car_value, {349, 5, "carv"}},
    {&ProposalFile::colour, {354, 6}},
    {&ProposalFile::metallic, {361, 1}},
    {&ProposalFile::security, {362, 10}},
    {&ProposalFile::garaged, {372, 1, "gard"}},
    {&ProposalFile::left_hand_drive, {373, 1, "lhdr"}},
    {&ProposalFile::proposer_firm, {374, 1, "firm"}},
    {&ProposalFile::annual_mileage, {378, 5}},
    {&ProposalFile::owner_leased, {383, 1, "pown"}},
    {&ProposalFile::class_of_use, {384, 1, "cuse"}},
    {&ProposalFile::cover, QUOTE_COVER},
    {&ProposalFile::max_voluntary_excess, QUOTE_MAX_VOLUNTARY_EXCESS},
    {&ProposalFile::windscreen_cover, {389, 1, "wscv"}},
    {&ProposalFile::second_car, {390, 1, "secc"}},
    {&ProposalFile::ncd_first_car, {391, 1}},
    {&ProposalFile::current_insurer, QUOTE_CURRENT_INSURER},
    {&ProposalFile::quote_source, {396, 1}},
};

// clang-format off
constexpr RepeatedAnswer<ClaimEntry> CLAIM_ANSWERS[] = {
    {&ClaimEntry::driver, 1, {{31, "c1dn"}, {46, "c2dn"}, {61, "c3dn"}, {76, "c4dn"}, {91, "c5dn"}}},
    {&ClaimEntry::date,   6, {{32, "cld1"}, {47, "cld2"}, {62, "cld3"}, {77, "cld4"}, {92, "cld5"}},
     Form::INCIDENT_DATE},
    {&ClaimEntry::value,  6, {{38, "cl1v"}, {53, "cl2v"}, {68, "cl3v"}, {83, "cl4v"}, {98, "cl5v"}}},
    {&ClaimEntry::fault,  1, {{44, "c1ff"}, {59, "c2ff"}, {74, "c3ff"}, {89, "c4ff"}, {104, "c5ff"}}},
    {&ClaimEntry::type,   1, {{45, "c1wf"}, {60, "c2wf"}, {75, "c3wf"}, {90, "c4wf"}, {105, "c5wf"}}},
};

// Each conviction takes 16 characters, so the five start at 252, 268, 284, 300 and 316. The last
// ends at 331, just before car_ref at 332. The driver and accident fields have no merge codes.
constexpr RepeatedAnswer<ConvictionEntry> CONVICTION_ANSWERS[] = {
    {&ConvictionEntry::driver, 1,
     {{252},         {268},         {284},         {300},         {316}}},
    {&ConvictionEntry::date, 6,
     {{253, "c1dt"}, {269, "c2dt"}, {285, "c3dt"}, {301, "c4dt"}, {317, "c5dt"}}, Form::INCIDENT_DATE},
    {&ConvictionEntry::code, 4,
     {{259, "1coc"}, {275, "2coc"}, {291, "3coc"}, {307, "4coc"}, {323, "5coc"}}},
    {&ConvictionEntry::points, 2,
     {{263, "c1pt"}, {279, "c2pt"}, {295, "c3pt"}, {311, "c4pt"}, {327, "c5pt"}}},
    {&ConvictionEntry::disqualified_months, 2,
     {{265, "d1dq"}, {281, "d2dq"}, {297, "d3dq"}, {313, "d4dq"}, {329, "d5dq"}}},
    {&ConvictionEntry::accident, 1,
     {{267},         {283},         {299},         {315},         {331}}},
};

// The drivers are fitted around the ends of the lines, so no two are laid out alike.
constexpr RepeatedAnswer<DriverEntry> DRIVER_ANSWERS[] = {
    {&DriverEntry::name, 29,
     {{397, "mnme"}, {504, "2dnm"}, {536, "3dnm"}, {630, "4dnm"}, {677, "5dnm"}}},
    {&DriverEntry::sex, 2,
     {{426, "mdsx"}, {465, "2dsx"}, {565, "3dsx"}, {604, "4dsx"}, {706, "5dsx"}}},
    {&DriverEntry::dob, 6,
     {{428},         {467},         {567},         {611},         {708}}, Form::BIRTH_DATE},
    {&DriverEntry::age, 2,
     {{434, "mdag"}, {473, "2dag"}, {573, "3dag"}, {606, "4dag"}, {714, "5dag"}}},
    {&DriverEntry::smoker, 1,
     {{436},         {475},         {575},         {608},         {716}}},
    {&DriverEntry::licence, 2,
     {{437, "mdlt"}, {476, "2dlt"}, {576, "3dlt"}, {609, "4dlt"}, {717, "5dlt"}}},
    {&DriverEntry::licence_years, 2,
     {{439, "mdll"}, {478, "2dll"}, {578, "3dll"}, {617, "4dll"}, {719, "5dll"}}},
    {&DriverEntry::occupation, 6,
     {{441, "mdoc"}, {480, "2occ"}, {580, "3occ"}, {619, "4occ"}, {721, "5occ"}}},
    {&DriverEntry::part_time_occupation, 6,
     {{447},         {486},         {586},         {659},         {727}}},
    {&DriverEntry::claims, 1,
     {{453},         {492, "2dcl"}, {592, "3dcl"}, {665, "4dcl"}, {733, "5dcl"}}},
    {&DriverEntry::convictions, 1,
     {{454},         {493, "2dcn"}, {593, "3dcn"}, {666, "4dcn"}, {734, "5dcn"}}},
    {&DriverEntry::disability, 3,
     {{455, "mmdc"}, {494, "d2dc"}, {594, "d3dc"}, {667, "d4dc"}, {735, "d5dc"}}},
    {&DriverEntry::disability_years, 2,
     {{458, "mmdp"}, {497, "d2dp"}, {597, "d3dp"}, {670, "d4dp"}, {738, "d5dp"}}},
    {&DriverEntry::relation, 1,
     {{460, "mdrl"}, {499, "2dre"}, {599, "3dre"}, {672, "4dre"}, {740, "5dre"}}},
    {&DriverEntry::frequency, 1,
     {{461, "yff1"}, {500, "yff2"}, {600, "yff3"}, {673, "yff4"}, {741, "yff5"}}},
    {&DriverEntry::residency_years, 2,
     {{462, "mdry"}, {533, "d2ry"}, {601, "d3ry"}, {674, "d4ry"}, {742, "d5ry"}}},
    {&DriverEntry::cars, 1,
     {{464},         {535},         {603},         {676},         {744}}},
};
// clang-format on

constexpr QuoteField POLICY_FIELDS[] = {QUOTE_DATE,
                                        QUOTE_OPERATOR,
                                        QUOTE_TIME,
                                        QUOTE_LAST_QUOTED,
                                        QUOTE_NCD_PROOF,
                                        QUOTE_REGISTRATION,
                                        QUOTE_PREMIUM,
                                        QUOTE_LEGAL_AMOUNT,
                                        QUOTE_BONUS_PROTECTED,
                                        QUOTE_INSURER_CODE,
                                        QUOTE_POLICY_NUMBER,
                                        QUOTE_SUB_AGENT,
                                        QUOTE_RENEWAL_DATE,
                                        QUOTE_COVER_MONTHS,
                                        QUOTE_COMMISSION,
                                        QUOTE_PAYMENT_METHOD,
                                        QUOTE_PROPOSAL_DATE,
                                        QUOTE_COVER_NOTE_DATE,
                                        QUOTE_ALTERATION_TYPE,
                                        QUOTE_ALTERATION_DATE,
                                        QUOTE_FILE_REFERENCE,
                                        QUOTE_SETTLED_DATE,
                                        QUOTE_CAPD_FLAG,
                                        QUOTE_OPEN_FLAG,
                                        QUOTE_COVER_NOTE_DAYS,
                                        QUOTE_NOTE};

// Goes through the table row by row and, within a row, owner by owner, so all five drivers' names
// are visited before the first driver's sex. The width is common to a row, while offset and code
// come from the place, and the two are joined into a field for each visit.
void for_each_repeated(auto& owners, const auto& answers, auto visit) {
    for (const auto& answer : answers) {
        for (std::size_t index = 0; index < owners.size(); ++index) {
            const auto& place = answer.places[index];
            visit(owners[index].*answer.text,
                  QuoteField{place.offset, answer.width, place.merge_code}, answer.form);
        }
    }
}

// Calls visit(text, field, form) for every answer of the proposal.
void for_each_answer(auto& proposal, auto visit) {
    // The proposal may be const or not, and the visitor gets its texts accordingly: storing and
    // searching only read them, while stored_answers assigns to them.
    for (const auto& answer : PROPOSAL_ANSWERS) {
        visit(proposal.*answer.text, answer.field, answer.form);
    }
    for_each_repeated(proposal.claims, CLAIM_ANSWERS, visit);
    for_each_repeated(proposal.convictions, CONVICTION_ANSWERS, visit);
    for_each_repeated(proposal.drivers, DRIVER_ANSWERS, visit);
}

// Also the width of the blanks that stand in a proposal for an incident date that is not there.
constexpr std::size_t DATE_WIDTH = 8;

std::string proposal_form(const std::string& stored, Form form) {
    // Six zeros count as no date, just as blanks do. Only the incident dates use this.
    const bool no_date = is_blank(stored) || stored == "000000";
    switch (form) {
        case Form::BIRTH_DATE: return sys_pad(to_dd_mm_yy(stored), DATE_WIDTH);
        // A real date keeps its six characters, so "251292" stays as it is, but a missing one
        // grows to eight blanks.
        case Form::INCIDENT_DATE: return no_date ? sys_pad("", DATE_WIDTH) : stored;
        // The entry's single character gets a blank after it: "2" becomes "2 ".
        case Form::FIRST_OF_TWO: return sys_pad(stored, 2);
        case Form::SAME: break;
    }
    return stored;
}

std::string stored_form(const std::string& answer, Form form) {
    switch (form) {
        case Form::BIRTH_DATE:
        // The slash tells the layouts apart: "25/12/60" is turned into "251260", while a date
        // already in six digits, or a blank one, passes through as it is. Both kinds of date can
        // therefore share this line.
        case Form::INCIDENT_DATE: return contains(answer, "/") ? to_ddmmyy(answer) : answer;
        // Takes off the blank that proposal_form added, since the entry has room for one
        // character.
        case Form::FIRST_OF_TWO: return trimmed(answer);
        case Form::SAME: break;
    }
    return answer;
}

}  // namespace

std::optional<QuoteField> quote_field_by_code(std::string_view merge_code) {
    std::optional<QuoteField> found;
    const auto consider = [&](const QuoteField& field) {
        // Many fields have no code, so without the first test an empty argument would match one of
        // them. The walk has no early exit; if two fields shared a code, the later one would be
        // returned.
        if (!merge_code.empty() && field.merge_code == merge_code) found = field;
    };

    // The walk needs a proposal to point into, but only the fields are looked at, so an empty one
    // will do.
    const ProposalFile any_proposal;
    for_each_answer(any_proposal,
                    [&](const std::string&, const QuoteField& field, Form) { consider(field); });
    // These come after the answers, so they would win over an answer with the same code.
    std::ranges::for_each(POLICY_FIELDS, consider);
    return found;
}

ProposalFile stored_answers(const QuoteEntry& entry) {
    // Members that no table names stay empty, among them the client's name and address, the area
    // codes, the vehicle groups and the car's make and model. A caller that needs them has to fill
    // them in from elsewhere.
    ProposalFile answers;
    for_each_answer(answers, [&](std::string& text, const QuoteField& field, Form form) {
        // Every text is replaced, so a blank field in the entry also reaches the proposal.
        text = proposal_form(entry.get(field), form);
    });
    return answers;
}

void store_answers(QuoteEntry& entry, const ProposalFile& answers) {
    // Only the fields in the answer tables are set. What else the entry holds, such as its premium
    // or policy number, is not written here, and neither are the members that the tables leave
    // out.
    for_each_answer(answers, [&](const std::string& text, const QuoteField& field, Form form) {
        // The conversion comes before the set because the entry's field can be narrower than the
        // proposal's text: a birth date has eight characters in a proposal and a field of six
        // here.
        entry.set(field, stored_form(text, form));
    });
}
