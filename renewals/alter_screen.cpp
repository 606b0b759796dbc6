/*
 * Lets the operator correct a renewal's insurer code, number and premiums, then choose what to
 * print. One table of fields drives both the drawing and the editing. The box goes over the
 * counters, the policy is changed in place, and the screen is put back before the menu appears on
 * the prompt row. Esc ends only the editing: the menu still follows, and its choice goes back to
 * the caller.
 */
#include "renewals/alter_screen.hpp"

#include <array>

#include "lib/config/config.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/forms/frames.hpp"
#include "lib/forms/masks.hpp"
#include "lib/forms/menus.hpp"
#include "lib/forms/prompts.hpp"
#include "lib/text/text.hpp"
#include "renewals/renewals_screen.hpp"

namespace {

// Reaches two columns and two rows beyond RENEWALS_BOX, so that the shadow is put back along with
// the box.
constexpr Area UNDER_THE_BOX{20, 6, 62, 19};
constexpr Area SHADOW{21, 6, 62, 18};
constexpr int LABEL_COLUMN = 21;
constexpr int FIELD_COLUMN = 39;

const FormItem PROMPT{7, RENEWALS_PROMPT_ROW,
                      "Alter renewal information if required - Press ESC key to continue"};

// In the order of AdviceChoice.
const FormItemList CHOICES{
    {8, RENEWALS_PROMPT_ROW, "Ignore"},
    {18, RENEWALS_PROMPT_ROW, "Print with Alternative"},
    {44, RENEWALS_PROMPT_ROW, "Current Insurer only"},
    {68, RENEWALS_PROMPT_ROW, "Quit"},
};

struct PolicyField {
    const char* label;
    int row;
    std::size_t width;
    // The premiums are members of the base RenewalPremiums; a pointer to a base's member converts
    // to one of PresentPolicy, so one type serves every field.
    std::string PresentPolicy::*text;
    bool is_amount = false;
};

constexpr std::array<PolicyField, 4> FIELDS{{
    {"  Company code", 8, QUOTE_INSURER_CODE.width, &PresentPolicy::insurer_code},
    {"  Policy number", 10, RENEWAL_POLICY_NUMBER.width, &PresentPolicy::number},
    {"  Premium", 12, 7, &PresentPolicy::premium, true},
    {"  Protected", 14, 7, &PresentPolicy::protected_premium, true},
}};

bool is_amount(std::string_view text) {
    return sys_check_mask("Z.Z", text) || sys_check_mask("Z", text);
}

void show_box() {
    // Set before the fill, which takes its attribute from con_get_attr().
    const TextColour box_colour(suite_config().colours.menu);
    con_fill(RENEWALS_BOX, con_get_attr());
    sys_draw_lines(box_lines(RENEWALS_BOX));
    for (const PolicyField& field : FIELDS) sys_show_text({LABEL_COLUMN, field.row, field.label});
    sys_shadow(SHADOW);
}

// Each field is typed apart from the policy and taken only when it passes its check, so that Esc
// on an amount that does not leaves the one that was there.
void edit_fields(PresentPolicy& policy) {
    const TextColour field_colour(suite_config().colours.normal);
    std::array<std::string, FIELDS.size()> typed;
    for (std::size_t index = 0; index < FIELDS.size(); ++index) {
        const PolicyField& field = FIELDS[index];
        typed[index] = sys_pad(policy.*field.text, field.width);
        // The padded text goes back at once, so that fields not reached before Esc have their full
        // width too.
        policy.*field.text = typed[index];
        sys_show_text({FIELD_COLUMN, field.row, typed[index]});
    }

    for (int index = 0; index < std::ssize(FIELDS);) {
        const PolicyField& field = FIELDS[index];
        std::string& text = typed[index];
        const KeyEvent key =
            sys_field_edit({FIELD_COLUMN, field.row}, text, RightLimit::LastCharacter);
        sys_clear_error();
        const bool passes = !field.is_amount || is_amount(text);
        // Taken before Esc is looked at, so an entry that passes is kept even when Esc ends the
        // editing.
        if (passes) policy.*field.text = text;
        if (key == KEY_ESC) return;
        if (!passes) sys_show_error("Error - Enter NN.NN");
        index = sys_form_step(index, key);
    }
}

}  // namespace

AdviceChoice alter_renewal(PresentPolicy& policy) {
    show_prompt(PROMPT, suite_config().colours.normal);
    sys_beep();
    {
        const SavedArea counters(UNDER_THE_BOX);
        show_box();
        edit_fields(policy);
    }

    clear_prompt_row(RENEWALS_PROMPT_ROW);
    const MenuChoice choice =
        sys_menu_bar(CHOICES, static_cast<int>(AdviceChoice::WITH_ALTERNATIVE));
    clear_prompt_row(RENEWALS_PROMPT_ROW);
    // Item 2, "Current Insurer only", becomes CURRENT_INSURER_ONLY: a new choice needs the same
    // place in both lists.
    return static_cast<AdviceChoice>(choice.index);
}
