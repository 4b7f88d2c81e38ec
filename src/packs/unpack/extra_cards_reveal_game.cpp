/*
 * Runs a swipe-through of the spawned extra cards, driven by the spawner's arrival event and then
 * by polling the pointer each frame. Each accepted swipe advances the index and schedules the next
 * card; the end of the last fling closes the game. `_phase` gates input, while `_isSwiping` ties
 * the drag to one press.
 */
#include "packs/unpack/extra_cards_reveal_game.h"

#include <algorithm>
#include <cmath>

#include "collection/extra_cards/completed_extra_card.h"
#include "collection/extra_cards/extra_card_data.h"
#include "collection/save/collection_rules.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "packs/unpack/card_swipe.h"
#include "packs/unpack/unpack_card_spawner.h"

void ExtraCardsRevealGame::Awake() {
    UnpackCardSpawner::OnAnimationEnd.Add(this, &ExtraCardsRevealGame::OnCardsArrived);
    SetEnabled(false);
}

void ExtraCardsRevealGame::Release() { UnpackCardSpawner::OnAnimationEnd.RemoveAll(this); }

glm::vec2 ExtraCardsRevealGame::NormalizedMousePosition() {
    // Both axes are divided by the width, so y is in screen widths too.
    return Input::PointerPosition() / static_cast<float>(std::max(Screen::Width(), 1));
}

int ExtraCardsRevealGame::Count() const { return spawner ? static_cast<int>(spawner->ExtraCards().size()) : 0; }

void ExtraCardsRevealGame::OnCardsArrived() {
    if (Count() == 0) return OnExtraCardsRevealEnd.Raise();
    StartGame();
}

void ExtraCardsRevealGame::StartGame() {
    // A press still followed from the last pack would fling this pack's first card at the first touch.
    _isSwiping = false;
    _anim.Kill();
    SetEnabled(true);
    _phase = Phase::Waiting;
    _currentCardIdx = 0;
    OnCurrentCardChanged();
}

void ExtraCardsRevealGame::OnCurrentCardChanged() {
    // StartGame relies on this check: with no cards, index 0 ends the game here instead of reading
    // an empty list.
    if (_currentCardIdx >= Count()) return OnExtraCardsRevealEnd.Raise();
    ExtraCards::CompletedExtraCard& card = *spawner->ExtraCards()[static_cast<size_t>(_currentCardIdx)];
    _currentCard = card;
    // The resting place is taken before any drag moves the card; every later pose is measured from
    // it.
    _currentCardPos = card.GetObject().transform.LocalPosition();
    if (card.CardData()) card.CardData()->ShowCardEffect();
    Tweens::PunchScale(card.GetObject().transform, glm::vec3(0.15f), 0.3f, 2, 1);
    OnCardRevealed.Raise(card);
    _phase = Phase::SwipeCard;
}

void ExtraCardsRevealGame::Update() {
    if (_phase != Phase::SwipeCard) return;
    if (!_isSwiping) {
        if (!Input::PointerWentDown()) return;
        _startingX = NormalizedMousePosition().x;
        // The previous spring-back or fling is finished first, so it does not compete with the
        // finger for the card.
        _anim.Complete();
        _isSwiping = true;
        // Following starts on the next frame; a press already released within this one falls
        // through to EndSwipe.
        if (Input::PointerHeld()) return;
    }
    if (Input::PointerHeld())
        Swipe();
    else
        EndSwipe();
}

void ExtraCardsRevealGame::Swipe() {
    if (!_currentCard) return;
    const float m = CardSwipe::Progress(_startingX, swipeLength);
    Transform& card = _currentCard->GetObject().transform;
    CardSwipe::Follow(card, _currentCardPos, m);
    if (std::abs(m) < 1) return;
    // Waiting stops Update from reading the pointer until the refusal has played or the next card
    // is up.
    _phase = Phase::Waiting;
    if (correctSwipeOnly && m >= 0) {
        _anim = CardSwipe::Refuse(card, _currentCardPos, 1);
        _anim.AppendCallback([this] {
            _isSwiping = false;
            _phase = Phase::SwipeCard;
        });
        return;
    }
    Accept(m);
}

void ExtraCardsRevealGame::Accept(float m) {
    // The index moves on before the fling's callback tests it: with 3 cards, the last swipe makes
    // it 3, which ends the game.
    ++_currentCardIdx;
    ExtraCards::CompletedExtraCard& card = *_currentCard;
    _anim = CardSwipe::Fling(card.GetObject().transform, _currentCardPos, m);
    // Out of sight once it has flown, so it is neither drawn nor taken for the card in front.
    Ref<ExtraCards::CompletedExtraCard> gone(card);
    _anim.AppendCallback([this, gone] {
        if (gone) gone->GetObject().SetActive(false);
        CheckIfGameEnded();
    });
    OnCardSwiped.Raise(card);
    // The next card comes up 0.1 s into the 0.3 s fling, by which time `_currentCard` has changed;
    // hence the callback's own reference.
    if (_currentCardIdx < Count()) {
        Sequence next = Tweens::NewSequence();
        next.AppendInterval(0.1f);
        next.AppendCallback([this] { OnCurrentCardChanged(); });
        next.LinkTo(*this);
    }
    _isSwiping = false;
}

void ExtraCardsRevealGame::EndSwipe() {
    _isSwiping = false;
    if (!_currentCard) return;
    // The phase stays SwipeCard, so the card can be caught again while it springs back.
    _anim = CardSwipe::Return(_currentCard->GetObject().transform, _currentCardPos,
                              CardSwipe::Progress(_startingX, swipeLength));
}

void ExtraCardsRevealGame::CheckIfGameEnded() {
    if (_currentCardIdx < Count()) return;
    // Listeners hear of the end before any effect is applied.
    OnExtraCardsRevealEnd.Raise();
    SetEnabled(false);
    for (const Ref<ExtraCards::CompletedExtraCard>& card : spawner->ExtraCards())
        if (card && card->CardData()) card->CardData()->ApplyCardEffect();
    // The effects are written at the end of this frame: so is the pack without its extra cards.
    CollectionRules::Current().RemovePackExtraCards();
}
