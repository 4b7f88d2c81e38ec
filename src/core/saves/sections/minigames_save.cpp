/*
 * Runs the rotation of mini-games: a list in play order, an index to the game played next, and
 * counters for finished levels. UnlockGame() inserts at the index, and CompleteLevel() credits the
 * game there before moving the index on, wrapping at the end of the list. Init() fills the list
 * from the authored unlock positions, and Start() repairs a loaded one. Code that reads the
 * current game needs a non-empty list and an index inside it.
 */
#include "core/saves/sections/minigames_save.h"

#include <algorithm>
#include <climits>

#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_id.h"
#include "collection/catalogue/pack_pool.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "liveops/analytics/sdk_events.h"
#include "platform/log.h"

namespace {

/// Unlock positions are read against the collection's place in the sets; a catalogue without sets, or a game
/// without design settings, unlocks nothing here.
bool CanReadUnlockPositions() {
    // NumberOfSets() is asked last, only once the GlobalData resource is known to load.
    return Resources::Load<GameDesign>(GameDesign::ResourcePath) &&
           Resources::Load<GlobalData>(GlobalData::ResourcePath) && GlobalData::NumberOfSets() > 0;
}

bool IsReached(const AuthoredPackPosition& position) {
    // An unnamed pool is passed on as a null pool instead of being looked up as a resource.
    PackPool* pool = position.packPool.empty() ? nullptr : Resources::Load<PackPool>(position.packPool);
    return PackId(pool, position.packIndex).IsElapsed();
}

}  // namespace

std::optional<std::string_view> MinigamesSave::MinigameSave::GetMiniGameType(std::string_view fullName) {
    const auto& games = GameStateManager::GameStates;
    const auto found = std::ranges::find(games, fullName);
    // The view returned comes from the GameStates entry, not from fullName, so it does not depend
    // on how long the caller's string lives.
    return found == games.end() ? std::nullopt : std::optional(*found);
}

void MinigamesSave::MinigameSave::Fields(Archive& archive) {
    archive("minigameTypeName", minigameTypeName);
    archive("level", level);
    archive("challengeLevelDone", challengeLevelDone);
}

// Both failures return -1, but only a name outside GameStates is logged; a valid game that is
// still locked gives -1 quietly.
int MinigamesSave::Find(std::string_view gameType) const {
    if (!MinigameSave::GetMiniGameType(gameType)) {
        Log::Error("Type {} is not a valid GameState!", gameType);
        return -1;
    }
    const auto found = std::ranges::find(gamesProgress, gameType, &MinigameSave::minigameTypeName);
    return found == gamesProgress.end() ? -1 : static_cast<int>(found - gamesProgress.begin());
}

void MinigamesSave::UnlockGame(std::string_view gameType) {
    if (std::ranges::find(gamesProgress, gameType, &MinigameSave::minigameTypeName) != gamesProgress.end()) return;
    // An empty list leaves the index at -1 after loading; the first game unlocked becomes the one played next.
    currentGameIdx = std::clamp(currentGameIdx, 0, static_cast<int32_t>(gamesProgress.size()));
    // The clamp allows an index equal to the list's size, since inserting at the end is valid.
    const auto at = static_cast<size_t>(currentGameIdx);
    // The game formerly at the index moves one place back. With A, B, C and index 1, unlocking D
    // gives A, D, B, C: D is next and B follows it.
    gamesProgress.insert(gamesProgress.begin() + static_cast<std::ptrdiff_t>(at), {std::string(gameType), 0, false});
    SetDirty();
}

// The pointer leads into gamesProgress, so unlocking another game or running Start() can
// invalidate it.
const MinigamesSave::MinigameSave* MinigamesSave::GetGameSave(std::string_view gameType) const {
    const int index = Find(gameType);
    return index < 0 ? nullptr : &gamesProgress[static_cast<size_t>(index)];
}

int MinigamesSave::GetGameLevel(std::string_view gameType) const {
    const MinigameSave* game = GetGameSave(gameType);
    return game ? game->level : -1;
}

