/*
 * Fills the look-up files that the proposal entry reads with a small, consistent set of records.
 * The cars go in twice, as group records and as lines of the Escort model list, and both carry the
 * same reference. The remaining lists, switches and counters are written with fixed contents.
 */
#include "tests/support/entry_reference_data.hpp"

#include "lib/text/text.hpp"
#include "records/db_counter_file.hpp"
#include "records/postcodes.hpp"
#include "records/rate_version.hpp"
#include "records/reference_lists.hpp"
#include "records/scheme_switches.hpp"
#include "records/vehicles.hpp"

namespace {

// The vector parameter lets callers pass a braced list of strings.
void write_list(const std::string& file, const std::vector<std::string>& lines) {
    write_reference_list(file, lines);
}

void write_cars() {
    std::vector<GroupsRecord> cars;
    ModelsRecord escorts{"FORD ESCORT"};
    for (int number = 1; number <= 6; ++number) {
        // Number 1 gives 1100 cc and "ESCORT 1.1"; number 6 gives 2100 cc and "ESCORT 2.1".
        const int cc = 900 + 200 * number;
        const std::string model = format_text("ESCORT %.1f", cc / 1000.0);
        // The reference keeps its eight digits only while the number is a single digit.
        cars.push_back({format_text("1000000%d", number),
                        "FORD",
                        model,
                        std::to_string(cc),
                        {"98-21", '5', 'S', 'M'},
                        {std::to_string(number)}});
        escorts.models.push_back(model_line(cars.back().car_ref, model, cc));
    }
    add_vehicles(cars);
    add_models({&escorts, 1});
}

}  // namespace

void write_entry_reference_data() {
    add_postcodes(std::vector<PostcodeRecord>{{"G 01 1", "GLASGOW", {"9"}},
                                              {"GU01 1", "GUILDFORD", {"6"}},
                                              {"GU12 1", "ALDERSHOT", {"7", "", "C"}},
                                              {"GU12 4", "ASH", {"5"}},
                                              {"BT01 1", "BELFAST", {"8"}}});
    write_cars();
    write_list(MAKE_LIST, {"FIAT PANDA", "FORD ESCORT"});
    write_list(CAR_YEAR_LIST, {"   2019   19", "H  AUG    90"});
    write_list(OCCUPATION_LIST, {"000 NONE", "A01 ACCOUNTANT", "H09 HOUSEWIFE"});
    write_list(DISABILITY_LIST, {"000 NONE", "004 DIABETES"});
    write_list(INSURER_LIST, {"NONE NO INSURER", "ANSV ANSVAR"});
    write_list(CONVICTION_LIST, {" 3SP30 SPEEDING", "10DR10 DRINK DRIVING"});
    write_rate_version(3);
    // The postcode here has to be one of the sectors added above, or the default would have no
    // record.
    write_scheme_switches({"Y", 0, "GU12 1"});
    write_db_counts({});
}
