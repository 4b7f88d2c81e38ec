#pragma once

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardData;
class CompletedCard;
class Object;
class ParticleEmitter;
class SpriteRenderer;

namespace BattleGame {

/// One card of the type-matchup battle: a face-up card in a hand, with its type's badge. A press lifts it out of
/// the fan, leaving drops it back, and a release over it plays it (`BattleGameState::OnClick`, on the player's
/// turn). A played card attacks the opponent's card it beats, or bounces back into its hand when it does not. Its
/// tweens die with it; a destroyed card leaves its bursts behind to finish.
class BattleGameCard : public Component {
public:
    static inline Event<> OnSelected;
    static inline Event<> OnAttackHit;
    static inline Event<> OnAttackFail;
    static inline Event<> OnAttackSuccess;

    static constexpr float LiftHeight = 1.5f;

    Ref<Object> cardContainer;
    Ref<SpriteRenderer> typeBadge;
    Ref<Object> selectedObject;
    Ref<ParticleEmitter> coloredConfetti;
    Ref<ParticleEmitter> rainbowConfetti;
    Ref<ParticleEmitter> hitParticles;

    CardData* Data() const { return _cardData; }
    bool IsPlaced() const { return _isPlaced; }
    void SetPlaced(bool placed) { _isPlaced = placed; }
    bool Interactable() const { return _isInteractable; }

    void Setup(CardData& data);
    /// Takes its pose in the fan at once and comes in from below after `delay`.
    void Spawn(glm::vec3 localPosition, glm::vec3 localRotation, float delay);
    /// Tweens to a new pose in the fan, which becomes its hand pose.
    void SetHandPosition(glm::vec3 localPosition, glm::vec3 localRotation);
    void SetInteractable(bool interactable);
    void OnPlaced();
    /// Strikes `target` and destroys it, then goes itself, paying a prize step; `done` follows.
    void Attack(BattleGameCard& target, std::function<void()> done);
    /// A refused answer: a shake, then back into the hand.
    void PickUpPlacedCard();
    void DestroyCard(bool isPlayer);

    void OnClickTargetMouseDown(bool wasAlreadyDown);
    void OnClickTargetMouseExit();
    void OnClickTargetMouseUp();

protected:
    void OnDestroy() override;

private:
    void Lift(float delay);
    void Drop(float delay, float duration);
    static void LeaveBehind(ParticleEmitter* burst);

    CardData* _cardData = nullptr;
    Ref<CompletedCard> _cardGraphic;
    glm::vec3 _positionInHand{0.f};
    glm::vec3 _rotationInHand{0.f};
    Sequence _sequence;
    Tween _singleTween;
    Tween _greyTween;
    bool _isInteractable = false;
    bool _isPlaced = false;
};

}  // namespace BattleGame
