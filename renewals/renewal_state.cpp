#include "renewals/renewal_state.hpp"

#include <array>
#include <vector>

#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "records/client_address.hpp"
#include "records/work_files.hpp"

namespace {

enum StateLine : std::size_t {
    AUTO_LIST,
    SEARCH_FROM,
    START_DATE,
    END_DATE,
    CLIENT_KEY,
    POLICIES_READ,
    POLICIES_FOUND,
    POLICY_LINE,
    INSURER_CODE,
    POLICY_NUMBER,
    PRINTER_KIND,
    STATE_LINES,
};

// The lines of other products are not counted: another station may add some meanwhile.
constexpr int FIRST_POLICY_LINE = ClientAddress::LENGTH / DB_LINE_LENGTH;
constexpr int LINES_PER_POLICY = QuoteEntry::LENGTH / DB_LINE_LENGTH;

// A blank kind prints as a matrix printer does, and is written as one: earlier versions of the
// suite take a blank line for a state cut short, and would not resume from it.
char written_kind(char kind) {
    return kind == ' ' ? PRINTER_MATRIX : kind;
}

std::string state_text(const RenewalState& state) {
    std::array<std::string, STATE_LINES> lines;
    lines[AUTO_LIST] = state.selection.auto_list;
    lines[SEARCH_FROM] = state.selection.search_from;
    lines[START_DATE] = state.selection.start_date;
    lines[END_DATE] = state.selection.end_date;
    lines[CLIENT_KEY] = client_key_text(state.policy.key);
    lines[POLICIES_READ] = std::to_string(state.policies_read);
    lines[POLICIES_FOUND] = std::to_string(state.policies_found);
    lines[POLICY_LINE] =
        std::to_string(FIRST_POLICY_LINE + state.policy.quote_slot * LINES_PER_POLICY);
    lines[INSURER_CODE] = state.insurer_code;
    lines[POLICY_NUMBER] = state.policy_number;
    lines[PRINTER_KIND] = written_kind(state.printer_kind);

    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

std::optional<RenewalState> parse_state(std::string_view text) {
    const std::vector<std::string> lines = split(text, '\n');
    if (lines.size() < STATE_LINES) return std::nullopt;

    RenewalState state;
    const auto fill = [&](std::string& field, StateLine line) {
        field = sys_pad(lines[line], field.size());
    };
    fill(state.selection.auto_list, AUTO_LIST);
    fill(state.selection.search_from, SEARCH_FROM);
    fill(state.selection.start_date, START_DATE);
    fill(state.selection.end_date, END_DATE);
    state.policies_read = to_int(lines[POLICIES_READ]);
    state.policies_found = to_int(lines[POLICIES_FOUND]);
    const int policy_line = to_int(lines[POLICY_LINE]);
    state.policy = {parse_client_key(lines[CLIENT_KEY]),
                    (policy_line - FIRST_POLICY_LINE) / LINES_PER_POLICY};
    state.insurer_code = lines[INSURER_CODE];
    state.policy_number = lines[POLICY_NUMBER];
    state.printer_kind = char_at(lines[PRINTER_KIND], 0);

    // Any kind at all, a blank one too: a kind that is not known prints as a matrix printer does,
    // and the run must not be lost over it. Only a state cut short lacks the line.
    const bool is_sound = range_of(state.selection) && policy_line >= FIRST_POLICY_LINE &&
                          !lines[PRINTER_KIND].empty();
    return is_sound ? std::optional(state) : std::nullopt;
}

}  // namespace

void save_renewal_state(const RenewalState& state) {
    platform::replace_text_file(renewal_state_file_name(), state_text(state));
}

RenewalState load_renewal_state() {
    const std::string name = renewal_state_file_name();
    const std::optional<RenewalState> state =
        parse_state(platform::read_text_file(name).value_or(""));
    if (!state) throw Failure("Cannot resume the renewals from", name);
    return *state;
}
