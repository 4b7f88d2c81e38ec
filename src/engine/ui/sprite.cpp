/*
 * Turns picture paths into shared sprites and chooses the texture the interface draws each one
 * from. Load resolves the language's copy, reads the PNG header and an optional JSON file, and
 * caches the result; pixels are decoded later, by GetTexture or InterfaceTexture. Prepare queues a
 * sprite and MakePrepared works through the queue within a time budget. The sprites, atlas, queue
 * and localized paths live in function-local statics that point into one another, so ClearCache
 * empties them together.
 */
#include "engine/ui/sprite.h"

#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/localisation/localisation.h"
#include "engine/render/texture.h"
#include "engine/render/texture_atlas.h"
#include "platform/log.h"
#include "platform/window_image.h"

namespace {

// What the JSON file beside a picture can set. The defaults equal Sprite's own: no border and a
// centred pivot.
struct SpriteMeta {
    glm::vec4 border{0};
    glm::vec2 pivot{0.5f};
    void Fields(Archive& archive) {
        archive("border", border);
        archive("pivot", pivot);
    }
};

// Owns the sprites through unique_ptr, so the raw pointers that Load returns stay valid as the map
// grows, until ClearCache.
std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> cache;
    return cache;
}

/// The interface's pictures, packed as they are first drawn. Cleared with the sprites, whose regions point into it.
std::unique_ptr<TextureAtlas>& InterfaceAtlas() {
    static std::unique_ptr<TextureAtlas> atlas;
    return atlas;
}

/// The cached sprites whose interface textures were asked for ahead of their first draw, oldest first.
std::deque<const Sprite*>& Prepared() {
    static std::deque<const Sprite*> waiting;
    return waiting;
}

/// Which localized file each picture and language loads, found once.
std::map<std::string, std::string, std::less<>>& LocalizedCopies() {
    static std::map<std::string, std::string, std::less<>> copies;
    return copies;
}

// PNG stores its numbers with the highest byte first: 0, 0, 1, 0 gives 256. Each byte is widened
// before its shift, so a high top byte cannot run into an int's sign bit.
uint32_t BigEndian(const unsigned char* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

}  // namespace

glm::ivec2 PngSize(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // Just enough of the file: 8 bytes of signature, 4 of chunk length, 4 of chunk type, then the
    // width at 16 and the height at 20.
    unsigned char header[24] = {};
    stream.read(reinterpret_cast<char*>(header), sizeof header);
    static constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A missing file, or one shorter than 24 bytes, leaves the stream failed and so throws here
    // too.
    if (!stream || !std::equal(std::begin(Signature), std::end(Signature), header) ||
        std::string_view(reinterpret_cast<char*>(header + 12), 4) != "IHDR")
        throw std::runtime_error("Not a PNG image: " + file.string());
    return {BigEndian(header + 16), BigEndian(header + 20)};
}

std::string Sprite::LocalizedPath(std::string_view path) {
    // Before the language is known a picture is the first language's; asking would read the tables meanwhile.
    if (!Localisation::IsInitialized()) return std::string(path);
    const Locale* locale = Localisation::SelectedLocale();
    const std::vector<Locale>& locales = Localisation::AvailableLocales();
    if (!locale || locales.empty() || locale->code == locales.front().code) return std::string(path);
    // The language code is part of the key, so after a change of language the lookup finds
    // separate entries.
    std::string localized = "localized/" + locale->code + "/" + std::string(path);
    // Looked for once per picture and language: views load their pictures again and again.
    auto& known = LocalizedCopies();
    if (const auto found = known.find(localized); found != known.end()) return found->second;
    std::error_code error;
    // With an error code the check returns false instead of throwing, and the picture falls back
    // to its plain path.
    const bool exists = std::filesystem::exists(Resources::Root() / (localized + ".png"), error);
    // A missing copy is remembered as well, so a file added later goes unnoticed until ClearCache.
    return known.emplace(localized, exists ? localized : std::string(path)).first->second;
}

const Sprite* Sprite::Load(std::string_view asked) {
    const std::string path = LocalizedPath(asked);
    auto& cache = Cache();
    // The key is the resolved path: languages without their own copy share one sprite, while a
    // localized copy gets another.
    if (const auto found = cache.find(path); found != cache.end()) return found->second.get();
    const std::filesystem::path file = Resources::Root() / (path + ".png");
    auto sprite = std::make_unique<Sprite>();
    try {
        sprite->size = PngSize(file);
    } catch (const std::exception& error) {
        // Failures are not cached, so each further Load of this path tries the file and logs
        // again.
        Log::Error("No sprite {}: {}", path, error.what());
        return nullptr;
    }
    sprite->file = file;
    sprite->name = std::filesystem::path(path).filename().string();
    const std::filesystem::path metaFile = Resources::Root() / (path + ".sprite.json");
    if (std::ifstream meta(metaFile); meta) {
        std::stringstream text;
        text << meta.rdbuf();
        SpriteMeta read;
        Json::Read(text.str(), read, metaFile.string());
        sprite->border = read.border;
        sprite->pivot = read.pivot;
    }
    return cache.emplace(path, std::move(sprite)).first->second.get();
}

void Sprite::ClearCache() {
    // The queue holds raw pointers to the cached sprites, and their packed regions point into the
    // atlas, so users go before what they use. Pointers from Load dangle after this.
    Prepared().clear();
    Cache().clear();
    InterfaceAtlas().reset();
    LocalizedCopies().clear();
}

// The caller owns the result, which never enters the cache. `file` stays empty, which is how
// InterfaceTexture and Prepare recognise a sprite made in code. The texture must not be null, as
// its size is read.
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

SpriteTexture Sprite::InterfaceTexture() const {
    // Worked out once per sprite: later changes to uvMin or uvMax do not reach the stored result.
    if (!_packed) {
        auto& atlas = InterfaceAtlas();
        if (!atlas) atlas = std::make_unique<TextureAtlas>();
        if (!file.empty() && atlas->Takes(glm::ivec2(size))) {
            const int pages = atlas->PageCount();
            const TextureAtlas::Region region = atlas->Add(PixelImage::Load(file));
            if (atlas->PageCount() > pages) Log::Info("The interface atlas starts page {} for {}", pages + 1, name);
            const glm::vec2 span = region.uvMax - region.uvMin;
            // The sprite's uvs are fractions of its picture and are rescaled into the region. For
            // a region from u 0.25 to 0.5 the span is 0.25, so 0 becomes 0.25 and 1 becomes 0.5.
            _packed = SpriteTexture{region.page, region.uvMin + uvMin * span, region.uvMin + uvMax * span};
        } else {
            _packed = SpriteTexture{&GetTexture(), uvMin, uvMax};
        }
    }
    return *_packed;
}

void Sprite::Prepare() const {
    // Only a picture from a file is cached, and so outlives the queue; one made in code has its texture already.
    if (_packed || _waiting || file.empty()) return;
    // Keeps a sprite from being queued twice; MakePrepared lowers it again.
    _waiting = true;
    Prepared().push_back(this);
}

std::size_t Sprite::MakePrepared(std::chrono::microseconds budget) {
    auto& waiting = Prepared();
    const auto start = std::chrono::steady_clock::now();
    while (!waiting.empty()) {
        const Sprite* sprite = waiting.front();
        waiting.pop_front();
        sprite->_waiting = false;
        sprite->InterfaceTexture();
        // The time is checked after each picture, so the last may overrun: with a budget of 2000
        // microseconds and pictures taking 1500, two are made in 3000.
        if (std::chrono::steady_clock::now() - start >= budget) break;
    }
    return waiting.size();
}
