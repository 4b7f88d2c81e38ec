/*
 * Checks that each pack pool is complete and that features unlock at a pack that exists. The pools
 * of a set are visited in order, because a pool's previous hits must equal the hits of the pools
 * before it. Two maps run across the sets and record which pool first claimed a hit and which box
 * first claimed a gadget, so sharing shows up at the second claim. Unlock positions of games,
 * tournaments and the lucky-spin wheel are checked last.
 */
#include <fmt/format.h>

#include <map>

#include "app/content_check/catalogue_queries.h"
#include "app/content_check/content_rules.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/packs/card_pack_variant.h"
#include "core/design/game_settings.h"
#include "liveops/live_events/game_event_data.h"
#include "liveops/lucky_spin/lucky_spin_settings.h"

namespace {

using namespace CatalogueQueries;
using Kind = PackPool::CardPoolType;

constexpr int PacksPerPool = 45;
constexpr int RequiredHits = 5;
constexpr size_t LeastHits = 6, LeastSpecials = 2, LeastCommons = 6;
// The promo box's model holds so many packs and single cards beside its gadget.
constexpr size_t BoxPackSlots = 2, BoxCardSlots = 3;

// The variant type ties each pack field to its recipe, so a shop pack placed in the superPack
// field is reported even though it is a valid pack. Only a null pack ends the check early, as the
// later tests read from it.
template <class Variant>
void Recipe(ContentContext& context, const PackPool& pool, const CardPackData* pack, const char* field) {
    if (!pack) return context.Fault(&pool, field, "null", "a pack of its own");
    if (pack->packPool != &pool) context.Fault(&pool, field, Name(pack) + ", another pool's pack", "a pack of its own");
    // Casting a null variant also gives null, so a missing recipe and a wrong one both arrive here
    // and the message tells them apart.
    if (!dynamic_cast<const Variant*>(pack->variant.get()))
        context.Fault(pack, "variant", pack->variant ? "another recipe" : "null",
                      std::string("the recipe of a pool's ") + field);
}

// The gadgets map is shared by the calls for the different pools; with a fresh map for each call,
// no shared gadget would be noticed.
void CheckPromoBox(ContentContext& context, const PackPool& pool,
                   std::map<const GadgetData*, const PromoBoxData*>& gadgets) {
    const PromoBoxData* box = pool.promoBox;
    if (!box) return context.Fault(&pool, "promoBox", "null", "a promo box of its own");
    // Ownership is judged by card set, since the box is compared through its set and not through a
    // link to the pool.
    if (box->set != pool.set) context.Fault(&pool, "promoBox", Name(box) + ", another pool's box", "a box of its own");
    const GadgetData* gadget = box->Gadget();
    if (!gadget) {
        context.Fault(box, "gadget", "null", "a gadget of its own");
    } else {
        // emplace leaves an existing entry alone, so when the gadget is already taken, first still
        // points to the box that claimed it earlier, and the message can name it.
        const auto [first, fresh] = gadgets.emplace(gadget, box);
        if (!fresh)
            context.Fault(box, "gadget", Name(gadget) + ", also " + Name(first->second) + "'s", "a gadget of its own");
        if (gadget->set != pool.set) context.Fault(box, "gadget", Name(gadget), "one of its set's gadgets");
    }
    if (box->CardPacks().size() > BoxPackSlots)
        context.Fault(box, "cardPacks", std::to_string(box->CardPacks().size()),
                      fmt::format("at most {} (the model's pack slots)", BoxPackSlots));
    if (box->SingleCards().size() > BoxCardSlots)
        context.Fault(box, "singleCards", std::to_string(box->SingleCards().size()),
                      fmt::format("at most {} (the model's card slots)", BoxCardSlots));
    if (box->CardPacks().empty() && box->SingleCards().empty())
        context.Fault(box, "cardPacks, singleCards", "empty", "something to open");
}

// The two collections differ in reach: earlierHits covers the earlier pools of the same set, while
// hitOwners covers the pools visited so far in any set.
void CheckCards(ContentContext& context, const PackPool& pool, const std::set<const CardData*>& earlierHits,
                std::map<const CardData*, const PackPool*>& hitOwners) {
    const auto hits = CardsOf(pool, Kind::Hit);
    for (const CardData* hit : hits) {
        // The first pool to list a hit keeps it; a later pool with the same hit gets the fault,
        // naming the first.
        const auto [first, fresh] = hitOwners.emplace(hit, &pool);
        if (!fresh)
            context.Fault(&pool, "cardPoolsByType Hit", Name(hit) + ", a hit of " + Name(first->second),
                          "hits no other pool has");
    }
    // CardsOf returns a set, so repeats do not help to reach the minimum: a Hit list of six
    // entries with one card twice counts 5 and fails.
    const auto count = [&](Kind kind, size_t least, const char* name) {
        const size_t n = CardsOf(pool, kind).size();
        if (n < least)
            context.Fault(&pool, std::string("cardPoolsByType ") + name, fmt::format("{} distinct cards", n),
                          fmt::format("at least {}", least));
    };
    count(Kind::Hit, LeastHits, "Hit");
    count(Kind::Special, LeastSpecials, "Special");
    count(Kind::Common, LeastCommons, "Common");
    // The sets must match exactly, so both a missing and a surplus card are faults. For the first
    // pool of a set, PreviousHit has to be empty.
    if (CardsOf(pool, Kind::PreviousHit) != earlierHits)
        context.Fault(&pool, "cardPoolsByType PreviousHit",
                      fmt::format("{} cards", CardsOf(pool, Kind::PreviousHit).size()),
                      fmt::format("the {} hits of the set's earlier pools", earlierHits.size()));
    // Null entries are passed over here, as they have no set to compare.
    for (auto kind : {Kind::Hit, Kind::PreviousHit, Kind::Common, Kind::Special})
        for (const CardData* card : CardsOf(pool, kind))
            if (card && card->set != pool.set)
                context.Fault(&pool, "cardPoolsByType", Name(card), "cards of the pool's own set");
}

// A pool gives way to the next as soon as its schedule's last hit is owned, at its last pack, so a feature that opens
// at a pack of the pool must name one of its packs: a later one would only open with the next pool.
void CheckPosition(ContentContext& context, const Asset* where, const char* field, const PackPool* pool,
                   int packIndex) {
    // Returns at once, because the range below is read from the pool.
    if (!pool) return context.Fault(where, std::string(field) + ".packPool", "none", "a pack pool of a card set");
    // Indices start at 0: a pool of 45 packs accepts 0 to 44, and 45 is already out of range.
    if (packIndex < 0 || packIndex >= pool->packsAmount)
        context.Fault(where, std::string(field) + ".packIndex", std::to_string(packIndex),
                      fmt::format("0 to {}, a pack of {}", pool->packsAmount - 1, Name(pool)));
}

void CheckOpeningPositions(ContentContext& context) {
    // Game settings name their pool by asset path, while events and the wheel hold a pointer. This
    // index turns the path into a pool, and an unknown path becomes null and is reported as no
    // pool.
    std::map<std::string, const PackPool*> pools;
    for (const PackPool* pool : AllPools()) pools.emplace(pool->AssetPath(), pool);
    for (const GameSettings* game : context.All<GameSettings>()) {
        const auto pool = pools.find(game->unlockedAt.packPool);
        CheckPosition(context, game, "unlockedAt", pool == pools.end() ? nullptr : pool->second,
                      game->unlockedAt.packIndex);
    }
    for (const auto* event : context.All<GameEvents::PRTournamentEventData>())
        CheckPosition(context, event, "unlockableAt", event->UnlockableAt().packPool, event->UnlockableAt().packIndex);
    // A wheel without a pool is skipped, whereas a game or a tournament without one is a fault.
    for (const auto* wheel : context.All<LuckySpin::LuckySpinSettings>())
        if (wheel->UnlockAt().packPool)
            CheckPosition(context, wheel, "unlockAt", wheel->UnlockAt().packPool, wheel->UnlockAt().packIndex);
}

}  // namespace

