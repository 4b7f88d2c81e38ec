/*
 * Pays out a finished run and then plays the reveal. UpdateModule applies the rewards and ends the
 * run in the save before its first wait, so what follows is only show: PointsAnimation drains the
 * score into the chest, and ShowNextReward opens the chest once per accepted tap. They share
 * _rewards, the rewards still to be revealed, and _rewardShowing, which holds back taps until the
 * current one is closed. ChestUIController is handed points and picks the chest's pictures and
 * scale from them.
 */
#include "modes/ascension/ui/final_reward.h"

#include <algorithm>
#include <string>

#include "collection/rewards/reward.h"
#include "core/design/game_design.h"
#include "core/saves/sections/ascension_save.h"
#include "core/services/pools/object_pool_util.h"
#include "engine/input/input.h"
#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_tweens.h"
#include "modes/ascension/ui/ascension_card_views.h"
#include "platform/log.h"
#include "ui/rewards/reward_claim_ui.h"
#include "ui/tab_bar/tab_bar.h"
#include "ui/transitions/transition_ui.h"

namespace Ascendion::UI {

namespace {

constexpr float FadeSeconds = 0.5f;

void Show(const Ref<Image>& image, const AssetReference& sprite) {
    if (image) image->sprite = Sprite::Load(sprite.path);
}

}  // namespace

void ChestUIController::Awake() {
    _settings = GameDesign::AscensionSettings<Ascension::Data::AscensionSettings>();
    if (capImg) _capStart = capImg->GetObject().transform.LocalPosition();
}

void ChestUIController::OnDestroy() { Tweens::Kill(GetObject()); }

glm::vec3 ChestUIController::CollectPointsPosition() const {
    return completeImg ? completeImg->GetObject().transform.Position() : GetObject().transform.Position();
}

void ChestUIController::ResetChest() {
    // Tweens go first, or one still running would write over the values set below. The lid is an
    // object of its own, so its tweens are killed separately.
    Tweens::Kill(GetObject());
    if (raysObj) raysObj->SetActive(false);
    if (completeImg) completeImg->GetObject().SetActive(true);
    if (baseImg) baseImg->GetObject().SetActive(false);
    if (capImg) {
        capImg->GetObject().SetActive(false);
        Tweens::Kill(capImg->GetObject());
        capImg->GetObject().transform.SetLocalPosition(_capStart);
        capImg->color = glm::vec4(1);
    }
    GetObject().transform.SetLocalScale(glm::vec3(chestScaleRange.min));
    if (cg) cg->alpha = 0;
    // Forgetting the stage makes UpdateChest load the sprites and raise its event even if the
    // chest was last on the same stage.
    _hasStage = false;
    UpdateChest(0);
}

void ChestUIController::UpdateChest(int points) {
    if (!_settings) return;
    const ChestSettings stage = _settings->GetChestSettings(points);
    // Sprites, particles and the event are touched only when the stage changes, while the scale
    // below follows each call. With 40 points in total, 10 points give a share of 0.25.
    if (!_hasStage || !(stage == _chestSettings)) {
        _chestSettings = stage;
        _hasStage = true;
        Show(completeImg, stage.completeSprite);
        Show(baseImg, stage.baseSprite);
        Show(capImg, stage.capSprite);
        if (particles) particles->Restart();
        OnChestChanged.Raise();
    }
    const int total = _settings->TotalPoints();
    const float share = total > 0 ? static_cast<float>(points) / static_cast<float>(total) : 0.f;
    GetObject().transform.SetLocalScale(glm::vec3(chestScaleRange.Evaluate(share)));
}

Tween ChestUIController::ShowAnimation() { return Tweens::Fade(*cg, 1, FadeSeconds); }

Tween ChestUIController::HideAnimation() { return Tweens::Fade(*cg, 0, FadeSeconds); }

void ChestUIController::ShowReward(std::function<void()> done) {
    if (completeImg) completeImg->GetObject().SetActive(false);
    if (baseImg) baseImg->GetObject().SetActive(true);
    if (capImg) capImg->GetObject().SetActive(true);
    OnChestShake.Raise();
    // The callbacks run after this call has returned, so done is captured by value. After 0.3
    // seconds of shaking the lid flies off, and after a further 0.2 of punch done is called. The
    // lid is then still on its 1.5 second way, and nothing waits for it.
    Tweens::ShakePosition(GetObject().transform, 0.3f, glm::vec3(80, 80, 0), 10, true).OnComplete([this, done] {
        if (raysObj) raysObj->SetActive(true);
        if (capImg && capFinalPosTrans) {
            Tweens::Move(capImg->GetObject().transform, capFinalPosTrans->transform.Position(), 1.5f);
            Tweens::Fade(*capImg, 0, 2);
        }
        if (particles) particles->Restart();
        OnChestReleaseReward.Raise();
        Tweens::PunchScale(GetObject().transform, glm::vec3(1.2f), 0.2f, 10, 1).OnComplete([done] {
            if (done) done();
        });
    });
}

}  // namespace Ascendion::UI

