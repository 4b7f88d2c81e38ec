#include "strategies.h"

#include <cmath>

// In the album the bot pushes each new card into the sleeve that lights up for it, aiming the drag from the card at
// the sleeve as a player would, then goes on with the next button; an album only looked through it leaves by its arrow.
void AddAlbumStrategies(BotStrategies& strategies) {
    strategies.push_back(
        {"album: push the card into its sleeve", [](BotPlayer& player) {
             if (player.State() != "BinderState") return false;
             const std::optional<glm::vec2> card = player.Where("Sleeve Card");
             if (!card) return false;
             const std::optional<glm::vec2> sleeve = player.Where("Waiting Sleeve");
             // A card wedged crooked in the funnel or against a wall does not move under the usual
             // push: after two tries that left it where it was, its leading edge is swept sideways
             // to stand it up straight, or, when it already stands straight, it is lifted free.
             static glm::vec2 last{-1.f};
             static int stuck = 0;
             stuck = glm::distance(*card, last) < 0.004f ? stuck + 1 : 0;
             // A card that rocks on an arm moves at every push yet comes no nearer: after a dozen
             // pushes without getting closer it is wiggled free, each time a different way, as a
             // thumb would, before the usual pushes go on.
             static float nearest = 1e9f;
             static int fruitless = 0, wiggles = 0;
             const float away = sleeve ? glm::distance(*card, *sleeve) : 1e9f;
             if (glm::distance(*card, last) > 0.15f || away < nearest - 0.005f) {
                 nearest = away;
                 fruitless = 0;
             } else {
                 ++fruitless;
             }
             last = *card;
             if (fruitless >= 12) {
                 constexpr glm::vec2 Wiggles[] = {{0, 0.12f}, {-0.1f, 0.05f}, {0.1f, 0.05f}, {0, 0.2f}};
                 fruitless = 0;
                 nearest = 1e9f;
                 player.Drag(*card, *card + Wiggles[wiggles++ % 4], 0.4f);
             } else if (stuck >= 2) {
                 stuck = 0;
                 const float tilt = player.Tilt("Sleeve Card").value_or(0.f);
                 const glm::vec2 sweep =
                     std::abs(tilt) > 3 ? glm::vec2(tilt > 0 ? -0.06f : 0.06f, 0.02f) : glm::vec2(0, 0.08f);
                 player.Drag(*card, *card + sweep, 0.4f);
             } else if (!sleeve) {
                 player.Drag(*card, *card - glm::vec2(0, 0.28f), 0.5f);
             } else if (std::abs(card->x - sleeve->x) > 0.01f && card->y < sleeve->y + 0.06f) {
                 // A card that hangs beside its sleeve rests on the funnel's shoulder: first lift it
                 // over the mouth, then push it down.
                 player.Drag(*card, {sleeve->x, card->y + 0.04f}, 0.4f);
             } else if (card->y > sleeve->y + 0.06f) {
                 // High above its sleeve, perhaps tilted against the album's top or a wall: short
                 // nudges down and across, as a thumb would, let it fall into the funnel.
                 player.Drag(*card, *card + glm::vec2(0.6f * (sleeve->x - card->x), -0.08f), 0.3f);
             } else {
                 player.Drag(*card, *sleeve - glm::vec2(0, 0.06f), 0.5f);
             }
             player.Wait(0.3f);
             return true;
         }});
    strategies.push_back({"album: go on", [](BotPlayer& player) {
                              return player.State() == "BinderState" && player.TapControl("NextButton");
                          }});
    // An album opened from the collections screen, once there is nothing left to sleeve, has a back button in place
    // of the next one: the bot steps back out of it.
    strategies.push_back({"album: step back out", [](BotPlayer& player) {
                              return player.State() == "BinderState" && player.TapControl("BackButton");
                          }});
}
