/*
 * Checks that merge_letter replaces bracketed codes in a letter with words drawn from a
 * MergeSource: the client's key, his saved address and quotation, the selected result row and a
 * date. The fixture fills the source from the saved client, and tests then overwrite single fields
 * in it. The date is fixed, so the expected text does not depend on the day of the run.
 */
#include "results/letters/merge_fields.hpp"

#include "records/vehicles.hpp"
#include "tests/results/saved_client_test.hpp"

namespace {

class Merge : public SavedClientTest {
protected:
    MergeSource source{state.client.key, saved(), state.selected->row, {2026, 3, 22}};
};

TEST_F(Merge, EachKindOfCodeGivesItsWords) {
    // Codes are turned into words through these files and the vehicle data, so they must exist
    // before the first merge. An occupation without an entry, such as Z99000 below, is printed as
    // its code.
    office.write("JOBS.DAT", "A01 ACTOR\r\nC57 CLERK  \r\n");
    office.write("DISAB.DAT", "001 ASTHMA\r\n004 DIABETES\r\n");
    add_vehicles({{{"17501201", "FORD", "ESCORT 1", "1300"}}});

    ProposalFile answers = smiths_proposal();
    answers.drivers[0].disability = answers.drivers[1].disability = "04-";
    answers.drivers[1].occupation = "Z99000";
    answers.claims[0] = {"2", "010325", "500", "N", "A"};
    answers.convictions[0].driver = "1";
    // These are references into the source, so setting a field here changes what the merge sees.
    auto& [address, entry] = source.saved;
    store_answers(entry, answers);
    entry.set(QUOTE_INSURER_CODE, "HARB");
    // Differs on purpose from the 315.00 of the selected row, which must win while the client's
    // details are present.
    entry.set(QUOTE_PREMIUM, "99.00");
    entry.set(QUOTE_RENEWAL_DATE, "010227");
    entry.set(QUOTE_LAST_QUOTED, "14/03/26");
    address.set(ADDRESS_OCCUPATION, "BANK CLERK");
    address.set(ADDRESS_MARITAL_STATUS, "P");
    address.set(ADDRESS_SELF_EMPLOYED, "Y");
    address.set(ADDRESS_DEPENDANTS, "2");

    const std::pair<const char*, const char*> cases[] = {
        {"[date]", "22nd March 2026"},
        {"[titl] [surn], [stat] [cocc]", "Mr/Ms Smith, parted Bank Clerk"},
        {"[resd]/[strt]/[town]/[cnty]/[pcod]", "1 HIGH STREET//GUILDFORD/SURREY/GU12 1AB"},
        {"[semp] [nodp] [polt]", "yes 2 Motor"},
        {"[code] [prem] [pprm] [nocd]", "HARBOUR MOTOR 315.00 345.00 -60%"},
        {"[phon]", "0171 555 010"},
        {"[rend] [quot] [cvdt]", "01/02/27 14/03/26 "},
        {"[mdsx] [2dsx] [2dre] [mdrl] [mdlt] [yff2]", "male female wife other full frequent"},
        {"[mdoc] [2occ] [3occ]", "CLERK Z99000 "},
        {"[mmdc] [d2dc] [d3dc]", "04- DIABETES "},
        {"[cref] [body], [gard]", "Ford Escort hatchback, garaged"},
        {"[covr], [drvs], [cuse]", "comprehensive, insured & spouse, social, domestic & pleasue"},
        {"[c1dn] [cld1] [c1ff]", "2 010325 no"},
    };
    for (const auto& [letter, merged] : cases) EXPECT_EQ(merge_letter(letter, source), merged);
}

TEST_F(Merge, WithoutTheClientsDetailsTheQuoteAnswersForPremiumAndInsurer) {
    auto& [address, entry] = source.saved;
    // With the address emptied, [prem] falls back to the quotation's 99.00. The name and title
    // merge to nothing, which leaves the two blanks at the end of the expected text.
    address = {};
    entry.set(QUOTE_INSURER_CODE, "HARB");
    entry.set(QUOTE_PREMIUM, "99.00");
    EXPECT_EQ(merge_letter("[prem] [code] [surn] [titl]", source), "99.00 HARBOUR MOTOR  ");
}

TEST_F(Merge, UnknownCodesGoAndOpenBracketsStay) {
    // A bracket stays as typed if it is never closed, if another opens before it closes, or if a
    // line end comes first. A form feed ends the letter, so the [surn] after it is not merged.
    const std::pair<const char*, const char*> cases[] = {
        {"a[none]b[]c[    ]d", "abcd"},      {"ends [surn", "ends [surn"},
        {"[ see [surn] ]", "[ see Smith ]"}, {"[one\ntwo]", "[one\ntwo]"},
        {"page\n\f\n[surn]", "page\n"},
    };
    for (const auto& [letter, merged] : cases) EXPECT_EQ(merge_letter(letter, source), merged);
}

}  // namespace
