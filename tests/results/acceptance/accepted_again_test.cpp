// A policy whose acceptance was cut short, by a station that died or a ledger that could not be
// written, is posted what it lacks when it is accepted again, and nothing twice.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "lib/text/dates.hpp"
#include "platform/files.hpp"
#include "results/acceptance/accept_quotation.hpp"
#include "tests/results/saved_client_test.hpp"
#include "tests/support/station.hpp"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char POLICY[] = "SMITH\tJ\t00000";
constexpr char CLIENT[] = "SMITH\tJ\t000";
constexpr const char* LEDGERS[] = {"HB", "LEGL", "SUSP", "INSTPMT", "DAYBOOK"};

// The quoted 315.00 is 300.00 for the insurer and 15.00 for legal expenses. Three instalments,
// with a load of 10 % on the 315.00 as the fee. Every typed field is cleared first, so that the
// same keys serve a policy accepted before.
const std::string FORM =
    "{Enter*3}{F2}010227{Enter}{F2}12{Enter}{F2}BI{Enter}3{Enter*2}10{Enter}"
    "{Enter}{F2}30{Enter}{F2}N{Enter}{F2}F100{Enter*3}";
// 100.00 of the premium by cheque, the legal expenses in cash, and nothing of the fee.
const std::string CONFIRMATION =
    "{Enter*2}{F2}100{Enter}{F2}CK{Enter}{Enter*2}{F2}15{Enter}{F2}C{Enter}{Enter*4}";

using Records = std::map<std::string, std::string>;

// Every ledger's records, by ledger and key, with the debit note numbers as "D#######".
Records postings() {
    Records records;
    for (const char* name : LEDGERS) {
        std::optional<Database> ledger = db_open({name});
        while (ledger && ledger->db_next()) {
            std::string text = ledger->db_read();
            for (std::size_t at = text.find("D000"); at != std::string::npos;
                 at = text.find("D000", at + 1)) {
                text.replace(at + 1, 7, "#######");
            }
            records[std::string(name) + " " + ledger->db_key()] = text;
        }
    }
    return records;
}

// The files of the office, which is the current directory.
using Files = std::map<std::string, std::string>;

Files office_files() {
    Files files;
    for (const fs::directory_entry& file : fs::directory_iterator(".")) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        files[file.path().filename()] = bytes.str();
    }
    return files;
}

void restore(const Files& files) {
    for (const auto& [name, bytes] : office_files()) {
        if (!files.contains(name)) fs::remove(name);
    }
    for (const auto& [name, bytes] : files) std::ofstream(name, std::ios::binary) << bytes;
}

class AcceptedAgain : public SavedClientTest {
protected:
    void accept(const std::string& keys) {
        console.type(keys);
        EXPECT_TRUE(console.run([&] { accept_quotation(state); })) << console.text();
        EXPECT_FALSE(console.has_keys_left());
    }

    // As when the terminal is closed there: the program ends with the screen shown.
    void accept_until(const std::string& keys, std::string_view shown) {
        console.type(keys);
        EXPECT_FALSE(console.run([&] { accept_quotation(state); }));
        EXPECT_THAT(console.text(), HasSubstr(shown));
    }

    // In another station, which dies at the given write. True when it died.
    bool dies_accepting(int writes_allowed, platform::WriteFault::Kind death) {
        return killed_in_another_station([&] {
            const platform::WriteFault fault("", writes_allowed, death);
            accept(FORM + CONFIRMATION);
        });
    }

    // The figures of the keys above, worked by hand: commission is 12.50 % of 300.00, and the
    // 100.00 is the first instalment.
    // clang-format off
    static void expect_posted_as_confirmed() {
        const std::string today = dd_mm_yy(current_date());
        const std::string month = format_text("TOTAL%02d%02d", current_date().month, current_date().year % 100);
        EXPECT_THAT(lines_in("HB", POLICY), ElementsAre(
            "12.50    F100                        HARB               $$         3  M",
            today + "CK      300.00     37.50    100.00                      D0000001PMT 1/3       200.00    262.50",
            today + "LEXP     15.00               15.00                      D0000002LEGL SCHME    200.00    262.50",
            today + "FEE      31.50                                          D0000003FOR CREDIT    231.50    262.50"));
        EXPECT_THAT(lines_in("HB", month), ElementsAre("    231.50     37.50    231.50    262.50"));
        EXPECT_THAT(lines_in("LEGL", CLIENT).at(1), HasSubstr("15.00                      D0000002                0.00     15.00"));
        EXPECT_THAT(lines_in("LEGL", month), ElementsAre("     15.00                0.00      0.00"));
        EXPECT_THAT(lines_in("SUSP", month), ElementsAre("     31.50               31.50     31.50"));
        EXPECT_THAT(lines_in("INSTPMT", POLICY), ElementsAre(
            "HB                      F100    3   300.00",
            " 1" + today + " 100.00" + today + " 100.00 200.00",
            HasSubstr("100.00"), HasSubstr("100.00")));
        EXPECT_THAT(lines_in("DAYBOOK", ddmmyy(current_date())), ElementsAre(
            "F100     SMITH J             MOTOR     HB  BICK    100.00",
            "F100     SMITH J             MOTOR     HB  LPC      15.00",
            "F100     SMITH J             MOTOR     HB  FP"));
    }
    // clang-format on

