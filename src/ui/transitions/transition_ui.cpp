/*
 * Plays each transition as one tween sequence on the single live overlay. The static entry points
 * reset it through `InitializeTransition`, switch on either the colour layer or the logo, and
 * append their parts. The overlay counts as in transition while its object is active. The last
 * step of a fade or of `LogoOutPart` switches the object off, whereas `LogoIn` leaves it on until
 * a later transition ends it.
 */
#include "ui/transitions/transition_ui.h"

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace {

constexpr glm::vec4 OpaqueBlack{0, 0, 0, 1};
// The ray crosses from -600 to 600 around the centre of the banner.
constexpr float RaySweep = 600;

void SetActive(const Ref<Object>& object, bool active) {
    if (Object* target = object.Get()) target->SetActive(active);
}

// Without a marker the start is {0, 0}, which is also where the slide ends, so that half simply
// does not move.
glm::vec2 AnchoredOf(const Ref<Object>& marker) {
    return marker ? marker->transform.Layout().anchoredPosition : glm::vec2(0);
}

}  // namespace

void TransitionUI::Awake() {
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    _canvasGroup = &GetObject().Require<CanvasGroup>();
    SetActive(fadeAnimationUI, false);
    SetActive(logoAnimationUI, false);
    GetObject().SetActive(false);
}

void TransitionUI::Release() {
    // A second copy destroyed by `Awake` was never the instance, so its release leaves the live
    // one registered. The check also makes the second call, from the destructor after `OnDestroy`,
    // do nothing.
    if (_instance == this) _instance = nullptr;
}

bool TransitionUI::IsInTransition() { return _instance && _instance->GetObject().ActiveSelf(); }

void TransitionUI::InitializeTransition() {
    // Killed first, so that no leftover step, such as the one that hides the object, can act on
    // the new transition.
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    SetActive(fadeAnimationUI, false);
    SetActive(logoAnimationUI, false);
    GetObject().SetActive(true);
    if (backgroundChanger && !backgrounds.empty() && backgroundImg) {
        // The index only grows and the remainder wraps it: three backgrounds are shown as 0, 1, 2,
        // 0.
        backgroundImg->sprite = backgrounds[idx % backgrounds.size()];
        ++idx;
    }
}

void TransitionUI::FadeInOut(std::function<void()> middleCallback, std::optional<glm::vec4> colour) {
    if (!_instance) {
        if (middleCallback) middleCallback();
        return;
    }
    TransitionUI& overlay = *_instance;
    overlay.InitializeTransition();
    if (overlay.fadeImage) overlay.fadeImage->color = colour.value_or(OpaqueBlack);
    SetActive(overlay.fadeAnimationUI, true);
    overlay._canvasGroup->alpha = 0;
    Object* self = &overlay.GetObject();
    overlay._sequence.Append(Tweens::Fade(*overlay._canvasGroup, 1, overlay.fadeIn));
    // Placed between the two fades, where alpha has reached 1 and the old screen is hidden.
    if (middleCallback) overlay._sequence.AppendCallback(std::move(middleCallback));
    overlay._sequence.Append(Tweens::Fade(*overlay._canvasGroup, 0, overlay.fadeOut));
    overlay._sequence.AppendCallback([self] { self->SetActive(false); });
}

Sequence TransitionUI::LogoInPart() {
    // The logo-in part always opens its transition, so its starting look is set as it is built.
    _canvasGroup->alpha = 0;
    if (textBg) textBg->color = {1, 1, 1, 0};
    leftTrans->transform.Layout().anchoredPosition = AnchoredOf(leftStartPos);
    rightTrans->transform.Layout().anchoredPosition = AnchoredOf(rightStartPos);
    haloRayTrans->transform.Layout().anchoredPosition = {-RaySweep, 0};
    Sequence part = Tweens::NewSequence();
    // With the default times the fade takes 0.35 s and the slides, inserted at 0 beside it, take
    // 0.5 s, so the screen is covered before the halves meet. The band and punch add 0.25 s and
    // the ray 0.6 s, 1.35 s in all.
    part.Append(Tweens::Fade(*_canvasGroup, 1, 0.7f * fadeIn));
    const EaseSpec slide{Ease::OutBack, {.overshoot = 0.2f}};
    part.Insert(0, Tweens::AnchorMove(leftTrans->transform, {0, 0}, textShowTime).Ease(slide));
    part.Insert(0, Tweens::AnchorMove(rightTrans->transform, {0, 0}, textShowTime).Ease(slide));
    part.AppendCallback([] { OnLogoShown(); });
    if (textBg) part.Append(Tweens::Fade(*textBg, 1, punchTime));
    part.Join(Tweens::PunchScale(logoContainer->transform, glm::vec3(punchForce), punchTime, 1, 1));
    part.Append(Tweens::AnchorMove(haloRayTrans->transform, {RaySweep, 0}, holoRayTime).Ease(Ease::OutCirc));
    return part;
}

Sequence TransitionUI::LogoOutPart() {
    Sequence part = Tweens::NewSequence();
    Object* self = &GetObject();
    // The resting look is set when this step is reached, not while the part is built. `LogoInOut`
    // builds both parts up front, and setting it at once would overwrite the starting look that
    // `LogoInPart` has just prepared.
    part.AppendCallback([this] {
        leftTrans->transform.Layout().anchoredPosition = {0, 0};
        rightTrans->transform.Layout().anchoredPosition = {0, 0};
        if (textBg) textBg->color = {1, 1, 1, 1};
        _canvasGroup->alpha = 1;
    });
    part.AppendInterval(intervalTime);
    part.Append(Tweens::Fade(*_canvasGroup, 0, fadeOut));
    part.AppendCallback([self] { self->SetActive(false); });
    return part;
}

void TransitionUI::LogoIn() {
    if (!_instance) return;
    TransitionUI& overlay = *_instance;
    overlay.InitializeTransition();
    SetActive(overlay.logoAnimationUI, true);
    overlay._sequence.Append(overlay.LogoInPart());
}

void TransitionUI::LogoOut() {
    if (!_instance) return;
    TransitionUI& overlay = *_instance;
    overlay.InitializeTransition();
    SetActive(overlay.logoAnimationUI, true);
    // This wait comes before `LogoOutPart` sets the resting look, so until then the logo shows as
    // the previous transition left it. By default the whole takes 0.5 + 1 + 0.5 = 2 s.
    overlay._sequence.AppendInterval(overlay.textShowTime);
    overlay._sequence.Append(overlay.LogoOutPart());
}

void TransitionUI::LogoInOut(std::function<void()> middleCallback) {
    if (!_instance) {
        if (middleCallback) middleCallback();
        return;
    }
    TransitionUI& overlay = *_instance;
    overlay.InitializeTransition();
    SetActive(overlay.logoAnimationUI, true);
    overlay._sequence.Append(overlay.LogoInPart());
    if (middleCallback) overlay._sequence.AppendCallback(std::move(middleCallback));
    overlay._sequence.Append(overlay.LogoOutPart());
}
