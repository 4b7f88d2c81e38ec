/*
 * Fills a wall with one card set's promo cards and gadgets and, during a promo box, shows the new
 * item and flies it onto its place. Arrange combines the catalogue's set with the saved ownership;
 * a change of set empties the places before arranging again. Init starts a routine that shows the
 * item, waits, has it placed, lets the flight finish and then hands control to PromoBoxState. An
 * entry's index in its set's list is the key that ties together places, locked looks and gadget
 * models.
 */
#include "packs/shelf/collection_shelf_state.h"

#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/save/collection_rules.h"
#include "collection/views/single_card.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/shelf/gadget.h"
#include "packs/shelf/gadget_models.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"

namespace {

// Compares pointers, not contents. The -1 for an absent item can go straight into At, which
// answers null for it.
template <class T>
int IndexOf(const std::vector<T*>& list, const T* item) {
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Null for an index outside the list as well as for an emptied reference, so one check covers
// both. With six places, index 6 gives null and the seventh card of a set is simply not shown.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].Get() : nullptr;
}

void SetLocked(const std::vector<Ref<Object>>& looks, int index, bool locked) {
    if (Object* look = At(looks, index)) look->SetActive(locked);
}

/// Flies `object` onto `place` along a curve, turning to its rotation and scaling to 1.
Tween FlyOnto(Object& object, const Object& place, float duration) {
    Transform& transform = object.transform;
    const glm::vec3 from = transform.Position(), to = place.transform.Position();
    // The path bends through a point 4 above and 6 in front of the midpoint. From (1500, 20, -34)
    // to (1491.4, 36, 0.6) the midpoint is (1495.7, 28, -16.7), so the curve passes (1495.7, 32,
    // -22.7). Both ends are read once at the start, so a place that moves later is not followed.
    const glm::vec3 lift = (from + to) * 0.5f + glm::vec3(0, 4, -6);
    Tweens::Rotate(transform, place.transform.EulerAngles(), duration).Ease(Ease::InOutSine);
    Tweens::Scale(transform, 1.f, duration).Ease(Ease::InOutSine);
    // The path tween is the one returned, so a caller's OnComplete hangs on the movement; the turn
    // and the scaling run beside it with the same duration and ease.
    return Tweens::Path(transform, {lift, to}, duration, PathType::CatmullRom).Ease(Ease::InOutSine);
}

}  // namespace

void CollectionShelfState::Awake() {
    GameState::Awake();
    // A second shelf removes itself before it subscribes or arranges anything, and the first one
    // stays the instance.
    if (_instance && _instance != this) {
        ::Destroy(GetObject());
        return;
    }
    _instance = this;
    CollectionSave::OnSetUnlocked.Add(this, &CollectionShelfState::OnSetUnlocked);
    ShopState::OnPackBought.Add(this, &CollectionShelfState::OnPackBought);
    // Set directly, without SetGraphicForSet, because nothing stands on the places yet and there
    // is nothing to clear.
    _currentSetIndex = CurrentCollectionSet();
    Arrange();
}

void CollectionShelfState::Release() {
    // Runs from both OnDestroy and the destructor. The first call clears the instance, so the
    // second returns here, as does a duplicate shelf that never subscribed.
    if (_instance != this) return;
    _instance = nullptr;
    CollectionSave::OnSetUnlocked.RemoveAll(this);
    ShopState::OnPackBought.RemoveAll(this);
}

int CollectionShelfState::CurrentCollectionSet() { return CollectionRules::Current().CurrentSetIndex(); }

void CollectionShelfState::Init() {
    GameState::Init();
    StartRoutine(CheckForNewObjects());
}

void CollectionShelfState::SetGraphicForSet(int setIdx) {
    // Staying on the same set leaves the models alone, so a change of ownership within that set is
    // not picked up through this call.
    if (setIdx == _currentSetIndex) return;
    ClearPlaces();
    _currentSetIndex = setIdx;
    Arrange();
}

void CollectionShelfState::OnSetUnlocked() { SetGraphicForSet(CurrentCollectionSet()); }

// Removes one child per place, which is what Arrange puts there. The gadget references are dropped
// with the models they point to.
void CollectionShelfState::ClearPlaces() {
    for (const auto* places : {&promoCardPlaceholders, &gadgetPlaceholders})
        for (const auto& place : *places)
            if (place && place->ChildCount() > 0) Destroy(place->Child(0));
    _instantiatedGadgets.clear();
}

// Adds views without removing old ones, so the places have to be empty: ClearPlaces comes first
// when the set changes. An index outside the catalogue, such as the initial -1, leaves the shelf
// as it is.
void CollectionShelfState::Arrange() {
    if (_currentSetIndex < 0 || _currentSetIndex >= GlobalData::NumberOfSets()) return;
    const CardSet& set = GlobalData::GetSet(_currentSetIndex);
    const CollectionRules rules = CollectionRules::Current();
    const std::vector<CardData*> owned = rules.GetPromoCardsBySetIndex(_currentSetIndex);
    for (size_t i = 0; i < set.promoCards.size(); ++i) {
        CardData* card = set.promoCards[i];
        Object* place = At(promoCardPlaceholders, static_cast<int>(i));
        const bool has = card && std::ranges::find(owned, card) != owned.end();
        // Comes before the skip below, so the locked look is right even for a card that is missing
        // or has no place. A null catalogue entry counts as not owned.
        SetLocked(promoCardLockedMeshes, static_cast<int>(i), !has);
        if (!has || !place || !singleCardPrefab) continue;
        SingleCard& view = singleCardPrefab(*place);
        view.GetObject().transform.SetPosition(place->transform.Position());
        view.GetObject().transform.SetRotation(place->transform.Rotation());
        // Position and rotation are copied in world terms, but the scale is local, so the card
        // takes on the size of its place.
        view.GetObject().transform.SetLocalScale(glm::vec3(1));
        view.Setup(*card, false);
    }
    _instantiatedGadgets.clear();
    const std::vector<GadgetData*> gadgets = rules.GetGadgetsBySetIndex(_currentSetIndex);
    for (size_t i = 0; i < set.gadgets.size(); ++i) {
        GadgetData* data = set.gadgets[i];
        Object* place = At(gadgetPlaceholders, static_cast<int>(i));
        if (!data || !place) continue;
        Log::Info("Gadget Instantiate {}", data->AssetName());
        Gadget& model = GadgetModels::Build(*place, *data);
        model.GetObject().transform.SetPosition(place->transform.Position());
        model.GetObject().transform.SetRotation(place->transform.Rotation());
        model.GetObject().transform.SetLocalScale(glm::vec3(1));
        // Appended in the set's order, because PlaceGadget later finds the model by the gadget's
        // index in its set.
        _instantiatedGadgets.emplace_back(&model);
        model.SetUnlocked(std::ranges::find(gadgets, data) != gadgets.end());
    }
}

