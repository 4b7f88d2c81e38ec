#pragma once

#include <functional>
#include <vector>

#include "core/states/game_state.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/ref.h"

class CardData;
class Gadget;
class Object;
class ParticleEmitter;
class SingleCard;

/// The collection shelf: a wall with a place for each promo card and each gadget of one card set. Owned promo cards
/// stand on their places and missing ones show a locked look; every gadget of the set stands on its place, in its
/// own materials when owned and locked ones otherwise. During a promo box (saved phase `PromoBox`) the new promo
/// card or the box's gadget is shown here and placed on a tap or after 4 s, then the promo box goes on; otherwise
/// the shelf is the backdrop of a set opened from the collections screen. A scene singleton (`Instance`).
///
/// A promo card enters the collection, and the promo-box item is finished, in the one frame after it has landed,
/// so a quit before then shows it again and a quit after never pays it twice.
class CollectionShelfState : public GameState {
public:
    static inline Event<> OnObjectClicked;
    static inline Event<> OnObjectPlaced;
    /// The name of a new promo card or gadget while it waits to be placed.
    static constexpr const char* ShownObjectName = "Shown Object";

    float placeDuration = 0.6f;
    Ref<Object> ShowPlaceholder;
    /// One place and one locked look per promo card of a set, in the set's order; one place per gadget likewise.
    /// They must hold as many as the largest set has.
    std::vector<Ref<Object>> promoCardPlaceholders;
    std::vector<Ref<Object>> promoCardLockedMeshes;
    std::vector<Ref<Object>> gadgetPlaceholders;
    /// Builds a promo card's view under a parent.
    std::function<SingleCard&(Object& parent)> singleCardPrefab;
    Ref<ParticleEmitter> particles;

    ~CollectionShelfState() override { Release(); }
    static CollectionShelfState* Instance() { return _instance; }

    void Init() override;

    int CurrentSetIndex() const { return _currentSetIndex; }
    /// Rebuilds the shelf for another set; nothing for the set shown.
    void SetGraphicForSet(int setIdx);
    void OnSetUnlocked();
    void Arrange();
    void PlacePromoCard(SingleCard& promoCard);
    void PlaceGadget(Gadget& gadget);

    /// The set's gadget models on their places, in the set's order.
    const std::vector<Ref<Gadget>>& Gadgets() const { return _instantiatedGadgets; }

protected:
    void Awake() override;
    void OnDestroy() override { Release(); }

private:
    Routine CheckForNewObjects();
    Routine WaitForTapOrTimeout();
    void ClearPlaces();
    void OnPackBought() { SetGraphicForSet(CurrentCollectionSet()); }
    static int CurrentCollectionSet();
    void Release();

    static inline CollectionShelfState* _instance = nullptr;
    std::vector<Ref<Gadget>> _instantiatedGadgets;
    int _currentSetIndex = -1;
};
