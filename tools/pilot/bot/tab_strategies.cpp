#include "strategies.h"

// When a tab of the home screen shows nothing the bot knows what to do with (a battle tab whose events are all
// played, say), it goes back to the home tab, where the shop's buttons are, as a player would.
void AddTabStrategies(BotStrategies& strategies) {
    strategies.push_back({"tab bar: back home", [](BotPlayer& player) {
                              if (player.State() != "ShopState") return false;
                              if (player.Control("BuyButton") || player.Control("PlayButton")) return false;
                              return player.TapControl("Tab home");
                          }});
}
