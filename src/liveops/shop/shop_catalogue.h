#pragma once

#include <vector>

#include "engine/data/resources.h"

class CardRarityData;
class PackPool;

namespace IAPSystem {

class IAPBundle;

/// What the Shop tab sells and where: the bundles of each section in order, the groups of earlier pools' packs, the
/// special offers with their priorities, and the ticket bundle that stays covered until the wheel is met. Every
/// bundle has exactly one shop button; an offer's bundle is also one of the sections' bundles. Authored once.
class ShopCatalogue final : public Asset {
public:
    static constexpr const char* Path = "ScriptableData/IAPSystem/Shop";

    struct SectionBundles {
        int section = 0;
        std::vector<IAPBundle*> bundles;
        void Fields(Archive& archive);
    };
    struct PoolGroup {
        PackPool* packPool = nullptr;
        CardRarityData* rarity = nullptr;
        std::vector<IAPBundle*> bundles;
        void Fields(Archive& archive);
    };
    struct Offer {
        IAPBundle* bundle = nullptr;
        int priorityIndex = 0;
        void Fields(Archive& archive);
    };

    std::vector<SectionBundles> sections;
    std::vector<PoolGroup> poolGroups;
    std::vector<Offer> offers;
    IAPBundle* ticketBundle = nullptr;

    /// The catalogue; null when it was not authored.
    static const ShopCatalogue* Find();
    /// Every bundle that gets a shop button, in screen order.
    std::vector<IAPBundle*> AllBundles() const;

    void Fields(Archive& archive) override;
};

}  // namespace IAPSystem