    // The debit notes of the legal expenses and the fee are the ones in the insurer's ledger.
    static void expect_notes_agree() {
        const std::vector<std::string> policy = lines_in("HB", POLICY);
        ASSERT_EQ(policy.size(), 4U);
        EXPECT_EQ(lines_in("LEGL", CLIENT).at(1).substr(64, 8), policy[2].substr(64, 8));
        EXPECT_EQ(lines_in("SUSP", CLIENT).at(1).substr(64, 8), policy[3].substr(64, 8));
    }
};

TEST_F(AcceptedAgain, AfterTheTerminalWasClosedAtTheConfirmationItIsPostedAsFirstConfirmed) {
    accept_until(FORM, "Confirmation  Screen");
    EXPECT_EQ(saved().entry.get(QUOTE_POLICY_SEQ), "00");
    EXPECT_TRUE(postings().empty());

    // Another insurer's quotation cannot take the policy.
    set_insurer({.code = "QUAY", .account_code = "QY", .commission = "10.00"});
    accept(FORM);
    EXPECT_TRUE(postings().empty());

    set_insurer({.code = "HARB", .account_code = "HB", .commission = "12.50"});
    console.type(FORM).then([&] {
        EXPECT_THAT(console.text(), HasSubstr("Premium:      300.00"));
        EXPECT_THAT(console.text(), HasSubstr("Legal Exp:     15.00"));
        EXPECT_THAT(console.text(), HasSubstr("Broker Fee:    31.50"));
    });
    accept(CONFIRMATION);

    expect_posted_as_confirmed();

    // Posted whole, it is accepted as any booked policy is.
    const Records posted = postings();
    console.type("").then(
        [&] { EXPECT_THAT(console.text(), HasSubstr("WARNING - You cannot change insurer")); });
    accept(FORM);
    EXPECT_EQ(postings(), posted);
    EXPECT_EQ(office.read("CRDRNOTE.DAT"), "0000000000000003");
}

TEST_F(AcceptedAgain, ByDirectDebitTheLedgersAreOfferedThePremiumWithoutItsLoading) {
    state.selected->row.scheme_no = 36;
    accept_until("{Enter*3}010227{Enter}12{Enter}DD{Enter}{Esc}", "Confirmation  Screen");
    EXPECT_EQ(saved().entry.get(QUOTE_PREMIUM), "321.00  ");

    accept("{Esc}{Esc}");
    EXPECT_EQ(saved().entry.get(QUOTE_PREMIUM), "321.00  ");
    EXPECT_THAT(lines_in("HB", POLICY).at(1), HasSubstr("DD      300.00     37.50    300.00"));
}

// The ledger that fails is told, and the policy accepted again with the same keys.
TEST_F(AcceptedAgain, ALedgerThatFailedGetsItsPostingAndTheOthersNothingTwice) {
    const Files before = office_files();
    accept(FORM + CONFIRMATION);
    expect_posted_as_confirmed();
    const Records whole = postings();

    for (const char* failing : LEDGERS) {
        SCOPED_TRACE(failing);
        restore(before);
        {
            const platform::WriteFault full_disk(failing);
            accept(FORM + CONFIRMATION + "{Enter}");
        }
        EXPECT_NE(postings(), whole);
        // Without the policy in the insurer's ledger, none of the others was posted.
        if (std::string_view(failing) == "HB") {
            EXPECT_TRUE(postings().empty());
        }

        accept(FORM + CONFIRMATION);
        EXPECT_EQ(postings(), whole);
        expect_notes_agree();
        accept(FORM);
        EXPECT_EQ(postings(), whole);
    }
}

// Every ledger then holds each item once, as one whole acceptance leaves them, with each month's
// total the sum of its items; and a third acceptance posts nothing.
TEST_F(AcceptedAgain, AStationKilledAtAnyWriteOfTheAcceptanceLeavesItsPostingsToTheNext) {
    const Files before = office_files();
    accept(FORM + CONFIRMATION);
    expect_posted_as_confirmed();
    const Records whole = postings();

    for (const auto death :
         {platform::WriteFault::DEATH_HALF_WAY, platform::WriteFault::DEATH_AFTER}) {
        SCOPED_TRACE(death == platform::WriteFault::DEATH_AFTER ? "dying after a write"
                                                                : "dying half way through a write");
        int writes = 0;
        for (restore(before); dies_accepting(writes, death); restore(before), ++writes) {
            SCOPED_TRACE("at write " + std::to_string(writes));
            const bool posted_whole = postings() == whole;
            accept(FORM + (posted_whole ? "" : CONFIRMATION));
            EXPECT_EQ(postings(), whole);
            expect_notes_agree();
            accept(FORM);
            EXPECT_EQ(postings(), whole);
            if (HasFailure()) return;
        }
        EXPECT_GT(writes, 20);
    }
}

}  // namespace
