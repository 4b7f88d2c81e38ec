/*
 * Compares what each card says about how it is obtained with what the pools, packs and promo boxes
 * really give. One pass over the pools builds a map from card to its sources and packs, and a
 * second pass over the cards checks each one against its entry. The same pass checks that a card
 * is listed exactly once by the sets and has a rarity. Evolution is not in the map: it is worked
 * out from the card's own links when the card is checked.
 */
#include <fmt/format.h>

#include <map>

#include "app/content_check/catalogue_queries.h"
#include "app/content_check/content_rules.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"

namespace {

using Source = CardData::AvailabilitySource;
using namespace CatalogueQueries;

// What the catalogue yields for one card. An empty value means that no pool gives the card in any
// way.
struct Expected {
    std::set<Source> sources;
    std::set<const CardPackData*> packs;
};

// Where the data says each card can be had: the packs whose recipes draw it, promo boxes, the three-card game's
// shinies and evolutions.
std::map<const CardData*, Expected> WhereFound() {
    // Only cards that some pool gives get an entry, so a missing key means the same as an empty
    // Expected.
    std::map<const CardData*, Expected> found;
    for (const PackPool* pool : AllPools()) {
        for (const CardPackData* pack : {pool->progressionPack, pool->superPack, pool->shopPack}) {
            if (!pack) continue;
            for (auto kind : KindsDrawnBy(*pack))
                for (const CardData* card : CardsOf(*pool, kind)) {
                    // A card can be drawn by several packs and kinds; the sets absorb the repeats,
                    // so each source and pack is kept once.
                    found[card].sources.insert(Source::Pack);
                    found[card].packs.insert(pack);
                }
        }
        for (const CardData* card : pool->threeCardGameShinyCards) found[card].sources.insert(Source::ThreeCardGame);
        if (pool->promoBox)
            for (const CardData* card : pool->promoBox->SingleCards()) found[card].sources.insert(Source::PromoBox);
    }
    return found;
}

// Sources print as their enum numbers in ascending order, and an empty set prints as [].
std::string Join(const std::set<Source>& sources) {
    std::string text;
    for (Source source : sources) text += (text.empty() ? "" : ", ") + std::to_string(static_cast<int>(source));
    return "[" + text + "]";
}

// Takes its own copy of the expected sources, because it adds Evolution to them before comparing.
void CheckAvailability(ContentContext& context, const CardData& card, Expected expected) {
    // The link must hold both ways: the earlier card has to evolve into this very card. A
    // one-sided previousEvolutionCard does not count as a source.
    if (card.previousEvolutionCard && card.previousEvolutionCard->EvolutionCard() == &card)
        expected.sources.insert(Source::Evolution);
    // The sources that the catalogue decides must be listed exactly; the others come with their own features.
    for (Source source : {Source::Pack, Source::PromoBox, Source::ThreeCardGame, Source::Evolution}) {
        // Compared in both directions: a source that is listed but not real is a fault, and so is
        // a real one that is not listed.
        const bool listed = std::ranges::find(card.availabilities, source) != card.availabilities.end();
        if (listed != expected.sources.contains(source))
            context.Fault(&card, "availabilities",
                          fmt::format("{} {} {}", listed ? "listing" : "without", static_cast<int>(source),
                                      listed ? "" : "(it is had that way)"),
                          Join(expected.sources) + " and sources of other features");
    }
    // As a set, a pack listed twice counts once, and both loops below can look up the difference
    // from either side.
    const std::set<const CardPackData*> listedPacks(card.packsAvailability.begin(), card.packsAvailability.end());
    for (const CardPackData* pack : expected.packs)
        if (!listedPacks.contains(pack))
            context.Fault(&card, "packsAvailability", "without " + Name(pack), "every pack that can hold it");
    for (const CardPackData* pack : listedPacks)
        if (!expected.packs.contains(pack))
            context.Fault(&card, "packsAvailability", Name(pack), "only packs that can hold it");
}

// Whether the card can be had at all, and promo cards only from promo boxes.
void CheckObtained(ContentContext& context, const CardData& card, const Expected& expected) {
    // Worked out again here because the expected sources that arrive do not include Evolution;
    // CheckAvailability adds it to a separate copy.
    const bool evolved = card.previousEvolutionCard && card.previousEvolutionCard->EvolutionCard() == &card;
    if (expected.sources.empty() && !evolved)
        context.Fault(&card, "(obtained)", "in no pack, promo box, three-card game nor evolution", "a way to have it");
    const bool dealt = expected.sources.contains(Source::Pack) || expected.sources.contains(Source::ThreeCardGame);
    // The null test matters: without it a card with no rarity would match a Promo rarity that is
    // itself null.
    if (card.rarity && card.rarity == GlobalData::PromoCardRarity() && dealt)
        context.Fault(&card, "rarity", "Promo, drawn by packs", "Promo cards only from promo boxes");
    const bool isPromoCard = card.set && std::ranges::find(card.set->promoCards, &card) != card.set->promoCards.end();
    if (isPromoCard && !expected.sources.contains(Source::PromoBox))
        context.Fault(&card, "(obtained)", "a promo card in no promo box", "every promo card in a box");
}

}  // namespace

void ContentRules::Ownership(ContentContext& context) {
    // Counts listings, not sets: a card in both cards and promoCards of one set reaches 2 and is
    // reported just like a card shared by two sets.
    std::map<const CardData*, int> claims;
    for (const CardSet* set : GlobalData::Sets())
        for (const auto* list : {&set->cards, &set->promoCards})
            for (const CardData* card : *list) ++claims[card];
    if (const CardRarityData* common = GlobalData::CommonCardRarity(); common && common->index != 0)
        context.Fault(common, "index", std::to_string(common->index), "0 for Common");

    // Built once before the loop, as it walks the pools and their packs in full.
    const std::map<const CardData*, Expected> found = WhereFound();
    for (const CardData* card : context.All<CardData>()) {
        // The scripted battle's own cards are dealt only in that battle: no set lists them and nothing gives them.
        if (card->AssetPath().starts_with("ScriptableData/Battle/")) continue;
        const int owners = claims.contains(card) ? claims.at(card) : 0;
        if (owners != 1)
            context.Fault(card, "(owner)", fmt::format("listed {} times by the sets' cards and promoCards", owners),
                          "exactly once");
        if (!card->rarity) context.Fault(card, "rarity", "null", "a rarity");
        const auto where = found.find(card);
        // A card that no pool gives is still checked, with an empty Expected, so stale entries in
        // its own lists are found.
        const Expected expected = where == found.end() ? Expected{} : where->second;
        CheckObtained(context, *card, expected);
        CheckAvailability(context, *card, expected);
    }
}
