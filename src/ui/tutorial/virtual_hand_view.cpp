/*
 * Builds the hand and its ring on their own canvas and gives both to a `VirtualHand`. The ring is
 * a child of the hand, so it follows the hand's moves, turns and scaling.
 */
#include "ui/tutorial/virtual_hand_view.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/tutorial/virtual_hand.h"

VirtualHand& BuildVirtualHand(Object& parent) {
    Object& layer = Kit::Rect(parent, "VirtualHand", Anchor::Stretch, {0, 0});
    auto& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    // Five below the settings overlay, which sorts at `Popups + 55` and so covers the hand while
    // it is open.
    canvas.sortingOrder = Kit::CanvasOrder::Popups + 50;
    Image& hand = Kit::SpriteImage(layer, "Hand", "hand", Anchor::BottomLeft, {160, 200});
    // The fingertip is the point the hand shows, so the picture hangs from it.
    hand.GetObject().transform.Layout().pivot = {0.36f, 0.95f};
    Image& ring = Kit::SpriteImage(hand.GetObject(), "Tap", "tap_ring", Anchor::TopLeft, {140, 140}, {-12, 60});
    ring.GetObject().SetSiblingIndex(0);
    auto& virtualHand = layer.Add<VirtualHand>();
    virtualHand.hand = &hand.GetObject();
    virtualHand.tap = &ring.GetObject();
    return virtualHand;
}
