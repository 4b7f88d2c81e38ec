/*
 * Plays the sleeve hint as a routine, Tap, which Update starts and HideTutorial stops. A card's
 * game start makes the hint due at once through `_showTutorial`; after a press, `_timer` has to
 * pass `_currentTimeToShow` first. Events from the binder and its cards set `_active` and
 * `_waitingForInsertedCard`, which decide whether Update may start it. ShowText and HideText share
 * `_textTween`, so a new fade replaces the running one.
 */
#include "packs/binder/binder_tutorial.h"

#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "packs/binder/binder.h"
#include "packs/binder/binder_card.h"
#include "packs/binder/binder_sleeve_simulation.h"
#include "ui/tutorial/virtual_hand.h"

namespace {

constexpr float TextFade = 0.5f;
constexpr float DragSeconds = 1;
constexpr float DragLength = 10;

}  // namespace

void BinderTutorial::Awake() {
    if (tutorialText) tutorialText->GetObject().SetActive(false);
    _cam = Camera::Main();
    Binder::OnSingleCardSleeveGameStart.Add(this, &BinderTutorial::OnSingleCardSleeveGameStart);
    Binder::OnSleeveGameEnd.Add(this, &BinderTutorial::OnSleeveGameEnd);
    BinderCard::OnCardInsertedDirect.Add(this, &BinderTutorial::CardInserted);
}

// The events are static and can outlive this component, so its handlers have to be taken off here.
void BinderTutorial::OnDestroy() {
    Binder::OnSingleCardSleeveGameStart.RemoveAll(this);
    Binder::OnSleeveGameEnd.RemoveAll(this);
    BinderCard::OnCardInsertedDirect.RemoveAll(this);
}

void BinderTutorial::OnSingleCardSleeveGameStart(BinderCard& card) {
    _binderCard = &card;
    _showTutorial = true;
    _active = true;
    _waitingForInsertedCard = false;
    _currentTimeToShow = timeToShow;
}

void BinderTutorial::OnSleeveGameEnd() {
    _active = false;
    // Switched off at once, without waiting for the delayed fade that HideText starts.
    if (tutorialText) tutorialText->GetObject().SetActive(false);
    HideTutorial();
}

void BinderTutorial::CardInserted() {
    HideTutorial();
    // Keeps the hint away after the card is in, until the next card's game start clears the flag.
    _waitingForInsertedCard = true;
}

void BinderTutorial::Reset() {
    _active = true;
    _currentTimeToShow = timeToShow;
}

// Ends the routine and zeroes the timer, so the hint has to wait its full time again. The text
// outlasts the hand, as it fades out on its own tween.
void BinderTutorial::HideTutorial() {
    HideText();
    StopRoutine(_tutorialCo);
    _tutorialCo = {};
    if (VirtualHand* hand = VirtualHand::Instance()) hand->Hide();
    _timer = 0;
    _showTutorial = false;
}

// Reads the alpha as it is now, so a fade can begin from a half-faded text without a jump. The
// text must exist; both callers test it first.
float BinderTutorial::TextAlpha() const {
    const auto* group = tutorialText->GetObject().Get<CanvasGroup>();
    return group ? group->alpha : tutorialText->color.a;
}

// Through the text's group when it has one, so that its outline fades with it.
void BinderTutorial::SetTextAlpha(float alpha) {
    if (!tutorialText) return;
    if (auto* group = tutorialText->GetObject().Get<CanvasGroup>())
        group->alpha = alpha;
    else
        tutorialText->SetAlpha(alpha);
}

void BinderTutorial::ShowText() {
    if (!tutorialText) return;
    _textTween.Kill();
    tutorialText->GetObject().SetActive(true);
    Ref<BinderTutorial> self(this);
    _textTween = Tweens::Value(TextAlpha(), 1, TextFade, [self](float alpha) {
                     if (self) self->SetTextAlpha(alpha);
                 }).LinkTo(GetObject());
}

void BinderTutorial::HideText() {
    if (!tutorialText) return;
    _textTween.Kill();
    Ref<Label> text = tutorialText;
    Ref<BinderTutorial> self(this);
    // Holds the text for 0.5 s, then fades it for 0.5 s, so its object goes inactive about 1 s
    // after the call. A ShowText in between kills this tween and fades back up.
    _textTween = Tweens::Value(TextAlpha(), 0, TextFade,
                               [self](float alpha) {
                                   if (self) self->SetTextAlpha(alpha);
                               })
                     .Delay(TextFade)
                     .LinkTo(GetObject())
                     .OnComplete([text] {
                         if (text) text->GetObject().SetActive(false);
                     });
}

void BinderTutorial::Update() {
    if (!_active) return;
    // Frames with the pointer held add nothing to the timer, so the wait counts from the release.
    // With `timeToShow` at 2, the hint returns once more than 2 s of free frames have added up.
    if (!Input::PointerHeld() && !_waitingForInsertedCard) {
        if (!_showTutorial || _tutorialCo.IsRunning()) {
            _timer += Time::DeltaTime();
            if (_timer > _currentTimeToShow) _showTutorial = true;
        }
        if (_showTutorial && !_tutorialCo.IsRunning()) _tutorialCo = StartRoutine(Tap());
    }
    if (Input::PointerWentDown()) {
        _isClicking = true;
        HideTutorial();
    }
    if (Input::PointerWentUp()) _isClicking = false;
}

Routine BinderTutorial::Tap() {
    co_await Wait::NextFrame();
    ShowText();
    // Cameras are listed once the scene has woken, after this component was made.
    if (!_cam) _cam = Camera::Main();
    VirtualHand* hand = VirtualHand::Instance();
    // The routine idles here instead of returning: `_showTutorial` is still true, so Update would
    // start Tap again and restart the text's fade.
    if (!hand || !_binderCard || !_cam) {
        // Without a hand to show, the text alone makes the hint, until it is hidden.
        while (true) co_await Wait::NextFrame();
    }
    hand->Show();
    // From wherever the card is, into its sleeve: a card pushed aside is shown the way back to the right one.
    glm::vec3 card = _binderCard->GetTransform().Position();
    // A fallback path, 10 units straight down, for when the simulation or the slot can't be
    // reached.
    glm::vec3 sleeve = card + glm::vec3(0, -1, 0) * DragLength;
    if (Binder* binder = Binder::Instance(); binder && binder->simulation && _binderCard->cardAndPlastic) {
        const Transform& slot = _binderCard->cardAndPlastic->transform;
        // The simulation has its own place in the world, so only local positions are taken from
        // it. Passing the body's and the target's through the same slot transform puts both ends
        // of the drag on the visible card and sleeve.
        card = slot.TransformPoint(binder->simulation->CardTransform().LocalPosition());
        if (const Object* target = binder->simulation->target.Get())
            sleeve = slot.TransformPoint(target->transform.LocalPosition());
    }
    // The screen points are taken once, so the hand repeats the same path until the hint is hidden
    // and started again.
    const glm::vec2 from = glm::vec2(_cam->WorldToScreenPoint(card));
    const glm::vec2 to = glm::vec2(_cam->WorldToScreenPoint(sleeve));
    while (true) co_await hand->DragFromTo(from, to, DragSeconds);
}
