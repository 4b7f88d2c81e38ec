#include "strategies.h"

// In the pack opening the bot tears the waiting pack open with a drag to the right, taps a face-down hit that asks
// for it, and otherwise swipes the card in front off to the right.
void AddUnpackStrategies(BotStrategies& strategies) {
    strategies.push_back({"opening: tear the pack", [](BotPlayer& player) {
                              if (player.State() != "UnpackState" || !player.Where("Pack")) return false;
                              player.Drag({0.25f, 0.5f}, {0.7f, 0.5f}, 0.35f);
                              player.Wait(0.5f);
                              return true;
                          }});
    strategies.push_back({"opening: turn the hit over", [](BotPlayer& player) {
                              if (player.State() != "UnpackState" || !ShowsSaying(player, Sayings::TapToReveal))
                                  return false;
                              player.Tap({0.5f, 0.5f});
                              player.Wait(1);
                              return true;
                          }});
    strategies.push_back({"opening: swipe the card away", [](BotPlayer& player) {
                              if (player.State() != "UnpackState") return false;
                              if (!player.Where("Unpacked Card") && !player.Where("Extra Card")) return false;
                              player.Drag({0.35f, 0.45f}, {0.8f, 0.45f}, 0.25f);
                              player.Wait(0.4f);
                              return true;
                          }});
}
