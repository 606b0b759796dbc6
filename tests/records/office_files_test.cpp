/*
 * Checks three small files of an office: the scheme switches, the rate version and the insurer
 * codes. The tests either parse text directly or write a file to a scratch office and read it
 * through the library. A missing file is no error in these reads: it gives default switches, an
 * empty version or the insurer code itself as the name.
 */
#include <gtest/gtest.h>

#include "lib/text/text.hpp"
#include "records/insurer_codes.hpp"
#include "records/rate_version.hpp"
#include "records/scheme_switches.hpp"
#include "tests/support/scratch_office.hpp"

namespace {

using namespace std::string_literals;

TEST(SchemeSwitches, ReadsThreeLinesHoweverTheyEnd) {
    // A line may end in CR LF, CR or LF, and text after the third is ignored. An empty second line
    // reads as 0. The \x1a ends the file, so the line after it is lost, and a NUL cuts off the
    // 15.00 behind it. Switches past the 175th are dropped.
    const std::pair<std::string, SchemeSwitchFile> cases[] = {
        {"YNY\r\n15.00\r\nGU12 1  \r\nmore", {"YNY", 15, "GU12 1"}},
        {"YNY\r12.50\nB 32 1", {"YNY", 12.5, "B 32 1"}},
        {"YNY\r\n\r\nGU12 1\r\n", {"YNY", 0, "GU12 1"}},
        {"YNY\r\n15.00\x1a\r\nGU12 1", {"YNY", 15, ""}},
        {"YNY\r\n\0"s + "15.00", {"YNY", 0, ""}},
        {std::string(200, 'Y') + "\r\n15.00\r\nGU12 1\r\n", {std::string(175, 'Y'), 15, "GU12 1"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parse_scheme_switches(text), expected) << text;
    }
}

TEST(SchemeSwitches, AreAllOffUntilTheFileIsWritten) {
    const ScratchOffice office;
    EXPECT_EQ(read_scheme_switches(), SchemeSwitchFile{});

    const SchemeSwitchFile file{"YN", 12.99F, "GU12 1"};
    write_scheme_switches(file);
    EXPECT_EQ(office.read("MQSETUP.DAT"), "YN\r\n12.99\r\nGU12 1\r\n");
    EXPECT_EQ(read_scheme_switches(), file);
}

TEST(RateVersion, IsTheFirstTwoCharactersOfItsFile) {
    const ScratchOffice office;
    EXPECT_EQ(read_rate_version(), "");
    office.write("motver.dat", "1194");
    EXPECT_EQ(read_rate_version(), "11");
    office.write("motver.dat", "7\r\n");
    EXPECT_EQ(read_rate_version(), "7");
    // Written in two digits, because reading takes two characters.
    write_rate_version(3);
    EXPECT_EQ(read_rate_version(), "03");
}

TEST(InsurerCodes, EveryFieldHasItsOffsetAndMergeCode) {
    const struct {
        std::size_t offset;
        std::string merge_code;
        std::string value;
    } fields[] = {
        {0, "code", "ZU"},          {4, "", "ZURICH"},       {34, "", "ZURI"},
        {38, "", "12.50"},          {43, "agnm", "A 17"},    {58, "inme", "ZURICH INSURANCE"},
        {88, "iad1", "1 QUAY"},     {113, "iad2", "DOCKS"},  {138, "iad3", "PORTSMOUTH"},
        {163, "iad4", "HANTS"},     {188, "iad5", "PO1 1A"}, {198, "phon", "0705 000 001"},
        {210, "ifax", "0705 0002"}, {222, "icon", "MR DAY"}, {242, "", "RSVD"},
    };
    // Room for 37 records of 246 characters. Record 36 is the last and starts at 36 * 246 = 8856,
    // so reading record 37 gives an empty one.
    std::string text(37 * 246, ' ');
    for (const auto& field : fields)
        text.replace(8856 + field.offset, field.value.size(), field.value);
    const ScratchOffice office;
    office.write("CCODE.DAT", text);

    const InsurerCodeRecord record = read_insurer_record(36);
    EXPECT_EQ(record.short_name, "ZURICH");
    EXPECT_EQ(record.account_code, "ZURI");
    EXPECT_EQ(record.commission, "12.50");
    for (const auto& field : fields) {
        EXPECT_EQ(is_insurer_merge_code(field.merge_code), !field.merge_code.empty());
        if (field.merge_code.empty()) continue;
        EXPECT_EQ(insurer_field_by_code(field.merge_code, "ZU  "), field.value);
    }
    // Writing the records back gives the same text, including the RSVD at offset 242 that has no
    // merge code.
    EXPECT_EQ(insurer_codes_text(load_insurer_codes().value()), text);
    EXPECT_EQ(read_insurer_record(37), InsurerCodeRecord{});
}

TEST(InsurerCodes, LookUpsReachEverySchemeAndPreferTheExactCode) {
    const ScratchOffice office;
    EXPECT_EQ(insurer_name_by_code("AV"), "AV  ");
    EXPECT_EQ(insurer_short_name(0), "");
    // 175 is the answer for a code that is not found.
    EXPECT_EQ(insurer_index("AV"), 175);

    std::vector<InsurerCodeRecord> records(180);
    for (const auto& [number, code] : {std::pair{31, "AVON"}, {156, "AV"}, {179, "OLD"}}) {
        records[number].code = code;
        records[number].short_name = format_text("INSURER %d", number);
    }
    save_insurer_codes(records);

    EXPECT_EQ(insurer_short_name(156), "INSURER 156");
    // AVON at 31 comes earlier and also begins with AV, but the exact code at 156 wins.
    EXPECT_EQ(insurer_name_by_code("AV"), "INSURER 156");
    EXPECT_EQ(insurer_name_by_code("OLD "), "INSURER 179");
    EXPECT_EQ(insurer_name_by_code("AVO"), "Unknown Insurer Code");
    // For an unknown code the field lookup gives back the code, padded to four characters, where
    // insurer_name_by_code gives a message.
    EXPECT_EQ(insurer_field_by_code("inme", "AVO"), "AVO ");
    // insurer_index also accepts a beginning, so "AVO " finds AVON at 31. A blank code matches
    // none of the blank records, and OLD at 179 is not found here although the name lookup reaches
    // it.
    for (const auto& [code, index] :
         {std::pair{"AV  ", 156}, {"AVO ", 31}, {"    ", 175}, {"OLD ", 175}, {"NONE", 175}}) {
        EXPECT_EQ(insurer_index(code), index) << code;
    }
}

}  // namespace
