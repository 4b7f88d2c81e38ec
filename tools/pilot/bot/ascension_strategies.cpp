#include "strategies.h"

namespace {

bool CameForAscension(const BotPlayer& player) { return player.Goal() == "ascensions"; }

/// The ascension tab is a screen of the home state; its panels are shown only there.
bool AtHome(const BotPlayer& player) { return CameForAscension(player) && player.State() == "ShopState"; }

bool InShop(const BotPlayer& player) { return player.State() == "ShopState"; }

bool OnAscensionScreen(const BotPlayer& player) {
    for (const char* panel : {"Buy Panel", "Run Panel", "Switch Panel", "Perk Panel", "Final Reward Panel"})
        if (player.Where(panel)) return true;
    return false;
}

}  // namespace

// When a run is what it came for, the bot opens the ascension tab from home, buys a run, presses battle, takes the
// second pair of a card switch and the first perk offered, plays the match like any battle, and at the run's end taps
// the chest open until its rewards are out and collects. While the screen animates it waits rather than leaving. A
// chest on the screen is opened and collected whatever the bot came for: the run's end is logged as the chest shows,
// and the tab bar waits under it until it is collected.
void AddAscensionStrategies(BotStrategies& strategies) {
    strategies.push_back({"ascension: open the tab", [](BotPlayer& player) {
                              if (!CameForAscension(player) || player.State() != "ShopState") return false;
                              if (OnAscensionScreen(player)) return false;
                              return player.TapControl("Tab ascension");
                          }});
    // A run deals cards the player may never have fought with: their abilities' first-use hints open in battle.
    strategies.push_back({"ascension: read an ability's hint", [](BotPlayer& player) {
                              if (!CameForAscension(player)) return false;
                              if (player.State().find("TournamentBattleState") == std::string::npos) return false;
                              return player.TapControl("CloseButton");
                          }});
    strategies.push_back({"ascension: buy a run",
                          [](BotPlayer& player) { return AtHome(player) && player.TapControl("AscensionBuyButton"); }});
    strategies.push_back({"ascension: switch to the second pair", [](BotPlayer& player) {
                              const std::optional<glm::vec2> confirm = player.Control("SwitchConfirmButton");
                              const std::optional<glm::vec2> second = player.Where("Group 2");
                              if (!AtHome(player) || !confirm || !second) return false;
                              static glm::vec2 pressedAt{-1};
                              if (pressedAt != *second) {
                                  // The pair's frame, below its cards, where its power is written.
                                  player.Tap(*second - glm::vec2(0, 0.09f));
                                  pressedAt = *second;
                                  return true;
                              }
                              pressedAt = glm::vec2(-1);
                              player.Tap(*confirm);
                              return true;
                          }});
    strategies.push_back({"ascension: take the perk",
                          [](BotPlayer& player) { return AtHome(player) && player.TapControl("PerkApplyButton"); }});
    strategies.push_back({"ascension: battle", [](BotPlayer& player) {
                              return AtHome(player) && player.TapControl("AscensionPlayButton");
                          }});
    // The chest's "tap to open" fades out rather than going away, so the way on is looked for first.
    strategies.push_back({"ascension: collect", [](BotPlayer& player) {
                              return InShop(player) && player.TapControl("FinalRewardConfirmButton");
                          }});
    strategies.push_back({"ascension: open the chest", [](BotPlayer& player) {
                              if (!InShop(player) || !player.Where("TapToOpen")) return false;
                              player.Tap({0.5f, 0.5f});
                              return true;
                          }});
    strategies.push_back({"ascension: wait for the screen", [](BotPlayer& player) {
                              if (!CameForAscension(player) || player.State() != "ShopState") return false;
                              if (!OnAscensionScreen(player)) return false;
                              player.Wait(0.25f);
                              return true;
                          }});
}
