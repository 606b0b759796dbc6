/*
 * Lays out a new office from text sources: settings, letters, insurers, notes, reference data and
 * sample clients. lay_out_office runs the steps in a fixed order, with the configuration first, as
 * later steps ask suite_config() for their folders, and the clients last, as parsing them looks up
 * cars and postcodes. The two parsers only turn text into records, which write_insurers_and_notes
 * then stores. Nothing is undone if a step fails, and once the configuration file exists
 * has_office reports an office.
 */
#include "sample/office_layout.hpp"

#include <algorithm>

#include "lib/config/config.hpp"
#include "lib/config/user_details.hpp"
#include "lib/database/database.hpp"
#include "lib/editor/letter.hpp"
#include "lib/printing/printer_def.hpp"
#include "lib/text/numbers.hpp"
#include "lib/text/text.hpp"
#include "platform/failure.hpp"
#include "platform/files.hpp"
#include "records/client_database.hpp"
#include "records/rate_version.hpp"
#include "records/scheme_switches.hpp"
#include "sample/clients.hpp"
#include "sample/reference_data.hpp"

namespace {

constexpr char CONFIGURATION_FILE[] = "CCONF.DAT";
constexpr char NOTE_NUMBER_FILE[] = "CRDRNOTE.DAT";
constexpr char NOTES_DATABASE[] = "MISCDATA";
constexpr char INSTALL_FOLDER[] = "\\MBUREX\\";
constexpr std::size_t NOTE_ITEMS = 32;

// Files that the suite reads as they stand, copied from the sources.
constexpr const char* COPIED_FILES[] = {"SETTINGS.DAT", "MULTPRN.DAT", "KEYHELP.DAT"};
// Unlike the files above, these are converted to the editor's own form before they are saved.
constexpr const char* LETTERS[] = {"QLETTER.LET", "MOTR.LET", "WELCOME.LET"};

// The settings of office.txt, in which a name may occur more than once. value() takes the first
// and throws if there is none, while values() gives them all in order, or an empty list.
class OfficeSettings {
public:
    explicit OfficeSettings(std::string_view text) : settings_(settings_in(text)) {}

    std::string value(std::string_view name) const {
        const auto found = std::ranges::find(settings_, name, &Setting::name);
        if (found == settings_.end()) throw Failure("office.txt does not give", std::string(name));
        return found->value;
    }

    std::vector<std::string> values(std::string_view name) const {
        std::vector<std::string> found;
        for (const Setting& setting : settings_) {
            if (setting.name == name) found.push_back(setting.value);
        }
        return found;
    }

private:
    std::vector<Setting> settings_;
};

// Every folder is the install directory itself.
void write_configuration(const OfficeSettings& office) {
    // The file goes by position: title and display on plain lines, then nine lines that each end
    // in a comma. All values are fetched before the file is replaced, so a missing setting throws
    // with nothing written.
    std::string text = office.value("title") + "\n" + office.value("display") + "\n";
    for (const std::string& line :
         {office.value("mode"), std::string(INSTALL_FOLDER), std::string(INSTALL_FOLDER),
          std::string(INSTALL_FOLDER), std::string(INSTALL_FOLDER), std::string(INSTALL_FOLDER),
          office.value("word_processor"), office.value("communications"),
          office.value("install_code")}) {
        text += line + ",\n";
    }
    platform::replace_text_file(CONFIGURATION_FILE, text);
}

void write_office_details(const OfficeSettings& office) {
    UserDetails details{.name = office.value("name"), .telephone = office.value("telephone")};
    const std::vector<std::string> address = office.values("address");
    // Copies no more lines than both sides hold: surplus address lines are dropped, and missing
    // ones leave theirs empty.
    std::copy_n(address.begin(), std::min(address.size(), details.address.size()),
                details.address.begin());
    write_user_details(details);

    // One 'Y' for each scheme, so every scheme starts switched on.
    write_scheme_switches({std::string(SCHEME_COUNT, 'Y'),
                           static_cast<float>(to_real(office.value("legal_expenses_charge"))),
                           office.value("default_postcode")});

    // The first "printer" line changes the first definition, the second the next, and so on.
    // Definitions without a line keep their defaults, and lines beyond the last definition are
    // ignored.
    PrinterDefs printers = default_printer_defs();
    const std::vector<std::string> lines = office.values("printer");
    for (std::size_t use = 0; use < std::min(lines.size(), printers.size()); ++use) {
        for (const PrinterDefField& field : PRINTER_DEF_FIELDS) {
            // Each field is cut from its fixed columns and padded back to full width, so spacing
            // matters in the "printer" lines.
            printers[use].*field.text =
                sys_pad(slice(lines[use], field.offset, field.width), field.width);
        }
    }
    write_printer_defs(printers);

    // Two numbers of eight digits with nothing between them: a last debit note of 1234 gives
    // "0000000000001234". The name is joined straight on to data_dir, which must therefore end in
    // its separator.
    platform::replace_file(suite_config().data_dir + NOTE_NUMBER_FILE,
                           format_text("%08d%08d", 0, to_int(office.value("last_debit_note"))));
}

void copy_sources(const SampleSources& sources) {
    for (const char* file : COPIED_FILES) {
        platform::replace_text_file(file, sources.read(file));
    }
    for (const char* letter : LETTERS) {
        const std::string text = sources.read(std::string("letters/") + letter);
        edit_save(make_letter(split(text, '\n'), LETTER_MAX_WIDTH),
                  suite_config().letters_dir + letter);
    }
}

void write_insurers_and_notes(const SampleSources& sources) {
    save_insurer_codes(parse_insurers(sources.read("insurers.txt")));

    Database notes =
        db_open_or_create({suite_config().data_dir + NOTES_DATABASE}, "Underwriting notes");
    for (const SchemeNotes& scheme : parse_notes(sources.read("notes.txt"))) {
        std::string text;
        // Every item ends in a tab, and "-" stands for an empty one, so that later items keep
        // their places: "a", "-", "b" become "a\t\tb\t".
        for (const std::string& item : scheme.items) text += (item == "-" ? "" : item) + '\t';
        // The key is the scheme number in three digits, such as "#007".
        notes.db_store(format_text("#%03d", scheme.scheme_no), text);
    }
    notes.db_close();
}

}  // namespace

