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
    // The list's cells come in with the tab, and one further down hides behind the tab bar: the bot lets the cells
    // settle, then scrolls the list up a few times to look for one before it gives the tab up.
    strategies.push_back({"events: look further down the list", [](BotPlayer& player) {
                              static int scrolls = 0;
                              const std::optional<glm::vec2> list = player.Where("EventsList");
                              if (player.State() != "ShopState" || !list) {
                                  scrolls = 0;
                                  return false;
                              }
                              if (scrolls >= 4) return false;
                              if (scrolls++ == 0) {
                                  player.Wait(1.f);
                                  return true;
                              }
                              player.Drag({0.5f, 0.3f}, {0.5f, 0.7f}, 0.4f);
                              player.Wait(0.4f);
                              return true;
                          }});
}
