/*
 * Locates the build's and the source tree's folders, switches the asset root, and makes temporary
 * folders that tests fill with assets.
 */
#include "support/paths.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/data/resources.h"
#include "engine/localisation/localisation.h"

std::filesystem::path BakedAssetsPath() { return BAKED_ASSETS; }

std::filesystem::path TestSourcesPath() { return TEST_SOURCES; }

void UseAssets(const std::filesystem::path& folder) {
    Resources::Clear();
    Resources::SetRoot(folder);
    Localisation::Reset();
}

TempFolder::TempFolder() {
    // `mkdtemp` writes the unique name over the X's in place, so it needs this writable copy.
    std::string name = std::filesystem::temp_directory_path() / "foilbound-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Can't create " + name);
    _path = name;
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    // Linked pictures lose just their link, as `remove_all` does not follow symlinks.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::WriteAsset(const std::string& path, std::string_view text) const {
    const std::filesystem::path file = _path / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void TempFolder::LinkBakedPictures() const {
    // Throws if "images" already exists, so it can't come after a `WritePng` below that name.
    std::filesystem::create_directory_symlink(BakedAssetsPath() / "images", _path / "images");
}

void TempFolder::CopyBakedTexts() const {
    std::filesystem::create_directories(_path / "ScriptableData");
    std::filesystem::copy_file(BakedAssetsPath() / "ScriptableData/L10n.json", _path / "ScriptableData/L10n.json");
}

void TempFolder::WritePng(const std::string& path, unsigned char width) const {
    const std::filesystem::path file = _path / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    // The width fills the lowest of its four big-endian bytes, hence a parameter that ends at 255.
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',  0, 0, 0, 13,
                                      'I',  'H', 'D', 'R', 0,    0,    0,    width, 0, 0, 0, 1};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
}
