#pragma once

#include <functional>
#include <optional>

#include "core/services/pools/object_pool.h"
#include "core/services/pools/object_pool_util.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardData;
class Object;
class UnpackedCard;

namespace UpgradeSystem {

class UpgradeParticle;

/// Presents one duplicate of an upgradable card over the revealed card: on a darkened stage, power particles fly
/// into its power label one point at a time and the evolution bar fills; at the evolving step the card shakes,
/// flashes and turns into its evolution. It changes nothing saved: the caller commits the duplicate afterwards, so
/// the presentation reads the count before it. One per scene (`Instance`); a second copy destroys itself. One
/// presentation plays at a time: a new one kills the sequence of the one before.
class CardUpgradeManager : public Component {
public:
    static inline Event<> OnCardUpgradeStart, OnCardUpgradeEnd, OnParticlesSpawn, OnUpgradeComplete, OnEvolutionStart,
        OnEvolutionComplete, OnEvolutionFlash;

    static CardUpgradeManager* Instance() { return _instance; }

    /// The stage card, hidden when not in use.
    Ref<UnpackedCard> upgradeCard;
    /// Builds one power particle under the pool's container.
    ObjectPoolUtil::Builder<UpgradeParticle> particlePrefab;
    /// Whether the current game state turns the stage card a quarter about x (the three-card game lays its cards
    /// flat); installed by that game.
    static inline std::function<bool()> stageLiesFlat;

    /// Upgradable, owned and short of its last tier.
    static bool CanUpgrade(const CardData& card);
    /// The whole presentation of one duplicate, over `source`, the object that shows the revealed card.
    Routine Upgrade(CardData& card, Object& source);
    void PlayDelayed(std::function<void()> action, float delay);
    void ReleaseParticle(UpgradeParticle& particle);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine UpgradeAnimation(CardData& card, Object& source);
    Routine EvolveAnimation(CardData& card, Object& source);
    void DressStage(CardData& card, bool isDuplicate);
    void PlaceStage(Object& source);

    static inline CardUpgradeManager* _instance = nullptr;
    Tween animationSeq;
    std::optional<ObjectPool<UpgradeParticle>> upParticlesPool;
};

}  // namespace UpgradeSystem
