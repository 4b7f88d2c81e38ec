#pragma once

#include <filesystem>
#include <optional>
#include <string>

class Preferences;

/// The SDK's user ids. `Initialize` takes the id stored under "kp_kivo_id" in the SDK's preferences, or makes a new
/// GUID and stores it there at once, so the same player keeps one id from run to run. Main thread only.
namespace KivoGames::KivoPlumo {

class Identifiers {
public:
    static void Initialize(const std::filesystem::path& preferencesFile);
    static void Reset();

    static const std::string& KivoGamesId() { return _kivoGamesId; }
    static bool IsFreshInstall() { return _isFreshInstall; }
    static bool Initialized() { return _initialized; }
    /// The platform's advertising id, when it gave one.
    static inline std::string AdvertisingId;
    static inline std::string AppSetId;

    /// The advertising id, else the app-set id, when either is set and not all zeros; else the SDK's own id.
    static std::string GetUserId();

    static constexpr const char* PreferenceKey = "kp_kivo_id";

private:
    static inline std::string _kivoGamesId;
    static inline bool _isFreshInstall = false;
    static inline bool _initialized = false;
};

/// A new random GUID as 36 characters with hyphens.
std::string NewGuidText();

/// The SDK's shipped settings ("kivo_data"): texts by dotted path, such as "manifest.token". Loaded on first use.
class KivoPlumoManifestConfiguration {
public:
    static bool TryGetString(std::string& value, std::initializer_list<std::string_view> pathParts);
    static void Reset();
};

}  // namespace KivoGames::KivoPlumo
