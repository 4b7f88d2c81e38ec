#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "collection/catalogue/pack_id.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

class CardPackData;

/// What the loop asks of features above it; `app/` fills it in. An empty hook answers no.
struct ProgressionLinks {
    /// A live event's challenge level is being played.
    std::function<bool()> isDoingChallengeLevelEvent;
};

/// The coordinator every level mini-game talks to: the level's Money prize paid in steps, the one end of a level
/// (`FinishGame`) and the games still waiting for their unlock position. A scene singleton; the prize lives in
/// static members because exactly one level runs at a time.
///
/// Steps change the balance without marking the player section dirty; `FinishGame` marks it, so a level's Money is
/// written in the frame the level finishes and a level abandoned by a kill pays nothing. A level begins with
/// `BeginLevel` (every level state's `Init`) and finishes once: a second `FinishGame`, or a skip after the end, is
/// refused with a warning.
class ProgressionManager : public Component {
public:
    static constexpr int MiniGameMoneyReward = 25;

    static inline Event<> OnGameCompleted;
    static inline Event<> OnGameUnlocked;
    static inline ProgressionLinks links;

    /// A game the save lacks, with its authored unlock position.
    struct PendingGame {
        PackId position;
        std::string game;
    };

    ~ProgressionManager() override { Release(); }
    static ProgressionManager* Instance() { return _instance; }

    /// A new level: its prize is the base prize (boosted when owned), in no steps yet, and it runs until finished.
    static void BeginLevel();
    static bool LevelRunning() { return _levelRunning; }
    static void InitRewardSequence(int numberOfRewards);
    /// What the next step would pay; 0 when none is left.
    static int GetNextReward();
    /// Pays one step, flying its coins from `position`. Throws `std::out_of_range` when no step is left.
    static void GiveNextReward(glm::vec3 position);
    /// Pays what is still unpaid at once and leaves no step.
    static void GiveRemainingReward();
    /// Marks the running level lost: the game has taken back what it paid, so the end screen shows that it netted
    /// nothing, and throws no confetti.
    static void LoseLevel();
    /// The Money the running (or last) level has paid; nothing for a lost one.
    static int LevelPaid() { return _levelPaid; }
    static bool LevelLost() { return _levelLost; }
    static int CurrentLevelReward(int multiplier) { return multiplier * MiniGameMoneyReward; }
    /// Ends the running level: input off, `OnGameCompleted`, the save advanced, the end screen, an interstitial.
    static void FinishGame();

    /// The first game, in position order, whose position is reached and which the save lacks.
    bool CanUnlockNewGame(std::string& game) const;
    void UnlockGame(std::string_view fullName);
    const std::vector<PendingGame>& MiniGamesToUnlock() const { return _miniGamesToUnlock; }

    /// The designers' shortcut through the collection: `repetitions` times it opens the current pool's progression
    /// pack at once, queues the promo box that unlocks, sleeves every new card and unlocks a game that is reached;
    /// then it marks the collection and goes home at once.
    void DebugGetNextPackCards(int repetitions);
    /// Opens a pack at once and adds its experience.
    static void SimulateUnpack(CardPackData* pack);

    /// The designers' cheat panel, as fractions of the screen: its first button's corner, a button's size, and
    /// the gap between rows. Shown on the home shop while the debug switch `progressionShopButtons` is on.
    float posX = 0.03f, posY = 0.9f, sizeX = 0.3f, sizeY = 0.05f, spacing = 0.05f;
    bool DebugButtonsVisible() const { return _debugButtonsVisible; }
    void ToggleDebugButtons() { _debugButtonsVisible = !_debugButtonsVisible; }

protected:
    void Awake() override;
    void OnDestroy() override { Release(); }

private:
    static void Pay(int amount, int multiplier, std::optional<glm::vec3> position);
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline ProgressionManager* _instance = nullptr;
    static inline int _currentReward = 0;
    static inline int _remainingNumberOfTimesToGiveTheReward = 0;
    static inline bool _levelRunning = false;
    static inline int _levelPaid = 0;
    static inline bool _levelLost = false;
    std::vector<PendingGame> _miniGamesToUnlock;
    bool _debugButtonsVisible = true;
};
