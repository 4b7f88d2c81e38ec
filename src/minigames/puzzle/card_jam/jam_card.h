#pragma once

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardData;
class CardJamColumn;
class CardJamGameAnimator;
class CardJamSlot;
class ClickTarget;
class CompletedCard;
class Object;
class ParticleEmitter;

/// One card of the card-jam table, lying face up in its column until it is tapped into the bar. While it is not the
/// free front card of its column it shows `lockedObj`, a veil, and a tap only shakes it. Its graphic, animator and
/// click target are found among its children when it wakes; the click target's release calls `OnClick`.
class JamCard : public Component {
public:
    /// A covered card was tapped.
    static inline Event<> OnLockedCardSelected;
    /// A free card was tapped, just before the game takes it.
    static inline Event<JamCard&> OnUnlockedCardSelected;

    Ref<ParticleEmitter> particles;
    Ref<Object> shadowObject;
    Ref<Object> lockedObj;
    CardData* cardData = nullptr;
    Ref<CompletedCard> cardGraphic;
    Ref<CardJamGameAnimator> cardAnimator;

    bool Free() const;
    CardJamSlot* Slot() const { return _slot.Get(); }

    /// Draws the card and joins the back of `column`.
    void Setup(CardData& data, CardJamColumn& column);
    void SetFree(bool free);
    void SetInteractable(bool interactable);
    /// Leaves its column and any slot it had for `slot`, and jumps there.
    void SetInSlot(CardJamSlot& slot);
    void SetColumnPos(glm::vec3 localPos, bool interactable);
    /// Releases its slot and flies to `awayPos`, where it bursts.
    void GoAwayAndDestroy(glm::vec3 awayPos);
    void OnClick();

protected:
    void Awake() override;

private:
    Ref<ClickTarget> _clickTarget;
    Ref<CardJamColumn> _column;
    Ref<CardJamSlot> _slot;
};
