#pragma once

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

namespace UpgradeSystem {

class CardUpgradeUI;

/// One point of power on its way to a card: it pops out near the card, waits its turn and flies into the card's
/// power label, which then counts up by one. Pooled by the upgrade manager, to which it returns itself on arrival.
class UpgradeParticle : public Component {
public:
    static inline Event<> OnParticleReachesTarget;

    float spawnRadius = 2;
    float showTime = 0.2f;
    float reachTime = 0.8f;
    float intervalTime = 1;

    float ReachTime() const { return reachTime; }
    float IntervalTime() const { return intervalTime; }

    /// Places it at `centre`, facing the way the main camera looks, at scale 0, with a random target around it.
    void Setup(CardUpgradeUI& target, glm::vec3 centre);
    /// Particle `index` arrives `showTime + 0.1 index + intervalTime + reachTime` after the start and shows
    /// `newValue`.
    Sequence Animation(int index, int newValue);

protected:
    void OnDestroy() override { seq.Kill(); }

private:
    void Arrive(int newValue);

    Ref<CardUpgradeUI> cardTarget;
    glm::vec3 targetPos{0};
    Tween seq;
};

}  // namespace UpgradeSystem
