#include "strategies.h"

// A promo box is cut open by a drag to the right while the cutter shows on its wrap, and unwrapped by a drag to the
// left while only the wrap is left; on the shelf the bot taps the new object that waits to be placed.
void AddPromoBoxStrategies(BotStrategies& strategies) {
    strategies.push_back({"promo box: cut the plastic", [](BotPlayer& player) {
                              if (player.State() != "PromoBoxState") return false;
                              const std::optional<glm::vec2> blade = player.Where("Plastic Blade");
                              const std::optional<glm::vec2> box = player.Where("Promo Box Model");
                              if (!blade || !box) return false;
                              const float y = box->y + 0.06f;
                              player.Drag({0.2f, y}, {0.8f, y}, 0.4f);
                              player.Wait(1.2f);
                              return true;
                          }});
    strategies.push_back({"promo box: pull the plastic off", [](BotPlayer& player) {
                              if (player.State() != "PromoBoxState") return false;
                              const std::optional<glm::vec2> wrap = player.Where("Plastic Upper");
                              if (!wrap || player.Where("Plastic Blade")) return false;
                              player.Wait(0.5f);
                              player.Drag({0.8f, wrap->y}, {0.2f, wrap->y}, 0.4f);
                              player.Wait(1.2f);
                              return true;
                          }});
    strategies.push_back({"shelf: place the new object", [](BotPlayer& player) {
                              if (player.State() != "CollectionShelfState") return false;
                              const std::optional<glm::vec2> shown = player.Where("Shown Object");
                              if (!shown) return false;
                              player.Tap(*shown);
                              player.Wait(1);
                              return true;
                          }});
}
