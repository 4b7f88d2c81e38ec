#include "strategies.h"

// In the album the bot pushes each new card down into the sleeve under it, then goes on with the next button.
void AddAlbumStrategies(BotStrategies& strategies) {
    strategies.push_back({"album: push the card into its sleeve", [](BotPlayer& player) {
                              if (player.State() != "BinderState") return false;
                              const std::optional<glm::vec2> card = player.Where("Sleeve Card");
                              if (!card) return false;
                              player.Drag(*card, *card - glm::vec2(0, 0.28f), 0.5f);
                              player.Wait(0.3f);
                              return true;
                          }});
    strategies.push_back({"album: go on", [](BotPlayer& player) {
                              return player.State() == "BinderState" && player.TapControl("NextButton");
                          }});
}
