/*
 * Finds a car in two steps, a make and then one of its models, and copies the chosen reference
 * into the answers. Esc in the list of models, or a make with nothing to show, leads back to the
 * list of makes; Esc there ends with the answers untouched. Both lists are drawn in one window,
 * which is cleared before each of them.
 */
#include "entry/vehicle_selection.hpp"

#include "entry/boxes.hpp"
#include "entry/car_rules.hpp"
#include "entry/form.hpp"
#include "entry/pickers.hpp"
#include "lib/config/config.hpp"
#include "lib/forms/error_box.hpp"
#include "lib/forms/fields.hpp"
#include "lib/text/numbers.hpp"
#include "records/reference_lists.hpp"

namespace {

constexpr Attribute BLACK_ON_BROWN = 0x60;
constexpr int MODEL_LIST_HEADING_ROWS = 3;

struct VehicleSearch {
    std::string make_start;
    int engine_size = 0;
};

VehicleSearch ask_for_make(std::string_view typed) {
    std::string make = sys_pad(typed, 15);
    std::string model = sys_pad("", 15);
    std::string cc = sys_pad("", 4);

    const Box box({22, 7, 57, 13}, BLACK_ON_BROWN);
    sys_show_texts({{10, 5, "Make"}, {10, 7, "Model"}, {10, 9, "Engine CC"}}, box.attribute());
    // The form edits the three strings through these pointers, so they hold what was typed when
    // the loop ends.
    const Form form{{{&make, {26, 5}}, {&model, {26, 7}}, {&cc, {26, 9}}}, box.attribute()};
    form.show();

    for (int index = 0; index < std::ssize(form.fields);) {
        const KeyEvent key = form.ask(index, [&](KeyEvent) { return check_digits(cc); });
        // Esc ends the questions but does not cancel the search: what the fields hold by then is
        // used.
        if (key == KEY_ESC) break;
        index = sys_form_step(index, key);
    }
    return {make_search_text(make, model), to_int(cc)};
}

// Spares the user the list when the search leaves no choice. With ABC and AXY listed, "AB" gives
// ABC, while "A" fits both and gives nothing. A sole match without models is refused as well, so
// that the list of makes is offered instead.
std::optional<std::string> only_make_starting(std::vector<std::string> makes,
                                              const std::string& start) {
    std::erase_if(makes, [&](const std::string& make) { return !make.starts_with(start); });
    if (makes.size() != 1 || find_models(makes.front()).empty()) return std::nullopt;
    return makes.front();
}

void clear_window() {
    con_clear_window(suite_config().colours.popup_fill);
}

std::optional<std::string> pick_make(const ListWindow& window,
                                     const std::vector<std::string>& makes) {
    clear_window();
    const Pick chosen = window.pick(window.list(), makes);
    if (chosen.key == KEY_ESC) return std::nullopt;
    return makes[chosen.index];
}

std::optional<ModelLine> pick_model(const ListWindow& window, const std::string& make,
                                    int engine_size) {
    sys_show_text({15, 6, " Extracting Data ..."}, con_get_attr() | ATTRIBUTE_BLINK);
    // Brings the message to the display before the lookup begins.
    con_refresh();
    const std::vector<ModelLine> models = models_near(find_models(make), engine_size);

    PickList list = window.list();
    // Cut to the list's width, which keeps the indent below from going negative. In a list 40
    // wide, a heading of 10 characters is indented by 15.
    const std::string heading = sys_rtrim(slice(make, 0, list.width));
    clear_window();
    sys_show_text({list.left + (list.width - static_cast<int>(heading.size())) / 2, 2, heading});
    if (models.empty()) {
        show_error_and_wait("No models of this make and engine size");
        return std::nullopt;
    }

    std::vector<std::string> items;
    for (const ModelLine& model : models) items.push_back(model.description());
    list.top += MODEL_LIST_HEADING_ROWS;
    // Besides the heading's rows one more is given up at the foot, so a list of 16 rows keeps 12.
    list.height -= MODEL_LIST_HEADING_ROWS + 1;
    const Pick chosen = window.pick(list, items);
    if (chosen.key == KEY_ESC) return std::nullopt;
    return models[chosen.index];
}

}  // namespace

void select_vehicle(ProposalFile& answers, bool by_make) {
    const std::vector<std::string> makes = required_list(MAKE_LIST);
    const ListWindow window(50, 18);

    const VehicleSearch search = by_make ? ask_for_make(answers.car_ref) : VehicleSearch{};
    std::optional<std::string> make;
    if (by_make) make = only_make_starting(makes, search.make_start);
    if (!make) make = pick_make(window, makes);

    // The first make may come from the search and later ones come from the list, but the engine
    // size asked for applies to them all.
    for (; make; make = pick_make(window, makes)) {
        if (const std::optional<ModelLine> model = pick_model(window, *make, search.engine_size)) {
            answers.car_ref = model->car_ref();
            // A model without an engine size leaves the answer already given.
            if (model->engine_size() > 0)
                set_answer(answers.cc, std::to_string(model->engine_size()));
            return;
        }
    }
}
