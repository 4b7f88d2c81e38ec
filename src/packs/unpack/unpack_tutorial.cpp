/*
 * Repeats a hand's drag across the screen while the pack is closed and no pointer is down.
 * Entering the unpack state switches the object on, Update starts and stops the hint routine
 * around each press, and the opened event switches everything off.
 */
#include "packs/unpack/unpack_tutorial.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "packs/unpack/unpack_state.h"
#include "ui/tutorial/virtual_hand.h"

namespace {

glm::vec2 OnScreen(glm::vec2 share) { return share * glm::vec2(Screen::Size()); }

}  // namespace

void UnpackTutorial::Awake() {
    _canvas = GetObject().GetInParent<Canvas>();
    UnpackState::OnPackOpened.Add(this, &UnpackTutorial::OnPackOpened);
    // UnpackState has to be awake before this component, as the enter handler is attached only to
    // an existing instance.
    if (UnpackState* state = UnpackState::Instance()) state->OnEnter.Add(this, &UnpackTutorial::OnUnpackEnter);
    if (ui) ui->SetActive(false);
    GetObject().SetActive(false);
}

void UnpackTutorial::Release() {
    UnpackState::OnPackOpened.RemoveAll(this);
    if (UnpackState* state = UnpackState::Instance()) state->OnEnter.RemoveAll(this);
}

void UnpackTutorial::OnUnpackEnter() {
    SetEnabled(true);
    GetObject().SetActive(true);
    if (ui) ui->SetActive(true);
    if (_canvas) _canvas->SetEnabled(true);
    _packOpened = false;
    _isClicking = false;
}

void UnpackTutorial::Update() {
    if (_packOpened) return;
    // The running check keeps a single routine alive, as this line is reached every frame until
    // the pack opens.
    if (!_tutorialCo.IsRunning() && !_isClicking && !Input::PointerHeld()) _tutorialCo = StartRoutine(DragHint());
    if (Input::PointerWentDown()) {
        _isClicking = true;
        HideTutorial();
    }
    if (Input::PointerWentUp()) _isClicking = false;
}

Routine UnpackTutorial::DragHint() {
    co_await Wait::NextFrame();
    VirtualHand* hand = VirtualHand::Instance();
    // Ending here lets Update start the routine again, so the hint keeps trying until a hand
    // exists.
    if (!hand) co_return;
    hand->Show();
    while (true) co_await hand->DragFromTo(OnScreen(startDrag), OnScreen(endDrag), 0.7f);
}

void UnpackTutorial::HideTutorial() {
    StopRoutine(_tutorialCo);
    _tutorialCo = {};
    if (VirtualHand* hand = VirtualHand::Instance()) hand->Hide();
}

void UnpackTutorial::OnPackOpened() {
    _packOpened = true;
    if (_canvas) _canvas->SetEnabled(false);
    HideTutorial();
    SetEnabled(false);
    if (ui) ui->SetActive(false);
}
