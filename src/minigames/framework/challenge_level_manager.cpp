/*
 * Carries a challenge level from its offer to its reward. A rewarded-video result either starts
 * the current game as a challenge or returns to it as a normal level, and the next completed game
 * ends the challenge. The flag read through `IsDoingChallengeLevel` spans that whole stretch. A
 * second component here unlocks games that have become due and requests their popups.
 */
#include "minigames/framework/challenge_level_manager.h"

#include <memory>

#include "collection/rewards/reward_kinds.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "liveops/ads/ads_manager.h"
#include "minigames/framework/progression_manager.h"
#include "packs/shop/shop_state.h"
#include "ui/popup/popup_requests_helper.h"

namespace {

constexpr Advertising::RewardedVideo Placement = Advertising::RewardedVideo::ChallengeLevel;

}  // namespace

void ChallengeLevelManager::Awake() {
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    Advertising::AdsManager::AddListener(Advertising::RewardedVideoId(Placement, ""), this,
                                         &ChallengeLevelManager::OnRewardedVideo);
}

void ChallengeLevelManager::OnDestroy() {
    // A duplicate destroyed in `Awake` registered nothing, so it leaves before touching the
    // listeners or the singleton pointer.
    if (_instance != this) return;
    Advertising::AdsManager::RemoveListener(Advertising::RewardedVideoId(Placement, ""), this,
                                            &ChallengeLevelManager::OnRewardedVideo);
    ProgressionManager::OnGameCompleted.RemoveAll(this);
    Release();
}

// Asking can change the save: once every challenge is done, the marks are reset before the current
// game is tested, so a new cycle can begin within the same call. With the fallback delay of 3, a
// counter of 2 refuses and 3 goes on.
bool ChallengeLevelManager::CanDoChallengeLevel() {
    const Advertising::AdsManager* ads = Advertising::AdsManager::Instance();
    if (!ads || !ads->RewardedAvailable()) return false;
    MinigamesSave& save = SaveLoadManager::Instance().minigamesSave;
    if (save.gamesProgress.empty()) return false;
    const MonetizationSettings* monetization = GameDesign::Monetization();
    const int delay = monetization ? monetization->challengeLevelDelay : 3;
    if (save.ChallengeLevelCounter() < delay) return false;
    if (save.HasDoneAllChallengeLevels()) save.ResetChallengeLevels();
    return save.IsCurrentGameChallengeLevelUndoneAndNotTutorial();
}

void ChallengeLevelManager::OnRewardedVideo(bool success) {
    MinigamesSave& save = SaveLoadManager::Instance().minigamesSave;
    if (save.gamesProgress.empty()) return;
    if (!success) {
        _isDoingChallengeLevel = false;
        GameStateManager::SetStateWithTransition(save.CurrentGameType());
        return;
    }
    // The challenge is marked done when the video succeeds, before the level starts, not when the
    // level is won.
    save.SetCurrentGameChallengeLevelDone();
    StartChallengeLevel(save.CurrentGameType());
}

void ChallengeLevelManager::StartChallengeLevel(std::string_view gameType) {
    _isDoingChallengeLevel = true;
    GameStateManager::SetStateWithTransition(gameType);
    // Removing first keeps a single subscription when a challenge is started again before the
    // previous one was completed; otherwise one completion would be handled twice.
    ProgressionManager::OnGameCompleted.RemoveAll(this);
    ProgressionManager::OnGameCompleted.Add(this, &ChallengeLevelManager::OnGameCompleted);
}

// Unsubscribes first, so later normal levels do not pay out. The flag is cleared before
// `OnChallengeLevelCompleted` is raised, so its listeners already see the challenge as over.
void ChallengeLevelManager::OnGameCompleted() {
    ProgressionManager::OnGameCompleted.RemoveAll(this);
    const auto& links = ProgressionManager::links;
    if (!(links.isDoingChallengeLevelEvent && links.isDoingChallengeLevelEvent())) {
        auto reward = std::make_shared<CurrentSuperPackReward>();
        reward->Apply();
        UI::Popup::PopupRequestsHelper::Reward(reward);
    }
    _isDoingChallengeLevel = false;
    OnChallengeLevelCompleted.Raise();
}

void MiniGamesUnlockManager::Awake() {
    if (ShopState* shop = ShopState::Instance()) shop->OnEnter.Add(this, &MiniGamesUnlockManager::CheckForNextMiniGame);
    ProgressionManager::OnGameUnlocked.Add(this, &MiniGamesUnlockManager::CheckForNextMiniGame);
}

void MiniGamesUnlockManager::OnDestroy() {
    if (ShopState* shop = ShopState::Instance()) shop->OnEnter.RemoveAll(this);
    ProgressionManager::OnGameUnlocked.RemoveAll(this);
}

// Handles one game per call. As it also listens to `OnGameUnlocked`, each raise of that event
// checks for another due game, until `CanUnlockNewGame` refuses. A game without settings is
// unlocked without a popup.
void MiniGamesUnlockManager::CheckForNextMiniGame() {
    ProgressionManager* progression = ProgressionManager::Instance();
    std::string game;
    if (!progression || !progression->CanUnlockNewGame(game)) return;
    progression->UnlockGame(game);
    if (const GameSettings* settings = GameDesign::GetSettings(game))
        UI::Popup::PopupRequestsHelper::GameUnlocked(*settings, {});
}
