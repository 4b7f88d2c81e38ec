#include "strategies.h"

// In the home shop the bot buys the current pack whenever Money covers it, and otherwise plays a level to earn it.
void AddShopStrategies(BotStrategies& strategies) {
    strategies.push_back({"shop: buy the pack", [](BotPlayer& player) {
                              return player.State() == "ShopState" && player.TapControl("BuyButton");
                          }});
    strategies.push_back({"shop: play a level", [](BotPlayer& player) {
                              return player.State() == "ShopState" && player.TapControl("PlayButton");
                          }});
}
