#pragma once

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardJamSlot;
class JamCard;

/// Moves one card-jam card: a shake when a covered card is tapped, one jump into its slot of the bar (growing or
/// shrinking to the slot's scale), a slide up its column when the card in front has gone, and the flight of a
/// triple's card to where it bursts, pays its prize step and goes. Each movement cuts the one before it short; all
/// of them die with the card.
class CardJamGameAnimator : public Component {
public:
    /// A card has arrived in its slot.
    static inline Event<JamCard&> OnCardInSlot;
    /// A card of a triple has reached the point where it bursts.
    static inline Event<JamCard&> OnCardDestroyed;

    float moveTime = 0.3f;
    float jumpAmount = 4;
    float shakeTime = 0.35f;
    float shakeAmplitude = 14;
    int vibrato = 12;

    void Shake();
    void GoToSlot(CardJamSlot& slot);
    void GoToColumnPos(glm::vec3 localPos, bool interactable);
    void GoAwayAndDestroy(glm::vec3 awayPos);
    void KillTweens();

protected:
    void Awake() override;
    void OnDestroy() override { KillTweens(); }

private:
    void Burst();

    Sequence _sequence;
    Tween _singleTween;
    /// Apart from the slide, so a shake never cuts short the move that frees the card.
    Tween _shakeTween;
    Ref<JamCard> _jamCard;
};
