#pragma once

#include <memory>
#include <vector>

#include "collection/catalogue/pack_id.h"
#include "core/services/caches/asset_reference.h"
#include "engine/data/resources.h"

class Reward;

namespace LuckySpin {

/// How the next spin is paid.
enum class SpinMode { Rv = 0, Ticket = 1 };

/// The lucky-spin wheel's design: from when the first ticket is handed out, the card rewards' icons, and the wheel's
/// rewards with their weights, entry i in pocket i. Authored once and read-only at run time.
class LuckySpinSettings final : public Asset {
public:
    struct RewardWeight {
        std::unique_ptr<::Reward> reward;
        float weight = 0;

        RewardWeight();
        RewardWeight(RewardWeight&&) noexcept;
        RewardWeight& operator=(RewardWeight&&) noexcept;
        ~RewardWeight();

        ::Reward* Reward() const { return reward.get(); }
        float Weight() const { return weight; }
        void Fields(Archive& archive);
    };

    PackId unlockAt;
    AssetReference shinyCardIcon;
    AssetReference altCardIcon;
    AssetReference upgradeIcon;
    std::vector<RewardWeight> rewardsWeights;

    const PackId& UnlockAt() const { return unlockAt; }
    const AssetReference& ShinyCardIcon() const { return shinyCardIcon; }
    const AssetReference& AltCardIcon() const { return altCardIcon; }
    const AssetReference& UpgradeCardIcon() const { return upgradeIcon; }
    /// The rewards in pocket order.
    std::vector<::Reward*> Rewards() const;
    /// One weighted draw over every pocket; a card reward with nothing to give weighs 0 but keeps its pocket, so the
    /// last pocket answers when every weight is 0. Null for an empty wheel.
    ::Reward* GetRandomElement() const;

    void Fields(Archive& archive) override;
};

}  // namespace LuckySpin
