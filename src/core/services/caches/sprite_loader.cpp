/*
 * Keeps sprites by name for the whole application and hands them to images and shader handles. A
 * label's load passes its bundle handle to `Cache`, which enters a sprite for each asset under the
 * asset's name. Lookups go through `GetCachedSprite`, which tries a language's own picture first
 * and then the cache. All calls share the one `SpriteCache` that `State` returns, so a label must
 * have finished loading before its sprites are asked for.
 */
#include "core/services/caches/sprite_loader.h"

#include "engine/bundles/bundles.h"
#include "engine/render/texture.h"
#include "engine/tasks/task.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "platform/log.h"

namespace {

// `sprites` only points at sprites; `owned` holds those built here from textures, and `operations`
// keeps each loaded label's handle so that it can be released later.
struct SpriteCache {
    std::map<std::string, const Sprite*> sprites;
    std::map<std::string, BundleHandle> operations;
    std::vector<std::unique_ptr<Sprite>> owned;
};

SpriteCache& State() {
    static SpriteCache cache;
    return cache;
}

}  // namespace

// The label is taken by value because the coroutine still needs it after the wait, when a caller's
// string may be gone.
Task<void> SpriteLoader::Preload(std::string label, Completed onCompleted) {
    BundleHandle handle = co_await Bundles::LoadLabel(label);
    if (handle.Succeeded()) {
        // Cached before anyone hears of it, so the listener finds every sprite.
        State().operations[label] = handle;
    } else {
        Log::Error("Failed {}", handle.Error());
        Log::Error("Can't preload sprites by label {}", label);
    }
    if (handle.Succeeded()) Cache(handle);
    if (onCompleted) onCompleted(handle.Status());
}

// Replacing the cache destroys the sprites in `owned`, so pointers to them must not be used
// afterwards.
void SpriteLoader::Reset() { State() = {}; }

void SpriteLoader::Cache(const BundleHandle& handle) {
    SpriteCache& cache = State();
    for (const BundleAsset& asset : handle.Assets()) {
        // The name alone is the key: two assets with one name in different folders or labels
        // collide, and the later one is logged and skipped.
        if (cache.sprites.contains(asset.name)) {
            Log::Error("There's already a sprite with name {}", asset.name);
            continue;
        }
        const Sprite* sprite = nullptr;
        // An asset that carries a texture becomes a sprite owned here; any other is loaded by its
        // path.
        if (const auto* texture = asset.Object<std::shared_ptr<Texture>>()) {
            cache.owned.push_back(Sprite::FromTexture(*texture, asset.name));
            sprite = cache.owned.back().get();
        } else {
            // Decoded where it is drawn: tests and tools that have no renderer still know its size.
            std::string path = asset.path;
            // Sprites are loaded without extension: "images/cards/set1/mossling.png" becomes
            // "images/cards/set1/mossling".
            if (const size_t dot = path.rfind('.'); dot != std::string::npos) path.resize(dot);
            sprite = Sprite::Load(path);
        }
        if (sprite) cache.sprites.emplace(asset.name, sprite);
    }
}

// Only the pointer is stored, so the caller must keep the sprite alive while it is cached.
void SpriteLoader::Add(const Sprite* sprite) {
    if (sprite) State().sprites.emplace(sprite->name, sprite);
}

void SpriteLoader::PreloadSpritesByLabel(const std::string& labelName, Completed onCompleted) {
    Preload(labelName, std::move(onCompleted));
}

void SpriteLoader::UnloadSpritesByLabel(const std::string& labelName) {
    SpriteCache& cache = State();
    if (const auto found = cache.operations.find(labelName); found != cache.operations.end()) {
        // The names come from the handle's asset list, so this runs before the handle is released
        // and its entry removed. Sprites in `owned` stay there until `Reset`. A label that was not
        // loaded is ignored.
        for (const BundleAsset& asset : found->second.Assets()) cache.sprites.erase(asset.name);
        Bundles::Release(found->second);
        cache.operations.erase(found);
    }
}

const Sprite* SpriteLoader::GetCachedSprite(const AssetReference* spriteReference) {
    if (!spriteReference || !spriteReference->IsSet()) {
        Log::Error("Sprite reference not set.");
        return nullptr;
    }
    // A picture that prints words (a pack's pool name) has a copy per language, which the set's label does not hold.
    if (Sprite::LocalizedPath(spriteReference->path) != spriteReference->path)
        if (const Sprite* localized = Sprite::Load(spriteReference->path)) return localized;
    const auto& sprites = State().sprites;
    const auto found = sprites.find(spriteReference->SubObjectName());
    if (found != sprites.end()) return found->second;
    Log::Error("No preloaded sprite with reference {} ({})", spriteReference->ToString(),
               spriteReference->SubObjectName());
    return nullptr;
}

void SpriteLoader::AssignPreloadedSprite(Image* targetImage, const AssetReference& spriteReference) {
    if (!targetImage) {
        Log::Error("Target Image component not set.");
        return;
    }
    // A miss assigns null here, so the image does not go on showing an earlier card's picture.
    targetImage->sprite = GetCachedSprite(&spriteReference);
}

void SpriteLoader::AssignPreloadedTexture(MaterialPropertySetter::TextureProp* textureProp,
                                          const AssetReference& spriteReference) {
    if (!textureProp) {
        Log::Error("TextureProp null.");
        return;
    }
    if (const Sprite* sprite = GetCachedSprite(&spriteReference)) textureProp->SetValue(sprite->SharedTexture());
}

size_t SpriteLoader::CachedCount() { return State().sprites.size(); }

void LogMissingObject(const AssetReference* reference) {
    if (!reference)
        Log::Error("Object reference not set.");
    else
        Log::Error("No preloaded object with reference {}", reference->ToString());
}
