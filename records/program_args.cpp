/*
 * Packs the arguments with which the programs start one another into words, and unpacks them
 * again. The words carry no names, so each writer and its reader must agree on their order and on
 * the layout inside a word. The readers draw their words from a WordReader, one call for each
 * position. The engine's list varies in length with the mode and the scope, while the renewals
 * program gets everything in a single word.
 */
#include "records/program_args.hpp"

#include "lib/text/numbers.hpp"
#include "records/work_files.hpp"

namespace {

constexpr char ENTRY_NEW[] = "qent2-N";
constexpr char ENTRY_VARY[] = "qent2-V";
constexpr char ENTRY_VARY_RENEWAL[] = "qent2-R";
constexpr std::string_view RENEWAL_ANSWER_PREFIX = "qent-R";
constexpr char LISTING_DONE[] = "qent-X";
// Holds a position open so that the next word keeps its own. Its one character is too short for
// the engine's reader to take it for an excess and a cover.
constexpr char UNUSED_WORD[] = "_";
constexpr int EXCESS_DIGITS = 3;

// The words in turn, then empty ones.
class WordReader {
public:
    // Keeps a view only, so the words must outlive the reader.
    explicit WordReader(std::span<const std::string> words) : words_(words) {}
    std::string next() { return read_ < words_.size() ? words_[read_++] : ""; }

private:
    std::span<const std::string> words_;
    std::size_t read_ = 0;
};

std::string excess_text(const CoverAndExcess& choice) {
    // The engine's reader cuts this text by position, so 50 is written "050". An excess must lie
    // between 0 and 999 to keep to the three digits.
    return format_text("%0*d", EXCESS_DIGITS, choice.voluntary_excess);
}

// "312.50=0.00"
std::string premiums_text(const RenewalQuote& quote) {
    return money_text(quote.premium) + '=' + money_text(quote.protected_premium);
}

std::string answer_text(const RenewalAnswer& answer) {
    const std::string current = premiums_text(answer.current);
    // The separators stay when no other scheme was chosen, as in "312.50=0.00/==", so that the
    // parser still finds each part in its place.
    if (!answer.selected_scheme) return current + "/==";
    return current + '/' + std::to_string(*answer.selected_scheme) + '=' +
           premiums_text(answer.selected);
}

RenewalAnswer parse_answer(std::string_view text) {
    // Each call takes the text before the separator and moves past it, so the calls below must
    // keep the order of the written text. If the separator is absent, the call takes all that is
    // left.
    const auto up_to = [&](char separator) {
        const std::string_view value = text.substr(0, text.find(separator));
        text = slice(text, value.size() + 1);
        return value;
    };
    RenewalAnswer answer;
    answer.current.premium = to_real(up_to('='));
    answer.current.protected_premium = to_real(up_to('/'));
    // An empty part leaves the scheme unset, which is not the same as scheme 0.
    if (const auto scheme = up_to('='); !scheme.empty()) answer.selected_scheme = to_int(scheme);
    answer.selected.premium = to_real(up_to('='));
    answer.selected.protected_premium = to_real(up_to('='));
    return answer;
}

}  // namespace

std::vector<std::string> arguments_of(const EntryArgs& args) {
    if (args.start == EntryStart::NEW_PROPOSAL) return {ENTRY_NEW};
    return {args.start == EntryStart::VARY ? ENTRY_VARY : ENTRY_VARY_RENEWAL, args.proposal_file,
            encode_client_key(args.client)};
}

EntryArgs parse_entry_args(std::span<const std::string> words) {
    WordReader reader(words);
    const std::string start = reader.next();
    // Any other first word, a missing one included, means a new proposal, and the words after it
    // are not read.
    if (!start.starts_with(ENTRY_VARY) && !start.starts_with(ENTRY_VARY_RENEWAL)) return {};
    // Braced initialisers are evaluated from left to right, so the file name is read before the
    // client key.
    return {.start = start.starts_with(ENTRY_VARY) ? EntryStart::VARY : EntryStart::VARY_RENEWAL,
            .proposal_file = reader.next(),
            .client = decode_client_key(reader.next())};
}

std::vector<std::string> arguments_of(const EngineArgs& args) {
    std::vector<std::string> words{mode_text(args.mode), args.proposal_file};
    const bool all_schemes = args.scope == RatingScope::ALL_SCHEMES;
    // With an insurer index and no request for all schemes, the mode and the file are the whole
    // list.
    if (args.mode.insurer_index && !all_schemes) return words;

    // The excess comes before the cover here: 50 and 'C' give "050C".
    words.push_back(args.vary_spec ? excess_text(*args.vary_spec) + args.vary_spec->cover
                                   : UNUSED_WORD);
    // The fourth word is the scope's own character when all schemes are wanted. Otherwise a run
    // that is not a vary run gets the placeholder, and a vary run ends after three words.
    if (all_schemes) {
        words.emplace_back(1, static_cast<char>(args.scope));
    } else if (!args.mode.vary_run) {
        words.push_back(UNUSED_WORD);
    }
    return words;
}

EngineArgs parse_engine_args(std::span<const std::string> words) {
    WordReader reader(words);
    EngineArgs args{.mode = parse_mode(reader.next()), .proposal_file = reader.next()};
    // More than three characters means that a cover follows the digits, so index 3 is valid.
    // "050C" gives cover 'C' and excess 50; a placeholder or a missing word leaves vary_spec
    // unset.
    if (const std::string varied = reader.next(); varied.size() > EXCESS_DIGITS) {
        args.vary_spec = {varied[EXCESS_DIGITS], to_int(slice(varied, 0, EXCESS_DIGITS))};
    }
    if (reader.next().starts_with(static_cast<char>(RatingScope::ALL_SCHEMES))) {
        args.scope = RatingScope::ALL_SCHEMES;
    }
    return args;
}

std::vector<std::string> arguments_of(const ResultsProgramArgs& args) {
    return {mode_text(args.mode), args.proposal_file,
            args.quotes_file,     encode_client_key(args.client),
            args.breakdown_file,  args.rated_with.cover + excess_text(args.rated_with)};
}

ResultsProgramArgs parse_results_args(std::span<const std::string> words) {
    WordReader reader(words);
    ResultsProgramArgs args;
    args.mode = parse_mode(reader.next());
    args.proposal_file = reader.next();
    args.quotes_file = work_file_named(reader.next());
    args.client = decode_client_key(reader.next());
    args.breakdown_file = work_file_named(reader.next());
    const std::string rated_with = reader.next();
    // The cover leads in this word, the reverse of the engine's: "C050" gives 'C' and 50.
    args.rated_with = {char_at(rated_with, 0), to_int(slice(rated_with, 1))};
    return args;
}

std::vector<std::string> arguments_of(const RenewalsArgs& args) {
    if (args.start == RenewalsStart::SELECTION) return {""};
    if (args.start == RenewalsStart::RENEWAL_LIST_DONE) return {LISTING_DONE};
    return {std::string(RENEWAL_ANSWER_PREFIX) + answer_text(args.answer)};
}

RenewalsArgs parse_renewals_args(std::span<const std::string> words) {
    const std::string word = WordReader(words).next();
    const RunKind kind = parse_mode(word).kind;
    if (kind == RunKind::QUOTATION) return {};
    // A kind that is neither of these two is read as an answer, which starts after the six
    // characters of the prefix.
    if (kind == RunKind::LISTING) return {.start = RenewalsStart::RENEWAL_LIST_DONE};
    return {.start = RenewalsStart::RENEWAL_ANSWERED,
            .answer = parse_answer(slice(word, RENEWAL_ANSWER_PREFIX.size()))};
}
