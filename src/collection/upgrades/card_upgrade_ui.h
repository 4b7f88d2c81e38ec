#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardData;
class Label;
class Object;
class ParticleEmitter;
class Transform;

namespace UpgradeSystem {

class DuplicateBanner;

/// The upgrade side of a full card view: its power label, which pulses as power particles land on it, the "can
/// evolve" badge, the duplicate banner of the revealed card around it and the upgrade particle effects. The card
/// view gives it its card on every setup.
class CardUpgradeUI : public Component {
public:
    Ref<ParticleEmitter> evoParticlesIn, upgradeParticles, idleParticles;
    Ref<Object> evolveIcon;
    Ref<Label> powerTxt;
    Ref<Object> particlesSpawnPoint;
    /// What the pulse scales: the power label with its seal.
    Ref<Object> powerRect;

    Transform* PowerTxtTrans() const;
    Transform* ParticlesSpawnPoint() const;
    const CardData* Data() const { return data; }
    int LastNewValue() const { return lastNewValue; }

    void Setup(const CardData& card) { data = &card; }
    void SetPowerTxt(int power);
    /// Grows the label, writes the new value at the peak and shrinks it back. A pulse still running lands on its
    /// own value first, so a quick run of arrivals never loses a number.
    void PulsePowerTxt(float time, int newVal);
    /// Fades the revealed card's duplicate banner out, over 1 s or at once; an empty tween without a banner.
    Tween HideDuplicateBanner(bool instantly);
    void ResetDuplicateBanner();
    /// The badge shows exactly when asked and the card can evolve.
    void TryShowEvoBadge(bool show);
    void PlayUpgradeParticles();
    void ShowEvolutionParticles();
    void PlayIdleParticles();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const CardData* data = nullptr;
    Tween seq;
    Ref<DuplicateBanner> duplicateBanner;
    int lastNewValue = 0;
};

}  // namespace UpgradeSystem
