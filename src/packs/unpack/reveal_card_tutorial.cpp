/*
 * Drives the pointing hand from the reveal game's events: each phase change sets _state, and
 * _state decides which hint StartHint may begin. The cards' arrival switches the component, its
 * canvas and its ui object on, and leaving the unpack state switches them off. In between, Update
 * counts idle time and any press takes the hand away. Both hints run through the single handle
 * _tutorialCo, so HideTutorial has to come before a new one is started.
 */
#include "packs/unpack/reveal_card_tutorial.h"

#include "core/l10n/localized_label.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "packs/unpack/unpack_card_spawner.h"
#include "packs/unpack/unpack_state.h"
#include "ui/tutorial/virtual_hand.h"

namespace {

// Turns a share of the screen into pixels: (0.38, 0.45) on a 1000 by 2000 screen is (380, 900).
glm::vec2 OnScreen(glm::vec2 share) { return share * glm::vec2(Screen::Size()); }

}  // namespace

void RevealCardTutorial::Awake() {
    _canvas = GetObject().GetInParent<Canvas>();
    if (UnpackState* state = UnpackState::Instance()) state->OnExit.Add(this, &RevealCardTutorial::OnUnpackExit);
    UnpackCardSpawner::OnAnimationEnd.Add(this, &RevealCardTutorial::OnCardsArrived);
    UnpackRevealGame::OnPhaseChanged.Add(this, &RevealCardTutorial::OnPhaseChanged);
    UnpackRevealGame::OnCompleted.Add(this, &RevealCardTutorial::OnRevealCompleted);
    SetEnabled(false);
    if (ui) ui->SetActive(false);
}

void RevealCardTutorial::Release() {
    if (UnpackState* state = UnpackState::Instance()) state->OnExit.RemoveAll(this);
    UnpackCardSpawner::OnAnimationEnd.RemoveAll(this);
    UnpackRevealGame::OnPhaseChanged.RemoveAll(this);
    UnpackRevealGame::OnCompleted.RemoveAll(this);
}

void RevealCardTutorial::OnCardsArrived() {
    if (ui) ui->SetActive(true);
    _gameRunning = true;
    if (_canvas) _canvas->SetEnabled(true);
    SetEnabled(true);
    // Zero makes the first hint come without the idle wait: the next idle frame takes the timer
    // below zero. While _state is None, StartHint does nothing and is simply asked again each
    // frame.
    _timer = 0;
}

void RevealCardTutorial::OnPhaseChanged(UnpackRevealGame::Phase phase) {
    switch (phase) {
        case UnpackRevealGame::Phase::Waiting:
            _state = State::None;
            ClearText();
            HideTutorial();
            break;
        // No hint is started here; Update brings it once the idle time is used up.
        case UnpackRevealGame::Phase::SwipeCard:
            _state = State::SwipeCard;
            ClearText();
            break;
        case UnpackRevealGame::Phase::RevealHitCard:
            _state = State::TapToReveal;
            if (swipeText) swipeText->SetText(tapToRevealString);
            // Stops a running hint before the handle is overwritten, otherwise two routines would
            // move the same hand.
            HideTutorial();
            _tutorialCo = StartRoutine(TapHint());
            break;
    }
}

void RevealCardTutorial::Update() {
    if (!_gameRunning) return;
    // Time counts down only with no hint playing and no press held, so a long drag does not use up
    // the wait.
    if (!_tutorialCo.IsRunning() && !_isClicking) {
        _timer -= Time::DeltaTime();
        if (_timer < 0) StartHint();
    }
    if (Input::PointerWentDown()) {
        _isClicking = true;
        _timer = timerDuration;
        HideTutorial();
        // The press has answered the tap hint, so the state is cleared and Update cannot bring the
        // hand back while the card turns.
        if (_state == State::TapToReveal) {
            _state = State::None;
            ClearText();
        }
    }
    // Tested after the press, so a tap that goes down and up in one frame does not leave
    // _isClicking set.
    if (Input::PointerWentUp()) _isClicking = false;
}

void RevealCardTutorial::StartHint() {
    if (_state == State::SwipeCard) _tutorialCo = StartRoutine(SwipeHint());
    if (_state == State::TapToReveal) _tutorialCo = StartRoutine(TapHint());
}

Routine RevealCardTutorial::SwipeHint() {
    co_await Wait::NextFrame();
    VirtualHand* hand = VirtualHand::Instance();
    if (!hand) co_return;
    hand->Show();
    co_await hand->DragFromTo(OnScreen(startDrag), OnScreen(endDrag), 0.7f);
    // Has no end of its own: it runs until HideTutorial stops it, and meanwhile IsRunning holds
    // the idle timer still.
    while (true) {
        hand->Hide();
        co_await Wait::Seconds(0.5f);
        hand->Show();
        co_await hand->DragFromTo(OnScreen(startDrag), OnScreen(endDrag), 0.7f);
        hand->Hide();
        hand->Show();
        co_await hand->DragFromTo(OnScreen(startDrag), OnScreen(endDrag), 0.7f);
    }
}

Routine RevealCardTutorial::TapHint() {
    co_await Wait::NextFrame();
    VirtualHand* hand = VirtualHand::Instance();
    if (!hand) co_return;
    hand->Teleport(OnScreen(tap));
    hand->Show();
    while (true) co_await hand->Tap();
}

void RevealCardTutorial::HideTutorial() {
    StopRoutine(_tutorialCo);
    _tutorialCo = {};
    if (VirtualHand* hand = VirtualHand::Instance()) hand->Hide();
}

void RevealCardTutorial::ClearText() {
    if (swipeText) swipeText->Clear();
}

void RevealCardTutorial::OnRevealCompleted() {
    _state = State::None;
    ClearText();
    HideTutorial();
}

void RevealCardTutorial::OnUnpackExit() {
    _gameRunning = false;
    if (_canvas) _canvas->SetEnabled(false);
    HideTutorial();
    SetEnabled(false);
    if (ui) ui->SetActive(false);
}