namespace Ascension::UI {

namespace {

void SetTabBarInteractable(bool interactable) {
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SetInteractable(interactable);
}

}  // namespace

void FinalRewardModule::Setup(AscensionUI& screen) {
    AscensionUIModule::Setup(screen);
    confirmBtn->OnClick.Add(this, &FinalRewardModule::EndModule);
    if (scoreIconImg) scoreIconImg->sprite = Sprite::Load(settings->PointsIcon().path);
    _rewards.clear();
    // Read here, before UpdateModule shrinks the banner to its start size, since PointsAnimation
    // grows it back to this value.
    if (scoreContainerRect) _scoreContainerSize = scoreContainerRect->transform.Layout().sizeDelta;
    if (scoreParticleTemplate)
        _scoreParticePool = std::make_unique<ObjectPool<ScoreParticle>>(
            ObjectPoolUtil::CreateBasicPool<ScoreParticle>(scoreParticleTemplate, GetObject()));
    if (mainParticlesCg) mainParticlesCg->alpha = 0;
    if (confirmBtnCg) confirmBtnCg->alpha = 0;
}

void FinalRewardModule::OnDestroy() { _rewards.clear(); }

// UpdateUI stops this module's routine, which otherwise idles without end, and runs the panels
// again from the first.
void FinalRewardModule::EndModule() { ascensionUI->UpdateUI(); }

Routine FinalRewardModule::UpdateModule() {
    if (!ascensionSave->GameCompleted() || !ascensionSave->Bought()) {
        SetActive(false);
        co_return;
    }
    confirmBtn->SetInteractable(false);
    if (confirmBtnCg) confirmBtnCg->alpha = 0;
    SetTabBarInteractable(false);
    // Kept in a local because the run is ended in the save further down, while the animation still
    // needs the number.
    const int points = ascensionSave->Points();
    if (scoreTxt) scoreTxt->SetText(std::to_string(points));
    chestController->ResetChest();
    if (scoreContainerCg) scoreContainerCg->alpha = 0;
    if (scoreContainerRect) scoreContainerRect->transform.Layout().sizeDelta = scoreContainerAnimStartSize;
    SetActive(true);
    if (tapMessageTxt) tapMessageTxt->color.a = 0;

    _rewards = settings->GetRewards(points);
    Log::Info("[ASCENSION] Final reward module {}", _rewards.size());
    // Rewards are granted here but stay in the list, which from now on tells what is left to
    // reveal.
    for (const auto& reward : _rewards) {
        Log::Info("[ASCENSION] Final reward: {}", reward->DisplayName().ToString());
        reward->Apply();
    }
    // The run ends with its payment, before anything moves: a restart from here pays nothing again.
    ascensionSave->EndGame();

    co_await Wait::While([] { return TransitionUI::IsInTransition(); });
    co_await PointsAnimation(points);
    if (tapMessageTxt) Tweens::Fade(*tapMessageTxt, 1, 0.5f);
    while (!_rewards.empty()) {
        // Taps are read from the input and not from a button, so one anywhere on the screen
        // counts, unless a reward is still on show.
        if (Input::PointerWentDown() && !_rewardShowing) ShowNextReward();
        co_await Wait::NextFrame();
    }
    // The last reward leaves the list when its chest opening is done, before its claim window is
    // closed, so this wait is still needed.
    co_await Wait::While([this] { return _rewardShowing; });
    if (tapMessageTxt) co_await Wait::For(Tweens::Fade(*tapMessageTxt, 0, 0.5f));
    if (mainParticlesCg) Tweens::Fade(*mainParticlesCg, 0, 0.5f);
    co_await Wait::For(chestController->HideAnimation());
    confirmBtn->SetInteractable(true);
    if (confirmBtnCg) Tweens::Fade(*confirmBtnCg, 1, 0.5f);
    // The player may leave from here on. The routine idles instead of ending, because RunModules
    // would otherwise go on to the next panel.
    SetTabBarInteractable(true);
    while (true) co_await Wait::NextFrame();
}

Routine FinalRewardModule::PointsAnimation(int points) {
    Sequence sequence = Tweens::NewSequence();
    if (scoreContainerCg) sequence.Append(Tweens::Fade(*scoreContainerCg, 1, 0.6f));
    sequence.AppendCallback([] { OnScrollShown.Raise(); });
    if (scoreContainerRect)
        sequence.Append(Tweens::Size(scoreContainerRect->transform, _scoreContainerSize, 0.5f).Ease(Ease::OutBounce));
    if (mainParticlesCg) sequence.Append(Tweens::Fade(*mainParticlesCg, 1, 0.5f));
    sequence.Join(chestController->ShowAnimation());
    for (int i = 0; i < points; ++i) {
        sequence.AppendCallback([this, points, i] {
            // The count runs down as the particles leave: 3 points show 2, 1 and 0, each 0.1
            // seconds apart.
            if (scoreTxt) scoreTxt->SetText(std::to_string(points - i - 1));
            if (!_scoreParticePool || !scoreIconImg) return;
            ScoreParticle& particle = _scoreParticePool->Get();
            particle.Setup(Sprite::Load(settings->PointsIcon().path), scoreIconImg->GetObject().transform.Position());
            // A particle goes back to the pool only when its flight has ended. The flights run on
            // their own; the sequence does not wait for them.
            particle.Animation(i, chestController->CollectPointsPosition(), [this, &particle, i] {
                chestController->UpdateChest(i);
                _scoreParticePool->Release(particle);
            });
        });
        sequence.AppendInterval(0.1f);
    }
    if (scoreContainerRect)
        sequence.Append(Tweens::Size(scoreContainerRect->transform, scoreContainerAnimStartSize, 0.5f));
    if (scoreContainerCg) sequence.Append(Tweens::Fade(*scoreContainerCg, 0, 0.3f));
    sequence.AppendInterval(0.6f);
    co_await Wait::For(sequence);
}

void FinalRewardModule::ShowNextReward() {
    _rewardShowing = true;
    std::shared_ptr<Reward> reward = _rewards.front();
    chestController->ShowReward([this, reward] {
        // The captured shared_ptr keeps the reward alive once the list has dropped it. Without a
        // claim window the flag is cleared at once, or the wait in UpdateModule would never end.
        std::erase(_rewards, reward);
        if (RewardClaimUI* claims = RewardClaimUI::Instance())
            claims->ShowApplied(*reward, [this] { _rewardShowing = false; });
        else
            _rewardShowing = false;
    });
}

}  // namespace Ascension::UI