// Either sign is enough. The configuration file is looked for in the current folder, so that must
// be the office's folder before the call.
bool has_office() {
    return platform::file_exists(CONFIGURATION_FILE) || client_database_exists();
}

void lay_out_office(const SampleSources& sources, Date today) {
    if (has_office()) throw Failure("There is an office here already");
    const OfficeSettings office(sources.read("office.txt"));
    write_configuration(office);
    write_office_details(office);
    write_rate_version(today.month);
    copy_sources(sources);
    write_insurers_and_notes(sources);
    write_reference_data(sources, today);
    add_sample_clients(parse_clients(sources.read("clients.txt"), today));
}

std::vector<InsurerCodeRecord> parse_insurers(std::string_view text) {
    // The place in the list is the scheme number. Schemes without a line keep an empty record, and
    // a second line for the same scheme replaces the first.
    std::vector<InsurerCodeRecord> records(SCHEME_COUNT);
    for (const std::string& line : source_lines(text)) {
        const std::vector<std::string> fields = bar_fields(line);
        const int scheme_no = to_int(fields.front());
        // The range test has to come before the number is used as an index below.
        if (fields.size() != 8 || scheme_no < 0 || scheme_no >= SCHEME_COUNT) {
            throw Failure("An insurer needs a scheme number and seven fields:", line);
        }
        // Some fields serve more than once: the code is also the account code, and the one name
        // fills the short, agent and insurer names.
        records[scheme_no] = {.code = fields[1],
                              .short_name = fields[3],
                              .account_code = fields[1],
                              .commission = fields[2],
                              .agent_name = fields[3],
                              .insurer_name = fields[3],
                              .address_line = {fields[4], fields[5]},
                              .postcode = fields[6],
                              .phone = fields[7]};
    }
    return records;
}

std::vector<SchemeNotes> parse_notes(std::string_view text) {
    std::vector<SchemeNotes> notes;
    for (const std::string& line : source_lines(text)) {
        // A line that starts this way is always a heading, never a note; the seven characters cut
        // off are "scheme " itself.
        if (line.starts_with("scheme ")) {
            notes.push_back({to_int(trimmed(line.substr(7)))});
        } else if (notes.empty() || notes.back().items.size() == NOTE_ITEMS) {
            throw Failure("An underwriting note belongs to no scheme:", line);
        } else {
            notes.back().items.push_back(line);
        }
    }
    return notes;
}
