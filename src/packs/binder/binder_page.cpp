/*
 * Moves one page through its flips and its completion glow. Next and previous flips share one
 * routine, which starts the matching bend clip on the animator and runs a sequence on the page
 * itself: lift, turn about the hinge, lower. The hinge angle is kept in `_angle`, so a turn starts
 * from wherever the page last stood. The glow runs on a tween of its own and reports back once the
 * effect is hidden again.
 */
#include "packs/binder/binder_page.h"

#include <utility>

#include "engine/animation/animator_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "packs/binder/binder_card.h"
#include "packs/binder/page_completed_glow_prop_setter.h"

namespace {

constexpr float GlowDuration = 1.3f;

}  // namespace

void BinderPage::Awake() {
    _animator = GetObject().Get<AnimatorComponent>();
    GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (pageCompletedVfx) pageCompletedVfx->SetActive(false);
}

void BinderPage::OnEnable() {
    if (_animator && _animator->HasController()) _animator->Play("Idle");
}

void BinderPage::SetTurned(bool turned) {
    _tween.Kill();
    // The angle is stored as well as applied, because the next flip reads its start from `_angle`
    // and not from the transform.
    _angle = turned ? 180.f : 0.f;
    GetTransform().SetLocalEulerAngles({_angle, 0, 0});
}

void BinderPage::SetCard(int index, int pageIndex, CardData& cardData, bool show, bool missingCardInfoEnabled) {
    BinderCard& slot = GetCard(index);
    slot.SetPageIndex(pageIndex);
    slot.Setup(cardData);
    slot.UpdateGraphic();
    slot.SetShow(show);
    slot.SetMissingCardInfoEnabled(missingCardInfoEnabled);
}

// An index outside 0 to 8 makes `at` throw, and the sleeve reference must already be filled in,
// since it is dereferenced unchecked.
BinderCard& BinderPage::GetCard(int index) const { return *cards.at(static_cast<size_t>(index)); }

void BinderPage::HideCard(int index) { GetCard(index).GetObject().SetActive(false); }

void BinderPage::DoNextPageAnim(float yEnd, std::function<void()> step1Callback, std::function<void()> endCallback) {
    DoPageFlipAnim("Next Page", yEnd, {180, 0, 0}, durationNext, std::move(step1Callback), {}, std::move(endCallback));
}

void BinderPage::DoPreviousPageAnim(float yEnd, std::function<void()> step1Callback,
                                    std::function<void()> step2Callback) {
    // The second callback comes after the turn but before the page is lowered, whereas a next flip
    // reports when the page has landed.
    DoPageFlipAnim("Previous Page", yEnd, {0, 0, 0}, durationPrevious, std::move(step1Callback),
                   std::move(step2Callback), {});
}

void BinderPage::DoPageFlipAnim(std::string_view animName, float yEnd, glm::vec3 endRot, float duration,
                                std::function<void()> cb1, std::function<void()> cb2, std::function<void()> callback) {
    if (_animator && _animator->HasController()) {
        // The bend clips are one second long, so this speed fits them to the flip: 0.65 seconds
        // gives about 1.54.
        _animator->SetSpeed(1 / duration);
        _animator->Play(animName, 0);
    }
    _tween.Kill();
    const float p = rotDurationPercentage;
    // The clip's name also picks the easing, so renaming the clip changes how the turn feels.
    const bool forwards = animName.starts_with("Next");
    Ref<BinderPage> self(this);
    // The turn is a value rather than a rotation tween: half a turn has no shortest way, and the page must always
    // swing up towards the player.
    Tween turn = Tweens::Value(_angle, endRot.x, p * duration,
                               [self](float angle) {
                                   if (!self) return;
                                   self->_angle = angle;
                                   self->GetTransform().SetLocalEulerAngles({angle, 0, 0});
                               })
                     .Ease(forwards ? Ease::InQuad : Ease::OutQuad)
                     .LinkTo(GetObject());
    _tween = Tweens::NewSequence();
    // With a duration of 0.65 and a share of 0.3, the lift takes 0.2275 seconds and the turn and
    // the landing 0.195 each, 0.6175 together.
    _tween.Append(Tweens::LocalMoveY(GetTransform(), maxY, (duration - p * duration) * 0.5f));
    if (cb1) _tween.AppendCallback(std::move(cb1));
    _tween.Append(turn);
    if (cb2) _tween.AppendCallback(std::move(cb2));
    _tween.Append(Tweens::LocalMoveY(GetTransform(), yEnd, p * duration));
    _tween.OnComplete([self, callback = std::move(callback)] {
        // The handle is cleared before the callback, so a flip the callback starts on this page
        // keeps its own handle.
        if (self) self->_tween = {};
        if (callback) callback();
    });
    _tween.LinkTo(GetObject());
}

void BinderPage::PageCompletedAnimation(std::function<void()> onCompleted) {
    Ref<PageCompletedGlowPropSetter> glow = pageCompletedGlow;
    const auto write = [glow](float value) {
        if (!glow) return;
        glow->T.SetValue(value);
        glow->Apply();
    };
    // Zeroed before the effect is switched on, so its first frame shows no leftover glow.
    write(0);
    if (pageCompletedVfx) pageCompletedVfx->SetActive(true);
    Ref<Object> vfx = pageCompletedVfx;
    _glow.Kill();
    _glow = Tweens::Value(0, 1, GlowDuration, write)
                .Ease(Ease::OutCirc)
                .LinkTo(GetObject())
                .OnComplete([write, vfx, onCompleted = std::move(onCompleted)] {
                    write(0);
                    if (vfx) vfx->SetActive(false);
                    if (onCompleted) onCompleted();
                });
}
