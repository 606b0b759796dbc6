/*
 * Checks the words with which the programs start one another, and the names of the work files
 * passed among them. Most cases go through expect_both_ways, so that what arguments_of writes for
 * one program is what that program's parser reads back. Words that a parser does not know give its
 * default arguments, whereas a file name that could lead outside the work files throws.
 */
#include "records/program_args.hpp"

#include <gmock/gmock.h>

#include "lib/config/config.hpp"
#include "lib/console/scoped_value.hpp"
#include "platform/failure.hpp"
#include "records/work_files.hpp"

namespace {

using Words = std::vector<std::string>;

const ClientKeyArg SMITH{{"SMITH", "J A", "001"}, 3};

template <typename Args>
void expect_both_ways(Args (*parse)(std::span<const std::string>), const Args& args,
                      const Words& words) {
    // Both directions are checked against the same words, so a change to the writer or the parser
    // alone shows up here.
    EXPECT_EQ(arguments_of(args), words);
    EXPECT_EQ(parse(words), args) << testing::PrintToString(words);
}

TEST(ClientKey, ComesBackFromTheCommandLineAsItself) {
    const std::pair<ClientKeyArg, std::string> cases[] = {
        {SMITH, "SMITH?J_A?001/3"},
        {{{"NONAME", "", ""}, 0}, "NONAME?\?/0"},
        {{{"100% O'NEILL & CO", "", "012"}, 9}, "100%_O'NEILL_&_CO??012/9"},
        {{{"T/A SMITH", "_?", "000"}, 1}, R"(T"/A_SMITH?"_"??000/1)"},
    };
    // A space travels as an underscore and a question mark parts the fields. A double quote marks
    // the next character as plain text: the initials _? become "_"? and the quote before the slash
    // in T/A keeps it from being taken for the one before the quote number.
    for (const auto& [client, argument] : cases) {
        EXPECT_EQ(encode_client_key(client), argument);
        EXPECT_EQ(decode_client_key(argument), client) << argument;
    }
    EXPECT_EQ(client_key_text(SMITH.key), "SMITH\tJ A\t001");
    // With no separators the whole argument is the surname, and the quote number is 0.
    EXPECT_EQ(decode_client_key("SMITH"), (ClientKeyArg{{"SMITH", "", ""}, 0}));
}

TEST(ProgramArgs, OfTheEntry) {
    expect_both_ways(parse_entry_args, {}, {"qent2-N"});
    expect_both_ways(parse_entry_args, {EntryStart::VARY, "P.DDD", SMITH},
                     {"qent2-V", "P.DDD", "SMITH?J_A?001/3"});
    expect_both_ways(parse_entry_args, {EntryStart::VARY_RENEWAL, "P.$$$", SMITH},
                     {"qent2-R", "P.$$$", "SMITH?J_A?001/3"});
    for (const Words& words : {Words{}, {""}, {"Y"}})
        EXPECT_EQ(parse_entry_args(words), EntryArgs{});
}

TEST(ProgramArgs, OfTheEngine) {
    using enum RunKind;
    const std::pair<EngineArgs, Words> cases[] = {
        {{{QUOTATION}, "P"}, {"qent-QA", "P", "_", "_"}},
        {{{RENEWAL, RateSet::PREVIOUS}, "P"}, {"qent-RB", "P", "_", "_"}},
        {{{QUOTATION, RateSet::PREVIOUS}, "P", {{'C', 100}}, RatingScope::ALL_SCHEMES},
         {"qent-QB", "P", "100C", "A"}},
        {{{.vary_run = true}, "P", {{'T', 50}}}, {"Vent-QA", "P", "050T"}},
        {{{.rate_set = RateSet::PREVIOUS, .vary_run = true}, "P", {{'P', 0}}},
         {"Vent-QB", "P", "000P"}},
        {{{.kind = RENEWAL, .insurer_index = 0}, "P"}, {"qent-R0", "P"}},
        {{{.kind = LISTING, .insurer_index = 175}, "P"}, {"qent-X175", "P"}},
    };
    // The character after the run's letter is A or B for the rate set, or else an insurer index,
    // and then no placeholders follow. An underscore holds the place of a word not given. In a
    // vary run the prefix is Vent.
    for (const auto& [args, words] : cases) expect_both_ways(parse_engine_args, args, words);
    EXPECT_EQ(parse_engine_args({}), EngineArgs{});
}

TEST(ProgramArgs, OfTheResults) {
    const Words words{"qent-R7", "P.$$$", "Q.DDD", "SMITH?J_A?001/3", "B.DDD", "C000"};
    const RunMode mode{.kind = RunKind::RENEWAL, .insurer_index = 7};
    // Here the letter comes before the figure, C000, while the engine's words have it behind, as
    // in 100C.
    expect_both_ways(parse_results_args, {mode, "P.$$$", "Q.DDD", SMITH, "B.DDD", {'C', 0}}, words);

    // Words 2 and 4 name files, so a path, a client database or an empty name is refused in either
    // place.
    for (const int file_word : {2, 4}) {
        for (const char* name : {"../CLIENT.DB1", "DATA\\CLIENT.DB1", "CLIENT.DB1", ""}) {
            Words bad = words;
            bad[file_word] = name;
            EXPECT_THROW(parse_results_args(bad), Failure) << name;
        }
    }
}

TEST(ProgramArgs, OfTheRenewals) {
    using enum RenewalsStart;
    const std::pair<RenewalsArgs, std::string> cases[] = {
        {{SELECTION}, ""},
        {{RENEWAL_LIST_DONE}, "qent-X"},
        {{RENEWAL_ANSWERED, {{312.5, 340}}}, "qent-R312.50=340.00/=="},
        {{RENEWAL_ANSWERED, {{312.5, 0}, 42, {298, 330.75}}}, "qent-R312.50=0.00/42=298.00=330.75"},
        {{RENEWAL_ANSWERED, {{0, 0}, 0, {345.6, 0}}}, "qent-R0.00=0.00/0=345.60=0.00"},
    };
    // A missing part differs from a zero: with nothing after the first pair the word ends in
    // "/==", while a given 0 and its pair are written out, as in "/0=345.60=0.00".
    for (const auto& [args, word] : cases) expect_both_ways(parse_renewals_args, args, {word});
    EXPECT_EQ(parse_renewals_args(Words{"Y"}), RenewalsArgs{});
}

TEST(WorkFiles, HaveFixedNamesOnOneMachineAndTheirOwnOnANetwork) {
    const ScopedValue single_user(suite_config().mode, std::string("S1"));
    EXPECT_EQ(new_work_file_name(RENEWAL_PROPOSAL_WORK_FILE), "QDETS.DDD");
    // On a single machine the name asked for is ignored, even one with a path.
    EXPECT_EQ(proposal_file_named("../OTHER.DDD"), "QDETS.DDD");

    const ScopedValue network(suite_config().mode, std::string("M1"));
    EXPECT_THAT(new_work_file_name(RENEWAL_PROPOSAL_WORK_FILE),
                testing::MatchesRegex(R"([A-Z0-9]{8}\.\$\$\$)"));
    // Two calls for the same kind of file give different names, so stations on a network do not
    // share one.
    EXPECT_NE(new_work_file_name(QUOTES_WORK_FILE), new_work_file_name(QUOTES_WORK_FILE));
    EXPECT_EQ(proposal_file_named("OTHER.DDD"), "OTHER.DDD");
    // Lower case passes, although the names made here are in capitals.
    EXPECT_EQ(proposal_file_named("a1b2c3d4.$$$"), "a1b2c3d4.$$$");
    // Refused are a path, even with the right ending, and names that end in neither .DDD nor .$$$.
    for (const char* name : {"../OTHER.DDD", "CLIENT.DB2", "QDETS", "CCONF.DAT"}) {
        EXPECT_THROW(proposal_file_named(name), Failure) << name;
    }
}

}  // namespace
