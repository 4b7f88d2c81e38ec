/*
 * Runs the end-of-level screen as one fade at a time over a canvas that stays off while hidden.
 * Showing fills in the texts and confetti, switches the canvas on and fades the group in; hiding
 * fades it out and switches things off only when that fade completes. Both kill the previous fade
 * first. The buttons stay off until they are asked for separately, and a completed hide turns them
 * off again.
 */
#include "minigames/framework/end_game_ui.h"

#include <string>

#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "core/states/game_state_manager.h"
#include "engine/particles/particle_component.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "minigames/framework/progression_manager.h"
#include "packs/shop/shop_state.h"
#include "ui/kit/panels.h"

namespace UI {

namespace {

constexpr float ConfettiDistance = 14;

// Starts from the group's present alpha, so a fade that interrupts another carries on without a
// jump. The setter keeps a raw pointer to the group, hence the link to its object.
Tween FadeTo(CanvasGroup& group, float alpha, float seconds, std::function<void()> done = {}) {
    CanvasGroup* target = &group;
    return Tweens::Value(group.alpha, alpha, seconds, [target](float value) { target->alpha = value; })
        .LinkTo(group.GetObject())
        .OnComplete(std::move(done));
}

}  // namespace

void EndGameUI::Awake() {
    _canvasGroup = GetObject().Get<CanvasGroup>();
    _canvas = GetObject().Get<Canvas>();
    if (_canvasGroup) _canvasGroup->alpha = 0;
    if (_canvas) _canvas->SetEnabled(false);
    if (buttonsContainer) buttonsContainer->SetActive(false);
    if (particles) particles->SetActive(false);
    _instance = this;
}

void EndGameUI::OnDestroy() {
    _fade.Kill();
    Release();
}

bool EndGameUI::Visible() const { return _canvas && _canvas->Enabled(); }

void EndGameUI::ShowUI() {
    // A hide still fading would switch the canvas off on completion, under the screen being shown.
    _fade.Kill();
    const int level = SaveLoadManager::Instance().minigamesSave.levelTotal + 1;
    if (messageTxt) messageTxt->SetText(levelCompletedString, {L10n::Int(level)});
    // What the level paid: its whole prize, the boost included, or nothing for a lost level, which throws no confetti.
    if (moneyRewardText) moneyRewardText->SetText(std::to_string(ProgressionManager::LevelPaid()));
    if (_canvas) _canvas->SetEnabled(true);
    if (particles && !ProgressionManager::LevelLost()) {
        // Thrown up just in front of whichever camera shows the level, from below the panel.
        if (const Camera* camera = Camera::Main()) {
            const Transform& eye = camera->GetTransform();
            particles->transform.SetPosition(eye.Position() + eye.Forward() * ConfettiDistance - eye.Up() * 2.f);
            particles->transform.SetRotation(eye.Rotation());
        }
        particles->SetActive(true);
        // The emitter may have played for an earlier level, so its burst has to begin again.
        if (auto* burst = particles->Get<ParticleEmitter>()) burst->Restart();
    }
    if (panel) Kit::PopIn(*panel);
    if (_canvasGroup) {
        _canvasGroup->interactable = true;
        _fade = FadeTo(*_canvasGroup, 1, 0.3f);
    }
}

void EndGameUI::HideUI() {
    _fade.Kill();
    if (!_canvasGroup) return;
    // Input goes off before the fade, so a second press in those 0.2 seconds does not start
    // another transition.
    _canvasGroup->interactable = false;
    _fade = FadeTo(*_canvasGroup, 0, 0.2f, [this] {
        if (_canvas) _canvas->SetEnabled(false);
        if (particles) particles->SetActive(false);
        if (buttonsContainer) buttonsContainer->SetActive(false);
    });
}

void EndGameUI::ShowButtons() {
    if (buttonsContainer) buttonsContainer->SetActive(true);
}

void EndGameUI::HideDelayed() {
    CoroutineUtility::Delay(*this, 0.5f, [this] { HideUI(); });
}

void EndGameUI::OnContinueButtonClicked() {
    HideUI();
    GameStateManager::SetStateWithTransition<ShopState>();
}

void EndGameUI::OnPlayAgainButtonClicked() {
    const MinigamesSave& save = SaveLoadManager::Instance().minigamesSave;
    // A task's game wins over the due one; an unset callback or an empty name falls through, and
    // with no game progress saved either, the screen merely hides.
    const std::string taskGame = ongoingTaskGame ? ongoingTaskGame() : std::string();
    if (!taskGame.empty())
        GameStateManager::SetStateWithTransition(taskGame);
    else if (!save.gamesProgress.empty())
        GameStateManager::SetStateWithTransition(save.CurrentGameType());
    HideUI();
}

}  // namespace UI
