#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The build's baked assets folder.
std::filesystem::path BakedAssetsPath();

/// The tests/ folder of the source tree, for fixtures.
std::filesystem::path TestSourcesPath();

/// A fresh, empty folder that is removed with everything in it when this object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Writes an authored asset, `<path>.json` in the folder, making the folders it needs.
    void WriteAsset(const std::string& path, std::string_view text) const;

private:
    std::filesystem::path _path;
};
