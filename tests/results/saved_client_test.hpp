// An office with ledgers, in which the Smiths' second quote is saved and its quotation selected:
// 315.00, or 345.00 protected, of which 15.00 is for legal expenses.
#pragma once

#include <gmock/gmock.h>

#include "lib/config/config.hpp"
#include "lib/console/scoped_value.hpp"
#include "lib/console/window.hpp"
#include "lib/database/database.hpp"
#include "records/client_database.hpp"
#include "records/insurer_codes.hpp"
#include "results/results_state.hpp"
#include "tests/support/engine_output.hpp"
#include "tests/support/scripted_console.hpp"

// The member initialisers at the end of the class run before the constructor's body, so the ledger
// setting is already in force while the client is being saved.
class SavedClientTest : public ConsoleTest {
protected:
    SavedClientTest() {
        const ProposalFile proposal = smiths_proposal();
        // Two empty quotes to begin with; the loop below fills both with the same answers.
        ClientRecord smith{.key = client_of(proposal).key, .quotes = {{}, {}}};
        set_address_lines(smith.address, proposal.address_lines);
        for (QuoteEntry& entry : smith.quotes) store_answers(entry, proposal);
        // The database has to exist before the client is added to it further down.
        create_client_database();

        // Quotes are counted from 0, so 1 is the second.
        state.client = {add_client(smith), 1};
        state.proposal = summarise(proposal);
        state.legal_expenses_charge = 15;
        state.selected = {
            {.premium = 315, .protected_premium = 345, .ncd_percent = -60, .scheme_no = 155},
            "HARBOUR",
            ""};
        // The selected scheme is 155, which lies in the range that this fills, so its insurer is
        // HARBOUR until a test sets another.
        set_insurer(HARBOUR);
    }

    static inline const InsurerCodeRecord HARBOUR{.code = "HARB",
                                                  .short_name = "HARBOUR MOTOR",
                                                  .account_code = "HB",
                                                  .commission = "12.50",
                                                  .phone = "0171 555 010"};

    // Of every scheme from 36 on.
    static void set_insurer(const InsurerCodeRecord& insurer) {
        // The first 36 records stay blank. `resize` keeps them and fills the rest, up to the
        // number of schemes, with copies of the insurer.
        std::vector<InsurerCodeRecord> insurers(36);
        insurers.resize(SCHEME_COUNT, insurer);
        save_insurer_codes(insurers);
    }

    static constexpr int HARBOURS_OWN_SCHEME = 36;

    // Of every scheme after HARBOUR's own, the selected one among them.
    static void set_insurer_beside_harbour(const InsurerCodeRecord& insurer) {
        // Index 36 gets HARBOUR and 37 onwards the given insurer. Scheme 155 thus belongs to the
        // new one, while HARBOUR can still be found by its code.
        std::vector<InsurerCodeRecord> insurers(HARBOURS_OWN_SCHEME);
        insurers.push_back(HARBOUR);
        insurers.resize(SCHEME_COUNT, insurer);
        save_insurer_codes(insurers);
    }

    // The lines of a record without their trailing blanks; none when it is missing.
    static std::vector<std::string> lines_in(const std::string& database, std::string_view key) {
        // The search must succeed before the read, because it chooses the record that is read. A
        // database that does not open and a key that is not there both give an empty text, and so
        // no lines.
        std::optional<Database> book = db_open({database});
        const std::string text = book && book->db_find_exact(key) ? book->db_read() : "";
        // A record is a whole number of fixed-length lines. A remainder would mean that the cuts
        // below no longer fall between lines.
        EXPECT_EQ(text.size() % DB_LINE_LENGTH, 0U);
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size(); at += DB_LINE_LENGTH) {
            lines.push_back(sys_rtrim(text.substr(at, DB_LINE_LENGTH)));
        }
        return lines;
    }

    // Reads from the database rather than from `state`, so a test sees what was really stored.
    SavedQuote saved() const { return read_saved_quote(state.client); }

    const ScopedValue<Settings> settings{suite_config().settings,
                                         Settings("ledger_installation_prefix = TE")};
    const Window window{full_screen(ATTRIBUTE_PLAIN)};
    ResultsState state;
};
