#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "minigames/framework/level_game_state.h"

class GridPatternCollection;
class Transform;
namespace MemoryGame {
class MemoryGameCard;
}

/// The memory (pairs) level game. Two copies of each picked card are dealt face up in an authored pattern, shown for
/// a while and turned face down; the player turns two at a time and keeps the pairs that match. Each matched card
/// flies up, merges with its twin and pays one step of the prize; the last pair ends the level 2 s later. A scene
/// singleton: a second copy destroys its object with a warning.
///
/// With no authored pattern of the size dealt, it logs an error and lays the cards in a plain grid, so every level
/// can be won. Taps before the cards have turned face down are ignored.
class MemoryGameState final : public LevelGameState {
public:
    static constexpr int MatchSize = 2;
    enum class HintResult { AllRevealed, ValidHint, WrongMove, Error };

    static inline Event<> OnGameStart;
    static inline Event<> OnMatchSuccess;
    static inline Event<> OnMatchFailed;
    static inline Event<> OnCardClicked;

    GridPatternCollection* patternCollection = nullptr;
    /// Builds one card under the table; the deal names and places it.
    std::function<MemoryGame::MemoryGameCard&(Object& parent)> cardPrefab;
    /// Where new cards appear before they fly to their places: the deck on the table.
    Ref<Object> spawnPosition;
    float cardSpacing = 0.5f;
    float placeCardsOnSpawnDelay = 0.02f;
    float spawnCardsDelay = 1;
    float lookSolutionTimePerCard = 0.2f;
    float tutorialExtraLookSolutionTime = 1;
    /// Grids wider than this many cards do not fit a portrait table.
    int maxColumns = 4;
    /// The camera pose of the state; it moves in or out at the deal so the layout fills the screen between the HUD
    /// and the banner. Left alone when none is given.
    Ref<Object> cameraPose;
    /// Where the camera looks from, relative to the layout's centre, at the distance of the largest layout.
    glm::vec3 cameraOffset{0, 104, -30};
    /// The share of the screen's height the layout may fill.
    float screenShare = 0.6f;

    ~MemoryGameState() override { Release(); }
    static MemoryGameState* Instance() { return _instance; }

    bool GameStarted() const { return _gameStarted; }
    bool GameCompleted() const { return _gameStarted && _matchesCount == _matchesFound; }
    const std::vector<Ref<MemoryGame::MemoryGameCard>>& Cards() const { return _cards; }

    void Init() override;
    void Dispose() override;
    void OnClick(MemoryGame::MemoryGameCard& card);
    HintResult GetHintMove(Transform*& target) const;
    static bool ContainsMatch(const std::vector<Ref<MemoryGame::MemoryGameCard>>& cards,
                              std::vector<MemoryGame::MemoryGameCard*>& matching);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void ClearLevel() override;

private:
    Routine DealAfterDelay();
    void CreateCards();
    void HideCards();
    Routine TapRoutine(Ref<MemoryGame::MemoryGameCard> card);
    void OnGameCompleted();
    void TapRandomPair();
    std::vector<MemoryGame::MemoryGameCard*> FaceDown() const;
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline MemoryGameState* _instance = nullptr;
    Sequence _sequence;
    std::vector<Ref<MemoryGame::MemoryGameCard>> _cards;
    std::vector<Ref<MemoryGame::MemoryGameCard>> _selectedCards;
    std::map<const MemoryGame::MemoryGameCard*, RoutineHandle> _tapRoutines;
    bool _gameStarted = false;
    int _matchesCount = 0;
    int _matchesFound = 0;
};
