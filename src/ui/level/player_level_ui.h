#pragma once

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

class Image;
class Label;
class Sprite;
namespace Kit {
class ProgressBar;
}

/// The home screen's player level: the level number, the experience over the requirement and a bar. Experience
/// icons fly to it from where they were earned and fill it as they land, raising the shown level by at most one a
/// landing. Like a currency counter it fades in while some screen wants it, and never reads the player section
/// again after it is created: it follows the icons, which the pack opening sends before it applies the experience.
/// One per scene.
class PlayerLevelUI : public Component {
public:
    /// A spray of experience icons starts.
    static inline Event<> OnSpawn;
    /// An experience icon lands.
    static inline Event<> OnCollected;

    static PlayerLevelUI* Instance() { return _instance; }

    /// Punched on every landing.
    Ref<Object> frame;
    /// A child of the frame; experience icons land on it.
    Ref<Image> icon;
    const Sprite* experienceSprite = nullptr;
    /// Builds one flying icon.
    ObjectPoolUtil::Builder<Image> poolObject;
    Ref<Label> levelText;
    Ref<Label> experienceText;
    Ref<Kit::ProgressBar> fillBar;

    void Show() { _fade.Show(); }
    void Hide() { _fade.Hide(); }
    bool Active() const { return _fade.Active(); }
    void SetActive(bool active) { _fade.SetActive(active); }

    /// Shows `level` (0-based) and `experience` of `need`.
    void SetValues(int level, int experience, int need);
    int ShownLevel() const { return _currentLevel; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static int Need(int level);

    void OnExperienceParticles(int delta, int multiplier, glm::vec3 worldPosition, float range);
    void Land(const std::shared_ptr<ValueTweenAccumulator::Modifier>& modifier, int index, int count);

    static inline PlayerLevelUI* _instance = nullptr;

    CountedFade _fade;
    ValueTweenAccumulator _experience;
    std::optional<IconSpray> _spray;
    int _currentLevel = 0;
    glm::vec3 _frameScale{1};
    glm::vec3 _particleEnd{0};
    Tween _punch;
};
