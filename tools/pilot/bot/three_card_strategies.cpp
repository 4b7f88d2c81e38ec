#include <optional>
#include <string>

#include "strategies.h"

// The three-card game after a road win: while the game asks for a pick, tap one of the face-down cards, as a player
// guesses. The retry offer is answered like any other offer (its no-thanks button), and the reveal goes on by itself.
void AddThreeCardStrategies(BotStrategies& strategies) {
    static int pick = 0;
    strategies.push_back({"three cards: pick a card", [](BotPlayer& player) {
                              if (player.State() != "ThreeCardGameState" || !player.Where("Choose Card")) return false;
                              for (int tries = 0; tries < 3; ++tries) {
                                  const std::string name = "Card " + std::to_string(pick++ % 3);
                                  if (const std::optional<glm::vec2> card = player.Where(name)) {
                                      player.Tap(*card);
                                      player.Wait(0.5f);
                                      return true;
                                  }
                              }
                              return false;
                          }});
}
