#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "packs/shop/shop_fixture.h"

class ClickManager;
class GameUI;
class MemoryGameState;
class VirtualHand;
namespace MemoryGame {
class MemoryGameCard;
}
namespace UI {
class EndGameUI;
}

/// The shop's small catalogue with eight cards in set First (two blue, two red, one each of the other colours, all
/// owned), memory's settings (level 0 deals 2 pairs from an authored pattern, level 1 deals 3 pairs, for which no
/// pattern is authored; a challenge deals 4) and the mini-game loop built as the game builds it, without art: its
/// managers, the memory table with bare cards, the HUD with its skip button and the end screen. Taps go through the
/// pointer, at the cards' places on the screen.
class MiniGameTest : public ShopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Lists a second game beside memory, unlocked from the first pack: its settings "<game>Settings", for the state
    /// "<game>GameState", hold `fields` (its levels and whatever else it tunes). Then reads the design again.
    void AddGame(const std::string& game, const std::string& fields);
    /// Opens the shop and the loop, with `prepare` run on the sections first; no state is entered yet.
    void OpenLoop(const std::function<void(SaveLoadManager&)>& prepare = {});
    /// `OpenLoop`, then the memory game, and waits for its cards to turn
    /// face down.
    void StartMemory(const std::function<void(SaveLoadManager&)>& prepare = {});
    void Tap(glm::vec3 world);
    void TapCard(const MemoryGame::MemoryGameCard& card);
    /// Two face-down cards showing the same card, or different ones.
    std::pair<MemoryGame::MemoryGameCard*, MemoryGame::MemoryGameCard*> Pair(bool matching) const;
    std::vector<MemoryGame::MemoryGameCard*> Cards() const;
    int SavedMoney();

    /// Run as the scene is built, after the memory table: another game's table.
    std::function<void()> buildTable;
    /// A game's table at `centre`, named "<name> Game", with the camera pose `id` at `cameraOffset` from it.
    static Object& AddTable(const std::string& name, const std::string& id, glm::vec3 centre, glm::vec3 cameraOffset);

    /// A bare hint hand for a game's guide, put on the screen by `buildTable`.
    void AddHand();
    bool HandShown() const;

    MemoryGameState* memory = nullptr;
    GameUI* hud = nullptr;
    UI::EndGameUI* endScreen = nullptr;
    Button* skip = nullptr;
    Object* table = nullptr;
    VirtualHand* virtualHand = nullptr;
};
