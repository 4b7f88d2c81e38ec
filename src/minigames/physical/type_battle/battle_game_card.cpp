/*
 * Moves one battle card through its life by tweens, from the deal into the fan to a strike or a
 * bounce back. The tweens work on separate targets so they can overlap: `_sequence` poses the card
 * itself, `_singleTween` lifts the container inside it, and `_greyTween` fades its graphic.
 * Starting one kills its predecessor, so the latest request wins. A release is passed to the
 * state, which comes back through the hand to `Attack` or `PickUpPlacedCard`. `_isInteractable`
 * and `_isPlaced` together gate the pointer handlers.
 */
#include "minigames/physical/type_battle/battle_game_card.h"

#include "collection/catalogue/battle_type_data.h"
#include "collection/catalogue/card_data.h"
#include "collection/views/card_graphic.h"
#include "collection/views/completed_card.h"
#include "core/services/random/random.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_presets.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/sprite.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/physical/type_battle/battle_game_state.h"

namespace BattleGame {

void BattleGameCard::OnDestroy() {
    _sequence.Kill();
    _singleTween.Kill();
    _greyTween.Kill();
}

// Can run again on a card already in play: the opponent's hand uses it to turn a card into another
// just before playing it. The graphic is looked up once and then kept.
void BattleGameCard::Setup(CardData& data) {
    _cardData = &data;
    if (!_cardGraphic && cardContainer) _cardGraphic = cardContainer->GetInChildren<CompletedCard>(true);
    if (_cardGraphic) {
        _cardGraphic->Setup(data, 0);
        _cardGraphic->ShowUI(false, false);
    }
    // A card without a type, or whose icon does not load, hides its badge.
    if (typeBadge) {
        const Sprite* icon = data.battleType ? Sprite::Load(data.battleType->icon.path) : nullptr;
        typeBadge->sprite = icon;
        typeBadge->GetObject().SetActive(icon != nullptr);
        // Named by its card and type, as a player reads the badge on the card.
        if (data.battleType) typeBadge->GetObject().name = GetObject().name + " " + data.battleType->title;
    }
    if (selectedObject) selectedObject->SetActive(false);
    if (coloredConfetti) {
        // A shade of the card's own colour, a little darker or lighter each time.
        const glm::vec4 colour = data.CardColor();
        // Mixing in a fifth of black or white turns a channel of 0.5 into 0.4 for the dark end and
        // 0.6 for the light end.
        const glm::vec4 dark = glm::mix(colour, glm::vec4(0, 0, 0, 1), 0.2f);
        const glm::vec4 light = glm::mix(colour, glm::vec4(1), 0.2f);
        ParticleSettings settings = ParticlePresets::Confetti();
        settings.playOnAwake = false;
        settings.startColour = {dark, light};
        coloredConfetti->SetSettings(settings, static_cast<std::uint64_t>(Random::Range(1, 1 << 20)));
    }
}

// The hand pose is stored before the tween starts, so a later bounce has somewhere to return to.
void BattleGameCard::Spawn(glm::vec3 localPosition, glm::vec3 localRotation, float delay) {
    Transform& card = GetTransform();
    card.SetLocalPosition(localPosition);
    card.SetLocalEulerAngles(localRotation);
    _positionInHand = localPosition;
    _rotationInHand = localRotation;
    // Offset along the card's own up axis, so the rotation must be set first. A card turned by 180
    // degrees, as the opponent's are, therefore comes in from the opposite side.
    const glm::vec3 below = localPosition - card.LocalRotation() * glm::vec3(0, 7, 0);
    card.SetLocalPosition(below);
    card.SetLocalScale(glm::vec3(0));
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.AppendInterval(delay);
    _sequence.Append(Tweens::LocalMove(card, localPosition, 0.4f).Ease(Ease::OutSine));
    _sequence.Join(Tweens::Scale(card, 1.f, 0.4f).Ease(Ease::OutBack));
    _sequence.LinkTo(*this);
}

void BattleGameCard::SetHandPosition(glm::vec3 localPosition, glm::vec3 localRotation) {
    _positionInHand = localPosition;
    _rotationInHand = localRotation;
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::LocalMove(GetTransform(), localPosition, 0.4f).Ease(Ease::OutSine));
    _sequence.Join(Tweens::LocalRotate(GetTransform(), localRotation, 0.4f).Ease(Ease::OutBack));
    _sequence.LinkTo(*this);
}

// The flag changes at once, while the grey fades in or out after a short delay, so input never
// waits for the colour.
void BattleGameCard::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    CardGraphic* graphic = _cardGraphic ? _cardGraphic->Graphic() : nullptr;
    if (!graphic) return;
    _greyTween.Kill();
    const float to = interactable ? 0.f : 0.9f;
    // Starts from the graphic's present amount, so reversing halfway does not jump. The callback
    // holds a plain pointer to the graphic, hence the link to the graphic and not to this card.
    _greyTween = Tweens::Value(graphic->blackAndWhite, to, 0.3f,
                               [graphic](float amount) {
                                   graphic->blackAndWhite = amount;
                                   graphic->SetBlackAndWhite();
                               })
                     .Delay(0.2f)
                     .LinkTo(*graphic);
}

