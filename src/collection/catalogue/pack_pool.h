#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/saves/s_dictionary.h"
#include "core/services/caches/asset_reference.h"
#include "engine/data/resources.h"

class CardData;
class CardPackData;
class CardPool;
class CardSet;
class PromoBoxData;

/// One stage of a set's pack progression: its card pools by kind, the packs of its hit timeline, the hits needed to
/// open the next stage, its three packs and its promo box.
class PackPool : public Asset {
public:
    enum class CardPoolType : int32_t { Hit, PreviousHit, Common, Special };
    enum class Constraint : int32_t { None, New, Duplicate };

    /// A card with the power difference that the shop shows for it.
    struct SuperHitCardDiffPair {
        CardData* card = nullptr;
        int powerDifference = 0;
        void Fields(Archive& archive);
    };

    CardSet* set = nullptr;
    int requiredHitsToUnlock = 6;
    int packsAmount = 20;
    float duplicateHitProbability = 0.3f;
    std::vector<CardData*> excludedHitCards;
    CardPackData* progressionPack = nullptr;
    CardPackData* superPack = nullptr;
    CardPackData* shopPack = nullptr;
    PromoBoxData* promoBox = nullptr;
    std::vector<CardData*> threeCardGameShinyCards;
    AssetReference progressionMapBackground;
    AssetReference battleGamePlayMatBackground;
    CardData* progressionMapCheckpointCard = nullptr;

    PackPool();

    const SDictionary<CardPoolType, std::vector<CardPool*>>& CardPoolsByType() const { return cardPoolsByType; }
    const std::vector<SuperHitCardDiffPair>& SuperHitCards() const { return superHitCards; }

    /// Every card of the type's pools, in list order, repeats kept; empty with a warning when it has none.
    std::vector<CardData*> GetAllCardsByPoolType(CardPoolType type) const;
    /// A uniform pick among the type's cards not in `currentCards`, kept to owned ones (`Duplicate`, when any is
    /// owned) or unowned ones (`New`); null when none is left.
    CardData* GetRandomCard(const std::set<const CardData*>& collection, const std::vector<CardData*>& currentCards,
                            CardPoolType type, Constraint constraint, bool debugActive) const;
    /// A new hit schedule: one pack number in each of the first four fifths of the pool (never in a fifth's first
    /// `packsAmount mod 5` packs nor its last), then the pool's last pack and the end mark `packsAmount + a - 1`. Four
    /// integer draws, in order. Pools of fewer than five packs are not supported.
    std::vector<int> CalculateHitPacks() const;
    bool ContainsCard(CardPoolType type, const CardData* card) const;
    /// The first kind whose pools list the card; `Common` and false when none does.
    bool ContainsCard(const CardData* card, CardPoolType& type) const;

    void ResetData();
    void Initialize(CardSet* owner, bool logSetErrors);

    void Fields(Archive& archive) override;

private:
    void InitializePack(CardPackData* pack, bool logSetErrors);

    SDictionary<CardPoolType, std::vector<CardPool*>> cardPoolsByType;
    std::vector<SuperHitCardDiffPair> superHitCards;
};
