#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"

class PackPool;

namespace IAPSystem {

class IAPBundle;

/// The shop's service: the bundles the shop buttons registered, the purchase attempt (test, feedback, payment), the
/// tab badges' questions, and the free timers restarted when a new pack pool opens. The catalogue becomes ready by
/// itself on the first frame after start-up, once every shop button has registered its bundle; `OnInitialized` is
/// raised then, once. From then on it watches the free bundles' periods, a second apart, and brings a price whose
/// period has ended up to date at once, so the badges need not wait for the shop to open. A persistent singleton: a
/// second copy destroys its own object. Nothing is thrown: a refusal is only shown and logged.
class IAPManager : public Component {
public:
    /// Raised once, when the catalogue becomes ready.
    static inline Event<> OnInitialized;
    /// Raised when a bundle is registered for the first time.
    static inline Event<> OnBundleRegistered;
    /// Raised when the period of a claimed free bundle has ended, wherever the player is, once its price knows.
    static inline Event<> OnFreeTimerEnded;

    /// The waiting text while an accepted purchase runs.
    LocalizedString connectingLStr;

    ~IAPManager() override { Release(); }

    /// The manager exists and the catalogue is ready.
    static bool Initialized();
    static void RegisterBundle(IAPBundle& bundle);
    static const std::vector<IAPBundle*>& Bundles();
    /// Some registered free bundle (not for a video) can be claimed now.
    static bool AreFreeCurrentBundlesAvailable();
    /// Some registered bundle for a video can be claimed now.
    static bool AreRVCurrentBundlesAvailable();
    /// Tests the bundle just before paying: a refusal shows its reason (for lack of funds, then the Gems section) and
    /// pays nothing; an accepted purchase shows the waiting text and pays.
    static void TryToBuyBundle(IAPBundle& bundle);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Release();
    void OnPackPoolUnlocked(PackPool& pool);
    void RefreshEndedTimers();

    static inline IAPManager* _instance = nullptr;
    bool _initialized = false;
    float _sinceTimersChecked = 0;
    std::vector<IAPBundle*> _bundles;
};

}  // namespace IAPSystem
