/*
 * Runs the opening of a single card from the cut to its place in the save. `Setup` builds the view
 * and resets all progress, `Update` drives the cut, and the wrapper's "Reveal" event then calls
 * `PlayVFX`, which leads to `ChangeState` and one of the hand-overs. `_animationTime` is the
 * resting point reached by the intro, while `_animTime` is the progress now shown. Cards waiting
 * in `_cardsQueue` send the state round again before the player moves on.
 */
#include "packs/single_card/single_card_unpack_state.h"

#include <algorithm>

#include "battle/deck_inclusion/auto_inclusion_deck_manager.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/save/collection_rules.h"
#include "collection/upgrades/card_upgrade_manager.h"
#include "collection/views/single_card.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/sections/player_save.h"
#include "core/saves/sections/trophy_road_save.h"
#include "core/services/timing/interruption_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/animation/animator_component.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/shelf/collection_shelf_state.h"
#include "platform/log.h"
#include "ui/progression_map/progression_map_ui.h"

namespace {

// Has to match the parameter name in the wrapper's animator controller.
constexpr const char* OpenTime = "OpenTime";

// Tests only membership of the pool; whether the card is new is up to the caller, which has to
// know it from before the card was added.
bool IsNewHitOfCurrentPool(const CollectionRules& rules, const CardData& card) {
    const PackPool* pool = rules.CurrentPackPool();
    return pool && pool->ContainsCard(PackPool::CardPoolType::Hit, &card);
}

// Compares addresses, so it has to be given the catalogue's own card object, not a copy.
bool IsExcludedHitOfCurrentPool(const CollectionRules& rules, const CardData& card) {
    const PackPool* pool = rules.CurrentPackPool();
    return pool && std::ranges::find(pool->excludedHitCards, &card) != pool->excludedHitCards.end();
}

void SetEasyBattles() {
    if (SaveLoadManager::Exists()) SaveLoadManager::Instance().trophyRoadSave.SetEasyBattles(2);
}

}  // namespace

void SingleCardUnpackState::Awake() {
    GameState::Awake();
    // A second instance removes itself and leaves the first in charge.
    if (_instance && _instance != this) {
        ::Destroy(GetObject());
        return;
    }
    _instance = this;
    _cardsQueue.clear();
    GetObject().SetActive(false);
}

void SingleCardUnpackState::Release() {
    // A duplicate going away must not clear the pointer to the live instance.
    if (_instance == this) _instance = nullptr;
}

void SingleCardUnpackState::Init() {
    GameState::Init();
    GetObject().SetActive(true);
    Setup();
}

void SingleCardUnpackState::Setup() {
    CollectionRules rules = CollectionRules::Current();
    currentCardData = rules.GetCurrentSingleCard();
    // With no card to open, the saved phase is set back to Home before the shop takes over, and no
    // view is built.
    if (!currentCardData) {
        rules.Player().SetGameLoopPhase(GameLoopPhase::Home);
        GameStateManager::SetState(GameStateManager::links.shopState, false);
        return;
    }
    // Keeps a view left from an earlier run from sharing the container with the new one.
    if (_singleCard) ::Destroy(_singleCard->GetObject());
    Object& container = *singleCardContainer;
    SingleCard& view = singleCardPrefab(container);
    // Ownership is asked here, before the hand-over adds the card; later the answer would be yes
    // for each card.
    view.Setup(*currentCardData, rules.HasCard(currentCardData));
    view.GetObject().transform.SetLocalScale(glm::vec3(1));
    view.GetObject().transform.SetLocalPosition({0, 0, 0});
    _singleCard = view;
    // glm takes w first, so this is the identity rotation.
    container.transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    container.transform.SetLocalPosition({0, 0, 0});
    container.SetActive(true);

    animator->SetEnabled(true);
    animator->GetAnimator().Rebind();
    _animationTime = 0;
    _opened = false;
    _pressed = false;
    _lastUpdate = 0;
    _animTime = 0;
    // A tween left from the previous card would go on writing its own progress over the values
    // just reset.
    _tween.Kill();
    animator->SetFloat(OpenTime, 0);
    animator->Play("Cut");
    SetEnabled(true);
}

