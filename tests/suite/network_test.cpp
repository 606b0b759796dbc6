// Eight stations of one office in network mode, each quoting a new client through the real entry,
// engine and results programs and accepting the quotation while the others do the same.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "lib/config/config.hpp"
#include "lib/text/text.hpp"
#include "records/client_database.hpp"
#include "records/client_key.hpp"
#include "records/insurer_codes.hpp"
#include "records/keyed_records.hpp"
#include "records/quote_entry.hpp"
#include "records/scheme_switches.hpp"
#include "tests/support/entry_reference_data.hpp"
#include "tests/support/installation.hpp"
#include "tests/support/terminal_session.hpp"

namespace {

using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

constexpr std::size_t LINE = 126;

struct Station {
    std::string surname;
    std::string initials;
    bool broker_instalments;
    int number;

    std::string registration() const { return format_text("K%d ABC", 100 + number); }
    std::string file_reference() const { return format_text("F%d", 100 + number); }
};

// Two stations quote namesakes at the same moment; every other station pays by broker
// instalments, which adds a fee and an instalment plan.
const std::vector<Station> STATIONS{
    {"ADAMS", "P J", false, 1}, {"BAKER", "P J", true, 2},  {"CLARK", "P J", false, 3},
    {"DAVIS", "P J", true, 4},  {"EVANS", "P J", false, 5}, {"SMITH", "J", true, 6},
    {"SMITH", "J", false, 7},   {"YOUNG", "P J", true, 8},
};

struct Step {
    std::string shown;
    std::string keys;
};

// A new client with one driver and a car; Ansvar quotes 210.00, of which 15.00 is legal expenses.
// The acceptance takes 50.00 by cheque against the premium, with a 30-day cover note.
std::vector<Step> station_script(const Station& station) {
    const std::string payment =
        station.broker_instalments ? "BI{Enter}3{Enter}10{Enter}" : "CK{Enter}";
    const std::string premium_code = station.broker_instalments ? "CK" : "";
    return {
        {"Enter surname of proposer", station.surname + "{Enter}" + station.initials + "{Enter}"},
        {"NEW Address:-", "4 Mill Lane{Enter}Ash{Enter*4}GU12 4AB{Enter}01252 1234{Enter}y{Enter}"},
        {"Operator's details:-", "ann{Enter}"},
        {"Enter full rating area", "{Enter}1{Enter*2}45{Enter*4}5{Enter*2}2{Enter}"},
        {"Driver details", "PAT{Enter*7}"},
        {"ACCOUNTANT", "{Down}{Enter}{Enter*2}N{Enter*7}"},
        {"Continue", "C"},
        {"Record Delete", "N"},
        {"Details of car & cover", "10000003{Enter*3}19{Enter}5000{Enter*2}"},
        {"Yellow", "B{Enter*12}{Enter}"},
        {"ANSVAR", "{Down}{Enter*2}R"},
        {"Cars", "N"},
        {"Using March Rates", "1"},
        {"210.00", "S{Enter}A" + station.registration() + "{Enter}N{Enter}{Enter}140327{Enter}" +
                       "12{Enter}" + payment + "{Enter}30{Enter}Y{Enter}" +
                       station.file_reference() + "{Enter*2}"},
        // The last key of the form posts the diary, and that of the confirmation the ledgers.
        {"Enter brief notes", "{Enter}"},
        {"Confirmation  Screen", "{Enter*2}50{Enter}" + premium_code + "{Enter*8}"},
        {"Confirmation  Screen", "{Enter}"},
        {"P=Tpo", "Q"},
    };
}

void lay_out_office(const ScratchOffice& office) {
    write_configuration(office, {.mode = "M1"});
    cfg_load();
    write_entry_reference_data();
    write_scheme_switches({"Y", 15, "GU12 1"});
    write_stub_program(office, "OBUREX");
    link_programs(office);
    office.write("SETTINGS.DAT", "ledger_installation_prefix = TE\r\n");
    save_insurer_codes(
        {{{.code = "ANSV", .short_name = "ANSVAR", .account_code = "AN", .commission = "10.00"}}});
    create_client_database();
}

// Every station is at each step before any goes on to the next, so that all eight search for
// their client before any is saved, and the keys that post an acceptance reach all eight at once.
void run_stations(const ScratchOffice& office) {
    std::vector<std::unique_ptr<TerminalSession>> sessions;
    std::vector<std::vector<Step>> scripts;
    for (const Station& station : STATIONS) {
        sessions.push_back(std::make_unique<TerminalSession>(
            office, "QENT", SessionOptions{{""}, "2026-03-14 10:00:00", {}}));
        scripts.push_back(station_script(station));
    }
    for (std::size_t step = 0; step < scripts.front().size(); ++step) {
        for (std::size_t station = 0; station < sessions.size(); ++station) {
            ASSERT_TRUE(sessions[station]->wait_for(scripts[station][step].shown))
                << STATIONS[station].surname << " at step " << step;
            sessions[station]->type(scripts[station][step].keys);
        }
    }
    for (const std::unique_ptr<TerminalSession>& session : sessions) {
        EXPECT_EQ(session->wait_for_exit(), 0);
    }
}

std::vector<std::string> lines_of(std::string_view record) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < record.size(); at += LINE) {
        lines.push_back(std::string(record.substr(at, LINE)));
    }
    return lines;
}