int MinigamesSave::GetGameIndex(std::string_view gameType) const { return Find(gameType); }

void MinigamesSave::ForceGame(std::string_view gameType) {
    UnlockGame(gameType);
    // Looked up after the unlock, because inserting an entry shifts the positions behind it. With
    // -1 the current index is left alone.
    const int index = GetGameIndex(gameType);
    if (index >= 0) SetCurrentGameIndex(index);
}

bool MinigamesSave::HasDoneAllChallengeLevels() const {
    // True for an empty list as well, as all_of finds no game that fails.
    return std::ranges::all_of(gamesProgress, &MinigameSave::challengeLevelDone);
}

void MinigamesSave::ResetChallengeLevels() {
    for (MinigameSave& game : gamesProgress) game.challengeLevelDone = false;
    SetDirty();
}

bool MinigamesSave::IsCurrentGameChallengeLevelUndoneAndNotTutorial() const {
    // The level grows by one per finished level, so 0, 1 and 2 are the tutorial levels and 3 is
    // the first value that qualifies.
    return Current().level >= 3 && !Current().challengeLevelDone;
}

void MinigamesSave::SetCurrentGameChallengeLevelDone() {
    // Starts at -1 because CompleteLevel() adds one for the challenge level itself, bringing the
    // count since the last challenge to 0.
    challengeLevelCounter = -1;
    Current().challengeLevelDone = true;
    SetDirty();
}

void MinigamesSave::CompleteLevel() {
    SDKEvents::LevelCompleted();
    PlayerSave& player = SaveLoadManager::Instance().playerSave;
    if (player.GetGameLoopPhase() != GameLoopPhase::Home) player.SetGameLoopPhase(GameLoopPhase::Home);
    ++levelTotal;
    ++challengeLevelCounter;
    // Has to precede the index change below, or the level would be credited to the next game. It
    // also throws on an empty list, so the modulo below never divides by zero.
    ++Current().level;
    // With three games the index runs 0, 1, 2 and back to 0.
    if (!GameDesign::Debug().forceGameToPlay)
        currentGameIdx = (currentGameIdx + 1) % static_cast<int32_t>(gamesProgress.size());
    SetDirty();
}

void MinigamesSave::UnlockReachedGames() {
    if (!CanReadUnlockPositions()) return;
    // Each new game goes in at the current index, so on an empty list with A and then B reached,
    // the result is B, A. Games already unlocked keep their entry and level.
    for (const GameSettings* settings : GameDesign::GameSettingsList())
        if (const auto type = settings->MiniGameType(); type && IsReached(settings->unlockedAt)) UnlockGame(*type);
}

void MinigamesSave::Init() {
    version = 0;
    UnlockReachedGames();
    if (links.init) links.init(*this);
}

void MinigamesSave::Start() {
    std::erase_if(gamesProgress, [](const MinigameSave& game) { return !game.MiniGameType(); });
    // A section left with no game (none reached when it was made, or every saved one gone) has nothing to play;
    // the games already reached are unlocked again.
    if (gamesProgress.empty()) UnlockReachedGames();
    // Counted after the erasure and any refill, so the index is checked against the final list:
    // two games left allow 0 to 1. An empty list has no valid range, hence the separate branch.
    const auto count = static_cast<int32_t>(gamesProgress.size());
    if (count > 0)
        KeepInRange("currentGameIdx", currentGameIdx, 0, count - 1);
    else
        currentGameIdx = 0;
    KeepInRange("levelTotal", levelTotal, 0, INT32_MAX);
    KeepInRange("challengeLevelCounter", challengeLevelCounter, 0, INT32_MAX);
    for (MinigameSave& game : gamesProgress) KeepInRange(game.minigameTypeName + " level", game.level, 0, INT32_MAX);
    if (links.start) links.start(*this);
}

void MinigamesSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("currentGameIdx", currentGameIdx);
    archive("levelTotal", levelTotal);
    archive("challengeLevelCounter", challengeLevelCounter);
    archive("gamesProgress", gamesProgress);
}
