/*
 * Compares each loaded object's JSON file with what the object writes back, and looks up the names
 * that file mentions in the assets folder. `AuthoredFiles` reads the language codes first, checks
 * the string tables as a whole, then builds one `FileWalk` per object to go through its JSON
 * recursively. The walks share a table cache, so a string table they have parsed once isn't parsed
 * again. Problems go into the context as faults and checking goes on, so one run can report many.
 * `context.objects` has to be filled beforehand.
 */
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/content_check/content_rules.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/localisation/localisation.h"
#include "liveops/shop/iap_bundle.h"

namespace {

using nlohmann::ordered_json;

// With exceptions turned off, a missing, empty or malformed file comes back as a discarded value
// instead of throwing. That value is neither an object nor an array, so callers test `is_object()`
// before they look up a key.
ordered_json ReadJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return ordered_json::parse(stream, nullptr, false);
}

// The languages of the string tables, from the locales file.
std::vector<std::string> Languages(const std::filesystem::path& assets) {
    std::vector<std::string> codes;
    const ordered_json locales = ReadJson(assets / "l10n" / "locales.json");
    // `locales` is const, and `[]` with an absent key is undefined on a const value, so `contains`
    // must come first. If the test fails the list stays empty, which `AuthoredFiles` reports.
    if (locales.is_object() && locales.contains("locales"))
        for (const auto& locale : locales["locales"]) codes.push_back(locale.value("code", ""));
    return codes;
}

using StringTables = std::map<std::string, ordered_json>;

class FileWalk {
public:
    // The context and the table cache are held by reference and must outlive the walk. `file` only
    // labels the faults; nothing is read from it here.
    FileWalk(ContentContext& context, StringTables& tables, std::string file)
        : _context(context), _tables(tables), _file(std::move(file)) {}

    // Reports each key of the file that writing the loaded object back leaves out: a key its class doesn't know.
    void UnknownKeys(const ordered_json& authored, const ordered_json& known, const std::string& at) {
        if (authored.is_object() && known.is_object()) {
            for (const auto& [key, value] : authored.items()) {
                // Only the top-level `type` is let through. A `type` key inside a nested object is
                // checked like any other.
                if (at.empty() && key == "type") continue;
                const std::string field = at.empty() ? key : at + "." + key;
                // An unknown key isn't descended into, so one fault covers everything below it.
                // The test also guards `known[key]`, which needs the key to exist.
                if (!known.contains(key))
                    _context.Fault(_file, field, "an unknown key", "only the fields of its class");
                else
                    UnknownKeys(value, known[key], field);
            }
        } else if (authored.is_array() && known.is_array()) {
            // Only the elements that both arrays have are compared. A key `id` that is unknown in
            // the third element of `cards` is reported as `cards[2].id`.
            for (size_t i = 0; i < std::min(authored.size(), known.size()); ++i)
                UnknownKeys(authored[i], known[i], at + "[" + std::to_string(i) + "]");
        }
    }

    // Pictures, sounds, string keys and materials that the file names.
    void Names(const ordered_json& value, const std::string& at, const std::vector<std::string>& languages) {
        if (value.is_object()) {
            // A string reference is recognised by its shape: these two keys and no third.
            // Returning here keeps its table and entry from being walked as ordinary strings.
            if (value.size() == 2 && value.contains("table") && value.contains("entry"))
                return StringKey(value, at, languages);
            for (const auto& [key, child] : value.items()) {
                const std::string field = at.empty() ? key : at + "." + key;
                // The check happens in the parent because the key decides whether a string names a
                // material, and the recursive call below sees only the value and its path.
                if (child.is_string() && IsMaterialField(key)) Material(child.get<std::string>(), field);
                Names(child, field, languages);
            }
        } else if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i) Names(value[i], at + "[" + std::to_string(i) + "]", languages);
        } else if (value.is_string()) {
            const std::string text = value.get<std::string>();
            // Authored paths carry no extension: `images/a` needs the file `images/a.png`. A sound
            // may be either of two formats.
            if (text.starts_with("images/") && !Exists(text + ".png"))
                _context.Fault(_file, at, "\"" + text + "\"", "a picture baked into the assets folder");
            if (text.starts_with("sounds/") && !SoundExists(text))
                _context.Fault(_file, at, "\"" + text + "\"", "a sound baked into the assets folder");
        }
    }

