#pragma once

#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

/// Preloads the card art before the main scene: first the 3D objects of the parallax cards, then every set's sprites
/// by label, all sets at once. It lives for the whole run, so what it loads stays cached. A second copy destroys
/// itself.
class AssetsLoader final : public Component {
public:
    static constexpr const char* SizeSuffixes[] = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

    static inline Event<float> OnPreloadProgress;
    static inline Event<> OnPreloadCompleted;
    static inline Event<> OnPreloadFailed;

    ~AssetsLoader() override;

    static AssetsLoader* Instance();

    void PreloadAssets();
    /// The share of sets loaded; 1 when the catalogue has none.
    float GetLoadingProgress() const;
    bool HasLoadedSet(int setIndex) const;
    bool HasLoadedAllSets() const { return GetLoadingProgress() >= 1; }

    /// A size for the log: "1.5 MB".
    static std::string SizeSuffix(int64_t bytes, int decimals = 1);

private:
    void Awake() override;
    void Start() override { PreloadAssets(); }
    Routine Preload();
    void PreloadSet(int index);

    std::vector<bool> _setsToLoad;
    bool _started = false;
};
