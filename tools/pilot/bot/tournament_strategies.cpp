#include "strategies.h"

namespace {

bool PrematchTutorialShown(const BotPlayer& player) { return player.Where("PrematchTutorial").has_value(); }

}  // namespace

// Before a match the bot reads the tutorials through, follows the hand where it points, fills a short deck with the
// strongest cards, and starts the battle once the versus search has found its rival.
void AddTournamentStrategies(BotStrategies& strategies) {
    strategies.push_back({"pre-match tutorial: tap to go on", [](BotPlayer& player) {
                              if (!PrematchTutorialShown(player) || !player.Where("TapToContinue")) return false;
                              player.Tap({0.5f, 0.5f});
                              return true;
                          }});
    strategies.push_back({"pre-match tutorial: tap where the hand points", [](BotPlayer& player) {
                              const std::optional<glm::vec2> tip = HandFingertip(player);
                              if (!PrematchTutorialShown(player) || !tip) return false;
                              player.Tap(*tip);
                              return true;
                          }});
    strategies.push_back({"deck building: fill the empty slots", [](BotPlayer& player) {
                              return player.Where("EmptySlot") && player.TapControl("AutoDeckButton");
                          }});
    strategies.push_back(
        {"deck building: done", [](BotPlayer& player) { return player.TapControl("DeckBuildingCloseButton"); }});
    strategies.push_back({"pre-match: fill a short deck", [](BotPlayer& player) {
                              return player.Where("FillDeckWarning") && player.TapControl("ModifyDeckButton");
                          }});
    strategies.push_back(
        {"pre-match: battle!", [](BotPlayer& player) { return player.TapControl("PreMatchPlayButton"); }});
}
