#include <memory>
#include <optional>

#include "strategies.h"

// Find-the-fake as a player plays it: once a group has landed and the magnifier has risen, its rim's arrow points
// towards the fake's flaw. The player holds the glass where the arrow stands (the glass follows the finger there),
// looks again, and goes on until the arrow disappears, which it does once the lens is over the flaw; then the
// player holds the glass still until the gauge has filled. Only what is on the screen is used: the arrow and the
// lens's centre, by their names.
namespace {

/// Long enough for the glass to catch up with the finger, a third of a second behind.
constexpr float ChaseSeconds = 0.8f;
/// Long enough for the glass to settle where the finger came down (it may still be gliding away when pressed) and
/// for an empty gauge to fill.
constexpr float HoldSeconds = 2.5f;

struct FindFakePlayer {
    bool chasing = false;

    bool Play(BotPlayer& player) {
        if (player.State() != "FindFakeGameState") {
            chasing = false;
            return false;
        }
        if (const std::optional<glm::vec2> arrow = player.Where("Lens Arrow")) {
            chasing = true;
            player.Drag(*arrow, *arrow, ChaseSeconds);
            return true;
        }
        const std::optional<glm::vec2> lens = player.Where("Lens Centre");
        if (chasing && lens) {
            // The arrow went as the lens reached the flaw: keep it there.
            chasing = false;
            player.Drag(*lens, *lens, HoldSeconds);
            return true;
        }
        chasing = false;
        return false;
    }
};

}  // namespace

void AddFindFakeStrategies(BotStrategies& strategies) {
    auto findFake = std::make_shared<FindFakePlayer>();
    strategies.push_back(
        {"find the fake: follow the arrow", [findFake](BotPlayer& player) { return findFake->Play(player); }});
}
