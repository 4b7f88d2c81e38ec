/*
 * Gives a card somewhere to rest even when no marker is set.
 */
#include "minigames/puzzle/card_jam/card_jam_slot.h"

#include "engine/scene/object.h"

Transform& CardJamSlot::Marker() { return cardPosTrans ? cardPosTrans->transform : GetTransform(); }