float SingleCardUnpackState::GetNormalizedMouseX() {
    // A share of the screen width, so a drag counts the same at any resolution: x 540 on a 1080
    // wide screen gives 0.5.
    return Input::PointerPosition().x / static_cast<float>(Screen::Width());
}

void SingleCardUnpackState::Update() {
    if (_opened || !currentCardData) return;
    // Drags are ignored until the intro has brought the cut to `_startInteraction`.
    if (_animationTime < _startInteraction) return AutoStart();
    ReadDrag();
}

void SingleCardUnpackState::AutoStart() {
    WriteOpenTime(_animationTime);
    // Runs at half speed: a frame of 0.02 seconds adds 0.01. The value is written before it grows,
    // so the first frame shows 0.
    _animationTime += Time::DeltaTime() / 2;
    _animTime = _animationTime;
}

void SingleCardUnpackState::ReadDrag() {
    // The press only marks the starting point; movement counts from the next frame. A wind-back
    // still running is finished first, since it would write "OpenTime" against the new drag.
    if (Input::PointerWentDown()) {
        _startX = GetNormalizedMouseX();
        _pressed = true;
        if (_tween.IsActive()) _tween.Complete();
        return;
    }
    if (_pressed && Input::PointerHeld()) {
        // Dragging left opens. If `deltaXToOpen` were 0.6, moving from 0.8 to 0.5 would add 0.3 /
        // 0.6 = 0.5 to the resting point. Moving right of the start clamps to 0, so the cut never
        // falls below that point. `deltaXToOpen` must not be 0.
        _animTime = _animationTime + std::clamp((_startX - GetNormalizedMouseX()) / deltaXToOpen, 0.f, 1.f);
        RaiseOpeningSteps();
        WriteOpenTime(_animTime);
        // The cut completes while the pointer is still held; no release is needed.
        if (_animTime > openAnimationTime) CompleteCut();
        return;
    }
    if (_pressed && Input::PointerWentUp()) {
        _pressed = false;
        _lastUpdate = 0;
        // The way back takes as many seconds as the progress shown, at most 1: a cut released at
        // 0.4 closes in 0.4 seconds.
        _tween = Tweens::Value(_animTime, _animationTime, std::clamp(_animTime, 0.f, 1.f),
                               [this](float value) {
                                   _animTime = value;
                                   WriteOpenTime(value);
                               })
                     .Ease(Ease::OutSine)
                     .LinkTo(*this);
    }
}

void SingleCardUnpackState::RaiseOpeningSteps() {
    // Raises the event once per `UpdateDelay` of progress, not per frame. The mark only moves up
    // during a drag, so pulling back and forth over the same stretch raises nothing new; a release
    // resets it.
    if (_animTime < _lastUpdate + UpdateDelay) return;
    _lastUpdate = _animTime;
    OnPackOpening.Raise();
}

void SingleCardUnpackState::WriteOpenTime(float value) {
    if (animator) animator->SetFloat(OpenTime, value);
}

void SingleCardUnpackState::CompleteCut() {
    // Set first, because it stops `Update` from reading drags while the tween below finishes the
    // cut.
    _opened = true;
    _pressed = false;
    OnPackOpened.Raise();
    _tween = Tweens::Value(_animTime, 1.f, 1,
                           [this](float value) {
                               _animTime = value;
                               RaiseOpeningSteps();
                               WriteOpenTime(value);
                           })
                 .Ease(Ease::OutSine)
                 .OnComplete([this] {
                     // Started only when the cut has reached its end, so the sleeve does not slide
                     // away with the flap half folded.
                     animator->Play("Remove Plastic");
                     OnPackGoesAway.Raise();
                 })
                 .LinkTo(*this);
}

