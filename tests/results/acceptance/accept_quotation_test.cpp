/*
 * Accepts a quotation by scripted keys and reads back what was stored in the client's record, the
 * diary and the ledgers. Keys and checks are queued on the console and run in order once accept
 * starts the acceptance, so type_then_see needs an accept after it. The figures start from a
 * quoted 315.00, of which 300.00 is the insurer's premium and 15.00 legal expenses. What one
 * accept stores stays for the next in the same test, so loops that need a fresh policy blank the
 * quote's entry first. Where ledgers are kept, a new policy with a premium and a renewal date goes
 * on from the form to the Confirmation Screen, which needs keys of its own.
 */
#include "results/acceptance/accept_quotation.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "lib/text/dates.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "results/acceptance/acceptance.hpp"
#include "tests/results/acceptance/acceptance_test.hpp"

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// A policy's key in the ledgers: surname, initials, 000 and then the two-digit policy number, here
// 00.
constexpr char FIRST_POLICY[] = "SMITH\tJ\t00000";
// Three Enters pass the registration, the protected bonus and the premium as offered; the renewal
// date and 12 months are then typed, which leaves the cursor on the payment method.
const std::string TO_METHOD = "{Enter*3}010227{Enter}12{Enter}";

class Accept : public AcceptanceTest {
protected:
    // With the settings empty nothing is posted and no Confirmation Screen follows, so the Esc
    // that leaves the form ends the acceptance.
    static void keep_no_ledgers() { suite_config().settings = {}; }
    // Padded to the field's width, so a premium compares as 300.00 with two trailing spaces.
    std::string stored(QuoteField field) const { return saved().entry.get(field); }
};

TEST_F(Accept, WritesThePolicyIntoItsQuoteAndNothingElse) {
    keep_no_ledgers();
    // The record as it was before, to be given just the fields below: comparing the two whole
    // texts then also catches a change to the other quote or the address.
    ClientRecord expected = *read_client(state.client.key);
    accept(
        "k123 abc{Enter}Y{Enter}{Enter}010227{Enter}12{Enter}CK{Enter}1/2/26{Enter}30{Enter}"
        "N{Enter}F100{Enter}Y{Enter}sees us mondays{Enter}");

    const std::pair<QuoteField, const char*> fields[] = {{QUOTE_POLICY_SEQ, "00"},
                                                         {QUOTE_REGISTRATION, "K123 ABC"},
                                                         {QUOTE_BONUS_PROTECTED, "Y"},
                                                         {QUOTE_PREMIUM, "330.00"},
                                                         {QUOTE_LEGAL_AMOUNT, "15.00"},
                                                         {QUOTE_RENEWAL_DATE, "010227"},
                                                         {QUOTE_COVER_MONTHS, "12"},
                                                         {QUOTE_PAYMENT_METHOD, "CK"},
                                                         {QUOTE_COVER_NOTE_DATE, "010226"},
                                                         {QUOTE_COVER_NOTE_DAYS, "30"},
                                                         {QUOTE_NCD_PROOF, "N"},
                                                         {QUOTE_FILE_REFERENCE, "F100"},
                                                         {QUOTE_INSURER_CODE, "HARB"},
                                                         {QUOTE_CURRENT_INSURER, "HARB"},
                                                         {QUOTE_COMMISSION, "12.50"},
                                                         {QUOTE_NOTE, "SEES US MONDAYS"}};
    for (const auto& [field, value] : fields) expected.quotes[1].set(field, value);
    expected.address.set(ADDRESS_NEXT_POLICY_SEQ, "01");
    EXPECT_EQ(client_record_text(*read_client(state.client.key)), client_record_text(expected));

    // Thirty days on from 1 February 2026 is 3 March, as that February has 28 days; the Chase NCD
    // line falls seven days on, on 8 February.
    EXPECT_THAT(lines_in("DIARY", "030326"), ElementsAre(HasSubstr("C/note - HARB: K123 ABC")));
    EXPECT_THAT(lines_in("DIARY", "080226"), ElementsAre(HasSubstr("Chase NCD")));
    EXPECT_FALSE(office.has("HB.DB1") || office.has("CRDRNOTE.DAT"));
}

