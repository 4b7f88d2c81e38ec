/*
 * Checks upgrade tiers and the evolution links between cards. The set of hit cards and the set of
 * all pooled cards are built once and then consulted for each card. An evolution is stored at both
 * ends, as a forward link in the last tier of one card and a back link in the other, and the two
 * directions are tested separately. A final walk along the forward links finds chains that return
 * to a card already visited.
 */
#include <set>

#include "app/content_check/catalogue_queries.h"
#include "app/content_check/content_rules.h"
#include "collection/catalogue/card_data.h"

namespace {

using namespace CatalogueQueries;

std::set<const CardData*> AllHits() {
    std::set<const CardData*> hits;
    // A card that is a hit in several pools ends up in the set once.
    for (const PackPool* pool : AllPools()) hits.merge(CardsOf(*pool, PackPool::CardPoolType::Hit));
    return hits;
}

std::set<const CardData*> InAnyPool() {
    // Built from the four kinds named below. A kind of pool left out of that list wouldn't count
    // as holding cards, so an evolved card in it would go unnoticed.
    std::set<const CardData*> cards;
    for (const PackPool* pool : AllPools())
        for (auto kind : {PackPool::CardPoolType::Hit, PackPool::CardPoolType::PreviousHit,
                          PackPool::CardPoolType::Common, PackPool::CardPoolType::Special})
            cards.merge(CardsOf(*pool, kind));
    return cards;
}

void CheckTiers(ContentContext& context, const CardData& card) {
    const auto& tiers = card.upgradeTiers;
    // Written as i + 1 < size because size() - 1 would wrap to a huge number for a card without
    // tiers.
    for (size_t i = 0; i + 1 < tiers.size(); ++i)
        if (tiers[i].evolutionCard || tiers[i].evolve)
            context.Fault(&card, "upgradeTiers[" + std::to_string(i) + "]", "an evolving tier",
                          "evolution on the last tier only");
    // Cards without tiers are normal and end here; calling back() on an empty list is undefined.
    if (tiers.empty()) return;
    const auto& last = tiers.back();
    // The flag and the card must agree: both set means the last tier evolves, both unset means a
    // plain upgrade.
    if (last.evolve != (last.evolutionCard != nullptr))
        context.Fault(&card, "upgradeTiers[" + std::to_string(tiers.size() - 1) + "]",
                      last.evolve ? "evolve without an evolution card" : "an evolution card without evolve",
                      "both or neither");
    // Catches two cards that evolve into the same one: its back link can name just one of them, so
    // the other fails here. The fault is filed on the evolution card, which holds the back link.
    if (last.evolutionCard && last.evolutionCard->previousEvolutionCard != &card)
        context.Fault(last.evolutionCard, "previousEvolutionCard", Name(last.evolutionCard->previousEvolutionCard),
                      Name(&card) + ", the card that evolves into it");
}

}  // namespace

void ContentRules::Upgrades(ContentContext& context) {
    const auto hits = AllHits();
    const auto pooled = InAnyPool();
    for (const CardData* card : context.All<CardData>()) {
        if (card->IsUpgradable() && !hits.contains(card))
            context.Fault(card, "upgradeTiers",
                          std::to_string(card->NumberOfUpgrades()) + " tiers on a card that is no hit",
                          "tiers on hit cards only");
        CheckTiers(context, *card);
        if (card->previousEvolutionCard) {
            // The reverse of the test in CheckTiers. It finds a card that claims a predecessor
            // whose own evolution leads elsewhere or nowhere, which the forward test can't see.
            if (card->previousEvolutionCard->EvolutionCard() != card)
                context.Fault(card, "previousEvolutionCard", Name(card->previousEvolutionCard),
                              "a card whose last tier evolves into this one");
            if (pooled.contains(card))
                context.Fault(card, "(pools)", "an evolved card in a pool", "evolved cards in no pool");
        }
        // The starting card is in the set from the outset. With A evolving into B and B back into
        // A, the walk from A adds B, meets A again and reports it.
        std::set<const CardData*> seen{card};
        for (const CardData* stage = card->EvolutionCard(); stage; stage = stage->EvolutionCard())
            if (!seen.insert(stage).second) {
                context.Fault(card, "upgradeTiers", "an evolution chain that comes back to " + Name(stage),
                              "a chain that ends");
                // Without this the walk would circle forever, as such a chain has no null at its
                // end.
                break;
            }
    }
}
