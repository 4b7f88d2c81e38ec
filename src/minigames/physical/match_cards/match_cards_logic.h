#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardData;
class CompletedCard;
class ParticleEmitter;

namespace MatchCardsGame {

class MatchCardsPhysic;

enum class CardState : int32_t { Board = 0, Target = 1, Dragging = 2, Tweening = 3 };

/// One card of the match-cards pile: which card it shows (on both faces, since it lands either way up), where it
/// is (on the table, on a spot, dragged or moving) and its moves onto a spot, back into the pile and away once
/// matched. A card on a spot or on the move is kinematic; one on the table is free. Destroying it kills its moves.
class MatchCardsLogic : public Component {
public:
    /// A card has come to rest on a spot.
    static inline Event<> CardOnTarget;

    CardData* cardData = nullptr;
    CardState state = CardState::Board;
    float goToTargetSpeed = 0.3f;
    float returnToBoardSpeed = 0.1f;
    /// The rest rotation on a spot, for a card lying face up and for one lying face down.
    glm::vec3 topRotation{90, 0, 0};
    glm::vec3 bottomRotation{-90, 180, 0};
    float shakeTime = 0.3f;
    float shakeAmplitude = 3;
    int vibrato = 10;
    Ref<ParticleEmitter> particles;
    /// The two faces.
    Ref<CompletedCard> front;
    Ref<CompletedCard> back;

    CardData* CardData() const { return cardData; }
    int TargetIndex() const { return _targetIndex; }
    bool IsFacingFront() const;

    void Setup(::CardData& card);
    void SetGraphic();
    void AddCardToTarget();
    void RemoveFromTarget();
    /// Back to the table: tossed into the pile when `thrown`, simply let go otherwise.
    void ReturnToBoard(bool thrown);
    void ResetOnboard();
    Tween Shake();
    /// Matched: pays a prize step from where it is, bursts and goes.
    void Destroy();
    void KillTweens();

protected:
    void Awake() override;
    void OnDestroy() override { KillTweens(); }

private:
    int _targetIndex = -1;
    Tween _shakeAnim;
    Tween _moveToTargetAnim;
    Tween _returnAnim;
    Ref<MatchCardsPhysic> _physic;
};

}  // namespace MatchCardsGame
