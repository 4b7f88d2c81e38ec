#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/services/caches/asset_reference.h"
#include "core/services/caches/material_property_setter.h"
#include "engine/bundles/bundle_handle.h"
#include "engine/tasks/task.h"

class Image;
class Sprite;

/// The application-wide cache of card-set sprites: filled at boot, one label per set ("Set-1", ...), and read by
/// every card view by sprite name, at once. The first sprite of a name wins; sprites stay for the whole run.
class SpriteLoader {
public:
    using Completed = std::function<void(BundleStatus)>;

    /// Empties the cache; nothing is released.
    static void Reset();
    /// Loads every sprite of a label; `onCompleted` hears the outcome, which may come before this returns.
    static void PreloadSpritesByLabel(const std::string& labelName, Completed onCompleted = {});
    static void UnloadSpritesByLabel(const std::string& labelName);

    /// The cached sprite of the reference's name, or null with an error.
    static const Sprite* GetCachedSprite(const AssetReference* spriteReference);
    static const Sprite* GetCachedSprite(const AssetReference& spriteReference) {
        return GetCachedSprite(&spriteReference);
    }
    /// Shows the cached sprite on the image; a miss empties it.
    static void AssignPreloadedSprite(Image* targetImage, const AssetReference& spriteReference);
    /// Gives the handle the cached sprite's texture; a miss leaves it as it is.
    static void AssignPreloadedTexture(MaterialPropertySetter::TextureProp* textureProp,
                                       const AssetReference& spriteReference);

    /// Caches a sprite under its own name unless one is there: what a label's load does for each of its sprites, for
    /// art that comes from elsewhere (a tool's own pictures, a test's).
    static void Add(const Sprite* sprite);

    static size_t CachedCount();

private:
    static Task<void> Preload(std::string label, Completed onCompleted);
    static void Cache(const BundleHandle& handle);
};

/// The application-wide cache of single assets of one type, by guid; the first load of a guid wins.
template <class T>
class AddressableLoader {
public:
    static void Initialize() { Objects().clear(); }

    static std::shared_ptr<const T> GetCachedObject(const AssetReference* reference);

    /// Puts an object in the cache under a guid unless one is there; what a finished load does.
    static void Add(const std::string& guid, std::shared_ptr<const T> object) {
        Objects().emplace(guid, std::move(object));
    }

private:
    static std::map<std::string, std::shared_ptr<const T>>& Objects() {
        static std::map<std::string, std::shared_ptr<const T>> objects;
        return objects;
    }
};

void LogMissingObject(const AssetReference* reference);

template <class T>
std::shared_ptr<const T> AddressableLoader<T>::GetCachedObject(const AssetReference* reference) {
    if (reference) {
        const auto found = Objects().find(reference->AssetGuid());
        if (found != Objects().end()) return found->second;
    }
    LogMissingObject(reference);
    return nullptr;
}