void SingleCardUnpackState::PlayVFX() {
    // The call comes from an animation event, so the card or its view may already be gone.
    if (!currentCardData || !_singleCard) return;
    CardData& card = *currentCardData;
    OnCardRevealed.Raise(card);
    _singleCard->ShowAnimations(false);
    InterruptionManager* queue = InterruptionManager::Instance();
    // The queue may run the upgrade later, so the view is held by a `Ref` and tested again then;
    // if it has gone, the upgrade is skipped.
    Ref<SingleCard> view = _singleCard;
    if (queue && UpgradeSystem::CardUpgradeManager::CanUpgrade(card))
        if (auto* upgrades = UpgradeSystem::CardUpgradeManager::Instance())
            queue->EnqueueCoroutine([upgrades, &card, view]() -> Routine {
                if (view) co_await Wait::For(upgrades->StartRoutine(upgrades->Upgrade(card, view->GetObject())));
            });
    Ref<SingleCardUnpackState> self = *this;
    const auto handOver = [self] {
        if (self) self->StartRoutine(self->ChangeState());
    };
    // The hand-over is enqueued after the upgrade, which therefore gets its turn first. Without a
    // queue there is no upgrade and the hand-over starts at once.
    if (queue)
        queue->EnqueueCallback(handOver);
    else
        handOver();
}

Routine SingleCardUnpackState::ChangeState() {
    CollectionRules rules = CollectionRules::Current();
    CardData* card = currentCardData;
    // Read before the card is added and passed on from here, since `HasCard` can no longer tell a
    // new card afterwards.
    const bool isNew = !rules.HasCard(card);
    co_await Wait::Seconds(isNew ? newCardWait : duplicateWait);

    if (isNew && IsExcludedHitOfCurrentPool(rules, *card))
        if (auto* map = UI::ProgressionMap::ProgressionMapUI::Instance())
            co_await Wait::For(map->PlayHitFoundAnimation(*card));

    // The saved phase, not the previous state, decides who receives the card.
    if (rules.Player().GetGameLoopPhase() == GameLoopPhase::PromoBox)
        HandOverPromoBoxCard(isNew);
    else
        HandOverCard(isNew);
}

void SingleCardUnpackState::HandOverPromoBoxCard(bool isNew) {
    CardData& card = *currentCardData;
    CollectionShelfState* shelf = CollectionShelfState::Instance();
    Object* placeholder = shelf ? shelf->ShowPlaceholder.Get() : nullptr;
    // The rarity is tested for null first, otherwise a card without one would count as promo
    // whenever the promo rarity is null too.
    if (card.rarity && card.rarity == GlobalData::PromoCardRarity() && placeholder) return FlyToShelf(*placeholder);

    CollectionRules rules = CollectionRules::Current();
    rules.AddCard(&card);
    if (isNew && IsNewHitOfCurrentPool(rules, card)) SetEasyBattles();
    // In the frame that adds the card, so that a restart neither loses the box's item nor adds the card again.
    if (PromoBoxState* box = PromoBoxState::Instance()) box->CurrentItemCompleted();
    RemoveAndDestroySingleCard(false, [this] {
        OfferForDeckThen([] { GameStateManager::SetState(GameStateManager::links.promoBoxState, false); });
        GetObject().SetActive(false);
    });
}

void SingleCardUnpackState::FlyToShelf(Object& placeholder) {
    Transform& view = _singleCard->GetObject().transform;
    // The turn ends 0.05 seconds before the move, so the card arrives already aligned with the
    // placeholder; the move's end triggers the change of state.
    Tweens::Rotate(view, placeholder.transform.EulerAngles(), 0.45f);
    Tweens::Move(view, placeholder.transform.Position(), 0.5f).OnComplete([this] {
        Log::Info("S-Unpack: First");
        RemoveAndDestroySingleCard(true, {});
        GetObject().SetActive(false);
        GameStateManager::SetState<CollectionShelfState>(false);
    });
}