void ContentRules::Pools(ContentContext& context) {
    // Both maps live outside the set loop, so a hit or gadget shared between two sets is caught as
    // well as one shared within a set.
    std::map<const CardData*, const PackPool*> hitOwners;
    std::map<const GadgetData*, const PromoBoxData*> gadgets;
    for (const CardSet* set : GlobalData::Sets()) {
        if (set->packPools.empty()) context.Fault(set, "packPools", "empty", "the set's pools");
        // Starts empty for each set, since previous hits come from the same set's pools.
        std::set<const CardData*> earlierHits;
        for (const PackPool* pool : set->packPools) {
            if (pool->packsAmount != PacksPerPool)
                context.Fault(pool, "packsAmount", std::to_string(pool->packsAmount), std::to_string(PacksPerPool));
            if (pool->requiredHitsToUnlock != RequiredHits)
                context.Fault(pool, "requiredHitsToUnlock", std::to_string(pool->requiredHitsToUnlock),
                              std::to_string(RequiredHits));
            Recipe<Unpack_Game::Variants::ProgressionPackVariant>(context, *pool, pool->progressionPack,
                                                                  "progressionPack");
            Recipe<Unpack_Game::Variants::SuperPackVariant>(context, *pool, pool->superPack, "superPack");
            Recipe<Unpack_Game::Variants::ShopPackVariant>(context, *pool, pool->shopPack, "shopPack");
            CheckPromoBox(context, *pool, gadgets);
            CheckCards(context, *pool, earlierHits, hitOwners);
            // Has to follow CheckCards, or a pool's own hits would count as earlier ones. The
            // first pool is compared with nothing, the second with the first one's hits, the third
            // with the hits of both.
            earlierHits.merge(CardsOf(*pool, Kind::Hit));
        }
    }
    // Runs once after the sets, as it looks up positions across the pools of the whole catalogue.
    CheckOpeningPositions(context);
}
