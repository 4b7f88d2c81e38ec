/*
 * Restarts or stops the particle effects of the rarity last given to SetCurrentRarity; only the
 * hit explosion is shared by every rarity.
 */
#include "packs/unpack/unpack_reveal_game_vfx.h"

#include "engine/particles/particle_component.h"

void UnpackRevealGameVFX::SetParticle(ParticleEmitter* system, bool active) {
    if (!system) return;
    if (active)
        system->Restart();
    else
        system->Stop();
}

// Stopping also looks up the rarity that is current at that moment, so an effect has to be stopped
// before the rarity changes, or its emitter is no longer reached.
void UnpackRevealGameVFX::SetByRarity(const std::map<const CardRarityData*, Ref<ParticleEmitter>>& systems,
                                      bool active) const {
    const auto found = systems.find(_currentRarity);
    if (found != systems.end()) SetParticle(found->second.Get(), active);
}

void UnpackRevealGameVFX::BackgroundGlow(bool active) { SetByRarity(backgroundGlowByRarity, active); }

void UnpackRevealGameVFX::Loading(bool active) { SetByRarity(loadingVFXByRarity, active); }

void UnpackRevealGameVFX::Revealed(bool active) {
    SetParticle(hitExplosionVFX.Get(), active);
    SetByRarity(revealedVFXByRarity, active);
}
