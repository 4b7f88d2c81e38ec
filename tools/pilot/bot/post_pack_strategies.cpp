#include "strategies.h"

// After a pack the bot takes what is offered: the next pack for Money or for a video, a gifted pack; with nothing to
// take it goes on. A wrapped single card is cut open by a drag to the left.
void AddPostPackStrategies(BotStrategies& strategies) {
    // An ad plays on its own page: a player closes an interstitial and watches a video it asked for to its reward.
    // A video page has a close button too: closing it unwatched would throw the reward away.
    strategies.push_back(
        {"video: watch it to the reward", [](BotPlayer& player) { return player.TapControl("grant-reward-button"); }});
    strategies.push_back({"ad: close it", [](BotPlayer& player) { return player.TapControl("close-button"); }});
    strategies.push_back(
        {"gift: open the pack", [](BotPlayer& player) { return player.TapControl("OpenGiftButton"); }});
    strategies.push_back(
        {"next pack: buy it", [](BotPlayer& player) { return player.TapControl("BuyNextPackButton"); }});
    strategies.push_back(
        {"next pack: watch for it", [](BotPlayer& player) { return player.TapControl("FreePackButton"); }});
    strategies.push_back({"next pack: go on", [](BotPlayer& player) { return player.TapControl("NextButton"); }});
    strategies.push_back({"single card: cut the wrapper", [](BotPlayer& player) {
                              if (player.State() != "SingleCardUnpackState" || !player.Where("SwipeHint")) return false;
                              player.Drag({0.8f, 0.5f}, {0.25f, 0.5f}, 0.4f);
                              return true;
                          }});
}
