#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardData;
class CompletedCard;
class Object;
class ParticleEmitter;
class Transform;

namespace MemoryGame {

/// One card on the memory table. Its object stays level where it was dealt; its `turn` child turns it: face up is
/// the local rotation (0, 0, 0), face down (0, 0, 180), and it rises while it turns and lies flat at rest. Its readable
/// face shows only while the face is up, so nothing of it reads through the back. A tap (the release over it) on a card
/// lying face down asks the game to turn it.
class MemoryGameCard : public Component {
public:
    static constexpr float LiftHeight = 3.5f;

    CardData* cardData = nullptr;
    /// The child that turns and lifts; the card's own object when none is given.
    Ref<Object> turn;
    /// The card view, a child: its graphic is what flies when a pair merges.
    Ref<CompletedCard> view;
    /// Played where the card disappears, detached from it.
    Ref<ParticleEmitter> particles;

    /// True from the start of a turn face up until a turn face down has completed.
    bool Revealed() const { return _revealed; }
    bool Merging() const { return _merging; }

    void Setup(CardData& card);
    Tween Reveal();
    void Hide(bool fast);
    void HideFast();
    void ShakeAndHide();
    void MergeAnimation(glm::vec3 mergePosition);
    void OnClickUp();
    void Kill();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Kill(); }

private:
    Object& Graphic() const;
    Transform& Turn() const;
    void Merged();

    Tween _sequence;
    Tween _anim;
    bool _revealed = false;
    bool _merging = false;
};

}  // namespace MemoryGame
