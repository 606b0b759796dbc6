/*
 * Draws the results screen and the lists on it. show_results_screen paints everything but the
 * quotations. list_quotations then sorts them and fills the list area, which show_quote_list and
 * pick_quotation draw again from the same lines without sorting. The refer and decline list has a
 * window of its own.
 */
#include "results/results_screen.hpp"

#include "lib/config/config.hpp"
#include "lib/console/window.hpp"
#include "lib/forms/texts.hpp"
#include "lib/text/text.hpp"
#include "results/screen_parts.hpp"

namespace {

// The width of 76 holds the 74 characters of a quote line.
constexpr PickList QUOTE_LIST{.left = 3, .top = 10, .width = 76, .height = 10, .more = {37, 20}};
constexpr PickList REFER_LIST{
    .left = 2, .top = 1, .width = 63, .height = 19, .indent = 3, .more = {37, 24}};

// One line for each quotation, in the order of quote_list, so positions in the two agree.
std::vector<std::string> list_lines(const ResultsState& state) {
    std::vector<std::string> lines;
    for (const Quotation& quotation : state.quote_list) lines.push_back(quote_list_line(quotation));
    return lines;
}

}  // namespace

void show_results_screen(const ResultsState& state) {
    sys_new_screen();
    show_results_header(state);
    show_summary_frame(suite_config().install_code);
    show_summary_labels();
    // Most values are shown as keyed, but cover and excess come from the rating, which may differ
    // from the file.
    show_summary_values(state.proposal.as_keyed, state.rated_with());
    con_cursor_hide();
}

void show_cover_and_excess(std::string_view cover, int voluntary_excess) {
    // Padded to four characters so that a short value wipes out a longer one: Nil over 1000 leaves
    // no digit behind.
    sys_show_texts({text_at(SUMMARY_COVER_FIELD, std::string(cover)),
                    text_at(SUMMARY_EXCESS_FIELD, sys_pad(excess_text(voluntary_excess), 4))});
}

void list_quotations(ResultsState& state) {
    clear_prompt_line();
    con_cursor_hide();
    sys_show_text({31, PROMPT_ROW, "Sorting quotations"});
    // The list is drawn from quote_list, so it has to be built first.
    build_quote_lists(state);
    show_quote_list(state);
    clear_prompt_line();
}

void show_quote_list(const ResultsState& state) {
    pick_display_only(QUOTE_LIST, list_lines(state));
}

std::optional<Pick> pick_quotation(const ResultsState& state) {
    return pick_list(QUOTE_LIST, list_lines(state));
}

void show_refer_decline_list(const ResultsState& state) {
    const Attribute normal = suite_config().colours.normal;
    const Window window({7, 4, 67, 21, normal, CursorKind::Hidden}, double_frame(normal));
    // What is picked here is ignored; the list is only for reading.
    pick_list(REFER_LIST, refer_lines(state.results_table));
}
