#pragma once

#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

/// Preloads the art before the main scene: first the 3D objects of the parallax cards, then the shared pictures
/// (frames, badges, pack and box art, currency icons) and every set's sprites by label, all at once. It lives for the
/// whole run, so what it loads stays cached. A second copy destroys itself.
class AssetsLoader final : public Component {
public:
    /// The label of the pictures that no set owns.
    static constexpr const char* SharedLabel = "Shared";
    static constexpr const char* SizeSuffixes[] = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

    static inline Event<float> OnPreloadProgress;
    static inline Event<> OnPreloadCompleted;
    static inline Event<> OnPreloadFailed;

    ~AssetsLoader() override;

    static AssetsLoader* Instance();

    void PreloadAssets();
    /// The share of labels loaded, the shared pictures counting as one more set.
    float GetLoadingProgress() const;
    bool HasLoadedSet(int setIndex) const;
    bool HasLoadedAllSets() const { return GetLoadingProgress() >= 1; }

    /// A size for the log: "1.5 MB".
    static std::string SizeSuffix(int64_t bytes, int decimals = 1);

private:
    void Awake() override;
    void Start() override { PreloadAssets(); }
    Routine Preload();
    void PreloadShared();
    void PreloadSet(int index);
    void ReportProgress();

    std::vector<bool> _setsToLoad;
    bool _sharedLoaded = false;
    bool _started = false;
};
