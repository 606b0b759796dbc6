/*
 * Asks for the number of payments, a flat fee and a percentage load in a small box over the form.
 * The answers stay in three local fields until the loop is through, and only then go to
 * agree_instalments.
 */
#include "results/acceptance/instalment_box.hpp"

#include "lib/config/config.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/masks.hpp"
#include "lib/text/numbers.hpp"

namespace {

constexpr Area BOX{31, 15, 49, 17};
constexpr Position PAYMENTS_COUNT_FIELD{43, 15};
constexpr Position FLAT_FEE_FIELD{43, 16};
constexpr Position LOAD_PERCENT_FIELD{43, 17};
constexpr Attribute WHITE_ON_BROWN = 0x6F;

enum Term { PAYMENTS_COUNT, FLAT_FEE, LOAD_PERCENT, TERM_COUNT };

// A fee is never less than nothing, which the masks alone would take with a sign.
bool is_acceptable(int term, const std::string& text) {
    // Either mask will do for each of the three terms. The count must also be at least 1, and
    // instalment_record later divides by it.
    if (!sys_check_mask("Z.Z", text) && !sys_check_mask("Z", text)) return false;
    if (to_real(text) < 0) return false;
    return term != PAYMENTS_COUNT || (to_int(text) >= 1 && to_int(text) <= MAX_BROKER_INSTALMENTS);
}

}  // namespace

bool ask_instalment_terms(Acceptance& acceptance) {
    const SavedArea saved(with_shadow(BOX));
    const TextColour colour(suite_config().is_colour() ? WHITE_ON_BROWN
                                                       : suite_config().colours.bright);
    // Each text is 19 characters long, the full width of BOX from column 31 to 49, so together
    // they paint the whole box.
    sys_show_texts({{31, 15, " No. Pmts          "},
                    {31, 16, " Flat Fee          "},
                    {31, 17, " or %Load          "}});
    sys_shadow(with_shadow(BOX));

    FormItemList terms{blank_field(PAYMENTS_COUNT_FIELD, 2), blank_field(FLAT_FEE_FIELD, 7),
                       blank_field(LOAD_PERCENT_FIELD, 5)};
    for (int term = PAYMENTS_COUNT; term < TERM_COUNT;) {
        const KeyEvent key = sys_field_edit(terms[term]);
        if (key == KEY_ESC) return false;
        if (!is_acceptable(term, terms[term].text)) {
            sys_buzz();
            sys_buzz();
            continue;
        }
        term = sys_form_step(term, key);
        // A flat fee above zero ends the questions, for the load is asked only in its place; a fee
        // of 0 goes on to the load.
        if (term == LOAD_PERCENT && to_real(terms[FLAT_FEE].text) > 0) break;
    }
    agree_instalments(acceptance, to_int(terms[PAYMENTS_COUNT].text), to_real(terms[FLAT_FEE].text),
                      to_real(terms[LOAD_PERCENT].text));
    return true;
}
