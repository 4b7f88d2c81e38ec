#include "strategies.h"

// On the battle tab's events view the bot reveals every new event as it comes, then plays the event it can play,
// from the top of the list down. A reveal's showcase locks the screen, so nothing is pressed until it is over.
void AddEventStrategies(BotStrategies& strategies) {
    strategies.push_back({"events: reveal a new event", [](BotPlayer& player) {
                              if (player.State() != "ShopState" || !player.TapControl("RevealButton")) return false;
                              player.Wait(0.5f);
                              return true;
                          }});
    strategies.push_back({"events: play an event", [](BotPlayer& player) {
                              return player.State() == "ShopState" && player.TapControl("EventPlayButton");
                          }});
}