// The policy is on the cover and maximum excess that its list was rated with. Where the list shared
// them with the proposal, the entry keeps them as they were keyed, and so all its bytes.
TEST_F(Accept, ThePolicyIsOnTheCoverAndExcessOfItsList) {
    keep_no_ledgers();
    const struct {
        const char* keyed;  // cover and excess
        CoverAndExcess rated_with;
        const char* stored;
    } cases[] = {
        {"C100", {'P', 0}, "P0  "},
        {"C100", {'T', 50}, "T50 "},
        {"T0  ", {'C', 250}, "C250"},
        {"C050", {'C', 50}, "C050"},
    };
    // Keyed C100 but rated on T with 50, the entry must end with cover T and excess 50, which
    // starts at the second character of the stored text. C050 rated at 50 keeps its 050, since the
    // two agree as numbers.
    for (const auto& [keyed, rated_with, stored_as] : cases) {
        QuoteEntry entry;
        ProposalFile answers = smiths_proposal();
        answers.cover = std::string(keyed, 1);
        answers.max_voluntary_excess = std::string(keyed + 1, 3);
        store_answers(entry, answers);
        // Each case starts from an unaccepted quote and a blank next number, so that the policy is
        // numbered 00 every time.
        change_saved_quote(state.client, [&](SavedQuote& quote) {
            quote.entry = entry;
            quote.address.set(ADDRESS_NEXT_POLICY_SEQ, "");
        });
        state.proposal.cover_letter = rated_with.cover;
        state.proposal.voluntary_excess = rated_with.voluntary_excess;
        accept("{Esc}");

        const std::pair<QuoteField, const char*> fields[] = {
            {QUOTE_POLICY_SEQ, "00"},
            {QUOTE_LEGAL_AMOUNT, "15.00"},
            {QUOTE_INSURER_CODE, "HARB"},
            {QUOTE_CURRENT_INSURER, "HARB"},
            {QUOTE_COMMISSION, "12.50"},
            {QUOTE_COVER, stored_as},
            {QUOTE_MAX_VOLUNTARY_EXCESS, stored_as + 1},
        };
        // The expected fields go onto the entry as it was before the acceptance, so the comparison
        // also covers the bytes that must stay untouched.
        for (const auto& [field, value] : fields) entry.set(field, value);
        EXPECT_EQ(saved().entry.text(), entry.text()) << keyed << " sold as " << stored_as;
    }
}

TEST_F(Accept, LegalExpensesComeOffThePremiumExactlyOnce) {
    keep_no_ledgers();
    const std::pair<const char*, const char*> cases[] = {
        {"{Enter*2}{Up}{Enter}{Up}{Enter}{Enter}{Esc}", "300.00  "},
        {"{Enter*2}{Esc}", "300.00  "},
        {"{Enter*2}{F2}200{Enter}{F2}200.00{Enter}{Esc}", "185.00  "},  // refused, then mended
        {"{Enter*2}{Up}{Enter}{F2}{Up}Y{Enter*2}{Esc}", "330.00  "},
    };
    for (const auto& [keys, premium] : cases) {
        // Without this the form would offer the premium stored by the case before, not one worked
        // from the quoted 315.00.
        change_saved_quote(state.client, [](SavedQuote& quote) { quote.entry = {}; });
        accept(keys);
        EXPECT_EQ(stored(QUOTE_PREMIUM), premium) << keys;
    }

    // Nothing is blanked here: the policy holds 330.00 from the last case, where Y for the
    // protected bonus raised the 300.00. Passing that premium with Enter must not take off another
    // 15.00 and leave 315.00.
    accept("{Enter*3}{Esc}");
    EXPECT_EQ(stored(QUOTE_PREMIUM) + stored(QUOTE_LEGAL_AMOUNT), "330.00  15.00");

    // Nor do they come off again the premium that Esc puts back, whatever was offered since.
    accept("{Enter*2}{F2}{Up}{Enter}{F2}5.00{Esc}");
    EXPECT_EQ(stored(QUOTE_PREMIUM) + stored(QUOTE_LEGAL_AMOUNT), "330.00  15.00");
}

