/*
 * Loads the language list and string tables into one shared state and looks texts up there. Two
 * paths lead to Install: the task that loads on a worker thread, and EnsureInitialized, which
 * loads on the spot when a text is needed sooner; the first to arrive wins. Load works only on its
 * arguments and returns its result, so the shared state changes in Install alone. A change of
 * language brings in the tables first, then refreshes the listening strings, then raises the
 * event.
 */
#include "engine/localisation/localisation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/tasks/tasks.h"
#include "platform/files/files.h"
#include "platform/log.h"

namespace {

using Table = std::map<std::string, std::string, std::less<>>;
using Tables = std::map<std::string, Table, std::less<>>;

struct LocaleList {
    std::vector<Locale> locales;

    void Fields(Archive& archive) { archive("locales", locales); }
};

/// What initialisation reads, on a worker thread: the list, the language picked and its tables.
struct Loaded {
    std::vector<Locale> locales;
    size_t selected = 0;
    Tables tables;
    std::vector<std::string> problems;
};

// `selected` indexes `locales` and means something only when that list isn't empty. `initialized`
// also becomes true after a failed load, so missing files are not read again for each text.
struct Facility {
    std::optional<std::filesystem::path> folder;
    bool initialized = false;
    std::vector<Locale> locales;
    size_t selected = 0;
    std::map<std::string, Tables, std::less<>> tables;  // by locale code, as they were read
    // The code chosen before initialisation; Load gets a copy, and Install looks at it again in
    // case it changed meanwhile.
    std::string requested;
    Task<void> initializing;
    // Not owned: each pointer must be taken out by StoppedListening before its object goes.
    std::vector<LocalizedString::Listeners*> listening;
    std::set<std::string, std::less<>> warned;

    std::filesystem::path Folder() const { return folder.value_or(Resources::Root() / "l10n"); }
};

Facility& The() {
    // Never destroyed: strings held in statics may stop listening after everything else has gone at exit.
    static Facility* const facility = new Facility;
    return *facility;
}

}  // namespace

void Locale::Fields(Archive& archive) {
    archive("code", code);
    archive("name", name);
    archive("nativeName", nativeName);
    archive("decimalSeparator", decimalSeparator);
    archive("groupSeparator", groupSeparator);
}

namespace {

/// "fr" from "fr_FR.UTF-8"; empty for the C locale.
std::string DeviceLanguage() {
    // The first variable that is set and not empty decides, even when it names no language:
    // LC_ALL=C with LANG=fr_FR.UTF-8 gives an empty result, not "fr".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string language(value);
        language = language.substr(0, language.find_first_of("_.@-"));
        return language == "C" || language == "POSIX" ? "" : language;
    }
    return {};
}

std::optional<size_t> IndexOf(const std::vector<Locale>& locales, std::string_view code) {
    for (size_t i = 0; i < locales.size(); ++i)
        if (locales[i].code == code) return i;
    return std::nullopt;
}

// Problems are collected instead of logged, because this may run on a worker thread and WarnOnce
// writes to the shared state. A file that can't be read or parsed costs only its own table.
Tables ReadTables(const std::filesystem::path& folder, std::vector<std::string>& problems) {
    Tables tables;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        problems.push_back("No string tables in " + folder.string());
        return tables;
    }
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        if (file.path().extension() != ".json") continue;
        try {
            std::map<std::string, std::string> entries;
            Json::Read(Files::Read(file.path()), entries, file.path().string());
            // The file name without its extension names the table: "menu.json" becomes "menu".
            // Table's std::less<> lets FindEntry search with a string_view without building a
            // string.
            tables[file.path().stem().string()] =
                Table(std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
        } catch (const std::exception& failure) {
            problems.push_back(std::string("Can't read a string table: ") + failure.what());
        }
    }
    return tables;
}

/// Safe on any thread: it touches only files.
Loaded Load(const std::filesystem::path& folder, const std::string& requested) {
    Loaded loaded;
    try {
        LocaleList list;
        Json::Read(Files::Read(folder / "locales.json"), list, (folder / "locales.json").string());
        loaded.locales = std::move(list.locales);
    } catch (const std::exception& failure) {
        loaded.problems.push_back(std::string("Can't read the locales: ") + failure.what());
        return loaded;
    }
    if (loaded.locales.empty()) return loaded;
    // With en, fr and de listed, a request for "es" and a device set to de_DE.UTF-8, the request
    // isn't found, "de" is, and the index is 2. If neither were listed it would be 0.
    loaded.selected =
        IndexOf(loaded.locales, requested).value_or(IndexOf(loaded.locales, DeviceLanguage()).value_or(0));
    loaded.tables = ReadTables(folder / loaded.locales[loaded.selected].code, loaded.problems);
    return loaded;
}

// Reads on the calling thread. A folder that is missing still leaves an empty entry, so later
// switches to that language don't try the disk again.
void ReadTablesOnce(std::string_view code) {
    Facility& facility = The();
    if (facility.tables.contains(code)) return;
    std::vector<std::string> problems;
    facility.tables[std::string(code)] = ReadTables(facility.Folder() / std::string(code), problems);
    for (const std::string& problem : problems) Localisation::WarnOnce(problem);
}

void RefreshListeners() {
    Facility& facility = The();
    // A listener may silence other strings, or make new ones listen: those wait for the next change.
    const std::vector<LocalizedString::Listeners*> snapshot = facility.listening;
    // A refresh may have removed a later listener, whose object may be gone, so each pointer is
    // first looked up in the live list and followed only if still there.
    for (LocalizedString::Listeners* listeners : snapshot)
        if (std::ranges::find(facility.listening, listeners) != facility.listening.end()) listeners->string->Refresh();
}

