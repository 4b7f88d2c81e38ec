#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardData;
class CompletedCard;

namespace FindFake {

class FindFakeCardAnimator;
class FindFakeSpot;

/// One copy of a card in the find-the-fake deck: the card's face, and, on the one fake of its group, the flaw.
/// It finds its view and its animator among its own components and children when it wakes, so a template is built
/// whole first. Moves go to the animator.
class FindFakeCard : public Component {
public:
    /// The width and depth of the part of the face, about its middle, that the flaw may lie in.
    glm::vec2 spotRect{4.6f, 6.4f};
    Ref<FindFakeSpot> Spot;
    CardData* cardData = nullptr;

    bool IsFake() const { return _isFake; }
    void Setup(CardData& data, bool isFake);
    void RevealCardInPos(float delay, glm::vec3 revealPos);
    void RemoveCard();
    FindFakeCardAnimator* Animator() const { return _animator.Get(); }

protected:
    void Awake() override;

private:
    Ref<CompletedCard> _cardGraphic;
    Ref<FindFakeCardAnimator> _animator;
    bool _isFake = false;
};

}  // namespace FindFake
