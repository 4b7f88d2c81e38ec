#pragma once

#include "engine/particles/particle_settings.h"

/// Starting points for authored effects, sized for a card of 6.3 x 8.8 units seen face on: the celebration burst
/// of a reveal. Each returns plain settings to adjust; none plays by itself.
namespace ParticlePresets {

/// Paper confetti thrown up from below the card's centre, tumbling down in the festive palette. A two-tile sheet:
/// a strip and a dot. Alpha-blended, world space, one shot.
ParticleSettings Confetti();

/// Four-pointed sparkles bursting outwards from a ring around the card, swelling and fading. Additive, one shot.
ParticleSettings SparkleRing();

}  // namespace ParticlePresets
