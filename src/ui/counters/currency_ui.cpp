/*
 * Keeps the number on a counter in step with currency events. A spend runs as a routine that shows
 * the counter, waits until it is open, rolls the number and hides it; a gain shows it, launches a
 * spray and moves the number on with each landing. Both add their change to one accumulator as a
 * modifier, so changes that overlap add up. Each handler first drops other currencies by comparing
 * addresses, so `currency` must point at the same object that the events carry.
 */
#include "ui/counters/currency_ui.h"

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "core/saves/save_load_manager.h"
#include "core/services/caches/sprite_loader.h"
#include "core/services/timing/tween_waiting.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "packs/shop/shop_ui.h"

void CurrencyUI::Awake() {
    _fade.Bind(GetObject().Get<Canvas>(), GetObject().GetInChildren<CanvasGroup>(true));
    if (frame) _frameScale = frame->transform.LocalScale();
    if (poolObject) _spray.emplace(poolObject, GetObject());
    if (currency) _displayed = ValueTweenAccumulator(SaveLoadManager::Instance().playerSave.GetCurrency(*currency));
    Refresh();
    CurrencyManager::OnCurrencyUIUpdated.Add(this, &CurrencyUI::OnSpent);
    CurrencyManager::OnCurrencyUIParticles.Add(this, &CurrencyUI::OnGained);
    ShopUI::OnCohorixMoneyChanged.Add(this, &CurrencyUI::OnCohorixMoneyChanged);
}

void CurrencyUI::Start() {
    // Kept in the frame's local space, so `OnGained` can turn it into a world position from where
    // the frame stands at that moment.
    if (icon) _particleEnd = icon->GetTransform().LocalPosition();
    _fade.Settle();
    if (amountTxt) amountTxt->color = glm::vec4(1, 1, 1, 0);
}

void CurrencyUI::SetGraphic() {
    if (!icon || !currency) return;
    if (const Sprite* sprite = SpriteLoader::GetCachedSprite(currency->Icon)) icon->sprite = sprite;
}

void CurrencyUI::OnCohorixMoneyChanged(const Currency& changed, int amount) {
    if (&changed != currency) return;
    _displayed = ValueTweenAccumulator(amount);
    Refresh();
}

void CurrencyUI::OnSpent(const Currency& changed, int delta) {
    if (&changed != currency) return;
    if (TakeAtOnceWhileHidden(delta)) return;
    if (_spending) {
        // Take back the running spend's show without a fade; its change tween runs on to its end.
        _fade.SetActive(false);
        StopRoutine(_spend);
    }
    _spending = true;
    _spend = StartRoutine(Spend(delta));
}

Routine CurrencyUI::Spend(int delta) {
    Show();
    // `Open` stays true until a fade-out has finished, so a spend that interrupts one, or finds
    // the counter already up, meets the condition without a full fade-in.
    co_await Wait::Until([this] { return _fade.Active() && _fade.Open(); });
    RollChange(delta);
    co_await TweenWaiting::WaitForCompletionFix(_popupSequence);
    co_await Wait::Seconds(0.3f);
    Hide();
    _spending = false;
}

bool CurrencyUI::TakeAtOnceWhileHidden(int delta) {
    // A counter whose screen is not up (another state's HUD) keeps in step without showing anything.
    if (GetObject().ActiveInHierarchy() && (!screenShown || screenShown())) return false;
    // The change goes straight into the base with no modifier and no `Show`, and the result true
    // tells the caller that nothing is left to do.
    _displayed.ModifyBaseValue(delta);
    Refresh();
    return true;
}