// Over the quoted 315.00, with its 15.00 of legal expenses. A premium that is refused stays as
// typed, and refused, however often Enter is pressed; Esc then leaves the premium that the form
// held, here none.
TEST_F(Accept, APremiumIsTakenOnlyAsASumThatLeavesTheInsurerSomething) {
    keep_no_ledgers();
    constexpr char NOT_A_SUM[] = "Enter numeric no. - NN.NN";
    const struct {
        const char* typed;
        // The eight characters of the premium field after Enter. Typed without F2, 1000 overwrites
        // the first four characters of 315.00 and so leaves 100000.
        const char* field;
        const char* error;
        const char* stored_as;
    } cases[] = {
        {"{F2}1O0.00", "1O0.00  ", NOT_A_SUM, "        "},  // a letter O among the digits
        {"1000", "100000  ", NOT_A_SUM, "        "},        // over the quote, without its point
        {"{F2}200", "200     ", NOT_A_SUM, "        "},
        {"{F2}1 50.00", "1 50.00 ", NOT_A_SUM, "        "},
        {"{F2}-5.00", "-5.00   ", NOT_A_SUM, "        "},
        {"{F2}5.00", "5.00    ", "Enter a premium of at least the legal expenses - 15.00",
         "        "},
        {"{F2}15.00", "0.00    ", "", "0.00    "},
        {"{F2}200.00", "185.00  ", "", "185.00  "},
    };
    for (const auto& [typed, field, error, stored_as] : cases) {
        change_saved_quote(state.client, [](SavedQuote& quote) { quote.entry = {}; });
        const bool refused = *error != '\0';
        // A premium that is taken moves the cursor from row 9 to row 10; a refused one keeps it on
        // row 9. The check runs inside the accept of the same pass, while the values it refers to
        // still exist.
        const auto look = [&] {
            EXPECT_EQ(console.text_at(40, 9, 8), field) << typed;
            EXPECT_EQ(console.cursor().row, refused ? 9 : 10) << typed;
            EXPECT_TRUE(!refused || console.shows(error)) << typed;
        };
        console.type("{Enter*2}" + std::string(typed) + "{Enter}").then(look);
        if (refused) console.type("{Enter}").then(look);
        accept("{Esc}");
        EXPECT_EQ(stored(QUOTE_PREMIUM), stored_as) << typed;
    }
}

TEST_F(Accept, TheDirectDebitLoadingIsAddedOnceAndOnlyIfThatIsStillTheMethod) {
    keep_no_ledgers();
    state.selected->row.scheme_no = 36;
    // DD is entered first and then replaced by CK, so the loading that came with it must be gone
    // and the premium back at 300.00.
    accept(TO_METHOD + "DD{Enter}{Up}CK{Enter}{Esc}");
    EXPECT_EQ(stored(QUOTE_PREMIUM), "300.00  ");

    // DD adds 21.00 to the 300.00. The second pass starts from the stored 321.00, which must not
    // be loaded again. Five Enters reach the payment method because the renewal date and the
    // months are already held.
    for (int acceptance = 0; acceptance < 2; ++acceptance) {
        accept("{Enter*5}DD{Enter}{Esc}");
        EXPECT_EQ(stored(QUOTE_PREMIUM), "321.00  ");
    }
}

TEST_F(Accept, AFieldThatIsRefusedKeepsTheCursorAndEscStoresNoBadDate) {
    keep_no_ledgers();
    type_then_see("{Enter}X{Enter}", "Answer Y or N");
    type_then_see("N{Enter*2}{Enter}", "Enter DD/MM/YY");
    type_then_see("320127{Enter}", "Enter DD/MM/YY");
    // A refusal puts the cursor back at the start of the field without clearing it, so 01 typed
    // over 320127 makes 010127, which is taken.
    type_then_see("01{Enter}13{Enter}", "Enter numeric no. - NN");
    // The second Enter passes the payment method; 0113 is then a half-typed cover note date when
    // Esc leaves, and must not reach the record.
    accept("12{Enter*2}0113{Esc}");

    EXPECT_EQ(stored(QUOTE_RENEWAL_DATE), "010127");
    EXPECT_EQ(stored(QUOTE_COVER_NOTE_DATE), "      ");
}

// The renewal date and the cover note date alike: a day that its month lacks is refused, as is a
// date without its year's two digits, and Esc leaves what was stored.
TEST_F(Accept, ADateIsADayOfTheCalendar) {
    keep_no_ledgers();
    // 29 February is refused for 2027 and taken for 2028, a leap year. An empty second value marks
    // a refusal, and is also what the blanked entry must still hold.
    const std::pair<const char*, const char*> dates[] = {
        {"310227", ""},         {"300227", ""},        {"290227", ""},         {"290228", "290228"},
        {"31/04/27", ""},       {"30/4/27", "300427"}, {"31/12/27", "311227"}, {"0102", ""},
        {"01022", ""},          {"01022027", ""},      {"01/02/2", ""},        {"010227", "010227"},
        {"01/02/27", "010227"},
    };
    const std::pair<std::string, QuoteField> fields[] = {
        {"{Enter*3}", QUOTE_RENEWAL_DATE},
        {TO_METHOD + "CK{Enter}", QUOTE_COVER_NOTE_DATE},
    };
    for (const auto& [to_field, field] : fields) {
        for (const auto& [typed, stored_as] : dates) {
            change_saved_quote(state.client, [](SavedQuote& quote) { quote.entry = {}; });
            const bool refused = *stored_as == '\0';
            console.type(to_field + "{F2}" + typed + "{Enter}").then([&] {
                EXPECT_EQ(console.shows("Enter DD/MM/YY"), refused) << typed;
            });
            accept("{Esc}");
            EXPECT_EQ(trimmed(stored(field)), stored_as) << typed;
        }
    }
}

