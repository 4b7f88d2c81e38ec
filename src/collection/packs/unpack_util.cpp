/*
 * Draws cards for the recipe steps and works out which owned cards can still be upgraded. The
 * plain draws ask the pool for a random card under a constraint and loosen it step by step when
 * nothing fits. The upgrade draw builds its own candidate list from the pool's hits and previous
 * hits, using the saved upgrade counts to find the stage each card has reached. The same test and
 * stage walk serve the list of upgradable cards, so the two must stay in agreement.
 */
#include "collection/packs/unpack_util.h"

#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/extra_cards/extra_card_data.h"
#include "collection/save/collection_rules.h"
#include "core/services/random/game_util.h"
#include "core/services/random/weighted_random.h"
#include "platform/log.h"

namespace UnpackUtil {

namespace {

using Type = PackPool::CardPoolType;
using Constraint = PackPool::Constraint;

std::string_view KindName(Type type) {
    switch (type) {
        case Type::Hit: return "Hit";
        case Type::PreviousHit: return "PreviousHit";
        case Type::Common: return "Common";
        case Type::Special: return "Special";
    }
    return "?";
}

std::string_view RarityName(const CardData* card) {
    return card->rarity ? std::string_view(card->rarity->displayName) : std::string_view();
}

void LogCard(std::string_view kind, const CardData* card, bool owned) {
    Log::Info("Card <b>{}</b>: {} {} {}", kind, card->cardName, RarityName(card), owned ? "DUPLICATE!" : "NEW!");
}

}  // namespace

CardData* AddCard(const PackPool& pool, Type type, const Collection& collection, std::vector<CardData*>& cards,
                  bool debugActive) {
    CardData* card = pool.GetRandomCard(collection, cards, type, Constraint::None, debugActive);
    // This is the end of the fallback chain: a null here means that no card was added at all.
    if (!card) return nullptr;
    cards.push_back(card);
    if (debugActive) LogCard(KindName(type), card, collection.contains(card));
    return card;
}

CardData* AddNewCard(const PackPool& pool, Type type, const Collection& collection, std::vector<CardData*>& cards,
                     bool debugActive) {
    CardData* card = pool.GetRandomCard(collection, cards, type, Constraint::New, debugActive);
    // Nothing has been appended yet when a draw falls back, so the chain from new to owned to
    // unconstrained adds at most one card.
    if (!card) return AddDuplicateCard(pool, type, collection, cards, debugActive);
    cards.push_back(card);
    if (debugActive) LogCard(KindName(type), card, false);
    return card;
}

CardData* AddDuplicateCard(const PackPool& pool, Type type, const Collection& collection, std::vector<CardData*>& cards,
                           bool debugActive) {
    CardData* card = pool.GetRandomCard(collection, cards, type, Constraint::Duplicate, debugActive);
    if (!card) return AddCard(pool, type, collection, cards, debugActive);
    cards.push_back(card);
    if (debugActive) LogCard(KindName(type), card, true);
    return card;
}

namespace {

/// The pool's hits then previous hits, repeats kept, without the warnings of a kind the pool lacks.
std::vector<CardData*> HitsAndPreviousHits(const PackPool& pool) {
    std::vector<CardData*> cards;
    // Hits come before previous hits, and a card listed twice stays twice, which doubles its
    // chance in the upgrade draw.
    for (Type type : {Type::Hit, Type::PreviousHit})
        if (const auto* pools = pool.CardPoolsByType().TryGet(type))
            for (const CardPool* cardPool : *pools)
                if (cardPool) cards.insert(cards.end(), cardPool->cards.begin(), cardPool->cards.end());
    return cards;
}

}  // namespace

CardData* AddUpgradeDuplicateCard(const PackPool& pool, const Collection& collection, std::vector<CardData*>& cards,
                                  bool debugActive) {
    // Ownership is tested on the card the pool lists, but the candidate stored is the stage that
    // would take the upgrade. The cards already in the pack are not consulted, so this draw can
    // repeat one of them.
    std::vector<CardData*> candidates;
    for (CardData* card : HitsAndPreviousHits(pool))
        if (card && FilterDuplicates(card, collection)) candidates.push_back(SubstituteEvolutions(card));
    if (candidates.empty()) return AddCard(pool, Type::Common, collection, cards, debugActive);
    CardData* card = GameUtil::GetRandomElement(candidates);
    cards.push_back(card);
    if (debugActive) Log::Info("Card <b>Upgrade</b>: {} {} DUPLICATE!", card->cardName, RarityName(card));
    return card;
}

void FillWithCommonCards(const PackPool& pool, const Collection& collection, std::vector<CardData*>& cards, int amount,
                         bool debugActive) {
    // A draw that finds nothing does not end the loop, so fewer than the requested amount may be
    // added.
    for (int i = 0; i < amount; ++i) AddCard(pool, Type::Common, collection, cards, debugActive);
}

void AddExtraCard(const CardPackData& pack, std::vector<ExtraCards::Data::ExtraCardData*>& extraCards, bool canFail,
                  const ExtraCardFilter& filter) {
    WeightedRandom<ExtraCards::Data::ExtraCardData*> draw;
    float sum = 0.f;
    for (const auto& [card, weight] : pack.extraCardsDropRates) {
        if (!card || (filter && !filter(*card))) continue;
        draw.AddItem(card, static_cast<float>(weight));
        sum += static_cast<float>(weight);
    }
    // Accepted weights of 10 and 5 leave 85 for the empty outcome. A filtered card's weight goes
    // to that outcome too, so the other cards keep their percentages. This reading holds while the
    // accepted weights total no more than 100.
    if (canFail) draw.AddItem(nullptr, 100.f - sum);
    // Null stands for the empty outcome, so it must never be stored as a card.
    if (ExtraCards::Data::ExtraCardData* card = draw.GetRandomItem()) extraCards.push_back(card);
}

bool FilterDuplicates(const CardData* card, const Collection& collection) {
    if (!collection.contains(card) || !card->IsUpgradable()) return false;
    const CardData* stage = SubstituteEvolutions(const_cast<CardData*>(card));
    // The walk can end on a last stage that is itself full, hence this second comparison: 2 of 3
    // upgrades done gives true, 3 of 3 gives false.
    return CollectionRules::Current().GetCardUpgradesAmount(stage) < stage->NumberOfUpgrades();
}

// If a first stage has 3 of 3 upgrades and its evolution has 1 of 3, the evolution is returned. A
// stage that cannot evolve is returned even when full, so callers that need room for an upgrade
// must test for it.
CardData* SubstituteEvolutions(CardData* card) {
    const CollectionRules rules = CollectionRules::Current();
    // A chain is authored without loops; the bound only keeps a faulty one from hanging the opening.
    for (int step = 0; step < 64 && card->CanEvolve() && rules.GetCardUpgradesAmount(card) >= card->NumberOfUpgrades();
         ++step)
        card = card->EvolutionCard();
    return card;
}

std::vector<CardData*> GetAllUpgradableCards() {
    const CollectionRules rules = CollectionRules::Current();
    const CollectionSave& save = rules.Save();
    const Collection collection = rules.GetAllCollection();
    std::vector<CardData*> upgradable;
    // Earlier sets count with all their pools, the current set only up to the current pool. At set
    // index 2 and pool index 1 that is every pool of sets 0 and 1, plus pools 0 and 1 of set 2.
    // The size checks keep saved indices from reaching past the catalogue.
    for (int s = 0; s <= save.currentSetIndex && s < GlobalData::NumberOfSets(); ++s) {
        const CardSet& set = GlobalData::GetSet(s);
        const int lastPool =
            s == save.currentSetIndex ? save.currentPackPoolIndex : static_cast<int>(set.packPools.size()) - 1;
        for (int p = 0; p <= lastPool && p < static_cast<int>(set.packPools.size()); ++p) {
            if (!set.packPools[p]) continue;
            for (CardData* card : HitsAndPreviousHits(*set.packPools[p])) {
                if (!card || !FilterDuplicates(card, collection)) continue;
                CardData* stage = SubstituteEvolutions(card);
                // Repeats are judged by the stage reached, not by the listed card, so two listed
                // cards that lead to one stage give one entry. The order of first discovery is
                // kept.
                if (std::ranges::find(upgradable, stage) == upgradable.end()) upgradable.push_back(stage);
            }
        }
    }
    return upgradable;
}

}  // namespace UnpackUtil
