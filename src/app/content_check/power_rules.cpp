#include <fmt/format.h>

#include "app/content_check/catalogue_queries.h"
#include "app/content_check/content_rules.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "collection/catalogue/card_data.h"

namespace {

// Real powers run from about 10 to 120; these bounds leave the designers some room.
constexpr int LowestPower = 5, HighestPower = 130;
// The deck generator builds decks from below a starter deck's power up: so many cards must be weaker than the
// average card a new player starts with, a common of the first pool.
constexpr int WeakerThanStarters = 6;

// Pure power is real power over the ability's multiplier, which is only defined for a multiplier above 0.
bool HasPurePower(const CardData* card) { return card->ability && card->ability->cardPowerValueMultiplier > 0; }

}  // namespace

void ContentRules::Powers(ContentContext& context) {
    const auto abilities = context.All<TournamentBattle::TournamentBattleAbility>();
    if (abilities.empty()) context.Fault("ScriptableData/Abilities", "", "no ability", "the abilities of the cards");
    for (const auto* ability : abilities) {
        if (ability->displayName.empty()) context.Fault(ability, "displayName", "empty", "the ability's name");
        if (!ability->icon.IsSet()) context.Fault(ability, "icon", "empty", "the ability's icon");
        if (!(ability->cardPowerValueMultiplier > 0))
            context.Fault(ability, "cardPowerValueMultiplier", fmt::format("{}", ability->cardPowerValueMultiplier),
                          "above 0");
    }
    for (const CardData* card : context.All<CardData>()) {
        if (!card->ability) context.Fault(card, "ability", "null", "an ability");
        // A multiplier of 0 or less is reported with its ability.
        if (HasPurePower(card) && card->GetPurePower(0) < 1)
            context.Fault(card, "baseRealPower",
                          fmt::format("{} (pure power {})", card->BaseRealPower(), card->GetPurePower(0)),
                          "a pure power of at least 1");
        if (card->BaseRealPower() < LowestPower || card->BaseRealPower() > HighestPower)
            context.Fault(card, "baseRealPower", std::to_string(card->BaseRealPower()),
                          fmt::format("{} to {}", LowestPower, HighestPower));
    }

    const auto pools = CatalogueQueries::AllPools();
    if (pools.empty()) return;
    const auto starters = CatalogueQueries::CardsOf(*pools.front(), PackPool::CardPoolType::Common);
    if (starters.empty()) return;
    int total = 0;
    for (const CardData* card : starters) total += HasPurePower(card) ? card->GetPurePower(0) : 0;
    const int average = total / static_cast<int>(starters.size());
    const auto weaker = std::ranges::count_if(context.All<CardData>(), [&](const CardData* card) {
        return HasPurePower(card) && card->GetPurePower(0) < average;
    });
    if (weaker < WeakerThanStarters)
        context.Fault(pools.front(), "(Common cards)",
                      fmt::format("{} cards weaker than the starters' average pure power {}", weaker, average),
                      fmt::format("at least {}", WeakerThanStarters));
}
