#include <cmath>

#include "strategies.h"

namespace {

/// Whether the battle tab wears its padlock. The tabs' padlocks share a name, and the first one shown, left to right,
/// is the battle tab's when it is locked.
bool BattleTabLocked(const BotPlayer& player, glm::vec2 tab) {
    const std::optional<glm::vec2> lock = player.Where("Icon lock");
    return lock && std::abs(lock->x - tab.x) < 0.08f;
}

}  // namespace

// Once the battle tab opens, the bot climbs the trophy road: on the road it plays the next match, and at home, when
// Money does not cover the next pack, it goes to the battle tab for a match rather than a mini-game level.
void AddRoadStrategies(BotStrategies& strategies) {
    strategies.push_back(
        {"road: play the next match", [](BotPlayer& player) { return player.TapControl("NextMatchButton"); }});
    strategies.push_back({"road: battle for Money", [](BotPlayer& player) {
                              if (player.State() != "ShopState" || player.Control("BuyButton")) return false;
                              const std::optional<glm::vec2> tab = player.Control("Tab battle");
                              if (!player.Control("PlayButton") || !tab || BattleTabLocked(player, *tab)) return false;
                              player.Tap(*tab);
                              return true;
                          }});
}