private:
    static bool IsMaterialField(const std::string& key) { return key.ends_with("Material") || key == "badgeMat"; }

    bool Exists(const std::string& path) const { return std::filesystem::is_regular_file(_context.assets / path); }

    bool SoundExists(const std::string& path) const {
        for (const char* extension : {".wav", ".ogg"})
            if (Exists(path + extension)) return true;
        return false;
    }

    /// A shader's name, with the keywords of a variant after it ("card:SHINY"), each one the shader knows.
    void Material(const std::string& name, const std::string& field) {
        if (name.empty()) return;
        const size_t colon = name.find(':');
        const std::string shader = name.substr(0, colon);
        // Without the shader file there is no source to search for keywords, so the missing shader
        // is the only fault for this name.
        if (!Exists("shaders/" + shader + ".frag")) {
            _context.Fault(_file, field, "\"" + name + "\"", "the name of a shader in shaders/");
            return;
        }
        if (colon == std::string::npos) return;
        std::ifstream file(_context.assets / ("shaders/" + shader + ".frag"));
        const std::string source{std::istreambuf_iterator<char>(file), {}};
        // For `card:SHINY` the colon is at 4, so `start` is 5 and `end` is clamped to the length,
        // 10, which gives `SHINY`. `start` then becomes 11 and the loop ends. `card:A:B` gives
        // `A`, then `B`.
        for (size_t start = colon + 1; start <= name.size();) {
            const size_t end = std::min(name.find(':', start), name.size());
            const std::string keyword = name.substr(start, end - start);
            if (source.find("defined(" + keyword + ")") == std::string::npos &&
                source.find("#ifdef " + keyword) == std::string::npos)
                _context.Fault(_file, field, "\"" + name + "\"", "a variant that " + shader + ".frag defines");
            start = end + 1;
        }
    }

    void StringKey(const ordered_json& value, const std::string& at, const std::vector<std::string>& languages) {
        const std::string table = value["table"].is_string() ? value["table"].get<std::string>() : "";
        const std::string entry = value["entry"].is_string() ? value["entry"].get<std::string>() : "";
        // A table or entry that isn't a string counts as empty. Both must be empty to mean no
        // text; if just one is, the lookup below still runs.
        if (table.empty() && entry.empty()) return;  // no text
        for (const std::string& language : languages) {
            const ordered_json& strings = Table(language, table);
            if (!strings.is_object() || !strings.contains(entry))
                _context.Fault(_file, at, table + "/" + entry,
                               "an entry of the string table l10n/" + language + "/" + table + ".json");
        }
    }

    // A table that can't be read is cached too, so it isn't tried again, and each entry asked of
    // it is a fault. The returned reference stays valid while the cache grows, because adding to a
    // `std::map` doesn't move its elements.
    const ordered_json& Table(const std::string& language, const std::string& table) {
        const std::string key = language + "/" + table;
        auto found = _tables.find(key);
        if (found == _tables.end())
            found = _tables.emplace(key, ReadJson(_context.assets / "l10n" / language / (table + ".json"))).first;
        return found->second;
    }

    ContentContext& _context;
    StringTables& _tables;  // read once for all files
    std::string _file;
};