// Stops a lift or drop still under way and zeroes the container, so the card lies exactly on its
// target.
void BattleGameCard::OnPlaced() {
    if (selectedObject) selectedObject->SetActive(false);
    if (cardContainer) {
        _singleTween.Kill();
        cardContainer->transform.SetLocalPosition(glm::vec3(0));
    }
}

void BattleGameCard::Lift(float delay) {
    if (!cardContainer) return;
    _singleTween.Kill();
    // The marker and the sound wait for the tween's start. A release within the delay calls
    // `Drop`, which kills this tween, so a quick tap raises neither.
    _singleTween = Tweens::LocalMoveY(cardContainer->transform, LiftHeight, 0.3f).Delay(delay).OnStart([this] {
        if (selectedObject) selectedObject->SetActive(true);
        OnSelected.Raise();
    });
}

void BattleGameCard::Drop(float delay, float duration) {
    if (selectedObject) selectedObject->SetActive(false);
    if (!cardContainer) return;
    _singleTween.Kill();
    _singleTween = Tweens::LocalMoveY(cardContainer->transform, 0, duration).Delay(delay);
}

// A fresh press waits 0.2 s before lifting; a pointer that arrives with the button already down
// lifts the card immediately.
void BattleGameCard::OnClickTargetMouseDown(bool wasAlreadyDown) {
    if (!_isInteractable || _isPlaced) return;
    Lift(wasAlreadyDown ? 0.f : 0.2f);
}

void BattleGameCard::OnClickTargetMouseExit() {
    if (!_isInteractable || _isPlaced) return;
    Drop(0, 0.2f);
}

void BattleGameCard::OnClickTargetMouseUp() {
    if (!_isInteractable || _isPlaced) return;
    // Dropped before asking the state, since the state may refuse the click and the card must come
    // down either way.
    Drop(0.2f, 0.3f);
    if (BattleGameState* game = BattleGameState::Instance()) game->OnClick(*this);
}

void BattleGameCard::Attack(BattleGameCard& target, std::function<void()> done) {
    Transform& card = GetTransform();
    const glm::vec3 start = card.Position();
    const glm::quat startRotation = card.LocalRotation();
    // Stops 60% of the way and 3 units up: from x = 0 towards x = 10 the card strikes at x = 6.
    const glm::vec3 strike = glm::mix(start, target.GetTransform().Position(), 0.6f) + glm::vec3(0, 3, 0);
    // Held as a `Ref` because the target may be gone by the time the strike lands.
    Ref<BattleGameCard> victim(target);
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.AppendInterval(0.1f);
    _sequence.Append(Tweens::Move(card, strike, 0.1f).Ease(Ease::OutBack));
    _sequence.Join(Tweens::LocalRotateBy(card, {0, 0, 1}, -15, 0.1f).Ease(Ease::OutQuad));
    _sequence.AppendCallback([victim] {
        if (victim) victim->DestroyCard(false);
        OnAttackHit.Raise();
    });
    _sequence.Append(Tweens::Move(card, start, 0.2f));
    _sequence.Join(Tweens::LocalRotate(card, startRotation, 0.2f));
    _sequence.AppendInterval(0.1f);
    _sequence.Append(Tweens::PunchScale(card, glm::vec3(0.2f), 0.2f, 4, 1));
    _sequence.AppendCallback([this, done = std::move(done)] {
        // The reward's origin is read before the card is destroyed.
        const glm::vec3 from = _cardGraphic ? _cardGraphic->GetTransform().Position() : GetTransform().Position();
        DestroyCard(true);
        OnAttackSuccess.Raise();
        ProgressionManager::GiveNextReward(from);
        if (done) done();
    });
    _sequence.LinkTo(*this);
}

void BattleGameCard::PickUpPlacedCard() {
    OnAttackFail.Raise();
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::ShakeRotation(GetTransform(), 0.3f, {0, 0, 10}, 10));
    _sequence.AppendInterval(0.1f);
    _sequence.Append(Tweens::LocalMove(GetTransform(), _positionInHand, 0.3f));
    _sequence.Join(Tweens::LocalRotate(GetTransform(), _rotationInHand, 0.3f));
    // `_isPlaced` clears only once the card is home, so it ignores the pointer for the 0.7 s of
    // shake, pause and return.
    _sequence.AppendCallback([this] { _isPlaced = false; });
    _sequence.LinkTo(*this);
}

void BattleGameCard::LeaveBehind(ParticleEmitter* burst) {
    if (!burst) return;
    Object& effect = burst->GetObject();
    const glm::vec3 at = effect.transform.Position();
    // Detaching keeps the burst from being destroyed with the card. The world position is saved
    // before and set again after, so the burst plays where the card was.
    effect.SetParent(nullptr);
    effect.transform.SetPosition(at);
    effect.SetActive(true);
    burst->Play();
    // The burst outlives the card by the time it takes to settle.
    Tweens::Value(0, 1, 3, [](float) {}).LinkTo(effect).OnComplete([&effect] { Destroy(effect); });
}

// The bursts must be detached before the object is destroyed, so `Destroy` comes last. The
// player's card leaves the rainbow burst; the opponent's leaves its coloured one and the hit
// particles.
void BattleGameCard::DestroyCard(bool isPlayer) {
    if (isPlayer) {
        LeaveBehind(rainbowConfetti.Get());
    } else {
        LeaveBehind(coloredConfetti.Get());
        LeaveBehind(hitParticles.Get());
    }
    Destroy(GetObject());
}

}  // namespace BattleGame
