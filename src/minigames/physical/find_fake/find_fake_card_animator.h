#pragma once

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CanvasGroup;
class ParticleEmitter;

namespace FindFake {

/// How one copy moves: its flight from the deck to its place in the row, face up, and its way out once the fake of
/// its group is found: the fake rises under its tag and leaves after a little show, paying its prize step as it
/// goes; a genuine copy arcs away. A new move kills the running one; a card that has left is destroyed. Its
/// sequence dies with it.
class FindFakeCardAnimator : public Component {
public:
    /// A copy takes off from the deck for its place in the row.
    static inline Event<> OnRevealFlight;

    static constexpr float FlightTime = 1, ArcHeight = 16, AwayDistance = 50;

    /// Played when the fake is found.
    Ref<ParticleEmitter> particles;
    /// The tag over a found fake, at its full size; it comes down from three times that, fading in by the group
    /// found among its children.
    Ref<Object> fakeTag;

    void RevealCardInPos(float delay, glm::vec3 revealPos);
    void RemoveCard(bool isFake);
    void KillSequence() { _sequence.Kill(); }

protected:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    void RemoveFake(glm::vec3 at, glm::vec3 up, glm::vec3 away);

    Sequence _sequence;
    Ref<CanvasGroup> _tagGroup;
};

}  // namespace FindFake
