/*
 * Checks how a proposal's answers are packed into the fixed-width text of a quote entry and how
 * they come back out, aged by the time since the quote. The QuoteEntry tests pin down offsets and
 * widths with store_answers and stored_answers. The Requote tests go through pack_quote, which
 * also keeps the dates, and then restore_saved_quote or unpack_policy_quote, which move the
 * figures on. An entry therefore holds figures as at its quote date, and a caller has to pass the
 * current date to read them.
 */
#include "records/quote_entry.hpp"

#include <gtest/gtest.h>

#include "records/client_address.hpp"
#include "records/requote.hpp"

namespace {

constexpr Date QUOTED{2023, 3, 14};

// Digits in an uneven pattern, so that a field in the wrong place or of the wrong width shows.
QuoteEntry patterned_entry() {
    std::string text;
    for (std::size_t offset = 0; offset < QuoteEntry::LENGTH; ++offset) {
        // The remainders of the squares repeat every nine offsets, giving the digits 1 2 5 1 8 8 1
        // 5 2. None is a blank, so blanks counted later are places that no answer filled.
        text += static_cast<char>('1' + offset * offset % 9);
    }
    return QuoteEntry(text);
}

// The first driver has plain figures and the second the awkward ones: licence years written with a
// # and a disability code of 00-. The remaining drivers stay blank, which shows that ageing leaves
// them alone.
ProposalFile two_drivers() {
    ProposalFile answers = blank_answers();
    answers.years_ncd = "8 ";
    answers.drivers[0] = {.name = "",
                          .sex = "MM",
                          .dob = "20/06/80",
                          .age = "42",
                          .smoker = "N",
                          .licence = "F",
                          .licence_years = "20",
                          .occupation = "",
                          .part_time_occupation = "",
                          .claims = "N",
                          .convictions = "N",
                          .disability = "04-",
                          .disability_years = "5 ",
                          .relation = "M",
                          .frequency = "N",
                          .residency_years = "42",
                          .cars = "1"};
    DriverEntry& child = answers.drivers[1];
    child.sex = "SF";
    child.dob = "01/02/05";
    child.age = "18";
    child.licence_years = "#6";
    child.disability = "00-";
    child.disability_years = "00";
    child.residency_years = "18";
    return answers;
}

QuoteEntry entry_quoted_on(Date date) {
    QuoteEntry entry;
    pack_quote(entry, two_drivers(), date);
    return entry;
}

TEST(QuoteEntry, AnswersNeitherOverlapNorTouchThePolicy) {
    const QuoteEntry pattern = patterned_entry();
    QuoteEntry entry;
    // A fresh entry receives what was read from the pattern, so two answers sharing a place, or
    // one wider than its place, would change the count of blanks or the second reading.
    store_answers(entry, stored_answers(pattern));

    // The proposer has 31 characters, the claims 75, convictions 80, the car 64, each driver 68.
    EXPECT_EQ(std::ranges::count(entry.text(), ' '), 882 - 7 * 2 - (31 + 75 + 80 + 64 + 5 * 68));
    EXPECT_EQ(stored_answers(entry), stored_answers(pattern));
    // The second part holds no answers at all, just its mark.
    EXPECT_EQ(entry.text().substr(126, 126), sys_pad("", 124) + "M2");
}

TEST(QuoteEntry, AnswersLieWhereTheOtherProgramsLookForThem) {
    ProposalFile answers = two_drivers();
    answers.colour = "YELLOW";
    answers.family_cars = " 2";
    answers.claims[1].date = "05/11/24";
    answers.convictions[2].accident = "Y";
    answers.drivers[3].dob = "31/12/99";
    QuoteEntry entry;
    store_answers(entry, answers);

    // Dates lose their slashes and family_cars its leading blank. The drivers are not evenly
    // spaced: their dates of birth lie at 428, 467 and 611, so an offset cannot be worked out from
    // a fixed step.
    const std::pair<std::size_t, std::string> expected[] = {
        {30, "2"},       {47, "051124"},  {299, "Y"},      {354, "YELLOW"},
        {428, "200680"}, {467, "010205"}, {611, "311299"}, {880, "M7"}};
    for (const auto& [offset, text] : expected) {
        EXPECT_EQ(entry.text().substr(offset, text.size()), text) << offset;
    }
    EXPECT_EQ(stored_answers(entry).claims[0].date, "        ");
    EXPECT_EQ(stored_answers(entry).claims[1].date, "051124");
}

TEST(QuoteEntry, MergeCodesNameTheirFields) {
    EXPECT_EQ(quote_field_by_code("c1dn")->offset, 31);
    EXPECT_EQ(quote_field_by_code("rend")->offset, 198);
    EXPECT_EQ(quote_field_by_code("d4ry")->offset, 674);
    EXPECT_EQ(address_field_by_code("town")->width, 112);
    EXPECT_EQ(address_field_by_code("dpg3")->offset, 296);
    // Blank codes must match no field in either table, and neither must an unknown one.
    for (const char* code : {"", "    ", "mddc"}) {
        EXPECT_FALSE(quote_field_by_code(code) || address_field_by_code(code)) << code;
    }
}

TEST(Requote, RestoringTidiesTheAnswers) {
    ProposalFile answers = two_drivers();
    answers.ncd_protected = "Y";
    answers.years_company_car = "3 ";
    answers.second_car = "N";
    answers.ncd_first_car = "4";
    answers.claims[0].date = "  0322";
    answers.drivers[0].relation = "I";
    QuoteEntry entry;
    pack_quote(entry, answers, QUOTED);

    // Both dates are the same, so no figure ages and the differences below come from tidying
    // alone. A claim date with a blank day gets day 01, and the bonus of a first car goes when
    // second_car is N.
    const ProposalFile restored = restore_saved_quote(entry, QUOTED);
    EXPECT_EQ(restored.ncd_protected, "N");
    EXPECT_EQ(restored.years_company_car, "  ");
    EXPECT_EQ(restored.ncd_first_car, " ");
    EXPECT_EQ(restored.claims[0].date, "010322");
    EXPECT_EQ(restored.drivers[0].relation, "M");
}

TEST(Requote, FiguresMoveOnByWholeYears) {
    const ProposalFile aged = restore_saved_quote(entry_quoted_on(QUOTED), {2026, 7, 1});
    // Three whole years have passed, but the bonus stops at 9: 8 + 3 would be 11.
    EXPECT_EQ(aged.years_ncd, "9 ");
    // The age comes from the date of birth, 20/06/80, and not from adding three years, which would
    // give 45.
    EXPECT_EQ(aged.drivers[0].age, "46");
    EXPECT_EQ(aged.drivers[0].licence_years, "23");
    EXPECT_EQ(aged.drivers[0].disability_years, " 8");
    EXPECT_EQ(aged.drivers[0].residency_years, "45");
    EXPECT_EQ(aged.drivers[1].age, "21");
    // A figure with a # counts as no whole years, so three years later it is 3.
    EXPECT_EQ(aged.drivers[1].licence_years, " 3");
    EXPECT_EQ(aged.drivers[1].disability_years, "00");
    EXPECT_EQ(aged.drivers[2], blank_answers().drivers[2]);

    const auto licence_years = [](Date quoted, Date now) {
        return restore_saved_quote(entry_quoted_on(quoted), now).drivers[0].licence_years;
    };
    // Years are counted by month and the day is ignored: 1 March 2024 already completes the year
    // from 14 March 2023, while 28 February does not.
    EXPECT_EQ(licence_years(QUOTED, {2024, 2, 28}), "20");
    EXPECT_EQ(licence_years(QUOTED, {2024, 3, 1}), "21");
    // The stored year has two digits, so 99 to 01 must count as two years across the century.
    EXPECT_EQ(licence_years({1999, 12, 1}, {2001, 12, 1}), "22");
}

// Figures the user left alone keep their stored form, so 8 is not replaced by the 9 that was
// shown. A changed one is taken back to the quote date: 10 years now is stored as 10 - 3 = 7.
TEST(Requote, SavingAnAgedQuoteKeepsItsStoredFigures) {
    constexpr Date NOW{2026, 7, 1};
    QuoteEntry entry = entry_quoted_on(QUOTED);
    entry.set(QUOTE_POLICY_NUMBER, "P123");
    ProposalFile answers = restore_saved_quote(entry, NOW);
    answers.drivers[0].residency_years = "10";
    pack_quote(entry, answers, NOW);

    const ProposalFile stored = stored_answers(entry);
    EXPECT_EQ(stored.years_ncd, "8 ");
    EXPECT_EQ(stored.drivers[1].licence_years, "#6");
    EXPECT_EQ(stored.drivers[0].residency_years, " 7");
    EXPECT_EQ(entry.get(QUOTE_DATE), "140323");
    EXPECT_EQ(entry.get(QUOTE_LAST_QUOTED), "01/07/26");
    EXPECT_EQ(sys_rtrim(entry.get(QUOTE_POLICY_NUMBER)), "P123");
    EXPECT_EQ(restore_saved_quote(entry, NOW), answers);
}

// A bonus of 1 cannot be taken back three years, as that would be below nought. The quote date
// moves to today instead, and the figures are stored as they stand.
TEST(Requote, BonusLostSinceTheQuoteDateStaysLost) {
    constexpr Date NOW{2026, 7, 1};
    QuoteEntry entry = entry_quoted_on(QUOTED);
    ProposalFile answers = restore_saved_quote(entry, NOW);
    answers.years_ncd = "1 ";
    pack_quote(entry, answers, NOW);

    EXPECT_EQ(entry.get(QUOTE_DATE), "010726");
    EXPECT_EQ(restore_saved_quote(entry, NOW), answers);
}

TEST(Requote, ARenewalAgesTheDriversOnce) {
    QuoteEntry entry = entry_quoted_on(QUOTED);
    const ProposalFile renewed = unpack_policy_quote(entry, {2025, 4, 1});
    EXPECT_EQ(renewed.years_ncd, "9");
    EXPECT_EQ(renewed.drivers[0].age, "44");
    EXPECT_EQ(renewed.drivers[1].licence_years, "2");

    // Saving the aged answers must not store them as aged figures under the old date, or the next
    // reading would add the two years a second time.
    pack_quote(entry, restore_saved_quote(entry, {2025, 4, 1}), {2025, 4, 1});
    EXPECT_EQ(unpack_policy_quote(entry, {2025, 4, 2}), renewed);
}

}  // namespace