// Every entry of a string table is there in every language, so code may ask for any of them.
void EveryLanguageHasEveryEntry(ContentContext& context, const std::vector<std::string>& languages) {
    std::map<std::string, std::map<std::string, std::set<std::string>>> entries;  // table -> language -> keys
    for (const std::string& language : languages) {
        std::error_code error;
        // Passing `error` turns a missing language folder into an empty loop instead of an
        // exception. The comparison below then reports the entries that other languages have.
        for (const auto& file : std::filesystem::directory_iterator(context.assets / "l10n" / language, error)) {
            if (file.path().extension() != ".json") continue;
            // Taken before the file is parsed, so a table that isn't an object still leaves an
            // empty key set for its language.
            auto& keys = entries[file.path().stem().string()][language];
            const ordered_json table = ReadJson(file.path());
            if (!table.is_object())
                context.Fault("l10n/" + language + "/" + file.path().filename().string(), "", "not an object",
                              "entry -> text");
            else
                for (const auto& [key, text] : table.items()) keys.insert(key);
        }
    }
    for (const auto& [table, byLanguage] : entries)
        for (const std::string& language : languages)
            for (const auto& [other, keys] : byLanguage)
                for (const std::string& key : keys) {
                    // Each language is compared with the keys of each language that has the table.
                    // A key that the first of three languages lacks and the other two have gives
                    // two faults, one naming each file that has it.
                    const auto found = byLanguage.find(language);
                    if (found == byLanguage.end() || !found->second.contains(key))
                        context.Fault("l10n/" + language + "/" + table + ".json", key, "missing",
                                      "every entry that l10n/" + other + "/" + table + ".json has");
                }
}

// The names the game looks up by a key made from the object (rarities, promo boxes, bundles, abilities) have their
// entry, so no player reads an authored English name in another language. Every language has every entry, so the
// first language stands for all.
void EveryShownNameHasItsEntry(ContentContext& context, const std::vector<std::string>& languages) {
    if (languages.empty()) return;
    StringTables tables;
    const auto need = [&](const Asset* object, const std::string& table, const std::string& entry) {
        const std::string file = languages.front() + "/" + table;
        auto found = tables.find(file);
        if (found == tables.end())
            found = tables.emplace(file, ReadJson(context.assets / "l10n" / (file + ".json"))).first;
        if (!found->second.is_object() || !found->second.contains(entry))
            context.Fault(object, "name", table + "/" + entry, "an entry of the string table l10n/" + file + ".json");
    };
    // The rarity key is made from the display name, the box and bundle keys from the asset name.
    // Changing either calls for a matching change in the string tables.
    for (const CardRarityData* rarity : context.All<CardRarityData>())
        need(rarity, "Catalogue", "rarity-" + Localisation::EntryKey(rarity->displayName));
    for (const PromoBoxData* box : context.All<PromoBoxData>()) need(box, "Catalogue", "box-" + box->AssetName());
    for (const IAPSystem::IAPBundle* bundle : context.All<IAPSystem::IAPBundle>())
        need(bundle, "Shop", "bundle-" + bundle->AssetName());
    for (const TournamentBattle::TournamentBattleAbility* ability :
         context.All<TournamentBattle::TournamentBattleAbility>())
        need(ability, "Catalogue", ability->DisplayNameText().Entry());
}

}  // namespace

void ContentRules::AuthoredFiles(ContentContext& context) {
    const std::vector<std::string> languages = Languages(context.assets);
    // Checking goes on without languages: the string lookups then have nothing to loop over, but
    // unknown keys, pictures, sounds and materials are still checked.
    if (languages.empty()) context.Fault("l10n/locales.json", "locales", "empty", "at least one language");
    EveryLanguageHasEveryEntry(context, languages);
    EveryShownNameHasItsEntry(context, languages);
    StringTables tables;
    for (Asset* object : context.objects) {
        const std::string file = object->AssetPath() + ".json";
        // The raw file is read again because the comparison needs the keys as authored, next to
        // those the loaded object writes.
        const ordered_json authored = ReadJson(context.assets / file);
        const ordered_json known = ordered_json::parse(Json::Write(*object), nullptr, false);
        FileWalk walk(context, tables, file);
        walk.UnknownKeys(authored, known, "");
        walk.Names(authored, "", languages);
    }
}
