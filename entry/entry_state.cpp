/*
 * Fills and replaces the proposal in hand. A reset gives blank answers with the usual defaults on
 * top, and a client and then one of that client's quotes can be laid over it. Texts are padded and
 * incident dates given slashes on the way in, because the screens rely on each field's width.
 */
#include "entry/entry_state.hpp"

#include "entry/driver_rules.hpp"
#include "lib/config/config.hpp"
#include "lib/text/dates.hpp"
#include "records/requote.hpp"

namespace {

bool installation_is(std::string_view prefix_setting) {
    return suite_config().settings.matches_prefix(prefix_setting, suite_config().install_code);
}

void set_proposer_defaults(ProposalFile& answers) {
    answers.drivers_allowed = "1";
    answers.proposer_status = "MM";
    answers.self_employed = "N";
    answers.rac_advanced = "N";
    answers.proposer_main_driver = "Y";
    answers.ncd_protected = "N";
    answers.previous_insurance = "N";
    answers.company_car_experience = "N";
    answers.still_drive_company_car = "Y";
}

void set_first_driver_defaults(DriverEntry& driver) {
    driver.sex = "MM";
    driver.relation = "M";
    driver.frequency = "N";
    driver.cars = "1";
    supply_usual_answers(driver);
}

void set_car_defaults(ProposalFile& answers) {
    answers.metallic = "N";
    answers.security = "NNNNNNNNNN";
    answers.garaged = "N";
    answers.left_hand_drive = "N";
    answers.annual_mileage = "12000";
    answers.proposer_firm = "N";
    answers.owner_leased = "Y";
    // Installations whose code matches the setting start with class S, the others with class 1.
    answers.class_of_use = installation_is("broker_group_prefix") ? "S" : "1";
    answers.cover = "C";
    // The trailing blanks count: set_answer keeps a field at its present size, so this one stays
    // three characters wide.
    answers.max_voluntary_excess = "0  ";
    answers.windscreen_cover = "N";
    answers.second_car = "N";
    answers.current_insurer = "N/A ";
}

void put_slashes_in(std::string& date) {
    constexpr std::size_t DATE_WIDTH = 8;
    // 011282 becomes 01/12/82. The padding keeps the screen width where the conversion gives a
    // shorter text.
    date = sys_pad(to_dd_mm_yy(date), DATE_WIDTH);
}

}  // namespace

bool northern_ireland_mode() {
    return installation_is("northern_ireland_prefixes");
}

void set_answer(std::string& field, std::string_view text) {
    // The field's present size is the only record of its width, so it must have been given that
    // width before.
    field = sys_pad(text, field.size());
}

void reset_proposal(EntryState& state) {
    // An empty client has no sequence, so it counts as new, and its name becomes blanks of full
    // width.
    take_client(state, {});
    state.production = {};
    // Replaces all the answers, so the defaults must be set after it.
    state.answers = blank_answers();
    set_proposer_defaults(state.answers);
    set_first_driver_defaults(state.answers.drivers[0]);
    set_car_defaults(state.answers);
}

CurrentClient client_on_file(const ClientKey& key, const ClientAddress& address) {
    return {.key = key,
            .address = address_lines(address),
            .telephone = address.get(ADDRESS_TELEPHONE),
            .postcode = address.get(ADDRESS_POSTCODE),
            .deleted = address.get(ADDRESS_RECORD_STATUS) == RECORD_DELETED};
}

void take_client(EntryState& state, const CurrentClient& client) {
    state.client = client;
    state.surname = sys_pad(client.key.surname, SURNAME_WIDTH);
    state.initials = sys_pad(client.key.initials, INITIALS_WIDTH);
}

// Call it after take_client, which replaces the whole client and would put new_quote, quote_slot
// and operator_name back.
void take_saved_quote(EntryState& state, int quote_slot, const QuoteEntry& entry) {
    state.client.new_quote = false;
    state.client.quote_slot = quote_slot;
    state.client.operator_name = entry.get(QUOTE_OPERATOR);

    state.answers = restore_saved_quote(entry);
    for (ClaimEntry& claim : state.answers.claims) put_slashes_in(claim.date);
    for (ConvictionEntry& conviction : state.answers.convictions) put_slashes_in(conviction.date);
}