// Nor does the diary count from a cover note date that Esc leaves refused, nor from one that is
// cleared: the reminder runs from the date stored, here none, and so from today.
TEST_F(Accept, TheDiaryCountsFromNoRefusedOrClearedDate) {
    keep_no_ledgers();
    const struct {
        const char* held;
        const char* typed;
        const char* not_due_on;  // seven days on from the date typed or cleared
    } cases[] = {
        {"", "310227", "070327"},
        {"010327", "", "080327"},
    };
    for (const auto& [held, typed, not_due_on] : cases) {
        SCOPED_TRACE(typed);
        change_saved_quote(state.client, [&](SavedQuote& quote) {
            quote.entry = {};
            quote.entry.set(QUOTE_COVER_NOTE_DATE, held);
            quote.entry.set(QUOTE_COVER_NOTE_DAYS, "7");
        });
        accept(TO_METHOD + "CK{Enter}{F2}" + typed + "{Enter}{Esc}");
        EXPECT_EQ(trimmed(stored(QUOTE_COVER_NOTE_DATE)), "");
        // Counted from the cleared 010327, seven days would land on 080327; the reminder must
        // stand seven days from today instead.
        EXPECT_THAT(lines_in("DIARY", ddmmyy(add_days(current_date(), 7))),
                    Contains(HasSubstr("C/note - HARB")));
        EXPECT_THAT(lines_in("DIARY", not_due_on), SizeIs(0));
    }
}

// However the premium comes to the posting, no ledger is given less than nothing: below the legal
// expenses or with a sign on the form, left so by Esc, held so by an old record, or typed so on the
// Confirmation Screen, where Esc leaves the amount that it held.
TEST_F(Accept, NoRoadPostsLessThanNothing) {
    // The Esc ends the form, so keys added after it act on the Confirmation Screen, where two
    // Enters lead to the amount collected.
    const std::string confirmation = TO_METHOD + "C{Enter}{Esc}";
    const struct {
        const char* road;
        const char* held;
        std::string keys;
        bool posted;
    } cases[] = {
        {"below the legal expenses", "", "{Enter*2}{F2}5.00{Enter}{Esc}", false},
        {"left half typed", "", "{Enter*2}{F2}5.00{Esc}", false},
        {"with a sign", "", "{Enter*2}{F2}-5.00{Esc}", false},
        {"held by an old record", "-7.50", "{Esc}", false},
        {"confirmed with a sign", "", confirmation + "{F2}-50{Enter}{Esc}", true},
        {"confirmed half typed", "", confirmation + "{F2}-50{Esc}", true},
        {"collected with a sign", "", confirmation + "{Enter*2}{F2}-20{Enter}{Esc}", true},
    };
    for (const auto& [road, held, keys, posted] : cases) {
        SCOPED_TRACE(road);
        change_saved_quote(state.client, [&](SavedQuote& quote) {
            quote.entry = {};
            quote.entry.set(QUOTE_PREMIUM, held);
        });
        if (posted) {
            accept(keys);
        } else {
            // The message comes instead of the Confirmation Screen and takes an Enter of its own.
            type_then_see(keys, "This policy has no premium, so nothing");
            accept("{Enter}");
        }
        // The client's next number is not reset between cases, so the key is built from the number
        // just stored.
        const std::vector<std::string> policy =
            lines_in("HB", "SMITH\tJ\t000" + stored(QUOTE_POLICY_SEQ));
        if (posted) {
            // Commission of 12.50 % on 300.00 is 37.50: the amounts posted are those held before
            // the sign was typed.
            EXPECT_THAT(policy, Contains(HasSubstr("300.00     37.50")));
        }
        // A posted policy has its heading, the premium and the legal expenses; without instalments
        // there is no fee line.
        EXPECT_THAT(policy, SizeIs(posted ? 3 : 0));
        EXPECT_THAT(policy, Each(Not(HasSubstr("-"))));
        EXPECT_THAT(lines_in("DAYBOOK", ddmmyy(current_date())), Each(Not(HasSubstr("-"))));
    }
}

