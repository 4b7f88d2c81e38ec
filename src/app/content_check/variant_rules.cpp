/*
 * Checks that cards with special looks carry the data their look needs: shader values for shiny
 * cards, two sprites for parallax cards and an overlay for evolved ones. The three groups are
 * independent, so a card of several kinds is tested for each.
 */
#include <fmt/format.h>

#include "app/content_check/content_rules.h"
#include "collection/catalogue/card_data.h"

namespace {

// The card views hand these to the card shader as they stand.
constexpr float ShinyRange = 0.5f;

}  // namespace

void ContentRules::Variants(ContentContext& context) {
    for (const CardData* card : context.All<CardData>()) {
        if (card->IsShiny()) {
            // Both ends are allowed: 0.5 and -0.5 pass, 0.6 is reported.
            for (const auto& [field, value] :
                 {std::pair{"shinyValue1", card->shinyValue1}, {"shinyValue2", card->shinyValue2}})
                if (value < -ShinyRange || value > ShinyRange)
                    context.Fault(card, field, fmt::format("{}", value),
                                  fmt::format("{} to {}", -ShinyRange, ShinyRange));
            // Together with the range above this leaves values over 0 and up to 0.5 for
            // shinyValue1; -0.7 breaks both rules and gives two faults. Written as a negation, the
            // test also catches NaN, for which both range comparisons are false.
            if (!(card->shinyValue1 > 0))
                context.Fault(card, "shinyValue1", fmt::format("{}", card->shinyValue1),
                              "above 0, or the foil doesn't show");
        }
        if (card->IsParallax3D()) {
            if (!card->parallaxBackgroundSprite.IsSet())
                context.Fault(card, "parallaxBackgroundSprite", "empty", "the back layer of a parallax card");
            if (!card->parallax3DSprite.IsSet())
                context.Fault(card, "parallax3DSprite", "empty", "the front layer of a parallax card");
        }
        if (card->IsEvolution() && !card->overlaySpriteReference.IsSet())
            context.Fault(card, "overlaySpriteReference", "empty",
                          "the front layer an evolved card breaks its frame with");
    }
}
