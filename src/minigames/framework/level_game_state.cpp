/*
 * Carries a level state from init to dispose and gives it two ways to end: the game finishes it,
 * or a paid skip clears the field, pays the rest and finishes it. Both act only while the level
 * still runs.
 */
#include "minigames/framework/level_game_state.h"

#include <vector>

#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "liveops/ads/ads_manager.h"
#include "liveops/analytics/sdk_events.h"
#include "minigames/framework/progression_manager.h"
#include "ui/tutorial/virtual_hand.h"

namespace {

const Advertising::RewardedVideoId SkipVideo{Advertising::RewardedVideo::SkipMinigame, ""};

void Silence(Object& object) {
    Tweens::Kill(object);
    for (const auto& component : object.Components()) component->StopAllRoutines();
    for (const auto& child : object.Children()) Silence(*child);
}

}  // namespace

void LevelGameState::Awake() {
    GameState::Awake();
    Advertising::AdsManager::AddListener(SkipVideo, this, &LevelGameState::OnRewardedVideo);
}

void LevelGameState::OnDestroy() {
    Advertising::AdsManager::RemoveListener(SkipVideo, this, &LevelGameState::OnRewardedVideo);
}

void LevelGameState::Init() {
    ProgressionManager::BeginLevel();
    GameState::Init();
    SDKEvents::LevelStarted();
    GetObject().SetActive(true);
}

void LevelGameState::Dispose() {
    GameState::Dispose();
    ClearTable();
    GetObject().SetActive(false);
}

void LevelGameState::ClearTable() {
    Object& field = Table();
    Silence(field);
    // Pointers are gathered first, so destroying pieces cannot disturb the child list being
    // walked. The state's own object is spared when it sits directly under the table.
    std::vector<Object*> pieces;
    for (const auto& child : field.Children()) pieces.push_back(child.get());
    for (Object* piece : pieces)
        if (piece != &GetObject()) Destroy(*piece);
}

Object& LevelGameState::Table() const { return table ? *table : GetObject(); }

void LevelGameState::FinishLevel() {
    if (!ProgressionManager::LevelRunning()) return;
    ProgressionManager::FinishGame();
}

void LevelGameState::OnRewardedVideo(bool success) {
    // Level states all listen to this one placement, so only the current one may act. Payment
    // precedes the finish because the end screen reads what the level paid.
    if (!success || GameStateManager::State() != this || !ProgressionManager::LevelRunning()) return;
    ClearLevel();
    ProgressionManager::GiveRemainingReward();
    FinishLevel();
}

void LevelGameState::ClearLevel() {
    // The table may be a separate object, and clearing it would then miss the state's own
    // routines.
    StopAllRoutines();
    ClearTable();
    if (VirtualHand* hand = VirtualHand::Instance()) hand->Hide();
    OnLevelCleared.Raise();
}
