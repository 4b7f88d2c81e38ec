#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class JamCard;
class Object;
class Transform;

/// One place of the card-jam bar. `cardPosTrans` is the marker whose position and scale a card takes there; `Card`
/// is the card the game has sent to it, from the moment it is sent (it may still be on its way).
class CardJamSlot : public Component {
public:
    Ref<Object> cardPosTrans;
    Ref<JamCard> Card;

    bool Free() const { return !Card; }
    /// Where a card lies in it: its marker, or the slot itself without one.
    Transform& Marker();
};
