#include <fmt/format.h>

#include <map>

#include "app/content_check/catalogue_queries.h"
#include "app/content_check/content_rules.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/save/collection_rules.h"
#include "core/saves/sections/player_save.h"
#include "core/saves/sections/tournament_save.h"
#include "core/services/random/random.h"
#include "platform/log.h"

namespace {

using namespace CatalogueQueries;

constexpr int Openings = 3000;
// Percentage points that shown odds may stray from the measured ones (about four standard errors here).
constexpr int Tolerance = 4;
// A new player of a pool meets hit packs at the schedule's rate, five in a pool's packs; a super pack takes two
// pack numbers; a shop pack rolls its own hits.
constexpr int ScheduledHits = 5;

float HitChance(const CardPackData& pack) {
    const float share = static_cast<float>(ScheduledHits) / static_cast<float>(std::max(1, pack.packPool->packsAmount));
    return pack.IsSuperPack() ? std::min(1.f, 2 * share) : share;
}

struct Measured {
    std::map<CardRarityData*, int> packsWithOne;
    std::map<CardRarityData*, int> fewest;
};

// Opens the pack over and over for a player who owns nothing, with the real recipe.
Measured Open(CardPackData& pack) {
    Measured measured;
    const std::set<const CardData*> nothing;
    for (int i = 0; i < Openings; ++i) {
        const bool hit = Random::Value() < HitChance(pack);
        const auto result = pack.Unpack(nothing, 1, hit, false);
        std::map<CardRarityData*, int> counts;
        for (const CardData* card : result.Cards) ++counts[card->rarity];
        for (const auto& [rarity, n] : counts) ++measured.packsWithOne[rarity];
        for (const auto& [rarity, info] : pack.dropInfos) {
            const int n = counts.contains(rarity) ? counts[rarity] : 0;
            measured.fewest[rarity] = i == 0 ? n : std::min(measured.fewest[rarity], n);
        }
    }
    return measured;
}

void Compare(ContentContext& context, const CardPackData& pack, Measured measured) {
    std::set<CardRarityData*> rarities;
    for (const auto& [rarity, n] : measured.packsWithOne) rarities.insert(rarity);
    for (const auto& [rarity, info] : pack.dropInfos) rarities.insert(rarity);
    for (CardRarityData* rarity : rarities) {
        const int real = static_cast<int>(std::lround(100.0 * measured.packsWithOne[rarity] / Openings));
        const DropInfoData* shown = pack.dropInfos.TryGet(rarity);
        const std::string field = "dropInfos " + (rarity ? rarity->displayName : std::string("null"));
        if (!shown) {
            if (real > 1) context.Fault(&pack, field, "not shown", fmt::format("about {}% of packs", real));
            continue;
        }
        if (std::abs(shown->DropChance() - real) > Tolerance)
            context.Fault(&pack, field + ".dropChance", std::to_string(shown->DropChance()),
                          fmt::format("{} to {} (measured {}%)", real - Tolerance, real + Tolerance, real));
        if (shown->MinDropAmount() > measured.fewest[rarity])
            context.Fault(&pack, field + ".minDropAmount", std::to_string(shown->MinDropAmount()),
                          fmt::format("at most {}, the fewest a pack held", measured.fewest[rarity]));
    }
}

Log::Level WantedLevel() {
    for (Log::Level level : {Log::Level::Trace, Log::Level::Info, Log::Level::Warning})
        if (Log::IsWanted(level)) return level;
    return Log::Level::Error;
}

}  // namespace

void ContentRules::Odds(ContentContext& context) {
    // The recipes read the player's place through the collection rules: a fresh player, apart from any save store.
    CollectionSave save;
    PlayerSave player;
    TournamentSave tournaments;
    CollectionRules::Use(CollectionSections{&save, &player, &tournaments});
    const Log::Level previous = WantedLevel();
    Log::SetLevel(Log::Level::Error);  // every opening logs its hit decision
    for (const PackPool* pool : AllPools())
        for (CardPackData* pack : {pool->progressionPack, pool->superPack, pool->shopPack})
            if (pack && pack->packPool == pool && pack->variant) Compare(context, *pack, Open(*pack));
    Log::SetLevel(previous);
    CollectionRules::Use(std::nullopt);
}
