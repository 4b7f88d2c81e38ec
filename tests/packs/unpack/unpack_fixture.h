#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/saves/save_load_manager.h"
#include "core/states/game_state.h"
#include "support/authored_world.h"

class CardData;
class UnpackRevealGame;
class UnpackState;
class UnpackCardSpawner;

/// The state the opening leaves for when there is no pack.
class HomeStand final : public GameState {};

/// A small catalogue and the pack opening built as the game builds it, without art: set First with pool P (hits
/// H1 and H2, Rare; commons C1 and C2, Common), its pack "pack-P" and a Money extra card worth 5; the opening's state,
/// spawner, reveal games and the two camera poses. The pointer is driven in fractions of a 540 x 1170 screen.
class UnpackTest : public AuthoredWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Wakes the store on a fresh data folder, stores a pack of these cards (by name) and extra cards, lets
    /// `prepare` change the sections, then builds the scene and enters the opening as a resume does.
    void Open(const std::vector<std::string>& cards, bool withExtraCard,
              const std::function<void(SaveLoadManager&)>& prepare = {});
    /// A restart: the world ends without writing and comes back from what is on disk.
    void Restart();
    void RunSeconds(float seconds);

    void Press(float x);
    void MoveTo(float x);
    void Release(float x);
    /// Presses at `from`, moves to `to` over `seconds` a frame at a time, and releases there.
    void Drag(float from, float to, float seconds = 0.2f);
    void Tap() { Drag(0.5f, 0.5f, 0); }
    /// Tears the pack open and waits for its cards to arrive.
    void TearOpen();
    /// Swipes the current card off to the right and waits for the next to come up.
    void SwipeRight() { Drag(0.5f, 0.75f); }

    static CardData* Card(const std::string& name);
    int Money() const;
    void GiveMoney(SaveLoadManager& store, int money) const;

    UnpackState* state = nullptr;
    UnpackCardSpawner* spawner = nullptr;
    UnpackRevealGame* reveal = nullptr;
    int homeEntries = 0;
    /// Adds to the scene as it is built, after the opening.
    std::function<void()> alsoBuild;

private:
    void Build();
    void QueuePointer(int kind, float x);
    float _x = 0.5f;
};
