/*
 * Animates the hand through one shared `_sequence`: each gesture kills what is running, starts its
 * own and waits for it, and the longer gestures chain the shorter ones. Only `TapAtPosition`
 * starts a routine of its own, kept in `_currentCo` so that it can be stopped. The other gestures
 * do not switch the hand's picture on, so `Show` has to come before them.
 */
#include "ui/tutorial/virtual_hand.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace {

constexpr float HeldSeconds = 0.15f, PressedScale = 0.8f;

}  // namespace

VirtualHand::~VirtualHand() {
    if (_instance == this) _instance = nullptr;
}

void VirtualHand::Awake() {
    _instance = this;
    _handImage = hand->Get<Image>();
    _tapImage = tap->Get<Image>();
    tap->transform.SetLocalScale(glm::vec3(0));
    if (_tapImage) _tapImage->SetEnabled(false);
    Hide();
}

void VirtualHand::Show() {
    if (_handImage) _handImage->SetEnabled(true);
}

void VirtualHand::Hide() {
    _sequence.Kill();
    // `WaitSequence` treats a killed sequence as finished, so the tapping routine must be stopped
    // as well; otherwise it would go on to its next step and bring the ring back.
    if (_currentCo.IsRunning()) StopRoutine(_currentCo);
    _currentCo = {};
    if (hand) Tweens::Kill(*hand);
    if (tap) Tweens::Kill(*tap);
    if (_handImage) _handImage->SetEnabled(false);
    if (_tapImage) _tapImage->SetEnabled(false);
}

void VirtualHand::Teleport(glm::vec2 position) {
    // The picture hangs below its fingertip; a point too near the bottom edge (a tab of the bar) is shown by a hand
    // reaching down from above, so that the whole hand stays on the screen.
    const auto corners = hand->transform.WorldCorners();
    // Turned by 180 degrees, the hand has its corners in the opposite vertical order, hence the
    // absolute value. For a hand 200 pixels tall, a point at y = 150 turns it over and one at y =
    // 300 leaves it upright.
    const float height = std::abs(corners[1].y - corners[0].y);
    hand->transform.SetLocalEulerAngles({0, 0, position.y < height ? 180.f : 0.f});
    hand->transform.SetPosition({position, 0});
}

Routine VirtualHand::WaitSequence() {
    // Keeps the sequence that was current when the wait began. If another gesture kills and
    // replaces it, this wait ends instead of carrying on with the new one.
    const Sequence step = _sequence;
    co_await Wait::Until([step] { return !step.IsActive() || step.IsComplete(); });
}

Routine VirtualHand::Press() {
    _sequence.Kill();
    // Sets the full starting look, since a gesture cut short can leave any scale or opacity
    // behind. The hand then shrinks and the ring pops after it, 0.1 s each by default.
    hand->transform.SetLocalScale(glm::vec3(1));
    tap->transform.SetLocalScale(glm::vec3(0));
    _tapImage->SetAlpha(1);
    _tapImage->SetEnabled(true);
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::Scale(hand->transform, PressedScale, tapDuration).Ease(Ease::InOutCubic));
    _sequence.Append(Tweens::Scale(tap->transform, 1.f, tapDuration).Ease(Ease::OutBack));
    co_await WaitSequence();
}

Routine VirtualHand::Release() {
    _sequence.Kill();
    // Starts from the finished press, even if the press was cut short. Here the fade and the
    // growth run together, so it takes one `tapDuration`, not two.
    hand->transform.SetLocalScale(glm::vec3(PressedScale));
    tap->transform.SetLocalScale(glm::vec3(1));
    _tapImage->SetAlpha(1);
    _tapImage->SetEnabled(true);
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::Fade(*_tapImage, 0, tapDuration).Ease(Ease::InOutCubic));
    _sequence.Join(Tweens::Scale(hand->transform, 1.f, tapDuration).Ease(Ease::InOutCubic));
    co_await WaitSequence();
    _tapImage->SetEnabled(false);
}

// With the default duration one tap lasts 0.2 s pressing, 0.15 s held, 0.1 s releasing and 0.15 s
// at rest, 0.6 s in all.
Routine VirtualHand::Tap() {
    _sequence.Kill();
    co_await Press();
    co_await Wait::Seconds(HeldSeconds);
    co_await Release();
    co_await Wait::Seconds(HeldSeconds);
}

// Leaves scale and ring alone, so in a drag the hand travels still pressed.
Routine VirtualHand::Move(glm::vec2 position, float time) {
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::Move(hand->transform, {position, 0}, time).Ease(Ease::InOutCubic));
    co_await WaitSequence();
}

Routine VirtualHand::DragFromTo(glm::vec2 start, glm::vec2 end, float time) {
    Teleport(start);
    co_await Press();
    co_await Move(end, time);
    co_await Release();
}

Routine VirtualHand::Drag(glm::vec2 start, float angle, float amount, float time) {
    // Degrees to radians. An angle of 90 with an amount of 100 ends about 100 pixels straight
    // above `start`.
    const float theta = angle * 0.017453292f;
    co_await DragFromTo(start, start + amount * glm::vec2(std::cos(theta), std::sin(theta)), time);
}

void VirtualHand::TapAtPosition(glm::vec2 position) {
    _sequence.Kill();
    // The old loop is stopped before the hand is moved, so that two loops never drive it at once.
    if (_currentCo.IsRunning()) StopRoutine(_currentCo);
    Show();
    Teleport(position);
    _currentCo = StartRoutine(TapForever());
}

// Has no end of its own: `Hide` or another `TapAtPosition` stops it.
Routine VirtualHand::TapForever() {
    while (true) co_await Tap();
}