TEST_F(Accept, ThePolicyIsNumberedFromTheRecordAsItStandsWhenItIsStored) {
    keep_no_ledgers();
    // Queued ahead of accept, this runs while the acceptance is under way, so a number read as it
    // began would be out of date by the store.
    console.then([&] {
        change_client(state.client.key, [](ClientRecord& client) {
            client.address.set(ADDRESS_NEXT_POLICY_SEQ, "99");
        });
    });
    accept("{Esc}");
    accept("{Esc}");
    EXPECT_EQ(stored(QUOTE_POLICY_SEQ), "99");
    EXPECT_EQ(saved().address.get(ADDRESS_NEXT_POLICY_SEQ), "01");
}

TEST_F(Accept, StationsAcceptingTheClientsQuotesAtOnceGiveEachItsOwnNumber) {
    constexpr int STATIONS = 10;
    change_client(state.client.key, [](ClientRecord& client) { client.quotes.resize(STATIONS); });
    for (int slot = 0; slot < STATIONS; ++slot) {
        // The parent goes straight on to start the next station; the child alone runs the lines
        // below.
        if (fork() != 0) continue;
        Acceptance acceptance =
            begin_acceptance({state.client.key, slot}, state.selected->row, state.rated_with(), 0);
        store_acceptance(acceptance);
        // _exit ends the child without running the test program's exit handlers or flushing output
        // buffers copied from the parent.
        _exit(0);
    }
    while (wait(nullptr) > 0) continue;

    const ClientRecord client = read_client(state.client.key).value();
    // A set drops duplicates, so ten numbers in it show that no two stations took the same one.
    std::set<std::string> numbers;
    for (const QuoteEntry& entry : client.quotes) numbers.insert(entry.get(QUOTE_POLICY_SEQ));
    EXPECT_THAT(numbers, ElementsAre("00", "01", "02", "03", "04", "05", "06", "07", "08", "09"));
    EXPECT_EQ(client.address.get(ADDRESS_NEXT_POLICY_SEQ), "10");
}

TEST_F(Accept, BrokerInstalmentsAreAgreedConfirmedAndPosted) {
    type_then_see(TO_METHOD + "BI{Up}{Enter}{Enter}", "No. Pmts");
    // Both 0 and 13 are refused with the cursor kept on the number of payments. The 3 typed next
    // has a trailing space to overwrite the second digit of 13.
    console.type("0{Enter}13{Enter}").then([&] {
        EXPECT_EQ(console.cursor(), (Position{43, 15}));
    });
    // The load is 10 % of 315.00.
    type_then_see("3 {Enter*2}10{Enter}{Esc}", "Broker Fee:    31.50");
    type_then_see("{Enter*2}100{Enter}X{Enter}", "C=Cash, CK=Cheque, CC=Credit Card or DD");
    accept("CK{Enter}{F2}20{Enter}{Up}{Enter*4}{Enter*4}");

    // The balance runs on: 300.00 less the 100.00 collected is 200.00, with legal expenses altered
    // to 20.00 it is 220.00, and with the fee of 31.50 it is 251.50.
    EXPECT_THAT(lines_in("HB", FIRST_POLICY),
                ElementsAre(HasSubstr("HARB"), HasSubstr("D0000001PMT 1/3       200.00"),
                            HasSubstr("D0000002LEGL SCHME    220.00"),
                            HasSubstr("D0000003FOR CREDIT    251.50")));
    // A heading and one line for each of the three instalments.
    EXPECT_THAT(lines_in("INSTPMT", FIRST_POLICY), SizeIs(4));
    EXPECT_THAT(lines_in("DAYBOOK", ddmmyy(current_date())), SizeIs(3));
    EXPECT_EQ(state.legal_expenses_charge, 20);

    // The client's other quote starts afresh: no instalments, and no fee.
    state.client.quote_slot = 0;
    accept(TO_METHOD + "C{Enter}{Esc}{Esc}");
    EXPECT_THAT(lines_in("HB", "SMITH\tJ\t00001"), SizeIs(3));
    EXPECT_THAT(lines_in("INSTPMT", "SMITH\tJ\t00001"), SizeIs(0));
}

