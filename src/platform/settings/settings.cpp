/*
 * Builds the game's settings from a JSON file plus "KEY=VALUE" overrides, refusing whatever it
 * doesn't recognise. Load parses the file, passes its entries to Assign one by one, checks the
 * password, then runs each override through Override, which ends in the same Assign, so both
 * sources obey the same rules. Failures here surface as SettingsError, and because Load fills a
 * local object, a caller gets either a complete Settings or none.
 */
#include "platform/settings/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "platform/files/files.h"

namespace {

constexpr std::string_view PasswordKey = "savePassword";
constexpr std::size_t PasswordLength = 15;
// The position in each table is the enum's numeric value: ParseName turns a position into the enum
// and Describe goes the other way. Reordering either side alone would silently change what a name
// means.
constexpr std::array<std::string_view, 4> LevelNames{"trace", "info", "warning", "error"};
constexpr std::array<std::string_view, 2> AdBackendNames{"dummy", "network"};

template <class Enum, std::size_t N>
Enum ParseName(std::string_view key, std::string_view value, const std::array<std::string_view, N>& names) {
    // The match is exact and case-sensitive: "network" is at index 1 and becomes
    // AdBackend::Network, while "Network" throws and lists the accepted names.
    const auto found = std::ranges::find(names, value);
    if (found == names.end()) {
        throw SettingsError(
            fmt::format("Setting {} can't be '{}': it is one of {}", key, value, fmt::join(names, ", ")));
    }
    return static_cast<Enum>(found - names.begin());
}

std::string CheckedUrl(std::string_view key, std::string_view value) {
    // Empty passes because it switches the service off. Otherwise only the lower-case scheme
    // prefix is checked, not the rest of the address.
    if (!value.empty() && !value.starts_with("http://") && !value.starts_with("https://")) {
        throw SettingsError(
            fmt::format("Setting {} must be empty or an http:// or https:// address, not '{}'", key, value));
    }
    return std::string(value);
}

void CheckPassword(std::string_view password) {
    // Bytes from 0x80 up fail whether char is signed (they are negative) or unsigned (they exceed
    // 0x7e), so size() counts characters as well as bytes.
    const bool printable = std::ranges::all_of(password, [](char c) { return c >= 0x20 && c <= 0x7e; });
    if (password.size() != PasswordLength || !printable) {
        throw SettingsError(
            fmt::format("Setting {} must be {} printable ASCII characters", PasswordKey, PasswordLength));
    }
}

void Assign(Settings& settings, std::string_view key, std::string_view value) {
    if (key == PasswordKey) {
        // Stored unchecked: Load calls CheckPassword once the whole file is read, and Override
        // turns this key away before it gets here.
        settings.savePassword = value;
    } else if (key == "probeUrl") {
        settings.probeUrl = CheckedUrl(key, value);
    } else if (key == "liveOpsUrl") {
        settings.liveOpsUrl = CheckedUrl(key, value);
    } else if (key == "adBackend") {
        settings.adBackend = ParseName<Settings::AdBackend>(key, value, AdBackendNames);
    } else if (key == "adNetworkScript") {
        settings.adNetworkScript = value;
    } else if (key == "logLevel") {
        settings.logLevel = ParseName<Log::Level>(key, value, LevelNames);
    } else {
        throw SettingsError(fmt::format("Unknown setting '{}'", key));
    }
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    try {
        return nlohmann::json::parse(Files::Read(file));
    } catch (const FileError& error) {
        // The file error's text is passed on, but the JSON error's below is dropped, since the
        // parser's messages can quote the input around the failure, which may hold the password.
        throw SettingsError(fmt::format("Can't load the settings: {}", error.what()));
    } catch (const nlohmann::json::exception&) {
        throw SettingsError(fmt::format("The settings file {} is not valid JSON", file.string()));
    }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file, std::span<const std::string> overrides) {
    const auto json = ReadJson(file);
    // Tested before the key lookup, because contains() is false for anything but an object and an
    // array would be reported as lacking the password.
    if (!json.is_object()) throw SettingsError(fmt::format("The settings file {} is not a JSON object", file.string()));
    if (!json.contains(PasswordKey)) throw SettingsError(fmt::format("The settings file lacks {}", PasswordKey));

    Settings settings;
    for (const auto& [key, value] : json.items()) {
        // Say what was wrong with the value without showing it: it may be the password.
        if (!value.is_string()) throw SettingsError(fmt::format("Setting {} must be a text", key));
        Assign(settings, key, value.get<std::string>());
    }
    // Checked before the overrides, which can't change the password, so a bad file is reported
    // ahead of a bad command line.
    CheckPassword(settings.savePassword);
    for (const auto& assignment : overrides) settings.Override(assignment);
    return settings;
}

void Settings::Override(std::string_view assignment) {
    // Splits at the first '=', so the value may hold more of them: "adNetworkScript=a=b" sets
    // "a=b". An empty value gets through to Assign; an empty key doesn't.
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) throw SettingsError("--set needs KEY=VALUE");
    const std::string_view key = assignment.substr(0, equals);
    if (key == PasswordKey) {
        throw SettingsError(fmt::format("Setting {} can't be overridden: saved files depend on it", PasswordKey));
    }
    Assign(*this, key, assignment.substr(equals + 1));
}

std::string Settings::Describe() const {
    return fmt::format("probeUrl='{}' liveOpsUrl='{}' adBackend={} logLevel={}", probeUrl, liveOpsUrl,
                       AdBackendNames[static_cast<std::size_t>(adBackend)],
                       LevelNames[static_cast<std::size_t>(logLevel)]);
}
