/*
 * Keeps a shared copy of each authored object, made on the first request for its path and owned
 * here until Clear. A request goes from the cache to the file, then to Parse, which creates the
 * object by its "type" and reads its fields; a field that refers to another asset comes back
 * through Load. One loader instance holds the state behind the functions below.
 */
#include "engine/data/resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/data/json.h"

// Takes what follows the last slash: "Cards/Tuffet" gives "Tuffet", and a path without a slash is
// returned whole.
std::string Asset::AssetName() const {
    const size_t slash = _assetPath.rfind('/');
    return slash == std::string::npos ? _assetPath : _assetPath.substr(slash + 1);
}

struct AssetLoader {
    std::filesystem::path root = "assets";
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> loaded;
    // The paths found below each folder asked for: the assets don't change while the game runs, and walking a folder
    // of a few hundred files costs milliseconds.
    std::map<std::string, std::vector<std::string>, std::less<>> listings;
    uint64_t generation = 0;

    static AssetLoader& Get() {
        static AssetLoader loader;
        return loader;
    }

    // The path as spelled is the cache key. A missing file is not remembered, so a later call
    // looks for it again.
    Asset* Load(std::string_view path) {
        if (const auto found = loaded.find(path); found != loaded.end()) return found->second.get();
        const std::filesystem::path file = root / (std::string(path) + ".json");
        std::ifstream stream(file, std::ios::binary);
        if (!stream) return nullptr;
        std::stringstream text;
        text << stream.rdbuf();
        return Parse(std::string(path), text.str());
    }

    const std::vector<std::string>& List(std::string_view folder) {
        if (const auto found = listings.find(folder); found != listings.end()) return found->second;
        std::vector<std::string> paths;
        const std::filesystem::path start = root / folder;
        std::error_code error;
        // A folder that doesn't exist gives an empty list, which is kept like any other.
        if (std::filesystem::is_directory(start, error))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(start, error)) {
                if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
                // Folder "Cards" with "Red/A.json" below it gives "Cards/Red/A", the form Load
                // takes.
                paths.push_back((std::filesystem::path(folder) / entry.path().lexically_relative(start))
                                    .lexically_normal()
                                    .replace_extension()
                                    .generic_string());
            }
        std::ranges::sort(paths);
        return listings.emplace(std::string(folder), std::move(paths)).first->second;
    }

    Asset* Parse(std::string path, const std::string& text) {
        const std::string source = path + ".json";
        auto reader = Json::Reader(text, source);
        std::string type;
        (*reader)("type", type);
        if (type.empty()) reader->Fail("\"type\" is missing: it names the class of the object");
        if (!Types::IsRegistered(type)) reader->Fail("\"" + type + "\" is not a known type");
        std::unique_ptr<Serializable> made = Types::Create(type);
        auto* asset = dynamic_cast<Asset*>(made.get());
        if (!asset) reader->Fail("\"" + type + "\" is not a kind of authored object");
        made.release();
        asset->_assetPath = path;
        // Kept before its fields are read, so objects that refer back to it find it.
        auto [entry, inserted] = loaded.emplace(std::move(path), std::unique_ptr<Asset>(asset));
        try {
            Serialize(*reader, *asset);
        } catch (...) {
            // Otherwise the next Load would find the half-read object in the cache.
            loaded.erase(entry);
            throw;
        }
        return asset;
    }
};

namespace Resources {

// Listings belong to the old root and are dropped; objects already loaded stay until Clear.
void SetRoot(std::filesystem::path root) {
    AssetLoader::Get().root = std::move(root);
    ForgetListings();
}
const std::filesystem::path& Root() { return AssetLoader::Get().root; }
void Clear() {
    // Pointers handed out earlier end here; the raised count lets their holders notice.
    AssetLoader::Get().loaded.clear();
    ForgetListings();
    ++AssetLoader::Get().generation;
}

void ForgetListings() { AssetLoader::Get().listings.clear(); }

uint64_t Generation() { return AssetLoader::Get().generation; }

Asset* LoadAsset(std::string_view path) { return AssetLoader::Get().Load(path); }

std::vector<Asset*> LoadAllAssets(std::string_view folder) {
    AssetLoader& loader = AssetLoader::Get();
    std::vector<Asset*> assets;
    // The listing stays in place if loading lists other folders, since map entries don't move. A
    // file gone since the listing is passed over; a malformed one throws and ends the call.
    for (const std::string& path : loader.List(folder))
        if (Asset* asset = loader.Load(path)) assets.push_back(asset);
    return assets;
}

}  // namespace Resources
