/*
 * Loads the results, shows them, and then either hands over to the menu or prints the listing
 * entry unattended.
 */
#include "results/results_program.hpp"

#include "lib/console/key_reader.hpp"
#include "results/leaving.hpp"
#include "results/list_menu.hpp"
#include "results/renewal_listing.hpp"
#include "results/results_screen.hpp"

namespace {

constexpr Position CLOCK{71, 5};

}  // namespace

void results_main(const Arguments& arguments) {
    ResultsState state = load_results(parse_results_args(arguments));
    key_reader().idle_clock = CLOCK;
    show_results_screen(state);
    list_quotations(state);
    if (state.mode.kind != RunKind::LISTING) run_list_menu(state);

    // list_quotations has sorted and filled the list by now, so its front is the top insurer. An
    // empty list leaves selected unset.
    if (!state.quote_list.empty()) state.selected = state.quote_list.front();
    print_renewal_listing(state);
    return_to_listing_run(state);
}
