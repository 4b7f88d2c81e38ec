#pragma once

#include <functional>
#include <vector>

#include "core/states/game_state.h"
#include "engine/events/event.h"
#include "engine/scene/ref.h"

class CardPackBox;
class CardPackData;
class Object;
class PackPool;
class PromoBoxData;
class PromoBoxGraphic;

/// What the shop asks of the screens around it: the popups it queues, the tab bar and the opening scenes the packs
/// fly into. `app/` fills them in; an empty hook does nothing (or finds nothing), so the shop runs on its own.
struct ShopLinks {
    std::function<void(PromoBoxData& box)> promoBoxRewardPopup;
    std::function<void(PackPool& pool)> packPoolUnlockedPopup;
    std::function<void()> setCompletedPopup;
    std::function<void()> newSetUnlockedPopup;
    /// Selects the Home tab when another tab is selected.
    std::function<void()> selectHomeTab;
    /// Marks the promo box being unlocked (true) until it has been emptied.
    std::function<void(bool unlocking)> setPromoBoxUnlocking;
    /// The pack opening's placeholder that a bought pack flies to.
    std::function<Object*()> unpackPlaceholder;
    /// The promo-box opening's model that a shelf promo box flies to.
    std::function<Object*()> promoBoxModel;
};

/// The home state: the 3D shop where the current pool's progression pack is bought and flown into the opening. On
/// every entry it checks whether a promo box, the next pack pool or a new set has just been unlocked and queues the
/// matching popup; it keeps the shelf's boxes in step with the hit timeline. A scene singleton (`Instance`): a
/// second copy destroys its object.
///
/// A purchase is written (Money paid, contents decided, phase `Unpack`) before the state switch, so a restart at
/// any later moment reopens the same pack. Unlock results found in `Init` live only until the next `Enter`.
class ShopState : public GameState {
public:
    static inline Event<> OnShopInitialized;
    static inline Event<CardPackData&> OnPackSelected;
    static inline Event<> OnPackBought;
    static inline Event<PackPool&> OnPackPoolUnlocked;
    static inline ShopLinks links;

    float selectedZOffset = 3;
    float packJumpDuration = 1;
    /// One box per pack-pool slot of a set, in pool order; likewise the promo-box models.
    std::vector<Ref<CardPackBox>> cardBoxes;
    std::vector<Ref<PromoBoxGraphic>> promoBoxes;
    /// Moved onto the selected box before the pack is opened.
    Ref<Object> virtualCamera;

    ~ShopState() override { Release(); }
    static ShopState* Instance() { return _instance; }

    void Init() override;
    void Enter() override;
    void Dispose() override;

    void CheckUnlockedContents();
    void SelectCurrentBox();
    void RefreshShopProgress();
    void BuyAndUnpackCurrentPack();
    void Unpack();
    /// Refreshes the shelf, then tells whether Money covers the current pool's progression pack.
    bool HasMoneyToBuyPacks();
    bool AllPromoBoxesUnpacked() const;
    /// The current pack's flight from the selected box to `destination`.
    void MovePackToUnpackPosition(Object& destination);
    /// The shelf model of `box` flies to `destination`; a box with no model on the shelf stays where it is.
    void MovePromoBoxToUnpackPosition(const PromoBoxData& box, Object& destination);
    void MovePromoBoxToUnpackPosition(const PromoBoxData& box);

    CardPackBox* SelectedBox() const { return _selectedBox.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override { Release(); }

private:
    bool CheckPromoBoxUnlocked();
    void CheckPackPoolUnlocked();
    void RefreshBox(CardPackBox& box, const PackPool& pool, int poolIndex) const;
    void RefreshPromoBox(PromoBoxGraphic& model, const PackPool& pool) const;
    void OnTransitionMiddleStage(int stage);
    void Reset();
    void Release();

    static inline ShopState* _instance = nullptr;
    Ref<CardPackBox> _selectedBox;
    PromoBoxData* _unlockedPromoBox = nullptr;
    PackPool* _unlockedPackPool = nullptr;
    bool _unlockedNewSet = false;
};
