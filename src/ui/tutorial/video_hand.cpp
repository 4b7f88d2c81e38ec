/*
 * Puts the hand at the pointer on each late update and picks the pressed or the normal picture
 * from one reading of the button, so the two cannot disagree.
 */
#include "ui/tutorial/video_hand.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"

VideoHand::~VideoHand() {
    if (_instance == this) _instance = nullptr;
}

void VideoHand::SetActive(bool active) {
    if (_instance) _instance->GetObject().SetActive(active);
}

void VideoHand::LateUpdate() {
    if (hand) hand->transform.SetPosition({Input::PointerPosition(), 0});
    const bool held = Input::PointerHeld();
    if (handClick) handClick->SetActive(held);
    if (handNormal) handNormal->SetActive(!held);
}
