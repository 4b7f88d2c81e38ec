#include "strategies.h"

// When a tab of the home screen shows nothing the bot knows what to do with (a battle tab whose events are all
// played, say), it goes back to the home tab, where the shop's buttons are, as a player would.
void AddTabStrategies(BotStrategies& strategies) {
    // A guide that has shut the rest of the screen (the trophy road's first visit, say) is followed where it points,
    // whatever the bot came for: nothing else can be pressed until then.
    strategies.push_back({"guide: tap where the hand points", [](BotPlayer& player) {
                              const std::optional<glm::vec2> tip = HandFingertip(player);
                              if (player.State() != "ShopState" || !tip) return false;
                              // A hand that stays where it is after a good many taps leads nowhere.
                              static glm::vec2 last{-1.f};
                              static int taps = 0;
                              taps = glm::distance(*tip, last) < 0.01f ? taps + 1 : 0;
                              last = *tip;
                              if (taps > 8) return false;
                              player.Tap(*tip);
                              player.Wait(0.3f);
                              return true;
                          }});
    strategies.push_back({"tab bar: back home", [](BotPlayer& player) {
                              if (player.State() != "ShopState") return false;
                              if (player.Control("BuyButton") || player.Control("PlayButton")) return false;
                              return player.TapControl("Tab home");
                          }});
}
