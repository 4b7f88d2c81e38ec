#pragma once

#include <functional>

#include "engine/scene/component.h"

class CardPackData;
class PackPool;

/// What the offer needs of the ads service and the popups; `app/` fills it in. A missing hook does what is noted.
struct RvSuperPackLinks {
    /// Whether the ads service exists and a rewarded video is ready; none reads false.
    std::function<bool()> rewardedAvailable;
    /// Registers and removes the callback for the super-pack placement's rewarded video; none does nothing.
    std::function<void(std::function<void(bool success)>)> addRewardedListener;
    std::function<void()> removeRewardedListener;
    /// Requests the rewarded-video super-pack popup for the pack; none does nothing.
    std::function<void(const CardPackData* superPack)> showPopup;
};

/// The offer, after a pack opening, of the current pool's super pack for watching a rewarded video: on every third
/// pack of the pool's timeline while a video is ready. A scene singleton: a second copy destroys its own object. It
/// also owns `CurrentPackIsGift`, which the post-opening flow reads to offer no free pack after a given one.
class RvSuperPack final : public Component {
public:
    static inline RvSuperPackLinks links;

    ~RvSuperPack() override { Release(); }

    static RvSuperPack* Instance() { return _instance; }

    /// True while the pack being opened did not come from the home shop's buy button; not saved.
    static bool CurrentPackIsGift() { return _currentPackIsGift; }
    static void SetCurrentPackIsGift(bool gift) { _currentPackIsGift = gift; }

    static bool RvPackReady();
    static void ShowRvPopup();

    /// Starts the offer's count again in a pool met for the first time; true on every third pack of its timeline.
    bool CanObtainOtherPacks();
    /// Counts the offer whatever the outcome; a watched video opens the super pack, a failed one goes on.
    void OnRewardedVideo(bool success);

protected:
    void Awake() override;
    void OnDestroy() override { Release(); }

private:
    void Release();

    static inline RvSuperPack* _instance = nullptr;
    static inline bool _currentPackIsGift = false;

    const PackPool* _currentPackPool = nullptr;
};
