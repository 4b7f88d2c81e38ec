#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/archive.h"

/// Base of authored data objects: one JSON file each below the assets folder, loaded once and shared. The file holds
/// the object's fields and, under "type", the registered name of its class.
class Asset : public Serializable {
public:
    /// Its path below the assets folder, without ".json": "ScriptableData/Cards/Tuffet".
    const std::string& AssetPath() const { return _assetPath; }
    /// The file's name without folders.
    std::string AssetName() const;

private:
    friend struct AssetLoader;
    std::string _assetPath;
};

/// Loads authored objects by path from the assets folder. Objects refer to each other by path, so a field that is a
/// pointer to an `Asset` is written as its path and read by loading that path; cycles resolve to the same object.
/// A missing file gives null; a malformed one, or one of another class, a `DataError` naming the file and field.
namespace Resources {

void SetRoot(std::filesystem::path root);
const std::filesystem::path& Root();
/// Forgets every loaded object (tests; a world that starts again).
void Clear();
/// A folder's listing is kept once read, as the assets don't change while the game runs. This has each folder read
/// again on its next use, for whoever writes authored files while it runs, as tests do.
void ForgetListings();
/// Counts the clears, so that whatever keeps a loaded object can tell when it has gone.
uint64_t Generation();

Asset* LoadAsset(std::string_view path);
/// Every object below a folder, its subfolders included, in path order.
std::vector<Asset*> LoadAllAssets(std::string_view folder);

template <class T>
T* Load(std::string_view path) {
    Asset* asset = LoadAsset(path);
    if (!asset) return nullptr;
    T* typed = dynamic_cast<T*>(asset);
    if (!typed) throw DataError(std::string(path) + ".json is not a " + Types::Readable(typeid(T)));
    return typed;
}

/// The objects below a folder that are a T; others are passed over.
template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> found;
    for (Asset* asset : LoadAllAssets(folder))
        if (T* typed = dynamic_cast<T*>(asset)) found.push_back(typed);
    return found;
}

}  // namespace Resources

/// A reference from one authored object to another, by path.
template <class T>
    requires std::derived_from<T, Asset>
void Serialize(Archive& archive, T*& value) {
    if (archive.IsWriting()) {
        if (!value) return archive.WriteNull();
        std::string path = value->AssetPath();
        return archive.Leaf(path);
    }
    if (archive.IsNull()) {
        value = nullptr;
        return;
    }
    std::string path;
    archive.Leaf(path);
    if (path.empty()) {
        value = nullptr;
        return;
    }
    Asset* asset = Resources::LoadAsset(path);
    if (!asset) archive.Fail("no file \"" + path + ".json\" in the assets folder");
    value = dynamic_cast<T*>(asset);
    if (!value) archive.Fail("\"" + path + "\" is not a " + Types::Readable(typeid(T)));
}

template <class T>
    requires std::derived_from<T, Asset>
void Serialize(Archive& archive, const T*& value) {
    T* editable = const_cast<T*>(value);
    Serialize(archive, editable);
    value = editable;
}
