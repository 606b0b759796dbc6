/*
 * Draws and edits a one-screen form from a table that ties each member of the form to a rule, a
 * place on the screen and a help text. edit_acceptance draws the labels, asks for a contract code
 * at the installations set up for it, then shows the values and hands control to the editing loop.
 * The loop edits one member in place, checks it by its rule, redraws the values and lets the key
 * choose the next field. Checks may rewrite the form as well as judge it, and Esc first puts back
 * dates and a premium that cannot stand.
 */
#include "results/acceptance/acceptance_form.hpp"

#include <array>

#include "lib/config/config.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/masks.hpp"
#include "lib/forms/prompts.hpp"
#include "lib/text/dates.hpp"
#include "lib/text/numbers.hpp"
#include "results/acceptance/instalment_box.hpp"
#include "results/screen_parts.hpp"

namespace {

constexpr int HEADING_ROW = 5;
constexpr int HELP_ROW = 22;
constexpr Attribute WHITE_ON_GREEN = 0x2F;
constexpr int MAX_COVER_MONTHS = 12;

constexpr char YES_OR_NO_ERROR[] = "Answer Y or N";
constexpr char AMOUNT_ERROR[] = "Enter numeric no. - NN.NN";
constexpr char NUMBER_ERROR[] = "Enter numeric no. - NN";
constexpr char DATE_ERROR[] = "Enter DD/MM/YY";

// What a field's text has to satisfy, and what follows from it. BONUS is a YES_NO that also runs
// offer_quoted_premium, and METHOD refuses nothing but may open the instalment box from
// edit_fields.
enum class Rule { AS_TYPED, YES_NO, BONUS, PREMIUM, DATE, OPTIONAL_DATE, MONTHS, DAYS, METHOD };

// The text is a pointer to a member, so one constant row serves whichever form is being edited,
// through form.*field.text. A row gives its columns only when they differ from 20 and 40, as the
// notes do with 4 and 12.
struct Field {
    std::string AcceptanceForm::*text;
    Rule rule;
    int row;
    std::string_view label;
    std::string_view help;
    int label_column = 20;
    int column = 40;
};

// The loop's index counts along these rows, so their order is the order of editing, and the screen
// row in each must be kept in step by hand. The 12 must equal the number of entries: more would
// not compile, and fewer would leave a null member pointer at the end.
constexpr std::array<Field, 12> FIELDS{{
    {&AcceptanceForm::registration, Rule::AS_TYPED, 7, "Registration no.",
     "Enter Vehicle Registration number"},
    {&AcceptanceForm::bonus_protected, Rule::BONUS, 8, "Prot bonus - Y/N", "Enter Y=Yes or N=No"},
    {&AcceptanceForm::premium, Rule::PREMIUM, 9, "Current premium",
     "Enter an adjusted premium or <RETURN> for quoted premium"},
    {&AcceptanceForm::renewal_date, Rule::DATE, 10, "Renewal date ",
     "Enter date as DD/MM/YY or DDMMYY"},
    {&AcceptanceForm::cover_months, Rule::MONTHS, 11, "Period of cover",
     "Enter period of cover in months"},
    {&AcceptanceForm::payment_method, Rule::METHOD, 12, "Method of payment",
     "Enter BI=Broker Instalment, CC=Credit Card, DD=Direct, C=Cash, CK=Cheque"},
    {&AcceptanceForm::cover_note_date, Rule::OPTIONAL_DATE, 13, "Cover note date",
     "Enter date as DD/MM/YY or DDMMYY"},
    {&AcceptanceForm::cover_note_days, Rule::DAYS, 14, "Cover note period",
     "Enter period in days covernote is valid - Automatically diaried"},
    {&AcceptanceForm::ncd_proof, Rule::YES_NO, 15, "NCD Proof Supplied", "Enter Y=Yes or N=No"},
    {&AcceptanceForm::file_reference, Rule::AS_TYPED, 16, "File reference no.",
     "Enter File Reference no if applicable"},
    {&AcceptanceForm::print_proposal, Rule::YES_NO, 17, "Print Proposal",
     "Enter Y=Yes Or N=No if proposal form required"},
    {&AcceptanceForm::note, Rule::AS_TYPED, 20, "Notes:", "Enter brief notes", 4, 12},
}};

void show_fields(const AcceptanceForm& form) {
    for (const Field& field : FIELDS) {
        std::string text = form.*field.text;
        if (field.rule == Rule::YES_NO || field.rule == Rule::BONUS) {
            // Y and N are spelled out on the screen only; the form keeps the letter. "No " and a
            // single character with two blanks are as wide as "Yes", so they cover a "Yes" shown
            // there before.
            text = text == "Y" ? "Yes" : text == "N" ? "No " : text + "  ";
        }
        sys_show_text({field.column, field.row, text});
    }
}

void draw_form(const ResultsState& state) {
    sys_new_screen();
    show_results_header(state);
    sys_draw_lines(screen_frame({2, 4, 19, 21, 23}));
    sys_show_text({31, 3, "Acceptance details"}, suite_config().colours.bright);
    for (const Field& field : FIELDS) {
        sys_show_text({field.label_column, field.row, std::string(field.label)},
                      suite_config().colours.normal);
    }
}

void ask_contract_code(Acceptance& acceptance) {
    constexpr Area BOX{23, 12, 57, 16};
    constexpr Position CODE_FIELD{49, 14};
    // The shadow falls outside BOX, so the area saved has to include it.
    const SavedArea saved(with_shadow(BOX));
    con_fill(BOX, con_get_attr());
    sys_draw_lines(box_lines(BOX));
    sys_shadow(with_shadow(BOX));

    FormItem code =
        text_at(CODE_FIELD, sys_pad(acceptance.contract_code, QUOTE_INSURER_CODE.width));
    sys_show_text({24, CODE_FIELD.row, "  Alter Contract Code?"});
    edit_lone_field(code);

    // The code was padded to the field's width for editing, so without the trimming an untouched
    // short code would count as altered.
    const std::string typed = trimmed(code.text);
    // This must come before the assignment below, which overwrites the code that the typed one is
    // compared with.
    acceptance.contract_code_altered = typed != acceptance.contract_code;
    acceptance.contract_code = typed;
}

std::string heading(const Acceptance& acceptance) {
    if (acceptance.acceptance_state == AcceptanceState::ALREADY_BOOKED) {
        return "WARNING - You cannot change insurer from this screen";
    }
    return trimmed(acceptance.insurer.short_name);
}

// Each check gives the error to show, or nothing.

std::string check_date_field(std::string& text) {
    // Rewrites the field itself, at the width it came with, so that 010624 is held as 01/06/24. It
    // runs before the check, so a date that is then refused has been through it too.
    text = sys_pad(with_slashes(sys_rtrim(text)), text.size());
    return sys_check_mask("Z/Z/NN", text) && names_a_day(text) ? "" : DATE_ERROR;
}

// Digits with a decimal point, which the mask alone would take with a sign or a blank among them.
bool is_sum(std::string_view text) {
    // Trimmed first, so that only a blank inside the number counts: " 120.50 " passes this test
    // and "1 20.50" does not.
    return sys_check_mask("Z.Z", text) && trimmed(text).find_first_of(" -") == std::string::npos;
}

// The insurer's share is never less than nothing: a ledger has no place for it.
std::string premium_error(const Acceptance& acceptance) {
    const std::string& text = acceptance.form.premium;
    // A blank stands for the quoted premium, as the field's help says, so it is no error.
    if (is_blank(text)) return "";
    if (!is_sum(text)) return AMOUNT_ERROR;
    if (insurers_share(acceptance) < 0) {
        return "Enter a premium of at least the legal expenses - " +
               money_text(acceptance.legal_amount);
    }
    return "";
}

// A refused premium stays as it was typed, so that the next Enter cannot take what was read of it.
std::string check_premium(Acceptance& acceptance) {
    std::string error = premium_error(acceptance);
    if (error.empty()) split_premium(acceptance);
    return error;
}

std::string check_field(Acceptance& acceptance, const Field& field) {
    std::string& text = acceptance.form.*field.text;
    switch (field.rule) {
        case Rule::AS_TYPED:
        case Rule::METHOD: return "";
        case Rule::YES_NO: return sys_check_yn(text) ? "" : YES_OR_NO_ERROR;
        case Rule::BONUS:
            if (!sys_check_yn(text)) return YES_OR_NO_ERROR;
            // Any change that this makes to the form reaches the screen when edit_fields calls
            // show_fields after the check.
            offer_quoted_premium(acceptance);
            return "";
        case Rule::PREMIUM: return check_premium(acceptance);
        case Rule::DATE: return check_date_field(text);
        case Rule::OPTIONAL_DATE: return is_blank(text) ? "" : check_date_field(text);
        case Rule::MONTHS:
            // 12 passes, while 13 gets the same error as a text that is no number.
            return sys_check_mask("Z", text) && to_int(text) <= MAX_COVER_MONTHS ? ""
                                                                                 : NUMBER_ERROR;
        case Rule::DAYS: return sys_check_mask("Z", text) ? "" : NUMBER_ERROR;
    }
    return "";
}

// Esc is never refused, so a field that it leaves refused or half typed goes back to what the form
// held: a date is not stored, and neither the diary nor the ledgers may count from it; a premium is
// not posted, and one that the form held refused, as an old record may, is cleared.
void put_back_refused_fields(Acceptance& acceptance, const Acceptance& before) {
    AcceptanceForm& form = acceptance.form;
    for (const Field& field : FIELDS) {
        const bool is_date = field.rule == Rule::DATE || field.rule == Rule::OPTIONAL_DATE;
        // The date is judged here without check_field, which would rewrite it.
        if (is_date && !date_to_store(form.*field.text)) form.*field.text = before.form.*field.text;
    }
    if (premium_error(acceptance).empty()) return;
    form.premium = before.form.premium;
    // The premium and this mark go back together, since they belonged together in the copy; the
    // check that follows judges the restored pair.
    acceptance.legal_amount_taken_off = before.legal_amount_taken_off;
    if (!premium_error(acceptance).empty()) form.premium = sys_pad("", form.premium.size());
}

void edit_fields(Acceptance& acceptance) {
    // Copied once, before the first key, so Esc falls back to what the form held on opening and
    // not to a value accepted since.
    const Acceptance before = acceptance;
    for (int field_index = 0; field_index < std::ssize(FIELDS);) {
        const Field& field = FIELDS[field_index];
        show_field_help(field.help);
        const KeyEvent key = sys_field_edit({field.column, field.row}, acceptance.form.*field.text);
        sys_clear_error();
        if (key == KEY_ESC) {
            put_back_refused_fields(acceptance, before);
            return;
        }

        const std::string error = check_field(acceptance, field);
        show_fields(acceptance.form);
        if (!error.empty()) sys_show_error(error);

        const int next_field = sys_form_step(field_index, key);
        // The terms are wanted only on the way forward, so going back up from the payment method
        // does not open the box.
        const bool needs_terms = field.rule == Rule::METHOD && next_field > field_index &&
                                 acceptance.asks_for_instalments();
        // When the operator leaves the box with Esc the index stays where it is, and the payment
        // method is edited again.
        if (!needs_terms || ask_instalment_terms(acceptance)) field_index = next_field;
    }
}

}  // namespace

void edit_acceptance(Acceptance& acceptance, const ResultsState& state) {
    const SuiteConfig& config = suite_config();
    draw_form(state);

    const TextColour colour(config.colours.bright);
    if (config.settings.matches_code("contract_code_installation", config.install_code)) {
        ask_contract_code(acceptance);
    }
    show_centred(HEADING_ROW, heading(acceptance));
    show_fields(acceptance.form);
    edit_fields(acceptance);
}

void show_field_help(std::string_view help) {
    const SuiteConfig& config = suite_config();
    const int column = centred_column(help) + 1;
    // Cleared first, or a short help text would leave the ends of a longer one beside it.
    clear_prompt_row(HELP_ROW);
    con_put_cells({column, HELP_ROW}, help,
                  config.is_colour() ? WHITE_ON_GREEN : config.colours.normal);
}