Routine CollectionShelfState::WaitForTapOrTimeout() {
    // The press is tested before the first wait, so one made in the frame the wait begins already
    // ends it.
    const float until = Time::Now() + 4;
    while (!Input::PointerWentDown() && Time::Now() < until) co_await Wait::NextFrame();
}

Routine CollectionShelfState::CheckForNewObjects() {
    CollectionRules rules = CollectionRules::Current();
    if (rules.Player().GetGameLoopPhase() != GameLoopPhase::PromoBox || !ShowPlaceholder) co_return;
    const PromoBoxState::SaveData& save = rules.Save().promoBoxSave;
    CardData* card = save.singleCards.empty() ? nullptr : save.singleCards.front().Value();
    GadgetData* gadget = save.gadgets.empty() ? nullptr : save.gadgets.back().Value();
    // A promo card comes before a gadget. If the first saved card has another rarity, the gadget
    // is tried instead, and with neither the routine ends without changing state.
    if (card && card->rarity == GlobalData::PromoCardRarity() && singleCardPrefab) {
        SingleCard& view = singleCardPrefab(*ShowPlaceholder);
        view.GetObject().name = ShownObjectName;
        view.GetObject().SetParent(nullptr);
        view.GetObject().transform.SetLocalScale(glm::vec3(1));
        view.GetObject().transform.SetPosition(ShowPlaceholder->transform.Position());
        view.GetObject().transform.SetRotation(ShowPlaceholder->transform.Rotation());
        view.Setup(*card, false);
        co_await WaitForTapOrTimeout();
        PlacePromoCard(view);
        // Outlasts the flight by 0.2 s, 0.8 s with the default duration, so the landing callback
        // has run before the state changes.
        co_await Wait::Seconds(placeDuration + 0.2f);
        // Owning the card and finishing the item go together, in this one frame.
        rules.AddPromoCard(card);
        if (PromoBoxState* promo = PromoBoxState::Instance()) promo->CurrentItemCompleted();
        GameStateManager::SetState<PromoBoxState>(false);
        co_return;
    }
    if (!gadget) co_return;
    Gadget& model = GadgetModels::Build(*ShowPlaceholder, *gadget);
    model.GetObject().name = ShownObjectName;
    model.GetObject().SetParent(nullptr);
    model.GetObject().transform.SetPosition(ShowPlaceholder->transform.Position());
    model.GetObject().transform.SetRotation(ShowPlaceholder->transform.Rotation());
    if (particles) particles->Restart();
    co_await WaitForTapOrTimeout();
    PlaceGadget(model);
    co_await Wait::Seconds(placeDuration + 0.2f);
    if (PromoBoxState* promo = PromoBoxState::Instance()) promo->CurrentItemCompleted();
    GameStateManager::SetState<PromoBoxState>(false);
}

void CollectionShelfState::PlacePromoCard(SingleCard& promoCard) {
    // The index comes from the card's own set, while the places show the current one, so the shelf
    // must be showing the card's set. A card without a set gives -1 and no flight.
    const int index = _currentSetIndex >= 0 && promoCard.cardData && promoCard.cardData->set
                          ? IndexOf(promoCard.cardData->set->promoCards, promoCard.cardData)
                          : -1;
    OnObjectClicked.Raise();
    Object* place = At(promoCardPlaceholders, index);
    if (!place) return;
    promoCard.GetObject().SetParent(place);
    promoCard.GetObject().name = "Promo Card";
    // The locked look stays until the landing, so the place does not stand bare while the card is
    // in the air.
    FlyOnto(promoCard.GetObject(), *place, placeDuration).OnComplete([this, index] {
        SetLocked(promoCardLockedMeshes, index, false);
        OnObjectPlaced.Raise();
    });
}

void CollectionShelfState::PlaceGadget(Gadget& gadget) {
    GadgetData* data = gadget.Data();
    const int index = data && data->set ? IndexOf(data->set->gadgets, data) : -1;
    OnObjectClicked.Raise();
    Object* place = At(gadgetPlaceholders, index);
    if (!place) return;
    gadget.GetObject().SetParent(place);
    Ref<Object> flown(&gadget.GetObject());
    // The shelf already has its own locked model on this place. On landing that one takes its real
    // materials and the flown copy is destroyed, leaving a single model. The copy is held by
    // reference and tested, as it may be gone by then.
    FlyOnto(gadget.GetObject(), *place, placeDuration).OnComplete([this, index, flown] {
        if (Gadget* own = At(_instantiatedGadgets, index)) own->SetUnlocked(true);
        if (flown) Destroy(*flown);
        OnObjectPlaced.Raise();
    });
}