void CurrencyUI::RollChange(int delta) {
    // With a base of 100 and a delta of -40, progress 0.5 contributes -20 and the label reads 80.
    // At progress 1 it reads 60, and that read folds the change into the base.
    std::shared_ptr<ValueTweenAccumulator::Modifier> modifier = _displayed.AddModifier(delta);
    Tweens::Value(0.f, 1.f, 0.8f,
                  [this, modifier](float t) {
                      modifier->Update(t);
                      Refresh();
                  })
        .Delay(0.1f)
        .Ease(Ease::InOutSine)
        .LinkTo(*this);
    if (!popupText) return;

    const bool gain = delta >= 0;
    // `to_string` writes the minus sign itself, so only a gain needs its sign added.
    popupText->SetText(gain ? "+" + std::to_string(delta) : std::to_string(delta));
    popupText->color = gain ? increaseColor : decreaseColor;
    popupText->color.a = 0;
    Transform& popup = popupText->GetTransform();
    popup.SetLocalPosition(glm::vec3(0));
    // An earlier popup still running would go on moving and fading the same label.
    _popupSequence.Kill();
    _popupSequence = Tweens::NewSequence();
    _popupSequence.Append(Tweens::Fade(*popupText, 1, 0.15f))
        .Join(Tweens::LocalMoveY(popup, gain ? 80.f : -80.f, 0.65f).Ease(Ease::OutBack))
        .Append(Tweens::Fade(*popupText, 0, 0.2f));
}

void CurrencyUI::OnGained(const Currency& changed, int delta, int multiplier, glm::vec3 worldPosition, float range) {
    if (&changed != currency) return;
    if (TakeAtOnceWhileHidden(delta)) return;
    Show();
    OnCurrencySpawned(changed, delta);
    const glm::vec2 source = IconSpray::ScreenPointOf(worldPosition);
    if (delta > 0) ShowAmountAt(source, delta);

    std::shared_ptr<ValueTweenAccumulator::Modifier> modifier = _displayed.AddModifier(delta);
    // Without the parts a spray needs, the gain counts in full at once, and the `Hide` here
    // balances the `Show` above. Otherwise `onFinished` does that after the flight.
    if (!_spray || !icon || !frame) {
        modifier->Update(1);
        Refresh();
        Hide();
        return;
    }
    _spray->Fly({
        .from = source,
        .to = frame->transform.TransformPoint(_particleEnd),
        .delta = delta,
        .multiplier = multiplier,
        .range = range,
        .sprite = SpriteLoader::GetCachedSprite(changed.Icon),
        .scale = _particleScale,
        .onLanded = [this, modifier](int index, int count) { Land(modifier, index, count); },
        .onFinished = [this] { Hide(); },
    });
}

void CurrencyUI::ShowAmountAt(glm::vec2 screenPoint, int delta) {
    if (!amountTxt) return;
    amountTxt->GetTransform().SetPosition(glm::vec3(screenPoint, 0));
    amountTxt->SetText("+" + std::to_string(delta));
    _amountSequence.Kill();
    _amountSequence = Tweens::NewSequence();
    _amountSequence.Append(Tweens::Fade(*amountTxt, 1, 0.3f))
        .AppendInterval(0.5f)
        .Append(Tweens::Fade(*amountTxt, 0, 0.3f));
}

void CurrencyUI::Land(const std::shared_ptr<ValueTweenAccumulator::Modifier>& modifier, int index, int count) {
    // A gain of 30 at multiplier 1 flies 15 icons: index 0 sets the progress to 1/15, which adds 2
    // to the number, and index 14 sets it to 1, which completes the modifier.
    modifier->Update(static_cast<float>(index + 1) / static_cast<float>(count));
    Refresh();
    _punch.Kill();
    // Landings can come faster than the 0.3 s punch, so the resting scale is restored first; a
    // punch cut short would otherwise leave the frame stretched for the next one.
    frame->transform.SetLocalScale(_frameScale);
    _punch = Tweens::PunchScale(frame->transform, glm::vec3(0.06f), 0.3f, 10, 1);
    OnCurrencyCollected(*currency);
}

void CurrencyUI::Refresh() {
    if (!valueText) return;
    std::string text = std::to_string(_displayed.Value());
    if (valueText->Text() != text) valueText->SetText(std::move(text));
}
