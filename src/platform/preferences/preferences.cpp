/*
 * Keeps string values in a sorted map, filled from a JSON file on construction and written back by
 * `Save`. The changing methods touch only the map and raise `_dirty`, which decides whether `Save`
 * writes at all.
 */
#include "platform/preferences/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/files/files.h"
#include "platform/log.h"

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

void Preferences::Load() {
    std::string text;
    try {
        text = Files::Read(_file);
    } catch (const FileError& error) {
        // A missing file is normal, as on a first start, so it gives no warning.
        if (error.GetKind() != FileError::Kind::NotFound) Log::Warning("Preferences: {}", error.what());
        return;
    }

    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // just as an array or a number does.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        SetAside();
        return;
    }
    for (const auto& [key, value] : json.items()) {
        // Values of other types are skipped, so they are absent from the next file written.
        if (value.is_string()) _values.emplace(key, value.get<std::string>());
    }
}

void Preferences::SetAside() {
    try {
        const auto aside = Files::KeepAside(_file, "unreadable");
        Log::Warning("Preferences: {} is not a JSON object; kept it as {} and started afresh", _file.string(),
                     aside.string());
    } catch (const FileError& error) {
        Log::Warning("Preferences: {} is not a JSON object and can't be kept aside ({}); starting afresh",
                     _file.string(), error.what());
    }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return std::string(found != _values.end() ? std::string_view(found->second) : fallback);
}

bool Preferences::HasKey(std::string_view key) const { return _values.contains(key); }

void Preferences::SetString(std::string_view key, std::string_view value) {
    const auto [place, added] = _values.try_emplace(std::string(key), value);
    // Setting "a" to "1" twice marks a change only the first time; a new key counts as a change
    // even with an empty value.
    if (!added && place->second == value) return;
    place->second = value;
    _dirty = true;
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    _dirty = true;
}

void Preferences::DeleteAll() {
    // Clearing an empty map is no change, but an earlier unsaved one stays marked.
    _dirty = _dirty || !_values.empty();
    _values.clear();
}

void Preferences::Save() {
    if (!_dirty) return;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _values) json[key] = value;
    Files::CreateFolders(_file.parent_path());
    Files::Write(_file, json.dump(2) + "\n");
    // Reached only when the write succeeded, as a throw above leaves the flag set.
    _dirty = false;
}
