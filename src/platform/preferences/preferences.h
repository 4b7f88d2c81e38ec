#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

/// Small text values by key that outlive the run (ids, flags of the publisher's services), kept as one JSON object
/// in a file. Loaded when made; changes stay in memory until `Save`, which writes the whole file safely, and only
/// when something changed. A file that can't be read is kept aside as "<name>.unreadable" with a warning, and the
/// values start empty. Main thread only.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool HasKey(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Throws FileError when the file can't be written; the values stay unsaved and a later `Save` tries again.
    void Save();

private:
    void Load();
    void SetAside();

    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
    bool _dirty = false;
};
