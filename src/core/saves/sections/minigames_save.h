#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/saves/save_data.h"

/// The mini-game loop's section ("MinigamesData.dat"): the unlocked games in play order with each one's level and
/// challenge flag, the game played next, the levels finished in all and since the last challenge. No migration
/// steps. Games are named by their state's class name, one of `GameStateManager::GameStates`; a name outside them
/// is logged as an error and answered as a game with no entry. The operations that use the game played next need at
/// least one unlocked game and throw `std::out_of_range` without one.
class MinigamesSave final : public SaveData {
public:
    /// One unlocked game.
    struct MinigameSave {
        /// Class name of the game's state, for example "CardJamGameState".
        std::string minigameTypeName;
        int32_t level = 0;
        bool challengeLevelDone = false;

        /// The entry of `GameStateManager::GameStates` with that name, or none.
        static std::optional<std::string_view> GetMiniGameType(std::string_view fullName);
        std::optional<std::string_view> MiniGameType() const { return GetMiniGameType(minigameTypeName); }

        void Fields(Archive& archive);
    };

    static inline SectionLinks<MinigamesSave, 0> links;

    int32_t currentGameIdx = 0;
    int32_t levelTotal = 0;
    /// -1 while a challenge level is being played.
    int32_t challengeLevelCounter = 0;
    std::vector<MinigameSave> gamesProgress;

    int LevelTotal() const { return levelTotal; }
    int ChallengeLevelCounter() const { return challengeLevelCounter; }
    std::string_view CurrentGameType() const { return Current().minigameTypeName; }

    /// Inserts the game at the current index, so it is played next; nothing when it is unlocked already.
    void UnlockGame(std::string_view gameType);
    bool IsUnlocked(std::string_view gameType) const { return GetGameSave(gameType) != nullptr; }
    const MinigameSave* GetGameSave(std::string_view gameType) const;
    /// The game's level; -1 when it has no entry.
    int GetGameLevel(std::string_view gameType) const;
    /// The game's place in the play order; -1 when it has no entry.
    int GetGameIndex(std::string_view gameType) const;
    /// Leaves the section clean: the index is written with the next change.
    void SetCurrentGameIndex(int index) { currentGameIdx = index; }

    /// The designers' switch: makes the game the one played next, unlocking it first.
    void ForceGame(std::string_view gameType);

    bool HasDoneAllChallengeLevels() const;
    void ResetChallengeLevels();
    /// The game played next is past its three tutorial levels and has not had its challenge level this cycle.
    bool IsCurrentGameChallengeLevelUndoneAndNotTutorial() const;
    void SetCurrentGameChallengeLevelDone();
    /// One finished level, credited to the game at the current index, which then moves on unless the debug switch
    /// holds it; the core loop goes back home.
    void CompleteLevel();

    std::vector<Step> UpdateFunctions() override { return {}; }
    /// Unlocks, in authored order, the games whose unlock position has been passed.
    void Init() override;
    /// Drops games whose state no longer exists and keeps the next game inside the list; a list left empty gets the
    /// games already reached again.
    void Start() override;
    void Fields(Archive& archive) override;

private:
    void UnlockReachedGames();
    const MinigameSave& Current() const { return gamesProgress.at(static_cast<size_t>(currentGameIdx)); }
    MinigameSave& Current() { return gamesProgress.at(static_cast<size_t>(currentGameIdx)); }
    /// The entry's position, or -1; an error and -1 for a name that is no game state.
    int Find(std::string_view gameType) const;
};
