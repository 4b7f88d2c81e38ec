/*
 * Turns a horizontal drag into animation progress and moves to the next phase once that progress
 * has run out. Each frame `Update` handles press, hold and release in that order: holding writes
 * the progress directly, while a release or passing the threshold leaves the writing to a tween.
 * `_opened` is the point of no return, after which input is ignored and the finishing tween runs
 * on to `Completed`. The derived phases supply the starting progress, the drag direction and the
 * event to raise.
 */
#include "packs/promo_box/plastic_phases.h"

#include <algorithm>

#include "engine/animation/animator_component.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "packs/promo_box/content_phases.h"
#include "packs/promo_box/promo_box.h"
#include "packs/promo_box/promo_box_state.h"
#include "platform/log.h"

PlasticPhase::PlasticPhase(PromoBoxState& context) : PromoBoxPhase(context), _promoBox(*context.promoBox) {}

float PlasticPhase::GetNormalizedMouseX() {
    return Screen::Width() > 0 ? Input::PointerPosition().x / static_cast<float>(Screen::Width()) : 0.f;
}

void PlasticPhase::Restart(const char* clip) {
    Log::Info("Enter: {}", Name());
    _opened = false;
    _animTime = 0;
    _lastUpdate = 0;
    Write(0);
    if (_promoBox.Animator) _promoBox.Animator->Play(clip);
}

void PlasticPhase::Write(float progress) {
    if (_promoBox.Animator) _promoBox.Animator->SetFloat(OpenTime, progress);
}

void PlasticPhase::Update() {
    if (_opened || !Interactive()) return;
    if (Input::PointerWentDown()) Press();
    if (!_opened && Input::PointerHeld()) Hold();
    if (!_opened && Input::PointerWentUp()) Release();
}

void PlasticPhase::Press() {
    _startX = GetNormalizedMouseX();
    // A spring-back still running is brought to its end first; otherwise it and the new drag would
    // both write the progress.
    if (_tween.IsActive()) _tween.Complete();
}

void PlasticPhase::Hold() {
    const float span = _promoBox.DeltaXToOpen > 0 ? _promoBox.DeltaXToOpen : 1.f;
    // With the default span of 0.45, a cutting drag of 0.09 screen widths gives 0.2, and anything
    // beyond 0.225 passes the threshold of 0.5.
    _animTime = Base() + std::clamp(DragOffset(GetNormalizedMouseX()) / span, 0.f, 1.f);
    Step();
    Write(_animTime);
    if (_animTime > _promoBox.OpenAnimationTime) Finish();
}

void PlasticPhase::Step() {
    // The mark moves to the current progress, not to the next multiple: a jump from 0 to 0.17
    // raises one event, and the next is due at 0.22. Dragging back raises none.
    if (_animTime < _lastUpdate + UpdateDelay) return;
    _lastUpdate = _animTime;
    Opening().Raise();
}

void PlasticPhase::Finish() {
    _opened = true;
    _tween.Kill();
    _tween = Tweens::Value(_animTime, 1, 1,
                           [this](float value) {
                               _animTime = value;
                               Write(value);
                               Step();
                           })
                 .Ease(Ease::OutSine)
                 .LinkTo(ctx)
                 .OnComplete([this] { Completed(); });
}

void PlasticPhase::Release() {
    _tween.Kill();
    // The duration equals the progress reached, so letting go at 0.3 takes 0.3 and a small pull
    // returns quickly.
    _tween = Tweens::Value(_animTime, Base(), std::clamp(_animTime, 0.f, 1.f),
                           [this](float value) {
                               _animTime = value;
                               Write(value);
                           })
                 .Ease(Ease::OutSine)
                 .LinkTo(ctx);
    // Lets the next drag raise its events from the beginning again.
    _lastUpdate = 0;
}

// The tween's callbacks capture this phase, so they must not outlive its turn.
void PlasticPhase::OnExit() { _tween.Kill(); }

void CutPlasticPhase::OnEnter() {
    if (_promoBox.Animator) _promoBox.Animator->SetEnabled(true);
    Restart("Cut Plastic");
}

float CutPlasticPhase::DragOffset(float pointerX) const { return pointerX - _startX; }

void CutPlasticPhase::Completed() { ctx.SetPhase<RemovePlasticPhase>(); }

void RemovePlasticPhase::OnEnter() {
    _animationTime = 0;
    Restart("Remove Plastic");
}

bool RemovePlasticPhase::Interactive() {
    // Until 0.22 is reached the clip plays itself at half speed, about 0.44 seconds.
    // `_animationTime` then stops growing and serves as `Base`, so the drag starts, and springs
    // back to, where the clip stopped.
    if (_animationTime >= _startInteraction) return true;
    Write(_animationTime);
    _animTime = _animationTime;
    _animationTime += Time::DeltaTime() * 0.5f;
    return false;
}

float RemovePlasticPhase::DragOffset(float pointerX) const { return _startX - pointerX; }

void RemovePlasticPhase::Completed() {
    // Done before the phase change, because the content phase goes on to ask the box for its
    // current item.
    ctx.InitializeCurrentItem();
    ctx.SetPhase<InteractWithContentPhase>();
}
