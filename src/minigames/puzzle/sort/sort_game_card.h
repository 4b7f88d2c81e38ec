#pragma once

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "minigames/puzzle/sort/sort_puzzle.h"

class CardData;
class CompletedCard;
class Object;
class ParticleEmitter;

/// One face-up card of the sort table, the puzzle's payload. It flies to the slot the puzzle tells it (in from the
/// deck at the deal, in an arc at a move), lifts while its run is selected, and vanishes in two phases when its run
/// is complete: the first step of that pays one prize step from where it is, the last raises `OnDestroyed`,
/// destroys the card and leaves its sparkles behind to finish. Its tweens and routines end with it.
class SortGameCard : public Component, public SortGame::ISortable {
public:
    static constexpr float LiftHeight = 3;

    /// A card has finished vanishing.
    static inline Event<> OnDestroyed;

    CardData* cardData = nullptr;
    /// The card view, a child: what the vanish moves and scales.
    Ref<CompletedCard> view;
    /// Played where the card vanishes, detached from it.
    Ref<ParticleEmitter> particles;
    float moveY1 = 1.5f, scale1 = 1.15f, animDuration1 = 0.12f;
    float moveY2 = 0.5f, scale2 = 0, animDuration2 = 0.14f;

    int StackId() const { return _stackId; }
    int Position() const { return _position; }
    bool Selected() const { return _selected; }
    /// How long the two vanish phases take.
    float VanishDuration() const { return animDuration1 + animDuration2; }

    void Setup(CardData& card);
    void OnStackSet(int stackId, int position) override;
    void OnStackChange(int newStackId, int newPosition, int positionInTopGroup) override;
    void Destroy();
    void Select();
    void Deselect();
    void SetSelected(bool selected) { _selected = selected; }
    Routine WaitSelected();
    Routine WaitDeselect();
    void Kill();

protected:
    void Awake() override;
    void OnDestroy() override { Kill(); }

private:
    Object& Graphic() const;
    void Vanished();

    int _stackId = -1;
    int _position = -1;
    bool _selected = false;
    Sequence _anim;
    Sequence _fanAnim1;
    Sequence _fanAnim2;
    Tween _singleTween;
};
