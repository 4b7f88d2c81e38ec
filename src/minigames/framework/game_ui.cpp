/*
 * Keeps the overlay in step with the current level game through the states' init, exit and dispose
 * events, the completed-game event and the skip video's result. Each init resets the per-level
 * flags and starts a wait; when the wait ends, a flag lets the per-frame update look for a loaded
 * video and slide the button in. Completion, exit and a click slide it out again, and the button's
 * interactable flag records which side it is on.
 */
#include "minigames/framework/game_ui.h"

#include "core/design/game_design.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls.h"
#include "liveops/ads/ads_manager.h"
#include "liveops/analytics/sdk_events.h"
#include "minigames/framework/progression_manager.h"
#include "ui/counters/currency_ui.h"

namespace {

const Advertising::RewardedVideoId SkipVideo{Advertising::RewardedVideo::SkipMinigame, ""};
/// The skip button's anchored x when shown; hidden it waits this far off to the right.
constexpr float ShownX = -36, HiddenOffset = 500;

// Passes over registry entries that hold no state or whose name is no mini-game type. Subscribing
// and unsubscribing share this filter, so they cover the same kind of states.
template <class Action>
void ForEachLevelGame(Action&& action) {
    for (const GameStateManager::Entry& entry : GameStateManager::States())
        if (GameState* state = entry.state.Get(); state && MinigamesSave::MinigameSave::GetMiniGameType(entry.name))
            action(*state);
}

}  // namespace

void GameUI::Awake() {
    if (skipButton) {
        _skipButtonRectTransform = &skipButton->GetTransform();
        skipButton->OnClick.Add(this, &GameUI::OnSkipButtonClicked);
    }
    ForEachLevelGame([this](GameState& state) {
        state.OnInit.Add(this, &GameUI::OnInit);
        state.OnExit.Add(this, &GameUI::OnExit);
        state.OnDispose.Add(this, &GameUI::OnDispose);
    });
    ProgressionManager::OnGameCompleted.Add(this, &GameUI::OnGameCompleted);
    Advertising::AdsManager::AddListener(SkipVideo, this, &GameUI::OnRewardedVideo);
    // Deactivated only after subscribing: the init event is what switches it on again.
    GetObject().SetActive(false);
    if (skipButton) {
        // Set directly, without the slide. The button waits at -36 + 500 = 464, and being
        // non-interactable makes a hide before the first show a no-op.
        skipButton->SetInteractable(false);
        _skipButtonRectTransform->Layout().anchoredPosition.x = ShownX + HiddenOffset;
    }
}

void GameUI::OnDestroy() {
    ForEachLevelGame([this](GameState& state) {
        state.OnInit.RemoveAll(this);
        state.OnExit.RemoveAll(this);
        state.OnDispose.RemoveAll(this);
    });
    ProgressionManager::OnGameCompleted.RemoveAll(this);
    Advertising::AdsManager::RemoveListener(SkipVideo, this, &GameUI::OnRewardedVideo);
}

void GameUI::OnInit() {
    HideSkipButton();
    GetObject().SetActive(true);
    _canShowSkip = false;
    _gameCompleted = false;
    _skipShown = false;
    const MinigamesSave& save = SaveLoadManager::Instance().minigamesSave;
    _gameLevel = save.levelTotal;
    GameState* state = GameStateManager::State();
    const GameSettings* settings = state ? GameDesign::GetSettings(state->TypeName()) : nullptr;
    if (gameTitleText) {
        gameTitleText->GetObject().SetActive(true);
        if (settings) gameTitleText->SetText(LocalizedString("MiniGames", settings->hintText));
    }
    if (levelText) levelText->SetText(gameLevelSubtitle, {L10n::Int(_gameLevel + 1)});
    if (moneyCounter && !_counterShown) {
        moneyCounter->Show();
        _counterShown = true;
    }
    // After play again the previous level's wait may still run, and its end would offer the skip
    // too early.
    if (_skipCo.IsRunning()) StopRoutine(_skipCo);
    _skipCo = StartRoutine(SkipDelay());
}

Routine GameUI::SkipDelay() {
    float timer = skipTime;
    while (timer > 0) {
        co_await Wait::NextFrame();
        timer -= Time::DeltaTime();
    }
    _canShowSkip = true;
}

void GameUI::Update() {
    // The flag survives frames without a loaded video, so the check repeats until one is there; it
    // is then spent, so the button comes once per level. A saved total of 0 is the first level.
    if (!_canShowSkip || _gameCompleted || _gameLevel == 0) return;
    const Advertising::AdsManager* ads = Advertising::AdsManager::Instance();
    if (!ads || !ads->RewardedAvailable()) return;
    _canShowSkip = false;
    ShowSkipButton();
}

void GameUI::OnExit() { HideSkipButton(); }

void GameUI::OnDispose() {
    // Play again enters the next game before this one is disposed: the HUD stays for it.
    if (GameStateManager::IsCurrentStateGameState()) return;
    if (moneyCounter && _counterShown) moneyCounter->Hide();
    _counterShown = false;
    GetObject().SetActive(false);
}

void GameUI::OnGameCompleted() {
    _gameCompleted = true;
    HideSkipButton();
    // The level's instruction is spent: the end screen speaks alone.
    if (gameTitleText) gameTitleText->GetObject().SetActive(false);
    if (_skipCo.IsRunning()) StopRoutine(_skipCo);
}

void GameUI::OnSkipButtonClicked() {
    // Hidden before the ad is asked for, so one offer takes one click.
    HideSkipButton();
    if (Advertising::AdsManager* ads = Advertising::AdsManager::Instance())
        ads->TryToShowRewardedAd(Advertising::RewardedVideo::SkipMinigame, "");
}

void GameUI::OnRewardedVideo(bool) {
    if (GameStateManager::IsCurrentStateGameState()) HideSkipButton();
}

void GameUI::ShowSkipButton() {
    if (!skipButton) return;
    skipButton->SetInteractable(true);
    _skipShown = true;
    // A slide-out still under way would pull the same x the other way.
    _skipSlide.Kill();
    _skipSlide = Tweens::AnchorMoveX(*_skipButtonRectTransform, ShownX, 0.3f).Ease(Ease::InOutSine);
    SDKEvents::RewardedVideoSuggested(Advertising::RewardedVideo::SkipMinigame);
}

void GameUI::HideSkipButton() {
    // Interactable stands for shown: repeated hides return here and leave a slide under way alone.
    if (!skipButton || !skipButton->Interactable()) return;
    skipButton->SetInteractable(false);
    _skipShown = false;
    _skipSlide.Kill();
    _skipSlide = Tweens::AnchorMoveX(*_skipButtonRectTransform, ShownX + HiddenOffset, 0.3f);
}
