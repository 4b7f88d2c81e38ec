/*
 * Checks the packs' authored numbers: extra-card weights, super pack contents, Ticket cards and
 * the first pack's price. A first loop tests each pack by itself. The Ticket rule needs the order
 * of the pools, so it runs afterwards, from the position where the lucky-spin wheel unlocks. That
 * position is read directly from the JSON assets, with a fallback when they do not give it.
 */
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/content_check/catalogue_queries.h"
#include "app/content_check/content_rules.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_id.h"
#include "collection/extra_cards/extra_card_data.h"
#include "core/design/game_design.h"
#include "engine/data/resources.h"

namespace {

using namespace CatalogueQueries;

constexpr int FirstPackPrice = 50;
constexpr int SuperPackLeastItems = 4;

// A weight of 0 does not count as listed, since such a card cannot be drawn. A null extra card
// fails the cast and is passed over; CheckWeights reports it.
bool Lists(const CardPackData& pack, const char* currency) {
    for (const auto& [extra, weight] : pack.extraCardsDropRates) {
        const auto* card = dynamic_cast<const ExtraCards::Data::CurrencyECData*>(extra);
        if (card && weight > 0 && card->CurrencyKind() == currency) return true;
    }
    return false;
}

// The lucky-spin wheel's unlock position, from its settings when they are authored; until then the wheel opens
// with the game's second pool.
PackId WheelUnlock(const ContentContext& context) {
    const auto pools = AllPools();
    // The second pool's first pack. With fewer than two pools the pool is null, which switches the
    // Ticket check off in Packs.
    PackId fallback(pools.size() > 1 ? pools[1] : nullptr, 0);
    std::ifstream stream(context.assets / (std::string(GameDesign::ResourcePath) + ".json"));
    // Parsing without exceptions turns a missing file or malformed JSON into a discarded value.
    // That value is not an object, so the test below returns the fallback.
    const auto design = nlohmann::ordered_json::parse(stream, nullptr, false);
    if (!design.is_object() || !design.contains("luckySpinSettings") || !design["luckySpinSettings"].is_string())
        return fallback;
    std::ifstream settingsStream(context.assets / (design["luckySpinSettings"].get<std::string>() + ".json"));
    const auto settings = nlohmann::ordered_json::parse(settingsStream, nullptr, false);
    if (!settings.is_object() || !settings.contains("unlockAt")) return fallback;
    const auto& at = settings["unlockAt"];
    auto* pool = Resources::Load<PackPool>(at.value("packPool", ""));
    // A pool path that does not load gives the fallback as well; a missing packIndex means the
    // pool's pack 0.
    return pool ? PackId(pool, at.value("packIndex", 0)) : fallback;
}

void CheckWeights(ContentContext& context, const CardPackData& pack) {
    // The weights are summed over the whole list first, as the limit of 100 applies to the total:
    // 60 and 50 are each fine but together leave no room for drawing nothing.
    int sum = 0;
    for (const auto& [extra, weight] : pack.extraCardsDropRates) {
        if (!extra) context.Fault(&pack, "extraCardsDropRates", "a null extra card", "extra cards");
        if (weight < 0) context.Fault(&pack, "extraCardsDropRates", std::to_string(weight), "weights of at least 0");
        sum += weight;
    }
    // Progression and shop packs draw their extra card with a chance to fail: weight over 100.
    if (!pack.IsSuperPack() && sum > 100)
        context.Fault(&pack, "extraCardsDropRates", fmt::format("weights summing to {}", sum), "at most 100 in all");
}

}  // namespace

void ContentRules::Packs(ContentContext& context) {
    for (const CardPackData* pack : context.All<CardPackData>()) {
        if (!pack->packPool) context.Fault(pack, "(pool)", "a pack of no pool", "one of some pool's three packs");
        CheckWeights(context, *pack);
        if (pack->IsSuperPack()) {
            if (pack->cardsAmount < SuperPackLeastItems)
                context.Fault(pack, "cardsAmount", std::to_string(pack->cardsAmount),
                              fmt::format("at least {} for a super pack", SuperPackLeastItems));
            if (!Lists(*pack, "Gem"))
                context.Fault(pack, "extraCardsDropRates", "without a Gem extra card",
                              "a Gem extra card in a super pack");
        }
    }
    const PackId wheel = WheelUnlock(context);
    // Pack indices start at 0, so a pool of 45 packs ends at index 44. Comparing that last
    // position includes the pool in which the wheel unlocks partway through.
    for (PackPool* pool : AllPools()) {
        // A pool reaches the wheel's position when its last pack does.
        if (!wheel.packPool || PackId(pool, pool->packsAmount - 1) < wheel) continue;
        // Super packs are left out here; their own currency rule is the Gem check above.
        for (const CardPackData* pack : {pool->progressionPack, pool->shopPack})
            if (pack && !Lists(*pack, "Ticket"))
                context.Fault(pack, "extraCardsDropRates", "without a Ticket extra card",
                              "a Ticket extra card in packs from the lucky-spin wheel's unlock on (" +
                                  Name(wheel.packPool) + ")");
    }
    // The price rule applies to the progression pack of the first pool in AllPools order, so
    // reordering pools moves it to another pack.
    const auto pools = AllPools();
    if (!pools.empty() && pools.front()->progressionPack && pools.front()->progressionPack->price != FirstPackPrice)
        context.Fault(pools.front()->progressionPack, "price", std::to_string(pools.front()->progressionPack->price),
                      fmt::format("{}: the first pack is bought with the opening Money", FirstPackPrice));
}