std::vector<std::string> keys_of(const std::vector<KeyedRecord>& records) {
    std::vector<std::string> keys;
    for (const KeyedRecord& record : records) keys.push_back(record.key);
    return keys;
}

std::string record_of(const std::vector<KeyedRecord>& records, std::string_view key) {
    for (const KeyedRecord& record : records) {
        if (record.key == key) return record.text;
    }
    return "";
}

// The clients' keys, each with its policy number, as the ledgers name their policies.
std::map<std::string, std::string> policy_keys_by_registration() {
    std::map<std::string, std::string> keys;
    for (const KeyedRecord& record : records_starting({"CLIENT"}, "", 100)) {
        const ClientRecord client = parse_client_record(parse_client_key(record.key), record.text);
        EXPECT_EQ(client.quotes.size(), 1U) << record.key;
        for (const QuoteEntry& quote : client.quotes) {
            EXPECT_EQ(quote.get(QUOTE_PREMIUM), "195.00  ") << record.key;
            const std::string registration = sys_rtrim(quote.get(QUOTE_REGISTRATION));
            EXPECT_FALSE(keys.contains(registration)) << registration << " saved twice";
            keys[registration] = record.key + quote.get(QUOTE_POLICY_SEQ);
        }
    }
    return keys;
}

std::vector<std::string> expected_keys(const std::map<std::string, std::string>& policies,
                                       bool broker_instalments_only, bool with_policy_number) {
    std::vector<std::string> keys;
    for (const Station& station : STATIONS) {
        if (broker_instalments_only && !station.broker_instalments) continue;
        const std::string policy = policies.contains(station.registration())
                                       ? policies.at(station.registration())
                                       : "(no client for " + station.registration() + ")";
        keys.push_back(with_policy_number ? policy : policy.substr(0, policy.size() - 2));
    }
    return keys;
}

// How many times each file reference begins a line at `offset`.
std::map<std::string, int> lines_by_file_reference(std::string_view record, std::size_t offset) {
    std::map<std::string, int> counts;
    for (const std::string& line : lines_of(record)) ++counts[sys_rtrim(line.substr(offset, 8))];
    return counts;
}

std::map<std::string, int> expected_references(int cheque_lines, int instalment_lines) {
    std::map<std::string, int> counts;
    for (const Station& station : STATIONS) {
        counts[station.file_reference()] =
            station.broker_instalments ? instalment_lines : cheque_lines;
    }
    return counts;
}

