/*
 * Moves one pooled particle through its life: Setup places it unseen and picks a random resting
 * point, Animation pops it out, holds it and flies it to the label, and Arrive reports the landing
 * and gives it back. Setup must come before Animation, which uses the target and the point it
 * stored.
 */
#include "collection/upgrades/upgrade_particle.h"

#include <glm/gtc/quaternion.hpp>

#include "collection/upgrades/card_upgrade_manager.h"
#include "collection/upgrades/card_upgrade_ui.h"
#include "core/services/random/random.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

namespace UpgradeSystem {

void UpgradeParticle::Setup(CardUpgradeUI& target, glm::vec3 centre) {
    cardTarget = target;
    glm::vec2 offset;
    // Draws from a square until the point falls in the unit circle, which spreads the points
    // evenly over the disc. (0.9, 0.9) gives 1.62 and is drawn again; (0.6, 0.6) gives 0.72 and,
    // at radius 2, lands 1.2 off on both axes.
    do offset = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    while (glm::dot(offset, offset) > 1);
    targetPos = centre + glm::vec3(offset * spawnRadius, 0);
    Transform& transform = GetTransform();
    transform.SetPosition(centre);
    if (const Camera* camera = Camera::Main()) transform.SetRotation(camera->GetTransform().Rotation());
    transform.SetLocalScale(glm::vec3(0));
}

Sequence UpgradeParticle::Animation(int index, int newValue) {
    // A pooled particle may still carry the sequence of its last use.
    seq.Kill();
    Transform& transform = GetTransform();
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(transform, 1.f, showTime).Ease(Ease::OutQuint))
        .Join(Tweens::Move(transform, targetPos, showTime).Ease(Ease::OutCubic))
        .AppendInterval(static_cast<float>(index) * 0.1f + intervalTime)
        .AppendCallback([this] {
            // The label may have moved since the particle set out: fly to where it is now.
            if (Transform* power = cardTarget ? cardTarget->PowerTxtTrans() : nullptr)
                Tweens::Move(GetTransform(), power->Position(), reachTime);
        })
        .Append(Tweens::Scale(transform, 0.f, reachTime).Ease(Ease::InQuint))
        .AppendCallback([this, newValue] { Arrive(newValue); });
    sequence.LinkTo(*this);
    seq = sequence;
    return sequence;
}

// Release comes last, because afterwards the pool may hand the particle out again.
void UpgradeParticle::Arrive(int newValue) {
    if (cardTarget) cardTarget->PulsePowerTxt(0.15f, newValue);
    OnParticleReachesTarget.Raise();
    if (CardUpgradeManager* manager = CardUpgradeManager::Instance()) manager->ReleaseParticle(*this);
}

}  // namespace UpgradeSystem
