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

// Once the battle tab opens, the bot climbs the trophy road: at home, when Money does not cover the next pack, it
// goes to the battle tab for a match and a mini-game level by turns, and on the road it plays that one match. It plays
// match after match only when battles are what it came for; otherwise it goes back home to spend what it won. A road
// that will not start a match (its next league waits for more packs), or a tab that shows the events list with
// nothing left to play, sends it to the mini-games until a battle or a pack comes.
void AddRoadStrategies(BotStrategies& strategies) {
    static bool cameForMoney = false;
    static bool playedLevel = true;
    static int unansweredTaps = 0;
    const auto notice = [](const BotPlayer& player) {
        const std::string state = player.State();
        if (state == "TournamentBattle::TournamentBattleState" || state == "UnpackState") unansweredTaps = 0;
        // The mini-games' states, and only theirs among the game's, end so; the three-card prize is the road's.
        if (state.ends_with("GameState") && state != "ThreeCardGameState") playedLevel = true;
    };
    strategies.push_back({"road: play the next match", [notice](BotPlayer& player) {
                              notice(player);
                              const bool wantsBattles = player.Goal() == "battles" || player.Goal() == "roadMatches";
                              if (!wantsBattles && !cameForMoney) return false;
                              // Two taps without a match: the next league waits for packs, so the bot goes home for
                              // them (the tab bar's strategy) rather than tapping on.
                              if (unansweredTaps >= 2) return false;
                              if (!player.TapControl("NextMatchButton")) return false;
                              cameForMoney = false;
                              ++unansweredTaps;
                              return true;
                          }});
    strategies.push_back({"road: battle for Money", [notice](BotPlayer& player) {
                              notice(player);
                              if (player.State() != "ShopState" || player.Control("BuyButton")) return false;
                              const bool wantsBattles = player.Goal() == "battles" || player.Goal() == "roadMatches";
                              if (unansweredTaps >= 2 || (!playedLevel && !wantsBattles)) return false;
                              const std::optional<glm::vec2> tab = player.Control("Tab battle");
                              if (!player.Control("PlayButton") || !tab || BattleTabLocked(player, *tab)) return false;
                              player.Tap(*tab);
                              cameForMoney = true;
                              playedLevel = false;
                              ++unansweredTaps;
                              return true;
                          }});
}
