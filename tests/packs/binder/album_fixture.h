#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "core/states/game_state.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "support/game_shaders.h"
#include "support/log_capture.h"
#include "support/paths.h"

class Binder;
class BinderCard;
class BinderState;
class CardData;
class CardSet;
class CollectionRules;
class SaveLoadManager;

/// The state the album's next and back buttons lead to.
class AlbumHomeState final : public GameState {};

/// The shipped catalogue and the album built as the main scene builds it, on a 540 x 1170 screen with the game's
/// shaders, and a finger. `Start` wakes the save store, lets `prepare` shape the sections, then builds the album and
/// runs the first frame, in which the saved phase is entered; `Restart` ends the world at once, as a kill does, and
/// wakes the store alone on what was written.
class AlbumTest : public ::testing::Test {
protected:
    // One window for the suite: what the card views and sprites keep of a device stays good from test to test.
    static void SetUpTestSuite() { _shaders = std::make_unique<GameShaders>(); }
    static void TearDownTestSuite() { _shaders.reset(); }

    TempFolder data;
    LogCapture log;
    VirtualClock clock{UtcTime{std::chrono::seconds(1'800'000'000)}};
    std::unique_ptr<World> world;

    void SetUp() override;
    void TearDown() override;

    void Start(const std::function<void(SaveLoadManager&)>& prepare);
    SaveLoadManager& Restart();
    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// Runs frames until `done` holds; fails the test after `seconds`.
    bool RunUntil(const std::function<bool()>& done, float seconds = 20);

    /// Owns the set's cards by 1-based number, sleeved, and lists `fresh` as new.
    static void Own(SaveLoadManager& store, int setIndex, const std::vector<int>& owned, const std::vector<int>& fresh);
    static CardData* Card(int setIndex, int number);
    static CollectionRules Rules();

    /// The slot whose card waits above its sleeve, if one does.
    BinderCard* WaitingCard() const;
    /// Waits until a card waits above its sleeve, then pushes it down into it with the finger.
    void PushWaitingCard();
    void Drag(glm::vec2 from, glm::vec2 to, float seconds);
    void Tap(glm::vec2 screen);
    /// Where a world point is on the screen, in pixels.
    static glm::vec2 OnScreen(glm::vec3 world);

    BinderState* state = nullptr;
    Binder* binder = nullptr;

private:
    static inline std::unique_ptr<GameShaders> _shaders;
};
