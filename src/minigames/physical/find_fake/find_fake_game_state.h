#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/ref.h"
#include "minigames/framework/level_game_state.h"

class CardData;

namespace FindFake {
class FindFakeDeck;
class FindFakeSpot;
class MagnifyGlass;
}  // namespace FindFake

/// The find-the-fake level game. The level's cards lie face down in a deck, each in several copies of which one is
/// a fake with a small flaw on its face. Group by group the copies land face up in a row; the magnifier rises and
/// the player holds it over the flaw until its gauge fills: the fake leaves under its tag paying one prize step, the
/// others fly away, and 1.5 s later the next group is dealt, or the level finishes once the deck is empty.
/// A scene singleton: a second copy destroys its object.
///
/// The prize has one step for each card the pick returned. A skip stops the deal and the finish, lowers the glass,
/// clears the table, pays the rest and finishes the level once.
class FindFakeGameState final : public LevelGameState {
public:
    static constexpr float FirstDealDelay = 1, NextGroupDelay = 1.5f;

    /// The centre of the row a group is laid out in.
    Ref<Object> scanTrans;
    Ref<FindFake::MagnifyGlass> magGlass;
    Ref<FindFake::FindFakeDeck> deck;
    /// The camera pose of the state, moved at the deal so the row, the deck and the glass fill the screen's width.
    Ref<Object> cameraPose;
    glm::vec3 cameraOffset{0, 82, -12};
    float screenShare = 0.6f;

    ~FindFakeGameState() override { Release(); }
    static FindFakeGameState* Instance() { return _instance; }

    const std::vector<CardData*>& Cards() const { return _cardDataList; }

    void Init() override;
    void Enter() override;
    void Dispose() override;
    void StartGame();
    void OnCardsShown(FindFake::FindFakeSpot* spot);
    /// The gauge of the group's flaw is full.
    void FakeFound();

protected:
    void Awake() override;
    void OnDestroy() override;
    void ClearLevel() override;

private:
    void FrameTable();
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline FindFakeGameState* _instance = nullptr;
    std::vector<CardData*> _cardDataList;
};
