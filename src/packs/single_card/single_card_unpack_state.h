#pragma once

#include <deque>
#include <functional>

#include "core/states/game_state.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class AnimatorComponent;
class CardData;
class Object;
class SingleCard;

/// Opens one wrapped card: a single-card reward, a lucky-spin card or a card item of a promo box, held by the
/// collection as its current single card. The wrapper plays its first fifth by itself, then follows a drag to the
/// left and springs back on release; past `openAnimationTime` it cuts itself open, the card is revealed (and its
/// upgrade shown when it is a duplicate that can still grow), and the state hands over to the next queued card, the
/// promo box, the collection shelf, the album or the shop.
///
/// The card enters the collection in the same frame as the saved step that follows it (the phase, the promo-box
/// item, or the next queued card), so a quit at any moment neither loses the card nor adds it twice. A game state
/// with its camera pose and a scene singleton (`Instance`); a second copy destroys its object. The queue of cards in
/// a row lives in memory only.
class SingleCardUnpackState : public GameState {
public:
    static constexpr float UpdateDelay = 0.05f;

    static inline Event<> OnPackOpening;
    static inline Event<> OnPackOpened;
    static inline Event<> OnPackGoesAway;
    static inline Event<CardData&> OnCardRevealed;

    /// Builds the card view under `singleCardContainer`.
    std::function<SingleCard&(Object& parent)> singleCardPrefab;
    Ref<Object> singleCardContainer;
    /// The wrapper's animator: states "Cut" and "Remove Plastic", the float "OpenTime".
    Ref<AnimatorComponent> animator;
    float openAnimationTime = 0.5f;
    /// Drag to the left, in screen widths, for a cut progress of 1.
    float deltaXToOpen = 0.35f;
    /// Seconds the hand-over waits after the reveal: shorter for a duplicate, longer for a new card to be admired.
    float duplicateWait = 1.f;
    float newCardWait = 2.5f;

    ~SingleCardUnpackState() override { Release(); }
    static SingleCardUnpackState* Instance() { return _instance; }

    void Init() override;

    static void EnqueueCardData(CardData& card);
    static const std::deque<CardData*>& CardsQueue() { return _cardsQueue; }
    /// Opens the next queued card.
    void Replay();
    /// The reveal, when the wrapper's "Remove Plastic" has pulled the plastic away.
    void PlayVFX();
    void RemoveAndDestroySingleCard(bool immediately, std::function<void()> callback);
    static float GetNormalizedMouseX();

    CardData* CurrentCardData() const { return currentCardData; }
    SingleCard* CurrentSingleCard() const { return _singleCard.Get(); }
    bool Opened() const { return _opened; }
    float CutProgress() const { return _animTime; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Release(); }

private:
    void Setup();
    void AutoStart();
    void ReadDrag();
    void CompleteCut();
    void WriteOpenTime(float value);
    void RaiseOpeningSteps();
    Routine ChangeState();
    void FlyToShelf(Object& placeholder);
    void HandOverPromoBoxCard(bool isNew);
    void HandOverCard(bool isNew);
    void OfferForDeckThen(std::function<void()> next);
    /// Takes the next queued card and makes it the current single card.
    bool TakeNextQueuedCard();
    void Restart();
    void Release();

    static inline SingleCardUnpackState* _instance = nullptr;
    static inline std::deque<CardData*> _cardsQueue;

    CardData* currentCardData = nullptr;
    Ref<SingleCard> _singleCard;
    float _animTime = 0;
    float _startX = 0;
    float _lastUpdate = 0;
    bool _opened = false;
    bool _pressed = false;
    Tween _tween;
    float _animationTime = 0;
    float _startInteraction = 0.2f;
};
