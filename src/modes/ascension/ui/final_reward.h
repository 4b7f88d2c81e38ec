#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/services/pools/object_pool.h"
#include "core/services/random/range.h"
#include "engine/events/event.h"
#include "engine/tweens/tween.h"
#include "modes/ascension/ascension_settings.h"
#include "modes/ascension/ui/ascension_ui.h"

class Button;
class Image;
class Label;
class ParticleEmitter;
class Reward;

namespace Ascendion::UI {

/// The final reward's chest: closed and small at no points, it grows with every point that lands and changes its
/// look at each of the settings' stages; then it shakes open and lets out one reward at a time.
class ChestUIController : public Component {
public:
    static inline Event<> OnChestChanged;
    static inline Event<> OnChestReleaseReward;
    static inline Event<> OnChestShake;

    Ref<Image> completeImg;
    Ref<Image> baseImg;
    Ref<Image> capImg;
    Ref<CanvasGroup> cg;
    Ref<ParticleEmitter> particles;
    RangeFloat chestScaleRange{0.6f, 1.2f};
    Ref<Object> capFinalPosTrans;
    Ref<Object> raysObj;

    glm::vec3 CollectPointsPosition() const;

    /// Closed, smallest, invisible, at the first stage.
    void ResetChest();
    /// The stage of these points, its sprites when it changed, and the scale of their share of all points.
    void UpdateChest(int points);
    Tween ShowAnimation();
    Tween HideAnimation();
    /// Opens with a shake, throws the lid, pops and then calls `done`.
    void ShowReward(std::function<void()> done);

private:
    void Awake() override;
    void OnDestroy() override;

    const Ascension::Data::AscensionSettings* _settings = nullptr;
    glm::vec3 _capStart{0};
    ChestSettings _chestSettings;
    bool _hasStage = false;
};

}  // namespace Ascendion::UI

namespace Ascension::UI {

class ScoreParticle;

/// The panel after a run's last match: it pays the run's final reward at once and ends the run in the save, before
/// any animation, so a restart never pays it twice. Then the points fly into the chest, and each tap lets one reward
/// out. The confirm button, shown last, leaves for the next run.
class FinalRewardModule final : public AscensionUIModule {
public:
    static inline Event<> OnScrollShown;

    Ref<Button> confirmBtn;
    Ref<CanvasGroup> confirmBtnCg;
    Ref<Label> scoreTxt;
    Ref<Image> scoreIconImg;
    Ref<CanvasGroup> scoreContainerCg;
    Ref<Object> scoreContainerRect;
    glm::vec2 scoreContainerAnimStartSize{300, 100};
    std::function<ScoreParticle&(Object&)> scoreParticleTemplate;
    Ref<Label> tapMessageTxt;
    Ref<CanvasGroup> mainParticlesCg;
    Ref<Ascendion::UI::ChestUIController> chestController;

    void Setup(AscensionUI& screen) override;
    Routine UpdateModule() override;
    void EndModule();

private:
    void OnDestroy() override;
    Routine PointsAnimation(int points);
    void ShowNextReward();

    std::unique_ptr<ObjectPool<ScoreParticle>> _scoreParticePool;
    glm::vec2 _scoreContainerSize{0};
    std::vector<std::shared_ptr<Reward>> _rewards;
    bool _rewardShowing = false;
};

}  // namespace Ascension::UI