TEST(Network, EightStationsQuoteAndAcceptAtOnceAndEachPostingIsThereOnce) {
    const ScratchOffice office;
    lay_out_office(office);
    run_stations(office);
    if (HasFatalFailure()) return;

    // Both namesakes are kept, one numbered after the other.
    const std::map<std::string, std::string> policies = policy_keys_by_registration();
    std::vector<std::string> client_keys = keys_of(records_starting({"CLIENT"}, "", 100));
    EXPECT_THAT(client_keys, UnorderedElementsAreArray(expected_keys(policies, false, false)));
    EXPECT_THAT(client_keys, testing::Contains("SMITH\tJ\t000"));
    EXPECT_THAT(client_keys, testing::Contains("SMITH\tJ\t001"));

    // 195.00 less 10 % commission is 175.50 net. A balance is 195.00 less the 50.00 collected,
    // plus 15.00 of legal expenses, and for broker instalments a 10.00 fee: 160.00 or 170.00.
    const std::vector<KeyedRecord> insurer = records_starting({"AN"}, "", 100);
    std::vector<std::string> insurer_keys = expected_keys(policies, false, true);
    insurer_keys.push_back("TOTAL0326");
    EXPECT_THAT(keys_of(insurer), UnorderedElementsAreArray(insurer_keys));
    EXPECT_EQ(record_of(insurer, "TOTAL0326").substr(0, 40),
              "   1320.00    156.00   1320.00   1404.00");

    // Two notes for each policy paid by cheque, three for each paid by instalments.
    std::vector<std::string> notes;
    for (const KeyedRecord& policy : insurer) {
        if (policy.key.starts_with("TOTAL")) continue;
        const std::vector<std::string> lines = lines_of(policy.text);
        for (std::size_t line = 1; line < lines.size(); ++line) {
            notes.push_back(lines[line].substr(64, 8));
        }
    }
    std::vector<std::string> issued;
    for (int number = 1; number <= 20; ++number) issued.push_back(format_text("D%07d", number));
    EXPECT_THAT(notes, UnorderedElementsAreArray(issued));
    EXPECT_EQ(office.read("CRDRNOTE.DAT"), "0000000000000020");

    const std::vector<KeyedRecord> legal = records_starting({"LEGL"}, "", 100);
    std::vector<std::string> legal_keys = expected_keys(policies, false, false);
    legal_keys.push_back("TOTAL0326");
    EXPECT_THAT(keys_of(legal), UnorderedElementsAreArray(legal_keys));
    EXPECT_EQ(record_of(legal, "TOTAL0326").substr(0, 10), "    120.00");

    const std::vector<KeyedRecord> fees = records_starting({"SUSP"}, "", 100);
    std::vector<std::string> fee_keys = expected_keys(policies, true, false);
    fee_keys.push_back("TOTAL0326");
    EXPECT_THAT(keys_of(fees), UnorderedElementsAreArray(fee_keys));
    EXPECT_EQ(record_of(fees, "TOTAL0326").substr(0, 10), "     40.00");

    const std::vector<KeyedRecord> plans = records_starting({"INSTPMT"}, "", 100);
    EXPECT_THAT(keys_of(plans), UnorderedElementsAreArray(expected_keys(policies, true, true)));
    for (const KeyedRecord& plan : plans) EXPECT_EQ(lines_of(plan.text).size(), 4U) << plan.key;

    // The day's book has the premium and legal expenses of each, and the fees of instalments.
    const std::vector<KeyedRecord> day_book = records_starting({"DAYBOOK"}, "", 100);
    EXPECT_THAT(keys_of(day_book), ElementsAreArray({"140326"}));
    EXPECT_EQ(lines_by_file_reference(record_of(day_book, "140326"), 0), expected_references(2, 3));

    // Thirty days of cover note from the 14th of March end on the 13th of April.
    const std::vector<KeyedRecord> diary = records_starting({"DIARY"}, "", 100);
    EXPECT_THAT(keys_of(diary), ElementsAreArray({"130426"}));
    EXPECT_EQ(lines_by_file_reference(record_of(diary, "130426"), 17), expected_references(1, 1));

    // No quotation's work files, nor a file half written, are left in the install directory.
    for (const auto& file : std::filesystem::directory_iterator(office.path())) {
        const std::string name = upper_case(file.path().filename().string());
        EXPECT_FALSE(name.ends_with(".DDD") || name.ends_with(".$$$")) << name;
        EXPECT_LE(std::ranges::count(name, '.'), 1) << name;
    }
}

}  // namespace
