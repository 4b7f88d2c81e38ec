#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardRarityData;
class ParticleEmitter;

/// The card reveal's effects by rarity: the glow behind the current card, the charge while a hit spins, the burst
/// when it lands face up, and the hit's explosion. A rarity without an entry plays nothing.
class UnpackRevealGameVFX : public Component {
public:
    std::map<const CardRarityData*, Ref<ParticleEmitter>> backgroundGlowByRarity;
    std::map<const CardRarityData*, Ref<ParticleEmitter>> loadingVFXByRarity;
    std::map<const CardRarityData*, Ref<ParticleEmitter>> revealedVFXByRarity;
    Ref<ParticleEmitter> hitExplosionVFX;

    void SetCurrentRarity(const CardRarityData* rarity) { _currentRarity = rarity; }
    void BackgroundGlow(bool active);
    void Loading(bool active);
    /// The hit explosion and the current rarity's burst.
    void Revealed(bool active);
    static void SetParticle(ParticleEmitter* system, bool active);

private:
    void SetByRarity(const std::map<const CardRarityData*, Ref<ParticleEmitter>>& systems, bool active) const;

    const CardRarityData* _currentRarity = nullptr;
};
