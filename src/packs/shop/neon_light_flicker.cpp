/*
 * Captures the sign's authored colours once, then animates one number, the intensity, that all
 * three visuals are computed from. Entering the shop starts a single routine whose layers wait on
 * each other: `Flicker` waits for a `Series`, a `Series` for each `Flick`, and a `Flick` for its
 * tween, which writes through `SetIntensity`. `Reset` bypasses that calculation and puts the
 * captured values back.
 */
#include "packs/shop/neon_light_flicker.h"

#include <algorithm>

#include "core/services/timing/tween_waiting.h"
#include "core/states/game_state_manager.h"
#include "engine/render/scene_components.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "packs/shop/shop_state.h"

void NeonLightFlicker::Awake() {
    if (textRenderer) _glowColor = textRenderer->color;
    if (glowSprite) _glowAlpha = glowSprite->color.a;
    // Without a stored "_BaseColor" the halo counts as opaque white.
    if (glowRenderer)
        _haloColor = glowRenderer->properties.GetVector(ShaderProperty::Id("_BaseColor")).value_or(glm::vec4(1));
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.Add(this, &NeonLightFlicker::OnShopEnter);
        shop->OnExit.Add(this, &NeonLightFlicker::OnShopExit);
    }
}

void NeonLightFlicker::OnDestroy() {
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.RemoveAll(this);
        shop->OnExit.RemoveAll(this);
    }
}

void NeonLightFlicker::OnShopEnter() {
    SetEnabled(true);
    // Clears the previous routine before a new one starts, so a repeated entry does not leave two
    // loops driving the same intensity.
    Reset();
    _routine = StartRoutine(Flicker());
}

void NeonLightFlicker::OnShopExit() {
    // A shop that restarts itself is still the shop: the sign goes on.
    if (dynamic_cast<ShopState*>(GameStateManager::State())) return;
    Reset();
    SetEnabled(false);
}

Routine NeonLightFlicker::Flicker() {
    co_await Wait::For(StartRoutine(Series(firstFlickRange.RandomValue())));
    for (;;) {
        co_await Wait::Seconds(multipleFlickDelay.RandomValue());
        co_await Wait::For(StartRoutine(Series(multipleFlickRange.RandomValue())));
    }
}

Routine NeonLightFlicker::Series(int flicks) {
    for (int i = 0; i < flicks; ++i) co_await Wait::For(StartRoutine(Flick(flickerDurationRange.RandomValue())));
}

Routine NeonLightFlicker::Flick(float duration) {
    _sequence.Kill();
    const auto fade = [this](float to, float seconds) {
        return Tweens::Value(_intensity, to, seconds, [this](float value) { SetIntensity(value); });
    };
    // The two fades take 0.4 of the duration each and the pause a random share: 0.1 s with a share
    // of 0.2 gives 0.04 + 0.02 + 0.04 = 0.1 s.
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(fade(0, 0.4f * duration));
    sequence.AppendInterval(flickerWaitRange.RandomValue() * duration);
    sequence.Append(fade(1, 0.4f * duration));
    sequence.LinkTo(*this);
    _sequence = sequence;
    co_await TweenWaiting::WaitForCompletionFix(_sequence);
}

void NeonLightFlicker::SetIntensity(float intensity) {
    _intensity = std::clamp(intensity, 0.f, 1.f);
    const float factor = std::clamp(colorRange.Evaluate(_intensity), 0.f, 1.f);
    // The colour scales towards black while alpha moves towards 1: with a factor of 0.5, an
    // authored alpha of 0.6 becomes 1 - 0.4 * 0.5 = 0.8.
    if (textRenderer) textRenderer->color = {glm::vec3(_glowColor) * factor, 1 + (_glowColor.a - 1) * factor};
    if (glowRenderer)
        glowRenderer->properties.SetColor("_BaseColor", {glm::vec3(_haloColor), glowMatRange.Evaluate(_intensity)});
    if (glowSprite) glowSprite->color.a = glowSpriteRange.Evaluate(_intensity);
}

void NeonLightFlicker::Reset() {
    _sequence.Kill();
    if (_routine) StopRoutine(_routine);
    _routine = {};
    _intensity = 1;
    // Written directly because `SetIntensity(1)` would take the halo and glow alphas from the
    // ranges, which need not match the authored ones.
    if (textRenderer) textRenderer->color = _glowColor;
    if (glowRenderer) glowRenderer->properties.SetColor("_BaseColor", {glm::vec3(_haloColor), _haloColor.a});
    if (glowSprite) glowSprite->color.a = _glowAlpha;
}
