#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The build's baked assets folder.
std::filesystem::path BakedAssetsPath();

/// The tests/ folder of the source tree, for fixtures.
std::filesystem::path TestSourcesPath();

/// Loads authored objects from `folder` from now on, as a fresh run would: every object loaded before is forgotten,
/// and so are the string tables read from the last folder.
void UseAssets(const std::filesystem::path& folder);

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
    /// Links the build's baked pictures in as the folder's "images", for screens built as the game builds them.
    void LinkBakedPictures() const;
    /// Copies the build's baked string tables in, so those screens' texts read as the game's own.
    void CopyBakedTexts() const;
    /// Writes the header of a PNG of that width, `<path>.png` in the folder: all a sprite reads before it is drawn.
    void WritePng(const std::string& path, unsigned char width) const;

private:
    std::filesystem::path _path;
};
