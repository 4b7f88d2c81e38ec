#pragma once

#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/component.h"

/// Runs challenge levels: every few finished levels the play button offers, for a rewarded video, a harder level of
/// the game that is due; finishing it (or skipping it) queues the current pool's super pack with its reward popup.
/// Live events run their own challenge levels through `StartChallengeLevel`, without the pack. A scene singleton:
/// a second copy destroys its object. `IsDoingChallengeLevel` is not saved, so a restart plays normal levels.
class ChallengeLevelManager : public Component {
public:
    static inline Event<> OnChallengeLevelCompleted;

    ~ChallengeLevelManager() override { Release(); }
    static ChallengeLevelManager* Instance() { return _instance; }

    bool IsDoingChallengeLevel() const { return _isDoingChallengeLevel; }
    /// Whether the play button should offer a challenge now; starts a new challenge cycle when every game had one.
    static bool CanDoChallengeLevel();
    void StartChallengeLevel(std::string_view gameType);
    void OnRewardedVideo(bool success);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameCompleted();
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline ChallengeLevelManager* _instance = nullptr;
    bool _isDoingChallengeLevel = false;
};

/// Adds the games whose unlock position the player has reached to the rotation whenever the home shop is entered,
/// each with its game-unlocked popup. One entry unlocks every game that is due.
class MiniGamesUnlockManager : public Component {
public:
    void CheckForNextMiniGame();

protected:
    void Awake() override;
    void OnDestroy() override;
};
