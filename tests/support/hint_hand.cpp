/*
 * Builds a hint hand out of plain images and reads its state back. The ring is a child of the
 * picture, so it moves with it, while the hand component sits on the canvas layer above both.
 */
#include "support/hint_hand.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_object.h"
#include "ui/tutorial/virtual_hand.h"

VirtualHand& AddHintHand() {
    Object& layer = Object::Create("Hand Canvas");
    layer.Add<Canvas>();
    Object& picture = AddRect(layer, "Hand", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {80, 100});
    picture.Add<Image>();
    Object& ring = AddRect(picture, "Tap", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    ring.Add<Image>();
    auto& hand = layer.Add<VirtualHand>();
    hand.hand = picture;
    hand.tap = ring;
    return hand;
}

// Asks the picture's image alone; the ring's does not count.
bool HandShown(const VirtualHand& hand) { return hand.hand->Get<Image>()->Enabled(); }

glm::vec2 HandAt(const VirtualHand& hand) { return glm::vec2(hand.hand->transform.Position()); }
