#include "engine/data/resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/data/json.h"

std::string Asset::AssetName() const {
    const size_t slash = _assetPath.rfind('/');
    return slash == std::string::npos ? _assetPath : _assetPath.substr(slash + 1);
}

struct AssetLoader {
    std::filesystem::path root = "assets";
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> loaded;
    uint64_t generation = 0;

    static AssetLoader& Get() {
        static AssetLoader loader;
        return loader;
    }

    Asset* Load(std::string_view path) {
        if (const auto found = loaded.find(path); found != loaded.end()) return found->second.get();
        const std::filesystem::path file = root / (std::string(path) + ".json");
        std::ifstream stream(file, std::ios::binary);
        if (!stream) return nullptr;
        std::stringstream text;
        text << stream.rdbuf();
        return Parse(std::string(path), text.str());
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
            loaded.erase(entry);
            throw;
        }
        return asset;
    }
};

namespace Resources {

void SetRoot(std::filesystem::path root) { AssetLoader::Get().root = std::move(root); }
const std::filesystem::path& Root() { return AssetLoader::Get().root; }
void Clear() {
    AssetLoader::Get().loaded.clear();
    ++AssetLoader::Get().generation;
}

uint64_t Generation() { return AssetLoader::Get().generation; }

Asset* LoadAsset(std::string_view path) { return AssetLoader::Get().Load(path); }

std::vector<Asset*> LoadAllAssets(std::string_view folder) {
    const std::filesystem::path base = Root();
    const std::filesystem::path start = base / folder;
    std::vector<std::string> paths;
    std::error_code error;
    if (!std::filesystem::is_directory(start, error)) return {};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(start, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string relative = std::filesystem::relative(entry.path(), base).replace_extension().generic_string();
        paths.push_back(std::move(relative));
    }
    std::ranges::sort(paths);
    std::vector<Asset*> assets;
    for (const std::string& path : paths)
        if (Asset* asset = LoadAsset(path)) assets.push_back(asset);
    return assets;
}

}  // namespace Resources
