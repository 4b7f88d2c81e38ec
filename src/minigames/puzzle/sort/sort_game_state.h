#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/ref.h"
#include "minigames/framework/level_game_state.h"
#include "minigames/puzzle/sort/sort_puzzle.h"

class CardData;
class SortGameCard;
class Transform;
namespace SortGame {
class SortGameStack;
}

/// The sort level game. A grid of stacks (one row up to 3 stacks, two up to 6, three beyond) is dealt face-up cards
/// of the player's collection, several copies of each; a tap picks up a stack's top run of alike cards, a tap on
/// another stack drops as much of it as fits there (no colour rule). When a stack's top holds every copy of one
/// card, those cards vanish one after another, each paying one prize step; 2 s after the board empties the level
/// finishes, once. A scene singleton: a second copy destroys its object with a warning.
///
/// A complete run's clearing always ends within `MaxClearingSeconds` (the wait between vanishing cards shrinks for
/// long runs), so the last card has paid before the level finishes. A level whose cards cannot fit its stacks is
/// refused with an error and finishes at once with nothing dealt.
class SortGameState final : public LevelGameState {
public:
    static constexpr int StackCapacity = 15;
    static constexpr float EndDelay = 2;
    static constexpr float MaxClearingSeconds = 2;

    static inline Event<> OnCardsMoved;
    static inline Event<> OnAfterCardsMoved;
    static inline Event<> OnStackSelected;

    /// Builds one card under the table; the deal places it.
    std::function<SortGameCard&(Object& parent)> cardPrefab;
    /// Builds one stack under the table; the state places and numbers it.
    std::function<::SortGame::SortGameStack&(Object& parent)> sortGameStackPrefab;
    glm::vec2 stackSize{6.3f, 8.8f};
    glm::vec2 stackSpacing{1.4f, 7};
    float cardYOffset = 1.3f;
    float moveCardsDuration = 0.35f;
    float moveCardsDelay = 0.06f;
    float moveCardsHeight = 4;
    float destructionDelay = 0.1f;
    float destructionInterval = 0.16f;
    float spawnDelay = 0.05f;
    /// Where new cards appear before they fly to their stacks: the deck on the table.
    Ref<Object> spawnPoint;
    /// The state's camera pose; it moves in or out at the deal so the grid fills the screen between the HUD and
    /// the banner. Left alone when none is given.
    Ref<Object> cameraPose;
    /// Where the camera looks from, relative to the grid's centre, at the distance of the largest grid.
    glm::vec3 cameraOffset{0, 54, -50};
    /// The share of the screen's height the grid may fill.
    float screenShare = 0.55f;

    ::SortGame::SortGame<Ref<SortGameCard>> SortGame;
    int Selected = -1;
    int SpawnCounter = 0;

    ~SortGameState() override { Release(); }
    static SortGameState* Instance() { return _instance; }

    void Init() override;
    void Dispose() override;
    void New();
    void Click(int i);
    void UpdateStacks();
    glm::vec3 GetCardPosition(int stackId, int position) const;
    glm::vec3 GetStackPosition(int stackId) const;
    void SelectElements(const std::vector<::SortGame::ElementPtr<Ref<SortGameCard>>>& elements);
    void DeselectElements(const std::vector<::SortGame::ElementPtr<Ref<SortGameCard>>>& elements);
    bool CheckEnd() const;
    void End();
    bool GetHintMove(Transform*& tr) const;

    int Rows() const { return _rows; }
    const std::vector<CardData*>& CardDataList() const { return _cardDatalist; }
    /// The wait between two vanishing cards of a run of `count`, shortened so the clearing fits its bound.
    float DestructionInterval(int count) const;
    /// How long one card takes to vanish.
    float VanishSeconds() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ClearLevel() override;

private:
    SortGameCard* Constructor(int typeId);
    Routine TryToDestroyTopCards(int stackId);
    void FrameLayout();
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline SortGameState* _instance = nullptr;
    std::vector<Ref<::SortGame::SortGameStack>> _stackList;
    std::vector<CardData*> _cardDatalist;
    std::vector<Ref<SortGameCard>> _spawnedCards;
    int _rows = 1;
    int _cardsPerColor = 0;
};