void Announce() {
    RefreshListeners();
    const Locale* selected = Localisation::SelectedLocale();
    if (selected) Localisation::OnSelectedLocaleChanged.Raise(*selected);
}

void Install(Loaded loaded) {
    Facility& facility = The();
    for (const std::string& problem : loaded.problems) Localisation::WarnOnce(problem);
    facility.locales = std::move(loaded.locales);
    facility.selected = loaded.selected;
    // Stored under the language Load picked, before the selection can move on below.
    if (!facility.locales.empty()) facility.tables[facility.locales[facility.selected].code] = std::move(loaded.tables);
    // Must come before Announce: that calls SelectedLocale and so EnsureInitialized, which would
    // otherwise load and install again without end.
    facility.initialized = true;
    // Asked for while the files were being read.
    const std::optional<size_t> requested = IndexOf(facility.locales, facility.requested);
    // If loading began for "fr" and "de" was asked for meanwhile, the selection moves to "de" here
    // and its tables are read before the single announcement. A code that isn't listed leaves
    // Load's pick.
    if (requested && *requested != facility.selected) {
        facility.selected = *requested;
        ReadTablesOnce(facility.locales[*requested].code);
    }
    Announce();
}

void EnsureInitialized() {
    Facility& facility = The();
    if (!facility.initialized) Install(Load(facility.Folder(), facility.requested));
}

}  // namespace

void Localisation::SetFolder(std::filesystem::path folder) { The().folder = std::move(folder); }

Task<void> Localisation::InitializeSelectedLocale() {
    Facility& facility = The();
    if (facility.initialized) return Tasks::Completed();
    if (facility.initializing && !facility.initializing.IsDone()) return facility.initializing;
    // The folder and the request are parameters, not captures: a coroutine keeps its parameters in
    // its own frame, while captures would go with the lambda when this function returns.
    const auto initialize = [](std::filesystem::path folder, std::string requested) -> Task<void> {
        Loaded loaded = co_await Tasks::Run([folder, requested] { return Load(folder, requested); });
        // Something needed a text meanwhile and read the files itself.
        if (!The().initialized) Install(std::move(loaded));
    };
    facility.initializing = initialize(facility.Folder(), facility.requested);
    return facility.initializing;
}

bool Localisation::IsInitialized() { return The().initialized; }

const std::vector<Locale>& Localisation::AvailableLocales() {
    EnsureInitialized();
    return The().locales;
}

// The pointer leads into the shared list and holds until Reset.
const Locale* Localisation::SelectedLocale() {
    EnsureInitialized();
    const Facility& facility = The();
    return facility.locales.empty() ? nullptr : &facility.locales[facility.selected];
}

bool Localisation::SetSelectedLocale(std::string_view code) {
    Facility& facility = The();
    if (!facility.initialized) {
        // Until the locales are known the choice waits for initialisation, which starts here when none is under way.
        facility.requested = code;
        if (!facility.initializing || facility.initializing.IsDone()) {
            // Load is given the request just stored, so a listed code is already selected and
            // announced when this returns.
            EnsureInitialized();
            return IndexOf(facility.locales, code).has_value();
        }
        return true;
    }
    const std::optional<size_t> index = IndexOf(facility.locales, code);
    if (!index) {
        Log::Warning("There is no locale '{}'; the texts stay in '{}'", code,
                     facility.locales.empty() ? "" : facility.locales[facility.selected].code);
        return false;
    }
    if (*index == facility.selected) return true;
    facility.selected = *index;
    ReadTablesOnce(code);
    Announce();
    return true;
}

std::string Localisation::TextOr(std::string_view table, std::string_view entry, std::string_view fallback) {
    const std::string* text = FindEntry(table, entry);
    return text ? *text : std::string(fallback);
}

std::string Localisation::EntryKey(std::string_view name) {
    std::string key(name);
    // std::tolower is undefined for negative values, which a plain char can hold for bytes of
    // accented letters; hence the unsigned char.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return c == ' ' ? '-' : std::tolower(c); });
    return key;
}

// The text stays in place when the language changes, since tables already read are kept; only
// Reset ends the pointer. It still shows the old language then, so look it up again after a
// change.
const std::string* Localisation::FindEntry(std::string_view table, std::string_view entry) {
    const Locale* locale = SelectedLocale();
    if (!locale) return nullptr;
    const Tables& tables = The().tables[locale->code];
    const auto foundTable = tables.find(table);
    if (foundTable == tables.end()) {
        WarnOnce(fmt::format("There is no string table '{}' in '{}'", table, locale->code));
        return nullptr;
    }
    const auto found = foundTable->second.find(entry);
    if (found == foundTable->second.end()) {
        WarnOnce(fmt::format("The string table '{}' in '{}' has no entry '{}'", table, locale->code, entry));
        return nullptr;
    }
    return &found->second;
}

void Localisation::WarnOnce(const std::string& message) {
    // The message itself is the key. As FindEntry's messages include the language code, an entry
    // missing in two languages is logged once for each.
    if (The().warned.insert(message).second) Log::Warning("{}", message);
}

void Localisation::Reset() {
    Facility& facility = The();
    // The listening strings live outside this state and still expect refreshes, so their
    // registrations outlast the reset.
    const auto listening = std::move(facility.listening);
    facility = Facility{};
    facility.listening = listening;
}

void Localisation::Listening(LocalizedString::Listeners& listeners) { The().listening.push_back(&listeners); }

void Localisation::StoppedListening(LocalizedString::Listeners& listeners) { std::erase(The().listening, &listeners); }
