/*
 * Keeps two process-wide stores: the player's ids, and a flat table of the shipped settings. The
 * ids need an explicit `Initialize`, which reads the stored id or creates one; the settings load
 * themselves at the first lookup. Each store has a `Reset` that returns it to the unloaded state,
 * so a later start reads the files again.
 */
#include "sdk/core/identifiers.h"

#include <map>

#include "platform/files/files.h"
#include "platform/preferences/preferences.h"
#include "sdk/core/analytics.h"
#include "sdk/core/application_info.h"
#include "sdk/core/logging.h"
#include "sdk/core/sdk_json.h"

namespace KivoGames::KivoPlumo {
namespace {

bool Qualifies(const std::string& id) { return !id.empty() && id != "00000000-0000-0000-0000-000000000000"; }

}  // namespace

std::string NewGuidText() { return EventId::New().Id; }

void Identifiers::Initialize(const std::filesystem::path& preferencesFile) {
    Files::CreateFolders(preferencesFile.parent_path());
    Preferences preferences(preferencesFile);
    _kivoGamesId = preferences.GetString(PreferenceKey);
    _isFreshInstall = _kivoGamesId.empty();
    if (_isFreshInstall) {
        _kivoGamesId = NewGuidText();
        preferences.SetString(PreferenceKey, _kivoGamesId);
        // A failed save is just logged: the new id serves this run, but the next run finds nothing
        // stored, makes another id and again counts as a fresh install.
        try {
            preferences.Save();
        } catch (const std::exception& error) {
            Kivo::Sdk::Logging::LoggerFactory::Create("KivoGames.KivoPlumo.Identifiers")
                ->LogWarning(std::string("The user id could not be stored: ") + error.what());
        }
    }
    _initialized = true;
}

void Identifiers::Reset() {
    _kivoGamesId.clear();
    _isFreshInstall = false;
    _initialized = false;
    AdvertisingId.clear();
    AppSetId.clear();
}

std::string Identifiers::GetUserId() {
    // Outside Android the two platform ids are ignored. On Android an all-zero `AdvertisingId` is
    // passed over, so with `AppSetId` set to "a1" the answer is "a1".
    if (Kivo::Sdk::Foundation::ApplicationInfo::Platform == Kivo::Sdk::Foundation::TargetRuntimePlatform::Android) {
        if (Qualifies(AdvertisingId)) return AdvertisingId;
        if (Qualifies(AppSetId)) return AppSetId;
    }
    return _kivoGamesId;
}

namespace {

struct Manifest {
    bool loaded = false;
    bool available = false;
    std::map<std::string, std::string, std::less<>> values;
};

Manifest& TheManifest() {
    static Manifest manifest;
    return manifest;
}

// Nested objects become dotted keys: {"manifest": {"token": "x"}} is stored as "manifest.token"
// with the value "x". Numbers, booleans, nulls and arrays are left out, so looking them up fails
// like a missing key.
void Flatten(const Kivo::Sdk::Json& node, const std::string& prefix, Manifest& into) {
    for (const auto& [key, value] : node.items()) {
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        if (value.is_object())
            Flatten(value, path, into);
        else if (value.is_string())
            into.values[path] = value.get<std::string>();
    }
}

void Load(Manifest& manifest) {
    // Set before the read, so a missing or malformed file is tried once and not again until
    // `Reset`.
    manifest.loaded = true;
    const auto path = Kivo::Sdk::Foundation::TargetDirectory::StreamingAssets.ToPath("kivo_data.json");
    try {
        const auto root = Kivo::Sdk::ParseJson(Files::Read(path));
        if (!root.is_object()) return;
        Flatten(root, "", manifest);
        manifest.available = true;
    } catch (const std::exception&) {
        manifest.available = false;
    }
}

}  // namespace

bool KivoPlumoManifestConfiguration::TryGetString(std::string& value,
                                                  std::initializer_list<std::string_view> pathParts) {
    value.clear();
    Manifest& manifest = TheManifest();
    if (!manifest.loaded) Load(manifest);
    if (!manifest.available) return false;
    std::string key;
    // The parts "manifest" and "token" join to "manifest.token", the same form that `Flatten`
    // writes.
    for (const auto part : pathParts) key += (key.empty() ? "" : ".") + std::string(part);
    const auto found = manifest.values.find(key);
    if (found == manifest.values.end()) return false;
    value = found->second;
    return true;
}

void KivoPlumoManifestConfiguration::Reset() { TheManifest() = Manifest{}; }

}  // namespace KivoGames::KivoPlumo