void SingleCardUnpackState::HandOverCard(bool isNew) {
    CollectionRules rules = CollectionRules::Current();
    // A promo card won outside a promo box has no sleeve in the album: it joins the shelf's cards and is never
    // left among the new cards that the album waits to sleeve.
    const bool promo = currentCardData->rarity && currentCardData->rarity == GlobalData::PromoCardRarity();
    if (promo)
        rules.AddPromoCard(currentCardData);
    else
        rules.AddCard(currentCardData);
    const bool toAlbum = isNew && !promo;
    // The phase that follows is written with the card, so a restart cannot add it again. The deck offer writes the
    // same phase again later.
    const bool queued = !_cardsQueue.empty();
    // A duplicate with an empty queue gives Home; the same duplicate with another card waiting
    // gives BinderGame.
    rules.Player().SetGameLoopPhase(queued || toAlbum ? GameLoopPhase::BinderGame : GameLoopPhase::Home);
    RemoveAndDestroySingleCard(false, [this, queued, isNew, toAlbum] {
        const auto toShop = [] { GameStateManager::SetState(GameStateManager::links.shopState, false); };
        // Waiting cards come before any other destination, so even a new card does not lead to the
        // album yet. Without them, a duplicate goes straight to the shop with no deck offer.
        if (queued) return OfferForDeckThen([this] { Replay(); });
        if (!isNew) return toShop();
        // The deck offer saves the album's phase; with nothing to sleeve the game goes home.
        if (!toAlbum)
            return OfferForDeckThen([toShop] {
                CollectionRules::Current().Player().SetGameLoopPhase(GameLoopPhase::Home);
                toShop();
            });
        OfferForDeckThen([] { GameStateManager::SetState(GameStateManager::links.binderState, false); });
    });
}

void SingleCardUnpackState::OfferForDeckThen(std::function<void()> next) {
    // `next` runs here only when the manager returns false; otherwise it has been handed over to
    // the manager.
    if (!AutoInclusionDeckManager::TryToIncludeCardInDeck(next)) next();
}

void SingleCardUnpackState::RemoveAndDestroySingleCard(bool immediately, std::function<void()> callback) {
    SingleCard* view = _singleCard.Get();
    // Cleared before the view leaves, so `PlayVFX` and `Setup` no longer touch a card on its way
    // out.
    _singleCard = {};
    // The callback runs even without a view, because the change of state depends on it.
    if (!view || immediately) {
        if (view) ::Destroy(view->GetObject());
        if (callback) callback();
        return;
    }
    Transform& transform = view->GetObject().transform;
    Ref<Object> object = view->GetObject();
    // Linked to the state, not the card, so the callback runs although the card goes with its tween.
    Tweens::NewSequence()
        .Append(Tweens::Move(transform, transform.Position() + glm::vec3(0, -50, 0), 0.5f).Ease(Ease::InOutSine))
        .AppendCallback([object, callback = std::move(callback)] {
            if (object) ::Destroy(*object);
            if (callback) callback();
        })
        .LinkTo(*this);
}

// The queue holds addresses only, so the card data has to outlive its wait.
void SingleCardUnpackState::EnqueueCardData(CardData& card) { _cardsQueue.push_back(&card); }

bool SingleCardUnpackState::TakeNextQueuedCard() {
    if (_cardsQueue.empty()) return false;
    CardData* next = _cardsQueue.front();
    _cardsQueue.pop_front();
    CollectionRules rules = CollectionRules::Current();
    // The save is updated before `Restart`, since `Setup` takes its card from the save and not
    // from this queue.
    rules.RemoveSingleCard(next);
    rules.Unpack(next);
    return true;
}

void SingleCardUnpackState::Replay() {
    if (TakeNextQueuedCard()) Restart();
}

// Enters this same state again, so that `Setup` runs for the next card.
void SingleCardUnpackState::Restart() { GameStateManager::SetState(typeid(SingleCardUnpackState), true); }