// Nor is a fee: a flat fee or a load with a sign gives the two tones and keeps the cursor.
TEST_F(Accept, AnInstalmentTermIsNeverLessThanNothing) {
    type_then_see(TO_METHOD + "BI{Enter}3{Enter}", "No. Pmts");
    console.type("-10.00{Enter}").then([&] { EXPECT_EQ(console.cursor(), (Position{43, 16})); });
    // F2 clears the refused flat fee; with none given, Enter leads on to the load, one row down.
    console.type("{F2}{Enter}-5{Enter}").then([&] {
        EXPECT_EQ(console.cursor(), (Position{43, 17}));
    });
    // The load is 5 % of 315.00.
    type_then_see("{F2}5{Enter}{Esc}", "Broker Fee:    15.75");
    accept("{Esc}");
}

TEST_F(Accept, AFlatFeeSkipsTheLoad) {
    type_then_see(TO_METHOD + "BI{Enter}12{Enter}10.00{Enter}{Esc}", "Broker Fee:    10.00");
    accept("{Esc}");
    // A heading and twelve instalments.
    EXPECT_THAT(lines_in("INSTPMT", FIRST_POLICY), SizeIs(13));
}

// The ledger that a policy is posted in is found from the code that it is booked under; one whose
// code the codes file no longer knows is taken for booked once it has a renewal date.
TEST_F(Accept, ABookedPolicyKeepsItsInsurerAndIsNotPostedAgain) {
    // The first Esc ends the form and the second the Confirmation Screen, which leaves the policy
    // posted and with the renewal date that the second codes file below relies on.
    accept(TO_METHOD + "{Esc}{Esc}");
    const InsurerCodeRecord quay{.code = "QUAY", .account_code = "QY"};
    // The first codes file knows HARB beside the new code; the second knows QUAY alone, so HARB's
    // ledger cannot be found from it.
    const std::pair<const char*, std::function<void()>> codes_files[] = {
        {"NEW REG", [&] { set_insurer_beside_harbour(quay); }},
        {"NEWER REG", [&] { set_insurer(quay); }},
    };
    for (const auto& [registration, lay_out_codes] : codes_files) {
        lay_out_codes();
        type_then_see("", "WARNING - You cannot change insurer from this screen");
        accept("{F2}" + std::string(registration) + "{Esc}");
        EXPECT_EQ(stored(QUOTE_REGISTRATION) + stored(QUOTE_INSURER_CODE),
                  sys_pad(registration, QUOTE_REGISTRATION.width) + "HARB");
    }
    EXPECT_FALSE(office.has("QY.DB1"));
}

TEST_F(Accept, AnAlteredContractCodeIsTheOneStored) {
    suite_config().settings = Settings("contract_code_installation = TEST01");
    // With this setting the form asks for the contract code first and offers HARB, so the keys
    // below pass one field more than usual.
    type_then_see("", "Alter Contract Code?   HARB");
    accept("HAR2{Enter}{Enter*3}{Esc}");
    EXPECT_EQ(stored(QUOTE_INSURER_CODE), "HAR2");
}

TEST_F(Accept, ALedgerThatFailsIsNamedAndNoneIsPosted) {
    // The fault lasts as long as this object, so it must outlive the accept below, which is what
    // runs the queued keys.
    const platform::WriteFault full_disk("LEGL");
    type_then_see(TO_METHOD + "DD{Enter}{Esc}{Home}{End}{Esc}", "Ledgers not posted: LEGL:");
    accept("{Enter}");
    // The insurer's ledger is not the one that failed, yet it must stay empty too.
    EXPECT_THAT(lines_in("HB", FIRST_POLICY), SizeIs(0));
    EXPECT_THAT(lines_in("DAYBOOK", ddmmyy(current_date())), SizeIs(0));
}

TEST_F(Accept, NeedsExactlyThisClientAndAQuoteInTheSlot) {
    const std::string before = office.read("CLIENT.DB2");
    // Both keys are copied into the list before the loop changes state.client. The first lacks the
    // last part of the client's key; the second names a slot that holds no quote.
    for (const ClientKeyArg& stranger :
         {ClientKeyArg{{"SMITH", "J", ""}, 0}, ClientKeyArg{state.client.key, 2}}) {
        state.client = stranger;
        EXPECT_THROW(accept_quotation(state), Failure);
    }

    // A surname that is not on file is told on the screen and waits for Enter, where the two cases
    // above throw.
    state.client.key.surname = "NONAME";
    type_then_see("", "It is not possible to accept 'NONAME'");
    accept("{Enter}");
    EXPECT_EQ(office.read("CLIENT.DB2"), before);
}

}  // namespace
