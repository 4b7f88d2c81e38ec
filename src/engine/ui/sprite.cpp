#include "engine/ui/sprite.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/render/texture.h"
#include "platform/log.h"

namespace {

struct SpriteMeta {
    glm::vec4 border{0};
    glm::vec2 pivot{0.5f};
    void Fields(Archive& archive) {
        archive("border", border);
        archive("pivot", pivot);
    }
};

std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> cache;
    return cache;
}

uint32_t BigEndian(const unsigned char* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

}  // namespace

glm::ivec2 PngSize(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    unsigned char header[24] = {};
    stream.read(reinterpret_cast<char*>(header), sizeof header);
    static constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!stream || !std::equal(std::begin(Signature), std::end(Signature), header) ||
        std::string_view(reinterpret_cast<char*>(header + 12), 4) != "IHDR")
        throw std::runtime_error("Not a PNG image: " + file.string());
    return {BigEndian(header + 16), BigEndian(header + 20)};
}

const Sprite* Sprite::Load(std::string_view path) {
    auto& cache = Cache();
    if (const auto found = cache.find(path); found != cache.end()) return found->second.get();
    const std::filesystem::path file = Resources::Root() / (std::string(path) + ".png");
    auto sprite = std::make_unique<Sprite>();
    try {
        sprite->size = PngSize(file);
    } catch (const std::exception& error) {
        Log::Error("No sprite {}: {}", path, error.what());
        return nullptr;
    }
    sprite->file = file;
    sprite->name = std::filesystem::path(path).filename().string();
    const std::filesystem::path metaFile = Resources::Root() / (std::string(path) + ".sprite.json");
    if (std::ifstream meta(metaFile); meta) {
        std::stringstream text;
        text << meta.rdbuf();
        SpriteMeta read;
        Json::Read(text.str(), read, metaFile.string());
        sprite->border = read.border;
        sprite->pivot = read.pivot;
    }
    return cache.emplace(std::string(path), std::move(sprite)).first->second.get();
}

void Sprite::ClearCache() { Cache().clear(); }

std::unique_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::move(name);
    sprite->size = texture->Size();
    sprite->_texture = std::move(texture);
    return sprite;
}

const Texture& Sprite::GetTexture() const {
    if (!_texture) _texture = Texture::Load(file);
    return *_texture;
}
