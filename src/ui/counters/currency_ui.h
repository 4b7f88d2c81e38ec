#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "ui/counters/counted_fade.h"
#include "ui/counters/icon_spray.h"
#include "ui/counters/value_tween_accumulator.h"

class Camera;
class Currency;
class Image;
class Label;

/// The on-screen counter of one currency: its icon and balance in a frame. It fades in while some screen wants it.
/// A spending rolls the number down with a small popup of the change; a gain flies a spray of icons from where it
/// happened to the counter, the number rising as each lands. The number shown follows only these animations (and the
/// shop's first-visit top-up, which resets it): it may lag behind the balance while they run, and the counter never
/// reads the balance again after it is created.
class CurrencyUI : public Component {
public:
    /// A spray of icons starts (currency, delta).
    static inline Event<const Currency&, int> OnCurrencySpawned;
    /// An icon lands.
    static inline Event<const Currency&> OnCurrencyCollected;

    const Currency* currency = nullptr;
    glm::vec4 increaseColor{0.45f, 0.95f, 0.45f, 1};
    glm::vec4 decreaseColor{1, 0.42f, 0.38f, 1};
    /// Builds one flying icon.
    ObjectPoolUtil::Builder<Image> poolObject;
    /// Punched on every landing.
    Ref<Object> frame;
    Ref<Label> valueText;
    /// The change popup of a spending.
    Ref<Label> popupText;
    /// The icon, a child of the frame; flying icons land on it.
    Ref<Image> icon;
    /// "+{0}", shown where a gain happened.
    Ref<Label> amountTxt;
    /// Whether the counter's screen is up; none means whenever its object is active. A counter whose screen is not up
    /// keeps in step without showing, so that only the screen's own counter catches the coins.
    std::function<bool()> screenShown;

    void Show() { _fade.Show(); }
    void Hide() { _fade.Hide(); }
    bool Active() const { return _fade.Active(); }
    void SetActive(bool active) { _fade.SetActive(active); }
    void OverrideParticleScale(glm::vec3 scale) { _particleScale = scale; }
    /// Puts the currency's icon into the frame.
    void SetGraphic();

    int DisplayedValue() { return _displayed.Value(); }

    /// The shop's live balance arrived: the number jumps to it and changes in flight are dropped.
    void OnCohorixMoneyChanged(const Currency& changed, int amount);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnSpent(const Currency& changed, int delta);
    void OnGained(const Currency& changed, int delta, int multiplier, glm::vec3 worldPosition, float range);

    Routine Spend(int delta);
    void RollChange(int delta);
    void ShowAmountAt(glm::vec2 screenPoint, int delta);
    bool TakeAtOnceWhileHidden(int delta);
    void Land(const std::shared_ptr<ValueTweenAccumulator::Modifier>& modifier, int index, int count);
    void Refresh();

    CountedFade _fade;
    ValueTweenAccumulator _displayed;
    std::optional<IconSpray> _spray;
    std::optional<glm::vec3> _particleScale;
    glm::vec3 _frameScale{1};
    glm::vec3 _particleEnd{0};
    Sequence _popupSequence;
    Sequence _amountSequence;
    Tween _punch;
    RoutineHandle _spend;
    bool _spending = false;
};
